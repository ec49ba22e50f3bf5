#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ease.h"
#include "engine/math.h"

namespace tess {

class Node;
class Random;
class TweenManager;

// A reference to a running tween, used to set it up in a chain and to await it:
//
//     co_await engine.tweens.Move(node, target, 0.3f).SetEase(Ease::InBack).OnComplete(f);
//
// Calls on a handle whose tween has ended do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // Runs on the unscaled real clock instead of game time.
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> callback);
    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t Id() const { return id_; }

    // Awaiting a handle from a routine waits for the tween's end (or its kill).
    bool await_ready() const { return !IsActive(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}

private:
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
};

// Runs tweens of node transforms: position, local position, scale, rotation (the shortest
// way round) and shake. Tweens advance after the frame's routines, in creation order, and a
// tween's completion callback runs in the frame in which it reaches its end.
class TweenManager {
public:
    explicit TweenManager(Random& random) : random_(&random) {}

    TweenHandle Move(Node& node, Vec3 worldTarget, float duration);
    TweenHandle MoveLocal(Node& node, Vec3 localTarget, float duration);
    TweenHandle Scale(Node& node, Vec3 target, float duration);
    TweenHandle Rotate(Node& node, float targetDegrees, float duration);
    // Shakes the local position around where it stands and returns it there at the end.
    TweenHandle Shake(Node& node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
    // A pure timer: calls OnComplete after `duration`.
    TweenHandle Delay(float duration);

    // Stops every tween of `node`; with `complete` each jumps to its end and calls back.
    void KillTweensOf(const Node& node, bool complete = false);
    void KillAll(bool complete = false);
    size_t ActiveCount() const;

    void Update(float scaledDelta, float unscaledDelta);

private:
    friend class TweenHandle;
    enum class Kind { Move, MoveLocal, Scale, Rotate, Shake, Delay };
    struct Tween {
        uint64_t id = 0;
        Kind kind = Kind::Move;
        Node* node = nullptr;
        Vec3 from{}, to{};
        float fromAngle = 0, toAngle = 0;
        float duration = 0, elapsed = 0, delay = 0;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool started = false;
        bool alive = true;
        std::function<void()> onComplete;
        // Shake set-up.
        Vec3 strength{};
        int vibrato = 10;
        float randomness = 90;
        bool fadeOut = true;
        std::vector<Vec3> shakePoints;
    };

    static Tween Make(Kind kind, Node* node, float duration);
    TweenHandle Add(Tween tween);
    Tween* Find(uint64_t id);
    const Tween* Find(uint64_t id) const;
    void Begin(Tween& tween);
    void Apply(Tween& tween, float progress);
    void Finish(Tween& tween);
    void Compact();

    Random* random_;
    std::vector<Tween> tweens_;
    uint64_t nextId_ = 1;
    int updating_ = 0;
};

}  // namespace tess
