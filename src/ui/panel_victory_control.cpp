/*
 * Drives the victory character behind the win popup. One component queues the celebration and then
 * the idle loop when the panel is enabled; the other reads a skeleton's current animation and
 * track time on every update and turns them into the sprite's height, scale and tilt.
 */
#include "ui/panel_victory_control.h"

#include <algorithm>
#include <cmath>

#include "engine/ease.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"

namespace tess {
namespace {

constexpr float kJumpHeight = 0.9f;
constexpr float kSwayDegrees = 5.0f;

}  // namespace

void PanelVictoryControl::OnEnable() {
    if (CharVictory == nullptr) return;
    CharVictory->SetAnimation(0, Finish, false);
    CharVictory->AddAnimation(0, Idle, true, 0);
}

void VictoryCatMotion::Update() {
    if (skeleton == nullptr) return;
    Node& cat = node();
    const float duration = skeleton->Duration(skeleton->CurrentAnimation());
    const float t = duration > 0 ? std::fmod(skeleton->TrackTime(), duration) / duration : 0.0f;
    if (skeleton->CurrentAnimation() == jump) {
        // Crouch, leap, land with a squash.
        const float jump = std::sin(std::clamp((t - 0.15f) / 0.6f, 0.0f, 1.0f) * 3.14159f);
        // The squash grows until take-off and fades after landing: at t = 0.075 it is 0.5, so the
        // cat is 1.06 wide and 0.94 high. Between 0.15 and 0.75 it is in the air and unsquashed.
        const float squash = t < 0.15f ? t / 0.15f : (t > 0.75f ? (1 - t) / 0.25f : 0.0f);
        cat.localPosition.y = kJumpHeight * jump;
        cat.localScale = {1 + 0.12f * squash, 1 - 0.12f * squash, 1};
        cat.localRotation = 0;
    } else {
        // Two bobs and one sway fit exactly into a loop, so the pose has no jump where t wraps to
        // 0.
        cat.localPosition.y = 0.06f * std::sin(t * 6.2832f * 2);
        cat.localScale = {1, 1, 1};
        cat.localRotation = kSwayDegrees * std::sin(t * 6.2832f);
    }
}

}  // namespace tess
