#pragma once

#include <functional>

namespace tess {

// Whether the player has the app in front of them. The host reports it: on the desktop a
// window that is hidden, minimised or loses the focus pauses the app and coming back resumes
// it; a phone's background and foreground do the same. What must not count time spent away
// (play time) or greets a returning player (app-open advertisements) listens here.
//
// Listeners run on the main thread, in the order they started listening, once per change: a
// report that repeats the state in force is ignored. A listener may stop listening, or start
// another, while it runs.
class AppLifecycle {
public:
    using Listener = std::function<void(bool paused)>;

    // Listens until it is destroyed or reset. Move-only.
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription() { Reset(); }
        Subscription(Subscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void Reset();
        explicit operator bool() const { return id_ != 0; }

    private:
        friend class AppLifecycle;
        explicit Subscription(int id) : id_(id) {}
        int id_ = 0;
    };

    [[nodiscard]] static Subscription Listen(Listener listener);
    // The host's report; listeners hear only a change.
    static void ReportPaused(bool paused);
    static bool IsPaused();
    // A new host starts in the foreground: what a test or an earlier host left is forgotten
    // without telling anyone.
    static void ForgetState();
};

}  // namespace tess
