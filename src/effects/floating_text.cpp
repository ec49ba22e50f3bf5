#include "effects/floating_text.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kPopOvershoot = 1.25f;
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void FloatingText::Awake() {
    label_ = node().GetComponent<TextLabel>();
}

void FloatingText::OnEnable() {
    if (!restKnown_) {
        restPosition_ = node().localPosition;
        restKnown_ = true;
    }
    StartRoutine(Play());
}

void FloatingText::OnDisable() {
    // Hidden early (or by its own end): the next showing starts from rest.
    node().localPosition = restPosition_;
    node().localScale = {1, 1, 1};
    if (label_ != nullptr) label_->color.a = 1;
}

Routine FloatingText::Play() {
    const double start = Engine::Get().time.time;
    while (true) {
        const float t = static_cast<float>(Engine::Get().time.time - start);
        if (t >= lifetime) break;
        // Pop: grow past full size and settle; then rise and fade out at the end.
        const float pop = std::min(1.0f, t / kPopSeconds);
        const float scale = pop < 1.0f
                                ? kPopOvershoot * pop
                                : Lerp(kPopOvershoot, 1.0f, std::min(1.0f, (t - kPopSeconds) / kPopSeconds));
        node().localScale = {scale, scale, 1};
        node().localPosition = restPosition_ + Vec3{0, rise * (t / lifetime), 0};
        if (label_ != nullptr) label_->color.a = std::clamp((lifetime - t) / kFadeSeconds, 0.0f, 1.0f);
        co_await NextFrame();
    }
    node().SetActive(false);
}

}  // namespace tess
