#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"

namespace tess {
namespace {

// Below this speed a glide stops.
constexpr float kRestSpeed = 0.05f;
// How much of a frame's movement goes into the flick speed (the rest is the speed before).
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

float ScrollView::Offset() const {
    return content != nullptr ? content->localPosition.y : 0.0f;
}

float ScrollView::Clamp(float offset) const {
    return std::clamp(offset, std::min(minOffset, maxOffset), std::max(minOffset, maxOffset));
}

void ScrollView::ScrollTo(float offset) {
    velocity_ = 0;
    if (content != nullptr) content->localPosition.y = Clamp(offset);
}

bool ScrollView::InViewport(Vec3 world) const {
    const Vec3 origin = node().Position();
    return Rect{origin.x + viewport.x, origin.y + viewport.y, viewport.width, viewport.height}.Contains(
        world.xy());
}

bool ScrollView::ConsumesClick() const {
    if (dragging_ || releasedDrag_) return true;
    if (!tracking_) return false;
    // The release may come in the frame the finger crossed the threshold, before this view's update.
    return std::fabs(Engine::Get().PointerWorld().y - pressY_) > dragThreshold;
}

void ScrollView::Update() {
    Engine& engine = Engine::Get();
    const Pointer& pointer = engine.pointer;
    const float dt = engine.time.unscaledDeltaTime;
    releasedDrag_ = false;
    if (content == nullptr) return;
    const float y = engine.PointerWorld().y;

    if (pointer.pressedThisFrame && InViewport(engine.PointerWorld())) {
        tracking_ = true;
        dragging_ = false;
        pressY_ = lastY_ = y;
        startOffset_ = Offset();
        velocity_ = 0;
    }
    if (tracking_ && pointer.held) {
        if (!dragging_ && std::fabs(y - pressY_) > dragThreshold) dragging_ = true;
        if (dragging_) {
            content->localPosition.y = Clamp(startOffset_ + (y - pressY_));
            if (dt > 0) velocity_ = velocity_ * (1 - kSpeedSmoothing) + (y - lastY_) / dt * kSpeedSmoothing;
        }
        lastY_ = y;
        return;
    }
    if (tracking_) {
        // Released (or the press was lost): a scroll glides on, a tap was for the buttons.
        releasedDrag_ = dragging_ || std::fabs(y - pressY_) > dragThreshold;
        tracking_ = false;
        dragging_ = false;
        if (!releasedDrag_) velocity_ = 0;
        return;
    }
    if (velocity_ != 0 && dt > 0) {
        const float before = Offset();
        content->localPosition.y = Clamp(before + velocity_ * dt);
        velocity_ *= std::exp(-deceleration * dt);
        if (std::fabs(velocity_) < kRestSpeed || content->localPosition.y == before) velocity_ = 0;
    }
}

void ScrollView::OnDisable() {
    tracking_ = dragging_ = releasedDrag_ = false;
    velocity_ = 0;
}

}  // namespace tess
