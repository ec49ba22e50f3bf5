#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace tess {

class SpriteRenderer;

// The pointing hand of the tutorials. A gesture repeats while the hand is shown; hiding the hand
// (its node) stops it, so the lesson hides it before every new gesture and only one runs at a time.
class TutorialHand : public Component {
public:
    // How long the tap gesture holds each of its two sprites.
    static constexpr float kTapHalfSeconds = 0.5f;
    // The drag glides to its end in about a second, rests, and returns twice as fast.
    static constexpr float kDragRestSeconds = 0.5f;

    std::string sprClick;              // the pressing hand
    std::string sprRelease;            // the open hand
    SpriteRenderer* render = nullptr;  // shows one of them

    // Starts the drag gesture from `startPos` to `endPos` (world positions).
    void Move(Vec3 startPos, Vec3 endPos);
    // Starts the tap gesture at `pos`.
    void Click(Vec3 pos);

private:
    Routine Dragging(Vec3 startPos, Vec3 endPos);
    Routine Tapping(Vec3 pos);
    void Show(const std::string& sprite);
    bool Shown() const;
    RoutineHandle gesture_;
};

}  // namespace tess
