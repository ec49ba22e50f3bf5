#include "engine/app_lifecycle.h"

#include <utility>
#include <vector>

namespace tess {

namespace {

struct Entry {
    int id;
    AppLifecycle::Listener listener;
};

struct State {
    std::vector<Entry> listeners;
    int nextId = 1;
    bool paused = false;
};

// One per thread, like the engine: the listeners of the app that this thread runs.
State& Shared() {
    static thread_local State state;
    return state;
}

}  // namespace

AppLifecycle::Subscription& AppLifecycle::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void AppLifecycle::Subscription::Reset() {
    if (id_ == 0) return;
    auto& listeners = Shared().listeners;
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->id == id_) {
            listeners.erase(it);
            break;
        }
    }
    id_ = 0;
}

AppLifecycle::Subscription AppLifecycle::Listen(Listener listener) {
    State& state = Shared();
    const int id = state.nextId++;
    state.listeners.push_back({id, std::move(listener)});
    return Subscription(id);
}

void AppLifecycle::ReportPaused(bool paused) {
    State& state = Shared();
    if (state.paused == paused) return;
    state.paused = paused;
    // By id, not by iterator: a listener may stop listening (its own or another's) as it runs.
    std::vector<int> ids;
    ids.reserve(state.listeners.size());
    for (const Entry& entry : state.listeners) ids.push_back(entry.id);
    for (const int id : ids) {
        for (const Entry& entry : state.listeners) {
            if (entry.id != id) continue;
            Listener listener = entry.listener;  // a copy: the entry may go while it runs
            listener(paused);
            break;
        }
    }
}

bool AppLifecycle::IsPaused() {
    return Shared().paused;
}

void AppLifecycle::ForgetState() {
    Shared().paused = false;
}

}  // namespace tess
