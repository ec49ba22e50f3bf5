#include "ui/game_scenes.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "save/game_manager.h"
#include "ui/menu_layout.h"
#include "ui/menu_scene.h"
#include "ui/panel_home_controller.h"
#include "ui/panel_level_map.h"
#include "ui/panel_quit_game.h"
#include "ui/play_scene.h"
#include "ui/service_screens.h"
#include "ui/widgets.h"

namespace tess {

namespace {

constexpr const char* kPlaceholderBack = "ButtonBackToMenu";

void GoBackToMenu() {
    PlayUiSound(&AudioManager::Tap_back);
    Engine::Get().LoadScene(kMainMenuScene);
}

// The stand-in play scene: the chosen mode, a note and a button back to the menu.
void BuildPlaceholderPlayScene(Scene& scene) {
    scene.CreateRoot("Camera").AddComponent<ScreenCamera>();
    Node& root = scene.CreateRoot("PlaceholderPlay");
    CreateSprite(root, "Backdrop", "bg_play", {10.6875f, 19}, {}, UiLayer::Background)
        .node()
        .AddComponent<CoverScreen>(1080.0f / 1920.0f);
    // Mode 2 is Challenge; any other value, or no save data yet, shows as Classic.
    const bool challenge = GameManager::dataSave && GameManager::dataSave->ModeGame == 2;
    CreateLabel(root, "Mode", challenge ? "Challenge" : "Classic", 1.1f, {0, 2.2f, 0}, UiLayer::Caption);
    CreateLabel(root, "Note", "The board is on its way!", 0.6f, {0, 0.9f, 0}, UiLayer::Caption);
    Button& back = CreateButton(root, kPlaceholderBack, "button_round_blue", {1.9f, 1.9f}, {0, -1.6f, 0},
                                UiLayer::Button, GoBackToMenu);
    CreateSprite(back.node(), "Icon", "icon_home", {1.0f, 1.0f}, {0, 0.03f, 0}, UiLayer::ButtonIcon);
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene(kMainMenuScene, BuildMainMenu);
    RegisterPlayScene(engine);
}

void RegisterPlaceholderPlayScene(Engine& engine) {
    engine.RegisterScene(kPlayScene, BuildPlaceholderPlayScene);
}

bool HandleBackAction(Engine& engine) {
    // An advertisement or the leaderboard over the scene takes the key first.
    if (HandleServiceBackAction(engine)) return true;
    Scene& scene = engine.ActiveScene();
    if (scene.Name() == kMainMenuScene) {
        // The quit popup is asked before the map and the map before the home panel. In another
        // order, a press meant to close the popup could reach the panel behind it.
        Node* popupNode = FindInScene(scene, "PanelQuitGame");
        auto* popup = popupNode != nullptr ? popupNode->GetComponent<PanelQuitGame>() : nullptr;
        if (popup != nullptr && popup->IsOpen()) {
            popup->BNo();
            return true;
        }
        Node* mapNode = FindInScene(scene, "PanelLevelMap");
        auto* map = mapNode != nullptr ? mapNode->GetComponent<PanelLevelMap>() : nullptr;
        if (map != nullptr && map->IsOpen()) {
            map->BtnBack();
            return true;
        }
        Node* homeNode = FindInScene(scene, "PanelHome");
        auto* home = homeNode != nullptr ? homeNode->GetComponent<PanelHomeController>() : nullptr;
        // While the play scene loads, the quit popup must not open, so the key is left to the
        // caller.
        if (home == nullptr || !home->IsActiveAndEnabled() || home->IsLoadingPlayScene()) return false;
        home->ButtonQuit();
        return true;
    }
    // The real play scene has no node of this name here to answer for it, so its back action falls
    // through to false.
    if (scene.Name() == kPlayScene && FindInScene(scene, kPlaceholderBack) != nullptr) {
        GoBackToMenu();
        return true;
    }
    return false;
}

}  // namespace tess
