#pragma once

#include "engine/component.h"

namespace tess {

class Node;
class SpriteRenderer;

// The spotlight mask of the play scene (FocusTus): it dims the whole screen but a round hole
// around its node. The lose sequence closes it in on a spent counter; tutorials point with it. Its size is
// given as the scene editor would, in canvas units of the 1080 x 1920 design canvas, and stands for the
// hole's diameter; the shade reaches far past any screen. While shown it takes every press, so nothing is
// played through it.
class FocusSpotlight : public Component {
public:
    // World units per canvas unit: the 1080-unit-wide canvas spans 10.6875 world units.
    static constexpr float kWorldPerCanvasUnit = 10.6875f / 1080.0f;

    SpriteRenderer* hole = nullptr;  // the shade with the hole, the hole 90 % of its width
    SpriteRenderer* left = nullptr;
    SpriteRenderer* right = nullptr;
    SpriteRenderer* top = nullptr;
    SpriteRenderer* bottom = nullptr;

    void SetSize(float width, float height);
    float Width() const { return width_; }

private:
    float width_ = 0;
};

// Builds the mask, hidden, at the given drawing order and press priority.
FocusSpotlight& BuildFocusSpotlight(Node& parent, int order, int pick);

}  // namespace tess
