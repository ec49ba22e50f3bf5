#pragma once

namespace tess {

class Engine;

// Registers the app's scenes with the engine: the menu "main_menu", which the app opens on,
// and the play scene "scn_play" (RegisterPlayScene, with the record, shapes and supply of
// the menu's GameManager). The front end calls, in order:
//
//     RegisterGameScenes(engine);
//     engine.LoadSceneNow("main_menu");
void RegisterGameScenes(Engine& engine);

// Registers a stand-in "scn_play" instead (the chosen mode, a note and a button back to the
// menu), replacing whatever was registered under that name: for tools and tests that look at
// the menu's flow without the board.
void RegisterPlaceholderPlayScene(Engine& engine);

// The platform's back action (Escape on the desktop, the back key on a phone). An advertisement
// or the leaderboard on screen takes it first (HandleServiceBackAction). On the menu's home
// panel it opens the quit-application popup, on that popup it answers "No", and on the level
// map it closes the map; in the
// stand-in play scene it goes back to the menu. Returns false when the active screen has no
// use for it (the loading panel, or a scene that handles its own back action), so the front
// end can decide what else to do.
bool HandleBackAction(Engine& engine);

}  // namespace tess
