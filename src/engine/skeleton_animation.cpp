/*
 * Advances one current animation by scaled game time and decides at its end whether to hand over
 * to the queue, loop or hold. SetAnimation drops whatever is queued, while AddAnimation appends.
 * Calls for tracks other than 0 are ignored.
 */
#include "engine/skeleton_animation.h"

#include "engine/engine.h"

namespace tess {

float SkeletonAnimation::Duration(const std::string& animation) const {
    for (const auto& [name, seconds] : animations) {
        if (name == animation) return seconds;
    }
    return 1.0f;  // unknown animations last a second, so a queue never stalls
}

void SkeletonAnimation::SetAnimation(int track, const std::string& animation, bool loop) {
    if (track != 0) return;
    queue_.clear();
    current_ = {animation, loop, 0, 0};
}

void SkeletonAnimation::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    if (track != 0) return;
    if (current_.name.empty()) {
        // Nothing playing: the animation starts once the delay has passed.
        current_ = {animation, loop, delay, -delay};
        return;
    }
    queue_.push_back({animation, loop, delay, 0});
}

void SkeletonAnimation::Update() {
    if (current_.name.empty() || timeScale == 0) return;
    current_.time += Engine::Get().time.deltaTime * timeScale;
    const float duration = Duration(current_.name);
    if (current_.time < duration) return;
    const std::string finished = current_.name;
    // A queued delay counts from the end of the current animation: after a non-looping one of 1
    // second, a delay of 0.5 hands over at 1.5, and onComplete is held back until then.
    if (!queue_.empty() && current_.time >= duration + queue_.front().delay) {
        current_ = queue_.front();
        queue_.erase(queue_.begin());
    } else if (current_.loop) {
        current_.time -= duration;
    } else if (queue_.empty()) {
        current_.time = duration;
        if (onComplete) {
            auto callback = onComplete;
            callback(finished);
        }
        return;
    } else {
        return;
    }
    if (onComplete) {
        // Called through a copy, since the callback may assign onComplete and would otherwise
        // destroy the function while it runs.
        auto callback = onComplete;
        callback(finished);
    }
}

}  // namespace tess
