#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "play/map_infor.h"
#include "play/play_services.h"

namespace tess {

class Engine;
class GameplayControl;
class Node;
class Scene;
class TutorialLink;

// Where the play scene puts things on the 9:16 design screen, in world units (the camera shows
// 10.6875 x 19 units around the origin there). The board sits above the middle and the tray
// below it, so that a piece lifted three units above the finger in the tray already reaches the
// bottom rows. On other screens the layout manager moves the top bar with the top edge, the tray
// and the booster bar with the bottom edge, and keeps the board between them (UiManager).
struct PlayLayout {
    Vec3 board{0, 1.5f, 0};
    float trayY = -6.6f;
    float traySpacing = 3.4f;
    float topBarY = 8.3f;       // centre of the top bar, 1.2 below the top edge
    float boosterRise = 2.35f;  // the booster bar's height above the tray's centre
};

struct PlaySceneOptions {
    PlayServices services;
    // The level assets; index 0 is the Classic asset. Empty: the levels that ship in content/levels.
    std::vector<MapInfor> levels;
    // Per level of `levels`, why it cannot be played (empty: it can); missing entries can.
    std::vector<std::string> levelsRefused;
    TutorialLink* tutorial = nullptr;
    PlayLayout layout;
    // Adds the controller to its node. Tests pass a subclass that watches the steps of a move.
    std::function<GameplayControl&(Node&)> addController;
};

// Builds the play scene "scn_play": the colour registry, the layout anchors, the board node and
// its frame parent, the top bar and booster bar, the three tray pieces and the drag proxy, the
// quest icons, the popups of both modes, the tips panel and the spotlight, the controller with its
// levels and sound sources, and the leaderboard manager. Call it from a scene builder
// (Engine::RegisterScene).
void BuildPlayScene(Scene& scene, const PlaySceneOptions& options);

inline constexpr const char* kPlaySceneName = "scn_play";

// Registers "scn_play" with these options; the app registers it with none, so the scene takes
// the record, shapes and supply of its GameManager.
void RegisterPlayScene(Engine& engine, PlaySceneOptions options = {});

}  // namespace tess
