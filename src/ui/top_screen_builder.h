#pragma once

#include <array>

#include "play/quest_kinds.h"
#include "ui/draw_order.h"
#include "ui/play_scene.h"

namespace tess {

class Scene;
class TopAdsbar;
class UITopControl;
class UiManager;

// What the play screen's frame is made of; the scene builder wires them to the controller.
struct PlayScreenParts {
    UiManager* layout = nullptr;
    UITopControl* topBar = nullptr;
    TopAdsbar* boosterBar = nullptr;
    // The icon of each quest kind on the top bar, in QuestKind order; its parent is its panel.
    std::array<Node*, kQuestKindCount> questIcons{};
};

// Builds everything around the board, on the design screen: the backdrop, the layout manager
// with the board and tray anchors, the tray's art, the top bar with both mode groups and the
// pause menu, and the booster bar. The caller gives the layout manager the board and the
// tray pieces (`Board`, `StartBlocks`) before the scene starts.
PlayScreenParts BuildPlayScreen(Scene& scene, const PlayLayout& layout);

}  // namespace tess
