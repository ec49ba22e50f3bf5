#include "ui/panel_level_map.h"

#include <algorithm>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "save/game_manager.h"
#include "ui/button_level_controller.h"
#include "ui/level_map_controller.h"
#include "ui/menu_layout.h"
#include "ui/widgets.h"

namespace tess {
namespace {

// The avatar stands this far above the centre of its level's button.
constexpr float kAvatarLift = 1.45f;

}  // namespace

bool PanelLevelMap::IsOpen() const {
    return node().ActiveSelf();
}

void PanelLevelMap::Open() {
    PlayUiSound(&AudioManager::Tap);
    node().SetActive(true);
    Refresh(GameManager::dataSave ? GameManager::dataSave->LevelMax : 1);
}

void PanelLevelMap::BtnBack() {
    PlayUiSound(&AudioManager::Tap_back);
    node().SetActive(false);
}

int PanelLevelMap::CurrentLevel(int levelMax) const {
    return std::clamp(levelMax, 1, std::max(1, static_cast<int>(buttons.size())));
}

void PanelLevelMap::Refresh(int levelMax) {
    for (ButtonLevelController* button : buttons) {
        if (button != nullptr) button->InitButton(button->Level, levelMax);
    }
    if (buttons.empty() || map == nullptr) return;
    const int current = CurrentLevel(levelMax);
    const ButtonLevelController* here = buttons[static_cast<size_t>(current - 1)];
    if (map->Avatar != nullptr && here != nullptr) {
        const Vec3 at = here->node().localPosition;
        map->Avatar->localPosition = {at.x, at.y + kAvatarLift, 0};
    }
    if (scroll == nullptr || map->Content == nullptr) return;
    // Level 1 may rest just above the bottom edge, the last level just under the header; the
    // level being played starts in the middle of the screen.
    const float halfHeight = VisibleHalfHeight(Engine::Get());
    const float lastY = static_cast<float>(buttons.size() - 1) * buttonSpacing;
    scroll->maxOffset = -halfHeight + bottomMargin;
    scroll->minOffset = std::min(scroll->maxOffset, halfHeight - topMargin - lastY);
    scroll->ScrollTo(-here->node().localPosition.y);
}

void PanelLevelMap::PressLevel(int level) {
    if (scroll != nullptr && scroll->ConsumesClick()) return;
    if (level < 1 || level > static_cast<int>(buttons.size())) return;
    const ButtonLevelController* button = buttons[static_cast<size_t>(level - 1)];
    if (button == nullptr || button->CurrentFace() == ButtonLevelController::Face::Locked) return;
    if (onPlayLevel) onPlayLevel(level);
}

}  // namespace tess
