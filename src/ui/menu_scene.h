#pragma once

namespace tess {

class Scene;

inline constexpr const char* kMainMenuScene = "main_menu";
inline constexpr const char* kPlayScene = "scn_play";

// Builds the menu scene "main_menu", in this order: the camera, the app-wide singletons
// (GameManager, LoadingControl, API with its AdmobManager, AudioManager), the background and
// title, the loading panel (shown, playing its animation), the home panel (hidden until the
// animation ends), the quit-application popup (hidden) and the notice toast.
void BuildMainMenu(Scene& scene);

}  // namespace tess
