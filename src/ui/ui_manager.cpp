/*
 * Fits the play view to the screen, the safe area and the banner. Awake records where the scene
 * placed the moving parts, and ApplyScreen computes each new place from those records, so repeated
 * layouts do not add up. Update runs it again when the screen, the safe area or the bottom offset
 * has changed. Anchors move first; SetPossBoardBackGround then carries the board, the wells and
 * the tray pieces over to them.
 */
#include "ui/ui_manager.h"

#include <algorithm>

#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "services/api.h"
#include "ui/menu_layout.h"

namespace tess {
namespace {

void MoveTo(Node* object, const Node* anchor) {
    if (object != nullptr && anchor != nullptr) object->SetPosition(anchor->Position());
}

float BannerPixels() {
    return API::Instance != nullptr ? API::Instance->GetBannerHeight() : 0.0f;
}

}  // namespace

Node* UiManager::TraySlotGroup() {
    if (instance == nullptr || instance->BlockMove1 == nullptr) return nullptr;
    return instance->BlockMove1->Parent();
}

void UiManager::Awake() {
    // Set before the loop, because TraySlotGroup reads the anchors through `instance`.
    instance = this;
    for (Node* part : {TopBar, BoosterBar, BgPossBot, TraySlotGroup(), BoardPossMid}) Remember(part);
    MoveTo(Board, BoardPossMid);
}

void UiManager::Remember(Node* part) {
    if (part == nullptr || designedCount_ >= designed_.size()) return;
    designed_[designedCount_++] = {part->localPosition, part};
}

// A part that was not recorded gives its current position, so shifts applied to it would pile up
// from one layout to the next.
Vec3 UiManager::Designed(const Node* part) const {
    for (size_t k = 0; k < designedCount_; ++k) {
        if (designed_[k].node == part) return designed_[k].local;
    }
    return part != nullptr ? part->localPosition : Vec3{};
}

void UiManager::Start() {
    const Screen& screen = Engine::Get().screen;
    const Vec2 reference = canvasScaler.referenceResolution;
    const float width = static_cast<float>(std::max(screen.width, 1));
    const float height = static_cast<float>(std::max(screen.height, 1));
    // Takes the larger of the two ratios, so the whole reference canvas fits. On 1080 x 2400 the
    // height gives 0.8, but 0.8 * 1080 is only 864 canvas units, so the width decides and the
    // scale is 1.
    sizeScale = reference.y / height;
    if (reference.x > sizeScale * width) sizeScale = reference.x / width;
    OnBannerShow();
    if (API::Instance != nullptr) API::Instance->ShowBanner();
    ApplyScreen();
}

void UiManager::Update() {
    const Screen& screen = Engine::Get().screen;
    const Rect& safe = screen.safeArea;
    const bool same = screen.width == screenWidth_ && screen.height == screenHeight_ &&
                      safe.x == safeArea_.x && safe.y == safeArea_.y && safe.width == safeArea_.width &&
                      safe.height == safeArea_.height && screenViewBottomOffset == offset_;
    if (!same) ApplyScreen();
}

void UiManager::OnDestroy() {
    // Leaves the pointer alone if another manager has taken it over.
    if (instance == this) instance = nullptr;
}

void UiManager::OnBannerShow() {
    // Measured once, when the scene starts: a banner that loads later does not move the view.
    screenViewBottomOffset = BannerPixels() * sizeScale + kBannerMargin;
    SetShown(ShowAdsBanner, true);
}

void UiManager::OnBannerHide() {
    screenViewBottomOffset = 0;
    SetShown(ShowAdsBanner, false);
}

void UiManager::ApplyScreen() {
    const Engine& engine = Engine::Get();
    const Screen& screen = engine.screen;
    screenWidth_ = screen.width;
    screenHeight_ = screen.height;
    safeArea_ = screen.safeArea;
    offset_ = screenViewBottomOffset;

    // The play camera's scale (the controller sets the camera by the same rule); read from the
    // screen rather than the camera so that the layout does not depend on who starts first.
    const float height = static_cast<float>(std::max(screen.height, 1));
    const float halfHeight = OrthographicSizeFor(screen, viewHalfWidth_);
    keepSizeScale_ = halfHeight / SharedOrthographicSize(screen);
    const float unitsPerPixel = 2 * halfHeight / height;
    const float centre = engine.camera.position.y;
    // The safe area's y counts from the bottom edge. With a height of 2400 and a safe area from 60
    // to 2280, the top inset is 120 and the bottom inset 60.
    const float topInset = std::clamp(height - (safeArea_.y + safeArea_.height), 0.0f, height);
    const float bottomInset = std::clamp(safeArea_.y, 0.0f, height);
    const float unitsPerCanvasUnit = sizeScale > 0 ? unitsPerPixel / sizeScale : unitsPerPixel;
    viewTop_ = centre + halfHeight - topInset * unitsPerPixel;
    viewBottom_ =
        centre - halfHeight + bottomInset * unitsPerPixel + screenViewBottomOffset * unitsPerCanvasUnit;

    // On the design screen the view spans the design box, with the banner margin at the bottom.
    const float designTop = kDesignHalfHeight;
    // Includes the banner margin, as viewBottom_ does, so that on the design screen without a
    // banner the two cancel out and bottomShift is 0.
    const float designBottom = -kDesignHalfHeight + kBannerMargin * (2 * kDesignHalfHeight / 1920.0f);
    const float topShift = viewTop_ - designTop;
    const float bottomShift = viewBottom_ - designBottom;
    const auto shifted = [this](Node* part, float shift) {
        if (part == nullptr) return;
        const Vec3 designed = Designed(part);
        part->localPosition = {designed.x, designed.y + shift, designed.z};
    };
    // The mean of both shifts keeps the board centred: edges that move out by 2 units each, +2 and
    // -2, leave it in place.
    const float boardShift = (topShift + bottomShift) / 2;
    const float trayShift = bottomShift - BoosterRoomDrop(bottomShift, boardShift);
    if (TopBar != nullptr) {
        // Scaled about its anchor, so its distance from the top edge scales with it.
        const Vec3 designed = Designed(TopBar);
        // A bar designed 1.5 units below the top edge stands 1.8 below it at a scale of 1.2.
        TopBar->localPosition = {designed.x, viewTop_ - keepSizeScale_ * (designTop - designed.y),
                                 designed.z};
        TopBar->localScale = {keepSizeScale_, keepSizeScale_, 1};
    }
    shifted(BoosterBar, trayShift);
    shifted(BgPossBot, trayShift);
    shifted(TraySlotGroup(), trayShift);
    shifted(BoardPossMid, boardShift);
    if (ShowAdsBanner != nullptr) {
        // The strip covers what the banner takes at the bottom edge: nothing while there is none.
        const float stripHeight = BannerPixels() * unitsPerPixel;
        ShowAdsBanner->SetPosition({engine.camera.position.x, centre - halfHeight + stripHeight / 2, 0});
        if (auto* strip = ShowAdsBanner->GetComponent<SpriteRenderer>())
            strip->size = {2 * halfHeight * static_cast<float>(screen.width) / height, stripHeight};
    }
    // Has to come last, since it copies the anchors' new positions.
    SetPossBoardBackGround();
}

float UiManager::BoosterRoomDrop(float trayShift, float boardShift) const {
    if (BoosterBar == nullptr || BoardPossMid == nullptr || BgPossBot == nullptr) return 0;
    const float boardBottom = Designed(BoardPossMid).y + boardShift - boardHalfHeight;
    const float boosterTop = Designed(BoosterBar).y + trayShift + boosterHalfHeight;
    // The overlap of button and board plus the clearance. If the button's top is 0.2 above the
    // board's bottom, 0.25 is wanted; with only 0.1 of room under the tray, the result is 0.1.
    const float wanted = boosterTop + kBoosterClearance - boardBottom;
    if (wanted <= 0) return 0;
    const float trayBottom = Designed(BgPossBot).y + trayShift - trayHalfHeight;
    const float room = trayBottom - (viewBottom_ + kTrayFloor);
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered
    // bounds.
    return std::clamp(wanted, 0.0f, std::max(room, 0.0f));
}

void UiManager::FitViewHalfWidth(float halfWidth) {
    // Stored first, because both the camera size and ApplyScreen below are worked out from it.
    viewHalfWidth_ = std::max(halfWidth, kDesignHalfWidth);
    if (camera != nullptr) camera->halfWidth = viewHalfWidth_;
    Engine& engine = Engine::Get();
    engine.camera.orthographicSize = OrthographicSizeFor(engine.screen, viewHalfWidth_);
    ApplyScreen();
}

void UiManager::SetPossBoardBackGround() {
    MoveTo(BlockBg, BgPossBot);
    MoveTo(BlockBgMove1, BlockMove1);
    MoveTo(BlockBgMove2, BlockMove2);
    MoveTo(BlockBgMove3, BlockMove3);
    const std::array<Node*, 3> slots = {BlockMove1, BlockMove2, BlockMove3};
    for (size_t k = 0; k < StartBlocks.size(); ++k) MoveTo(StartBlocks[k], slots[k]);
    MoveTo(Board, BoardPossMid);
}

}  // namespace tess
