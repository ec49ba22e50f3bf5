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

// Room kept between a dot and what it must not touch.
constexpr float kDotClearance = 0.05f;
// The least distance between two dots' centres, and how finely the line is searched.
constexpr float kDotSpacing = 0.45f;
constexpr int kPathSamples = 200;

// Whether a dot at `point` touches the button centred at `centre` or its stars.
bool Covered(Vec3 point, Vec3 centre, float pad, const LevelFootprint& footprint) {
    const float dx = point.x - centre.x, dy = point.y - centre.y;
    if (std::hypot(dx, dy) < footprint.radius + pad) return true;
    return dx > footprint.starsLeft - pad && dx < footprint.starsRight + pad &&
           dy > footprint.starsBottom - pad && dy < footprint.starsTop + pad;
}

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

std::vector<Vec3> PathDotPlaces(Vec3 from, Vec3 to, int count, float dotRadius,
                                const LevelFootprint& footprint) {
    // The longest run of the line that is clear of both buttons, as fractions of the way.
    const float pad = dotRadius + kDotClearance;
    float bestStart = 0, bestEnd = -1, runStart = -1;
    for (int k = 0; k <= kPathSamples; ++k) {
        const float t = static_cast<float>(k) / kPathSamples;
        const Vec3 point = from + (to - from) * t;
        const bool clear = !Covered(point, from, pad, footprint) && !Covered(point, to, pad, footprint);
        if (clear && runStart < 0) runStart = t;
        if ((!clear || k == kPathSamples) && runStart >= 0) {
            const float runEnd = clear ? t : static_cast<float>(k - 1) / kPathSamples;
            if (runEnd - runStart > bestEnd - bestStart) bestStart = runStart, bestEnd = runEnd;
            runStart = -1;
        }
    }
    std::vector<Vec3> places;
    if (bestEnd < bestStart || count <= 0) return places;
    const Vec3 step = to - from;
    const float length = (bestEnd - bestStart) * std::hypot(step.x, step.y);
    const int shown = std::clamp(static_cast<int>(length / kDotSpacing) + 1, 1, count);
    for (int k = 0; k < shown; ++k) {
        const float along = shown == 1 ? 0.5f : static_cast<float>(k) / static_cast<float>(shown - 1);
        places.push_back(step * (bestStart + (bestEnd - bestStart) * along));
    }
    return places;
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
            const auto& dots = path->Children();
            const std::vector<Vec3> places = PathDotPlaces(
                at, ButtonPosition(level + 1), static_cast<int>(dots.size()), dotRadius, footprint);
            for (size_t k = 0; k < dots.size(); ++k) {
                dots[k]->SetActive(k < places.size());
                if (k < places.size()) dots[k]->localPosition = places[k];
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
