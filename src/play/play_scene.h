#pragma once

#include <functional>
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

// Where the play scene puts things, in world units (the camera shows at least 10.7 x 19 units
// around the origin). The board sits above the middle and the tray below it, so that a piece
// lifted three units above the finger in the tray already reaches the bottom rows.
struct PlayLayout {
    Vec3 board{0, 1.5f, 0};
    float trayY = -6.6f;
    float traySpacing = 3.4f;
};

struct PlaySceneOptions {
    PlayServices services;
    // The level assets; index 0 is the Classic asset. Empty: one Classic asset with everything off.
    std::vector<MapInfor> levels;
    TutorialLink* tutorial = nullptr;
    PlayLayout layout;
    // Adds the controller to its node. Tests pass a subclass that watches the steps of a move.
    std::function<GameplayControl&(Node&)> addController;
};

// Builds the play scene "scn_play": the colour registry, the layout anchors, the board node and
// its frame parent, the top bar and booster bar, the three tray pieces and the drag proxy, the
// quest icons, the popups (hidden stand-ins until their features build them) and the controller
// with its sound sources. Call it from a scene builder (Engine::RegisterScene).
void BuildPlayScene(Scene& scene, const PlaySceneOptions& options);

inline constexpr const char* kPlaySceneName = "scn_play";

// Registers "scn_play" with these options; the app registers it with none, so the scene takes
// the record, shapes and supply of its GameManager.
void RegisterPlayScene(Engine& engine, PlaySceneOptions options = {});

}  // namespace tess
