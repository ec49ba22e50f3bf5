#pragma once

namespace tess {

class Engine;

// Registers the app's scenes with the engine: the menu "main_menu", which the app opens on,
// and a stand-in for the play scene "scn_play" (a note and a way back to the menu), so the
// menu's mode buttons always lead somewhere.
//
// The play scene proper is registered by the play code's RegisterPlayScene(Engine&), called
// after this function: a later registration of a name replaces the earlier one, so the
// stand-in gives way without any change here. The front end therefore calls, in order:
//
//     RegisterGameScenes(engine);
//     RegisterPlayScene(engine);      // once the play scene exists
//     engine.LoadSceneNow("main_menu");
void RegisterGameScenes(Engine& engine);

// Registers only the stand-in "scn_play".
void RegisterPlaceholderPlayScene(Engine& engine);

// The platform's back action (Escape on the desktop, the back key on a phone). On the menu's
// home panel it opens the quit-application popup, and on that popup it answers "No"; in the
// stand-in play scene it goes back to the menu. Returns false when the active screen has no
// use for it (the loading panel, or a scene that handles its own back action), so the front
// end can decide what else to do.
bool HandleBackAction(Engine& engine);

}  // namespace tess
