/*
 * Runs coroutines from a list of entries, each with the root coroutine it owns and the point to
 * resume next. Start runs the first step at once; an awaitable then records its wait on the
 * current entry, and Resume continues the entry when Ready says the wait is over. Stopping only
 * marks an entry, and Sweep frees it once no step or pass is under way.
 */
#include "engine/routine.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tess {

namespace {
// Waits are compared with a small tolerance so that 54 steps of 1/120 s count as 0.45 s.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Runs in the awaiting routine once the inner one has ended, so an exception from the inner
// routine surfaces at its co_await.
void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

RoutineScheduler::Entry& RoutineScheduler::Current() {
    assert(current_ != nullptr && "a routine wait was awaited outside a running routine");
    return *current_;
}

void WaitSeconds::await_suspend(std::coroutine_handle<> handle) const {
    auto& entry = RoutineScheduler::Current();
    // The handle is the innermost coroutine, perhaps a nested routine, so the next step goes
    // straight there while the entry's root stays the same.
    entry.resumePoint = handle;
    entry.wait = WaitKind::GameSeconds;
    entry.until = entry.clock->gameTime + seconds;
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> handle) const {
    auto& entry = RoutineScheduler::Current();
    entry.resumePoint = handle;
    entry.wait = WaitKind::RealSeconds;
    entry.until = entry.clock->realTime + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<> handle) const {
    auto& entry = RoutineScheduler::Current();
    entry.resumePoint = handle;
    entry.wait = WaitKind::NextFrame;
    entry.frame = entry.clock->frame;
}

void WaitUntil::await_suspend(std::coroutine_handle<> handle) const {
    auto& entry = RoutineScheduler::Current();
    entry.resumePoint = handle;
    entry.wait = WaitKind::Predicate;
    entry.predicate = predicate;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.handle_ || routine.handle_.done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->root = std::exchange(routine.handle_, {});
    entry->resumePoint = entry->root;
    // Entries are held by pointer, so this reference survives the list growing when the first step
    // starts other routines.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    // The id is copied before the step, because a routine that ends in it may be swept and its
    // entry freed.
    const RoutineHandle handle{ref.id};
    RunStep(ref);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::RunStep(Entry& entry) {
    // Steps nest when a routine starts another; the outer entry is put back afterwards so that its
    // own next wait lands on it.
    Entry* previous = std::exchange(current_, &entry);
    ++resumeDepth_;
    entry.wait = WaitKind::None;
    entry.predicate = nullptr;
    entry.clock = &clock_;
    entry.resumePoint.resume();
    --resumeDepth_;
    current_ = previous;
    // Only the root counts. A nested routine that ends passes control to its continuation within
    // the same resume.
    if (entry.root.done()) {
        entry.stopped = anyStopped_ = true;
        // The exception is copied out first, as sweeping destroys the promise that holds it.
        if (auto error = entry.root.promise().error) {
            entry.root.promise().error = nullptr;
            if (resumeDepth_ == 0) Sweep();
            std::rethrow_exception(error);
        }
    }
    if (resumeDepth_ == 0) Sweep();
}

bool RoutineScheduler::Ready(const Entry& entry, const Clock& clock) const {
    switch (entry.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::GameSeconds:
            return clock.gameTime + kTimeTolerance >= entry.until;
        case WaitKind::RealSeconds:
            return clock.realTime + kTimeTolerance >= entry.until;
        case WaitKind::NextFrame:
            // A wait noted in frame 7 is over in frame 8, so a second pass with the same frame
            // number does not resume it.
            return clock.frame > entry.frame;
        case WaitKind::Predicate:
            return entry.predicate && entry.predicate();
    }
    return false;
}

void RoutineScheduler::Resume(const Clock& clock) {
    SetClock(clock);
    ++resumeDepth_;
    // Routines started during the pass are added past this count and wait for the next one. The
    // raised depth holds back sweeping, so the indexes stay valid.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        // An earlier routine in this pass may have stopped this one.
        if (entry.stopped || !Ready(entry, clock)) continue;
        RunStep(entry);
    }
    --resumeDepth_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (resumeDepth_ != 0 || !anyStopped_) return;
    // Cleared before any frame is destroyed, so that a stop made by a destructor sets it again and
    // gets its own sweep.
    anyStopped_ = false;
    // Destroying a coroutine frame can run destructors that stop other routines, so collect
    // first and destroy after the list is consistent.
    std::vector<std::coroutine_handle<Routine::promise_type>> dead;
    auto it = std::remove_if(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& entry) {
        if (!entry->stopped) return false;
        dead.push_back(entry->root);
        return true;
    });
    entries_.erase(it, entries_.end());
    // Destroying the root also destroys the nested routines it is awaiting, as their Routine
    // objects live in its frame.
    for (auto handle : dead) handle.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& entry : entries_) {
        // A routine may stop itself: its frame is kept and it runs on to its next suspension,
        // after which it is swept.
        if (entry->id == handle.id) entry->stopped = anyStopped_ = true;
    }
    Sweep();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& entry : entries_) {
        if (entry->owner == owner) entry->stopped = anyStopped_ = true;
    }
    Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& entry : entries_) entry->stopped = anyStopped_ = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& entry : entries_) {
        // A stopped entry may still be listed until the sweep, but no longer counts as running.
        if (entry->id == handle.id) return !entry->stopped;
    }
    return false;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->stopped; }));
}

}  // namespace tess
