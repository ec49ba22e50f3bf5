#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

// A box that pointer presses and segment queries can hit, centred on its node plus offset,
// scaled with the node. `priority` picks the topmost of overlapping boxes.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() { isCollider_ = true; }
    explicit BoxCollider2D(Vec2 boxSize, int pickPriority = 0) : size(boxSize), priority(pickPriority) {
        isCollider_ = true;
    }

    Vec2 size{1, 1};
    Vec2 offset{};
    int priority = 0;

    // The world-space box, for hit tests.
    Rect WorldRect() const;
};

// A clickable control: a press and a release over the same collider call onClick.
class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> handler) : onClick(std::move(handler)) {}

    std::function<void()> onClick;
    bool interactable = true;

    void Click() {
        if (interactable && onClick) onClick();
    }
};

}  // namespace tess
