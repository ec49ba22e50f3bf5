/*
 * Animates node transforms over time and lets callers steer each animation through a handle. A
 * handle holds an id that is looked up on every use, because the vector of tweens may move its
 * elements. Each Update uses up the delay, captures the start values in Begin, then writes
 * interpolated values through Apply until Finish sets the end state and runs the callback. Ended
 * tweens are only marked dead at first; Compact erases them once no Update is running.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/routine.h"

namespace tess {

// Like the other setters, this does nothing when the handle is empty or its tween has ended, so a
// chain of calls needs no checks.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) tween->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) tween->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) tween->onComplete = std::move(callback);
    return *this;
}

// With `complete` the node jumps to its end state and the callback runs; without it the node stays
// where it is and the callback is dropped.
void TweenHandle::Kill(bool complete) {
    auto* tween = manager_ ? manager_->Find(id_) : nullptr;
    if (tween == nullptr) return;
    if (complete) {
        manager_->Finish(*tween);
    } else {
        tween->alive = false;
    }
}

bool TweenHandle::IsActive() const {
    return manager_ != nullptr && manager_->Find(id_) != nullptr;
}

// The condition holds its own copy of the handle and so does not depend on this object. A killed
// tween ends the wait just as a completed one does.
void TweenHandle::await_suspend(std::coroutine_handle<> handle) const {
    const TweenHandle self = *this;
    WaitUntil([self] { return !self.IsActive(); }).await_suspend(handle);
}

TweenHandle TweenManager::Add(Tween tween) {
    tween.id = nextId_++;
    tweens_.push_back(std::move(tween));
    return {this, tweens_.back().id};
}

// A dead tween still in the vector counts as not found, so handles see it end at once rather than
// at the next Compact.
TweenManager::Tween* TweenManager::Find(uint64_t id) {
    for (auto& tween : tweens_) {
        if (tween.id == id) return tween.alive ? &tween : nullptr;
    }
    return nullptr;
}

const TweenManager::Tween* TweenManager::Find(uint64_t id) const {
    return const_cast<TweenManager*>(this)->Find(id);
}

TweenManager::Tween TweenManager::Make(Kind kind, Node* node, float duration) {
    Tween tween;
    tween.kind = kind;
    tween.node = node;
    tween.duration = duration;
    return tween;
}

TweenHandle TweenManager::Move(Node& node, Vec3 worldTarget, float duration) {
    Tween tween = Make(Kind::Move, &node, duration);
    tween.to = worldTarget;
    return Add(std::move(tween));
}

TweenHandle TweenManager::MoveLocal(Node& node, Vec3 localTarget, float duration) {
    Tween tween = Make(Kind::MoveLocal, &node, duration);
    tween.to = localTarget;
    return Add(std::move(tween));
}

TweenHandle TweenManager::Scale(Node& node, Vec3 target, float duration) {
    Tween tween = Make(Kind::Scale, &node, duration);
    tween.to = target;
    return Add(std::move(tween));
}

TweenHandle TweenManager::Rotate(Node& node, float targetDegrees, float duration) {
    Tween tween = Make(Kind::Rotate, &node, duration);
    tween.toAngle = targetDegrees;
    return Add(std::move(tween));
}

TweenHandle TweenManager::Shake(Node& node, float duration, Vec3 strength, int vibrato, float randomness,
                                bool fadeOut) {
    Tween tween = Make(Kind::Shake, &node, duration);
    // Linear progress passes through the shake points at an even pace.
    tween.ease = Ease::Linear;
    tween.strength = strength;
    tween.vibrato = vibrato;
    tween.randomness = randomness;
    tween.fadeOut = fadeOut;
    return Add(std::move(tween));
}

TweenHandle TweenManager::Delay(float duration) {
    return Add(Make(Kind::Delay, nullptr, duration));
}

// Start values are read when the tween first runs, not when it is created, so a delayed tween sets
// out from wherever the node is by then.
void TweenManager::Begin(Tween& tween) {
    tween.started = true;
    Node* node = tween.node;
    switch (tween.kind) {
        case Kind::Move:
            tween.from = node->Position();
            break;
        case Kind::MoveLocal:
            tween.from = node->localPosition;
            break;
        case Kind::Scale:
            tween.from = node->localScale;
            break;
        case Kind::Rotate: {
            tween.fromAngle = node->localRotation;
            // Turn the shortest way: bring the target within 180 degrees of the start.
            float delta = std::fmod(tween.toAngle - tween.fromAngle, 360.0f);
            // From 350 to 10 degrees the difference is -340, which becomes 20: the node turns on
            // to 370 instead of nearly all the way back.
            if (delta > 180) delta -= 360;
            if (delta < -180) delta += 360;
            tween.toAngle = tween.fromAngle + delta;
            break;
        }
        case Kind::Shake: {
            tween.from = node->localPosition;
            // A vibrato of 10 over 0.5 seconds gives 5 points: four offsets, scaled by 1, 0.8, 0.6
            // and 0.4 when fading out, and a closing zero. The minimum of 2 keeps at least one
            // real offset.
            const int points = std::max(2, static_cast<int>(tween.vibrato * tween.duration));
            float angle = random_->Range(0.0f, 360.0f);
            for (int i = 0; i < points - 1; ++i) {
                // Each point lies roughly opposite the one before, off by at most `randomness`
                // degrees.
                if (i > 0) angle = angle - 180 + random_->Range(-tween.randomness, tween.randomness);
                const float decay = tween.fadeOut ? static_cast<float>(points - i) / points : 1.0f;
                const float radians = angle * 3.14159265f / 180.0f;
                tween.shakePoints.push_back({std::cos(radians) * tween.strength.x * decay,
                                             std::sin(radians) * tween.strength.y * decay, 0});
            }
            // The closing zero brings the node back to where the shake began.
            tween.shakePoints.push_back({});
            break;
        }
        case Kind::Delay:
            break;
    }
}

void TweenManager::Apply(Tween& tween, float progress) {
    const float t = Evaluate(tween.ease, progress);
    Node* node = tween.node;
    switch (tween.kind) {
        case Kind::Move:
            node->SetPosition(Lerp(tween.from, tween.to, t));
            break;
        case Kind::MoveLocal:
            node->localPosition = Lerp(tween.from, tween.to, t);
            break;
        case Kind::Scale:
            node->localScale = Lerp(tween.from, tween.to, t);
            break;
        case Kind::Rotate:
            node->localRotation = Lerp(tween.fromAngle, tween.toAngle, t);
            break;
        case Kind::Shake: {
            const auto count = static_cast<float>(tween.shakePoints.size());
            // With 5 points and t at 0.5 the position is 2.5: index 2, halfway from point 1 to
            // point 2. At t = 1 the index is held at 4 and the remaining fraction is 1, which
            // lands on the closing zero. The clamp keeps the index valid if an ease leaves the 0
            // to 1 range.
            const float position = std::clamp(t, 0.0f, 1.0f) * count;
            const size_t index = std::min(tween.shakePoints.size() - 1, static_cast<size_t>(position));
            const Vec3 previous = index == 0 ? Vec3{} : tween.shakePoints[index - 1];
            const Vec3 offset =
                Lerp(previous, tween.shakePoints[index], position - static_cast<float>(index));
            node->localPosition = tween.from + offset;
            break;
        }
        case Kind::Delay:
            break;
    }
}

void TweenManager::Finish(Tween& tween) {
    if (!tween.alive) return;
    // A tween completed before its first update still needs Begin: a shake would have no points to
    // read, and a rotation no shortest way.
    if (!tween.started && tween.node != nullptr) Begin(tween);
    if (tween.node != nullptr) Apply(tween, 1.0f);
    // Marked dead before the callback, so a callback that kills or completes this tween again
    // finds nothing to do.
    tween.alive = false;
    // The callback may add tweens and so move the vector: take it out first.
    auto callback = std::move(tween.onComplete);
    if (callback) callback();
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // While this is above zero Compact does nothing, so callbacks that call KillAll cannot shift
    // the elements under the loop.
    ++updating_;
    // The count is fixed up front: tweens added by callbacks wait for the next Update.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!tweens_[i].alive) continue;
        Tween& tween = tweens_[i];
        float delta = tween.unscaled ? unscaledDelta : scaledDelta;
        if (tween.delay > 0) {
            tween.delay -= delta;
            if (tween.delay > 0) continue;
            // Time left over from the delay goes into the animation: a delay of 0.1 with a step of
            // 0.15 starts it 0.05 seconds in.
            delta = -tween.delay;
            tween.delay = 0;
        }
        if (!tween.started && tween.node != nullptr) Begin(tween);
        tween.started = true;
        tween.elapsed += delta;
        // The small tolerance absorbs rounding in the summed steps. A zero duration also ends
        // here, before the division below.
        if (tween.elapsed + 1e-6f >= tween.duration) {
            Finish(tweens_[i]);
        } else {
            Apply(tween, tween.elapsed / tween.duration);
        }
    }
    --updating_;
    Compact();
}

void TweenManager::Compact() {
    if (updating_ != 0) return;
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.alive; });
}

// The size is read afresh on each pass, so tweens that a completion callback adds to this node are
// ended too. Dead entries stay until a later Compact.
void TweenManager::KillTweensOf(const Node& node, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].node != &node || !tweens_[i].alive) continue;
        if (complete) {
            Finish(tweens_[i]);
        } else {
            tweens_[i].alive = false;
        }
    }
}

void TweenManager::KillAll(bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (!tweens_[i].alive) continue;
        if (complete) {
            Finish(tweens_[i]);
        } else {
            tweens_[i].alive = false;
        }
    }
    // When called from a callback during Update this has no effect, and Update compacts at its own
    // end.
    Compact();
}

// Tweens still waiting out their delay are counted; dead ones not yet erased are not.
size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.alive; }));
}

}  // namespace tess
