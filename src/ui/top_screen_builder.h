#pragma once

#include <array>

#include "play/quest_kinds.h"
#include "ui/play_scene.h"

namespace tess {

class Scene;
class TopAdsbar;
class UITopControl;
class UiManager;

// Drawing orders of the play screen around the board (the board's cells draw from 0 to 9, the
// tray pieces at 12, the dragged piece at 15, the popups from 100).
namespace PlayScreenLayer {
inline constexpr int Background = -20;
inline constexpr int Panel = -10;
inline constexpr int PanelDecor = -8;
inline constexpr int Button = 20;
inline constexpr int ButtonIcon = 22;
inline constexpr int Caption = 24;
inline constexpr int TrayEffect = 13;
}  // namespace PlayScreenLayer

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
