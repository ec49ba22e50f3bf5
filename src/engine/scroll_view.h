#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

class Node;

// A vertical scrolling list: dragging the pointer inside `viewport` moves `content` up and down
// between `minOffset` and `maxOffset` (its local y), and a flick glides on and slows down. A
// press that travels further than `dragThreshold` becomes a scroll, and from then on the buttons
// of the list ignore its release: they ask ConsumesClick() before acting, so that scrolling
// never starts a level by accident. Time is the real clock, so the list also scrolls while a
// game clock stands still.
class ScrollView : public Component {
public:
    Node* content = nullptr;
    Rect viewport{};  // in world units, relative to this node's position
    float minOffset = 0;
    float maxOffset = 0;
    float dragThreshold = 0.3f;
    // How fast a flick slows down, per second (the speed falls by this factor's exponential).
    float deceleration = 4.0f;

    void Update() override;
    void OnDisable() override;

    // Puts the content at `offset` (clamped), stopping any glide.
    void ScrollTo(float offset);
    float Offset() const;
    bool IsDragging() const { return dragging_; }
    // True while the gesture under way, or the one released in this frame, is a scroll.
    bool ConsumesClick() const;

private:
    bool InViewport(Vec3 world) const;
    float Clamp(float offset) const;

    bool tracking_ = false;  // a press that began in the viewport is held
    bool dragging_ = false;  // ... and has travelled past the threshold
    bool releasedDrag_ = false;
    float pressY_ = 0;
    float startOffset_ = 0;
    float lastY_ = 0;
    float velocity_ = 0;  // world units a second
};

}  // namespace tess
