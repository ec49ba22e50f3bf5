#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/small_blocks.h"

namespace tess {

class Component;
class RoutineScheduler;

// A timed routine: a C++20 coroutine that the frame loop resumes after its waits.
//
//     Routine Component::Fade() {
//         co_await WaitSeconds(0.3f);     // scaled game time
//         co_await WaitRealSeconds(1.0f); // unscaled
//         co_await NextFrame();
//         co_await OtherRoutine();        // runs it inline until it ends
//     }
//
// A Routine object owns its coroutine until it is handed to a scheduler (StartRoutine) or
// awaited by another routine; destroying an un-started Routine destroys the coroutine.
// Only the scheduler resumes routines, once per frame at most, in the order they started.
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                if (self.promise().continuation) return self.promise().continuation;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames of the short routines that every cleared block and effect starts are small
        // blocks (larger ones go to the general heap).
        TESS_SMALL_BLOCK_ALLOCATED
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another runs it as a sub-step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// Refers to a started routine without owning it. Empty when default-constructed; stopping
// an ended routine is harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Predicate };

// The awaitables. Each one records its wait on the routine being resumed.
struct WaitSeconds {
    explicit WaitSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
// Waits until the predicate holds; it is tested once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};

// Owns and resumes every running routine. Resumption happens in start order; a routine
// started during the pass runs its first step at once and is next resumed the frame after.
class RoutineScheduler {
public:
    struct Clock {
        double gameTime = 0;
        double realTime = 0;
        uint64_t frame = 0;
    };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // The clock that new waits are measured from; the frame loop sets it at the start of a frame.
    void SetClock(const Clock& clock) { clock_ = clock; }
    // Resumes every routine whose wait is over.
    void Resume(const Clock& clock);

private:
    friend struct WaitSeconds;
    friend struct WaitRealSeconds;
    friend struct NextFrame;
    friend struct WaitUntil;

    struct Entry {
        uint64_t id = 0;
        const Component* owner = nullptr;
        std::coroutine_handle<Routine::promise_type> root;
        std::coroutine_handle<> resumePoint;
        WaitKind wait = WaitKind::None;
        double until = 0;
        uint64_t frame = 0;
        std::function<bool()> predicate;
        const Clock* clock = nullptr;
        bool stopped = false;
    };

    static Entry& Current();
    void RunStep(Entry& entry);
    bool Ready(const Entry& entry, const Clock& clock) const;
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    // Some entry stopped since the last sweep: a sweep with nothing to remove returns at once
    // (it follows every step of every routine).
    bool anyStopped_ = false;
    uint64_t nextId_ = 1;
    Clock clock_;
    int resumeDepth_ = 0;
    static inline thread_local Entry* current_ = nullptr;
};

}  // namespace tess
