#include "ui/panel_level_map.h"

#include <algorithm>
#include <cmath>
#include <string>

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
    return std::clamp(levelMax, 1, std::max(1, levelCount));
}

Vec3 PanelLevelMap::ButtonPosition(int level) const {
    const float k = static_cast<float>(level - 1);
    return {pathSwing * std::sin(k * pathStep), k * buttonSpacing, 0};
}

ButtonLevelController* PanelLevelMap::ButtonOf(int level) const {
    if (level < firstShown_ || level > lastShown_) return nullptr;
    for (ButtonLevelController* button : buttons) {
        if (button->Level == level && button->node().ActiveSelf()) return button;
    }
    return nullptr;
}

void PanelLevelMap::Refresh(int levelMax) {
    levelMax_ = levelMax;
    const int current = CurrentLevel(levelMax);
    const Vec3 here = ButtonPosition(current);
    if (map != nullptr && map->Avatar != nullptr)
        map->Avatar->localPosition = {here.x, here.y + kAvatarLift, 0};
    if (scroll != nullptr && levelCount > 0) {
        // Level 1 may rest just above the bottom edge (the banner's top while one shows), the
        // last level just under the header; the level being played starts in the middle of the
        // screen.
        const float halfHeight = VisibleHalfHeight(Engine::Get());
        const float lastY = ButtonPosition(levelCount).y;
        scroll->maxOffset = -halfHeight + bottomMargin + BannerUnits(Engine::Get());
        scroll->minOffset = std::min(scroll->maxOffset, halfHeight - topMargin - lastY);
        scroll->ScrollTo(-here.y);
    }
    Layout(true);
}

void PanelLevelMap::Update() {
    Layout(false);
}

void PanelLevelMap::Layout(bool force) {
    int first = 1, last = levelCount;
    if (scroll != nullptr) {
        // Content y of the screen's middle, and the half height in view, one level to spare at
        // each edge so that a button is ready before it scrolls in.
        const float middle = -scroll->Offset();
        const float reach = VisibleHalfHeight(Engine::Get()) + buttonSpacing;
        first = std::max(1, static_cast<int>(std::floor((middle - reach) / buttonSpacing)) + 1);
        last = std::min(levelCount, static_cast<int>(std::ceil((middle + reach) / buttonSpacing)) + 1);
    }
    if (!force && first == firstShown_ && last == lastShown_) return;
    // Buttons whose level left the view go idle; the others keep their level (a refresh redraws
    // their face).
    std::vector<bool> covered(static_cast<size_t>(std::max(0, last - first + 1)), false);
    std::vector<ButtonLevelController*> idle;
    for (ButtonLevelController* button : buttons) {
        const bool inView = button->node().ActiveSelf() && button->Level >= first && button->Level <= last;
        if (!inView) {
            idle.push_back(button);
            continue;
        }
        covered[static_cast<size_t>(button->Level - first)] = true;
        if (force) Show(*button, button->Level);
    }
    for (int level = first; level <= last; ++level) {
        if (covered[static_cast<size_t>(level - first)]) continue;
        ButtonLevelController* button = nullptr;
        if (!idle.empty()) {
            button = idle.back();
            idle.pop_back();
        } else if (makeButton) {
            button = &makeButton();
            buttons.push_back(button);
        } else {
            break;
        }
        Show(*button, level);
    }
    for (ButtonLevelController* button : idle) {
        button->node().name = "Level";  // no stale level name for a search by name to find
        button->node().SetActive(false);
    }
    firstShown_ = first;
    lastShown_ = last;
}

void PanelLevelMap::Show(ButtonLevelController& button, int level) {
    Node& slot = button.node();
    slot.name = "Level" + std::to_string(level);
    const Vec3 at = ButtonPosition(level);
    slot.localPosition = at;
    button.InitButton(level, levelMax_);
    // The dots of the path from this level up to the next, where there is one.
    if (Node* path = slot.Find("Path")) {
        const bool upward = level < levelCount;
        path->SetActive(upward);
        if (upward) {
            const Vec3 step = ButtonPosition(level + 1) - at;
            const auto& dots = path->Children();
            for (size_t k = 0; k < dots.size(); ++k) {
                const float t = static_cast<float>(k + 1) / static_cast<float>(dots.size() + 1);
                dots[k]->localPosition = step * t;
            }
        }
    }
    slot.SetActive(true);
}

void PanelLevelMap::PressLevel(int level) {
    if (scroll != nullptr && scroll->ConsumesClick()) return;
    if (level < 1 || level > levelCount) return;
    const ButtonLevelController* button = ButtonOf(level);
    if (button == nullptr || button->CurrentFace() == ButtonLevelController::Face::Locked) return;
    if (onPlayLevel) onPlayLevel(level);
}

}  // namespace tess
