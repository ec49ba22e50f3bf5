/*
 * Drives the tutorial hand by moving its node and swapping its sprite in coroutines. Move and
 * Click each stop the stored gesture before starting another, since two running loops would fight
 * over the node's position.
 */
#include "tutorial/tutorial_hand.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {

void TutorialHand::Move(Vec3 startPos, Vec3 endPos) {
    StopRoutine(gesture_);
    gesture_ = StartRoutine(Dragging(startPos, endPos));
}

void TutorialHand::Click(Vec3 pos) {
    StopRoutine(gesture_);
    gesture_ = StartRoutine(Tapping(pos));
}

void TutorialHand::Show(const std::string& sprite) {
    if (render != nullptr) render->sprite = sprite;
}

bool TutorialHand::Shown() const {
    return node().ActiveInHierarchy();
}

Routine TutorialHand::Tapping(Vec3 pos) {
    // Visibility is tested once per round, before the first sprite is shown.
    while (Shown()) {
        node().SetPosition(pos);
        Show(sprClick);
        co_await WaitSeconds(kTapHalfSeconds);
        Show(sprRelease);
        co_await WaitSeconds(kTapHalfSeconds);
    }
}

Routine TutorialHand::Dragging(Vec3 startPos, Vec3 endPos) {
    while (Shown()) {
        Show(sprClick);
        for (float t = 0; t < 1; t += Engine::Get().time.deltaTime) {
            node().SetPosition(startPos + (endPos - startPos) * std::clamp(t, 0.0f, 1.0f));
            co_await NextFrame();
        }
        co_await WaitSeconds(kDragRestSeconds);
        Show(sprRelease);
        // Doubling the step halves the trip: with frames of 0.25 s the glide out takes four
        // frames, the way back two.
        for (float t = 0; t < 1; t += 2 * Engine::Get().time.deltaTime) {
            node().SetPosition(endPos + (startPos - endPos) * std::clamp(t, 0.0f, 1.0f));
            co_await NextFrame();
        }
    }
}

}  // namespace tess
