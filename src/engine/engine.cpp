/*
 * Drives the whole scene one frame at a time and owns the lists that decide which components run.
 * Input reported between frames is latched, and Step then delivers it, runs Start and Update,
 * resumes routines, makes delayed calls, advances tweens and finally frees destroyed nodes and
 * swaps scenes. The lists hold raw component pointers, so components record their slots and
 * UnregisterComponent nulls those slots before the memory goes. Changes made while a list is being
 * walked wait for a later settling step, which keeps slots stable during a pass.
 */
#include "engine/engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/collider.h"
#include "engine/log.h"

namespace tess {

Vec3 Camera::ScreenToWorld(Vec2 pixel, const Screen& screen) const {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect;
    // Pixels map to -1..1 across the screen and then to world units. With a 1000 x 2000 screen and
    // orthographicSize 5, halfWidth is 2.5, and pixel x 750 gives 0.5 * 2.5 = 1.25 units right of
    // the camera.
    return {position.x + (pixel.x / static_cast<float>(screen.width) * 2 - 1) * halfWidth,
            position.y + (pixel.y / static_cast<float>(screen.height) * 2 - 1) * halfHeight, 0};
}

// The inverse of ScreenToWorld in x and y; z plays no part.
Vec2 Camera::WorldToScreen(Vec3 world, const Screen& screen) const {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float halfWidth = orthographicSize * aspect;
    return {((world.x - position.x) / halfWidth + 1) * 0.5f * static_cast<float>(screen.width),
            ((world.y - position.y) / orthographicSize + 1) * 0.5f * static_cast<float>(screen.height)};
}

float Camera::VisibleWidth(const Screen& screen) const {
    return 2 * orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

Engine::Engine(EngineServices services, uint64_t seed) : random(seed), services_(services) {
    // Both checks come before current_ is set, so a constructor that throws leaves the registered
    // engine as it was.
    if (current_ != nullptr) throw std::logic_error("only one Engine may exist at a time on a thread");
    if (!services_.preferences || !services_.audio || !services_.platform) {
        throw std::invalid_argument("Engine needs preferences, audio and platform services");
    }
    current_ = this;
    activeScene_ = std::make_unique<Scene>("");
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
    // Routines and tweens end first, so none of them acts on nodes that are being torn down.
    routines.StopAll();
    tweens.KillAll();
    for (auto* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (size_t i = scene->roots_.size(); i-- > 0;) TearDown(*scene->roots_[i]);
    }
    activeScene_.reset();
    persistentScene_.reset();
    // Cleared last: the teardown above runs hooks and SetLive, which reach the engine through
    // current_.
    current_ = nullptr;
}

Engine& Engine::Get() {
    // Get requires an engine; code that may run without one uses TryGet and tests for null.
    assert(current_ != nullptr && "no Engine exists");
    return *current_;
}

void Engine::SetPointer(bool held, Vec2 screenPixel) {
    // The observer hears of input through SetPointer only; SetPointerFromGame changes the pointer
    // without reporting it.
    if (inputObserver != nullptr) inputObserver->OnPointer(time.frameCount, held, screenPixel);
    SetPointerFromGame(held, screenPixel);
}

void Engine::SetPointerFromGame(bool held, Vec2 screenPixel) {
    pointer.position = screenPixel;
    // Presses and releases are latched as edges. A tap that begins and ends between two frames
    // sets both flags, and DeliverPointer handles the press before the release.
    if (held && !pointer.held) pendingPress_ = true;
    if (!held && pointer.held) pendingRelease_ = true;
    pointer.held = held;
}

void Engine::ReportKey(GameKey key) {
    if (inputObserver != nullptr) inputObserver->OnKey(time.frameCount, key);
    pendingKeys_.push_back(key);
}

void Engine::Step(float realSeconds) {
    // Reported before frameCount goes up, so a step carries the same frame number as the input
    // that came in ahead of it.
    if (inputObserver != nullptr) inputObserver->OnStep(time.frameCount, realSeconds);
    time.unscaledDeltaTime = realSeconds;
    // Scaled time follows timeScale and real time does not: a step of 0.02 at scale 0.5 adds 0.01
    // to time and 0.02 to realTime. At scale 0 scaled time stands still.
    time.deltaTime = realSeconds * time.timeScale;
    time.time += time.deltaTime;
    time.realTime += realSeconds;
    ++time.frameCount;
    const RoutineScheduler::Clock clock{time.time, time.realTime, time.frameCount};
    // Set before any hook runs, because a routine started by a hook takes its first step at once
    // and must see this frame's time.
    routines.SetClock(clock);

    DeliverPointer();
    StartAndUpdate();
    routines.Resume(clock);
    RunDelayedCalls();
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    pool.Update(time.time);
    // Nodes destroyed during the frame are freed before a scene change. The second sweep takes
    // those destroyed by the change itself, in teardown hooks or in the builder.
    Sweep();
    ApplySceneLoad();
    Sweep();
}

void Engine::DeliverPointer() {
    pointer.pressedThisFrame = pendingPress_;
    pointer.releasedThisFrame = pendingRelease_;
    pendingPress_ = pendingRelease_ = false;
    // Keys reported since the last frame become this frame's keys. One reported by a hook later in
    // the frame lands in pendingKeys_ and is seen next frame.
    keysThisFrame_.swap(pendingKeys_);
    pendingKeys_.clear();
    if (pointer.pressedThisFrame) {
        const Vec3 world = PointerWorld();
        BoxCollider2D* hit = ColliderAt(world.xy());
        pressedNode_ = hit != nullptr ? &hit->node() : nullptr;
        if (pressedNode_ != nullptr) {
            // Walked by index with the size read anew each time, so a hook may add components to
            // the node.
            for (size_t i = 0; i < pressedNode_->Components().size(); ++i) {
                Component& component = *pressedNode_->Components()[i];
                if (component.IsActiveAndEnabled()) component.OnPointerDown();
            }
        }
    }
    if (pointer.releasedThisFrame && pressedNode_ != nullptr) {
        // Cleared before the hooks run, so one press gets at most one release.
        Node* pressed = std::exchange(pressedNode_, nullptr);
        BoxCollider2D* over = ColliderAt(PointerWorld().xy());
        // OnPointerUp goes to the pressed node wherever the pointer is let go, but a click also
        // needs that node to own the topmost collider under the pointer.
        const bool releasedOver = over != nullptr && &over->node() == pressed;
        for (size_t i = 0; i < pressed->Components().size(); ++i) {
            Component& component = *pressed->Components()[i];
            if (!component.IsActiveAndEnabled()) continue;
            component.OnPointerUp();
            if (auto* button = dynamic_cast<Button*>(&component); button != nullptr && releasedOver)
                button->Click();
        }
    }
}

// Tested at the moment a component's turn comes, since an earlier hook in the same pass may have
// disabled it, hidden its node or destroyed it.
bool Engine::RunsThisFrame(const Component& component) {
    const Node* node = component.node_;
    return component.enabled_ && node != nullptr && node->activeInHierarchy_ && !node->destroyed_;
}

// Called by SetLive on each change. It only queues: SettleUpdateList and RunStartPass act on the
// queues later. The waiting flags prevent a double entry, and the stored slots let
// UnregisterComponent null an entry without a search.
void Engine::LiveChanged(Component& component) {
    if (!component.live_) {
        // Left in place until the next pass settles the list: a pass under way still reaches
        // it and skips it, as it skips anything no longer active when its turn comes.
        if (component.inUpdateList_) NoteLeaver(component.updateSlot_);
        return;
    }
    if (!component.started_ && !component.waitingToStart_) {
        component.waitingToStart_ = true;
        component.startSlot_ = toStart_.size();
        toStart_.push_back(&component);
    }
    if (!component.inUpdateList_ && !component.updateIsEmpty_ && !component.waitingToJoin_) {
        component.waitingToJoin_ = true;
        component.joinSlot_ = joining_.size();
        joining_.push_back(&component);
    }
}

// Brings updating_ up to date between passes in three steps: drop the leavers, merge the joiners
// in creation order, then renumber slots and rebuild awake bits from the first change on.
void Engine::SettleUpdateList() {
    // Slots before the first change keep their component and their bit; only the rest are
    // numbered again. Nothing is allocated once the lists have grown to their working size.
    const size_t before = updating_.size();
    size_t firstChanged = before;
    if (updatingHasLeavers_) {
        const auto leaves = [](Component* component) {
            if (component == nullptr) return true;
            // A component that was disabled and enabled again before this point is live, so it
            // simply keeps its place.
            if (component->live_ && !component->updateIsEmpty_) return false;
            component->inUpdateList_ = false;
            return true;
        };
        // Every slot before the first leaver noted keeps its component.
        const auto from = updating_.begin() + static_cast<std::ptrdiff_t>(std::min(firstLeaver_, before));
        const auto first = std::find_if(from, updating_.end(), leaves);
        firstChanged = static_cast<size_t>(first - updating_.begin());
        updating_.erase(std::remove_if(first, updating_.end(), leaves), updating_.end());
        updatingHasLeavers_ = false;
        firstLeaver_ = SIZE_MAX;
    }
    if (!joining_.empty()) {
        joiners_.clear();
        for (Component* component : joining_) {
            if (component == nullptr) continue;
            component->waitingToJoin_ = false;
            // A component may have gone idle while it waited in the queue; it will be queued again
            // when it next goes live.
            if (!component->live_ || component->inUpdateList_ || component->updateIsEmpty_) continue;
            component->inUpdateList_ = true;
            joiners_.push_back(component);
        }
        joining_.clear();
        if (!joiners_.empty()) {
            const auto byCreation = [](const Component* a, const Component* b) {
                return a->sequence_ < b->sequence_;
            };
            // The merge below needs both ranges sorted by sequence_. No null is left in updating_
            // for the comparison to read, because whoever nulls a slot also notes a leaver.
            std::sort(joiners_.begin(), joiners_.end(), byCreation);
            // Components that come back from the pool or from a hidden panel are older than the
            // newest: they go in among the others, in creation order.
            const auto at =
                std::upper_bound(updating_.begin(), updating_.end(), joiners_.front(), byCreation);
            // Only the tail is rebuilt. With sequences 1, 4, 9 in the list and 3, 12 joining, the
            // insertion point is slot 1, the merged tail is 3, 4, 9, 12, and slot 0 stays
            // untouched.
            const size_t from = static_cast<size_t>(at - updating_.begin());
            merged_.clear();
            std::merge(at, updating_.end(), joiners_.begin(), joiners_.end(), std::back_inserter(merged_),
                       byCreation);
            updating_.resize(from);
            updating_.insert(updating_.end(), merged_.begin(), merged_.end());
            firstChanged = std::min(firstChanged, from);
        }
    }
    // Joiners added at the very end leave firstChanged equal to before, so the size has to be
    // compared as well.
    if (firstChanged == before && updating_.size() == before) return;
    // The bits from the first change on are set again; a list that shrank leaves no stale bit.
    awake_.resize((updating_.size() + 63) / 64, 0);
    for (size_t word = firstChanged / 64; word < awake_.size(); ++word) {
        const size_t keep = word == firstChanged / 64 ? firstChanged % 64 : 0;
        // Keeps the bits below the first change. For slot 70 that is word 1 with keep 6, so the
        // mask is 63. A keep of 0 is handled apart because shifting a 64-bit value by 64 is
        // undefined.
        awake_[word] &= keep == 0 ? 0 : (~uint64_t{0} >> (64 - keep));
    }
    for (size_t i = firstChanged; i < updating_.size(); ++i) {
        updating_[i]->updateSlot_ = i;
        if (!updating_[i]->sleeping_) MarkAwake(i, true);
    }
}

void Engine::NoteLeaver(size_t slot) {
    updatingHasLeavers_ = true;
    // The lowest slot noted is where the next settling starts its search.
    firstLeaver_ = std::min(firstLeaver_, slot);
}

void Engine::SetAsleep(Component& component, bool asleep) {
    component.sleeping_ = asleep;
    // Outside the update list there is no slot to mark; SettleUpdateList reads sleeping_ when it
    // hands one out.
    if (component.inUpdateList_) MarkAwake(component.updateSlot_, !asleep);
}

void Engine::Sleep(Component& component, std::initializer_list<Node*> wakers) {
    for (Node* node : wakers) {
        if (node == nullptr) continue;
        const std::pair<const Node*, Component*> entry{node, &component};
        // Pairs outlive a wake-up, so a component that sleeps on the same node again would
        // otherwise be entered twice. They go when the component is unregistered or the node is
        // forgotten.
        if (std::find(wakers_.begin(), wakers_.end(), entry) == wakers_.end()) wakers_.push_back(entry);
        node->wakesSleepers_ = true;
        component.watchesNodes_ = true;
    }
    SetAsleep(component, true);
}

void Engine::Wake(Component& component) {
    if (component.sleeping_) SetAsleep(component, false);
}

void Engine::WakeSleepersOf(const Node& node) {
    for (const auto& [waker, sleeper] : wakers_) {
        if (waker == &node) Wake(*sleeper);
    }
}

void Engine::ForgetSleepersOf(const Node& node) {
    std::erase_if(wakers_, [&](const auto& entry) { return entry.first == &node; });
}

// Gives each waiting component its single Start. Entries move to startBatch_ first, because a
// Start may make others live and so add to toStart_ during the loop.
void Engine::RunStartPass() {
    // What waits to start and is live now, in creation order. Components that go live during
    // the pass join the next one.
    startBatch_.clear();
    for (Component* component : toStart_) {
        if (component == nullptr) continue;
        component->waitingToStart_ = false;
        if (component->live_ && !component->started_) startBatch_.push_back(component);
    }
    toStart_.clear();
    std::sort(startBatch_.begin(), startBatch_.end(),
              [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
    // While this is set, UnregisterComponent also nulls entries of startBatch_, which the loop
    // then skips.
    startPassRunning_ = true;
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Component* component = startBatch_[i];
        // A component stopped before its turn waits again; going live again puts it back.
        if (component == nullptr || component->started_ || !RunsThisFrame(*component)) continue;
        // Set before the call, so a component that disables and enables itself inside Start is not
        // queued for a second one.
        component->started_ = true;
        component->Start();
    }
    startPassRunning_ = false;
    startBatch_.clear();
}

// Each word holds 64 slots: slot 70 is bit 6 of word 1.
void Engine::MarkAwake(size_t slot, bool awake) {
    const uint64_t bit = uint64_t{1} << (slot % 64);
    if (awake) {
        awake_[slot / 64] |= bit;
    } else {
        awake_[slot / 64] &= ~bit;
    }
}

void Engine::RunUpdatePass() {
    // Slots are only nulled during the pass, never moved: the list settles between passes. The
    // pass visits the awake slots in order, reading the bits afresh at every step, so a component
    // woken by an earlier one in this pass still runs when its turn comes and one put to rest
    // before its turn does not; resting components cost nothing.
    const size_t count = updating_.size();
    for (size_t word = 0; word * 64 < count; ++word) {
        uint64_t passed = 0;  // the bits of this word whose turn has come
        // Say bits 1 and 5 are set and the component in slot 1 wakes slot 3: the next turns are 3
        // and then 5. Waking slot 0 at that point takes effect in the next frame, since its bit
        // has passed.
        for (uint64_t waiting = awake_[word]; waiting != 0; waiting = awake_[word] & ~passed) {
            const int bit = std::countr_zero(waiting);
            passed |= (uint64_t{2} << bit) - 1;  // this bit and all below it (all bits for bit 63)
            Component* component = updating_[word * 64 + static_cast<size_t>(bit)];
            // A component whose Start is still due may already be in the list; the started_ test
            // holds its Update back until Start has run.
            if (component == nullptr || !component->started_ || !RunsThisFrame(*component)) continue;
            component->Update();
            // The base Update sets this flag, so a class without an override is visited once and
            // dropped at the next settling.
            if (component->updateIsEmpty_) NoteLeaver(word * 64 + static_cast<size_t>(bit));
        }
    }
}

// Whatever goes live during the Update pass stays queued until the next frame's call.
void Engine::StartAndUpdate() {
    SettleUpdateList();
    RunStartPass();
    // Components that Start calls enabled or showed take part in this frame's Update already.
    SettleUpdateList();
    RunUpdatePass();
}

size_t Engine::UpdatingComponentCount() const {
    // Slots nulled since the last settling are left out, but sleeping components count.
    return static_cast<size_t>(
        std::count_if(updating_.begin(), updating_.end(), [](const Component* c) { return c != nullptr; }));
}

void Engine::RequestBeforeDraw(Component& component) {
    // A component must be registered to ask, since only UnregisterComponent takes its pointer out
    // of the list again.
    if (component.drawPending_ || !component.registered_) return;
    component.drawPending_ = true;
    component.drawSlot_ = beforeDraw_.size();
    beforeDraw_.push_back(&component);
}

void Engine::PrepareDraw() {
    // BeforeDraw only sets what is drawn; one that asks again waits for the next draw.
    drawBatch_.swap(beforeDraw_);
    for (Component* component : drawBatch_) {
        // All flags are cleared before the first hook runs, so a hook can put any component,
        // itself included, into the next batch.
        if (component != nullptr) component->drawPending_ = false;
    }
    for (Component* component : drawBatch_) {
        // The request of a component that is inactive now is used up without a call.
        if (component != nullptr && RunsThisFrame(*component)) component->BeforeDraw();
    }
    drawBatch_.clear();
}

void Engine::RegisterComponent(Component& component) {
    component.registered_ = true;
    // Sequence numbers only grow, which makes them the creation order that the Start and Update
    // passes sort by.
    component.sequence_ = nextSequence_++;
    ++registeredCount_;
    // The cast relies on isCollider_ being set by BoxCollider2D alone.
    if (component.isCollider_) colliders_.push_back(static_cast<BoxCollider2D*>(&component));
}

void Engine::UnregisterComponent(Component& component) {
    // A torn-down node's components are unregistered again when the node is freed.
    if (component.registered_) {
        component.registered_ = false;
        --registeredCount_;
        if (component.watchesNodes_) {
            std::erase_if(wakers_, [&](const auto& entry) { return entry.second == &component; });
        }
        if (component.inUpdateList_) {
            // Nulled rather than erased: an Update pass may be under way, and other components'
            // stored slots must stay right.
            updating_[component.updateSlot_] = nullptr;
            MarkAwake(component.updateSlot_, false);
            component.inUpdateList_ = false;
            NoteLeaver(component.updateSlot_);
        }
        if (component.waitingToJoin_) {
            joining_[component.joinSlot_] = nullptr;
            component.waitingToJoin_ = false;
        }
        if (component.waitingToStart_) {
            toStart_[component.startSlot_] = nullptr;
            component.waitingToStart_ = false;
        }
        if (component.drawPending_) {
            beforeDraw_[component.drawSlot_] = nullptr;
            component.drawPending_ = false;
        }
        if (startPassRunning_)
            std::replace(startBatch_.begin(), startBatch_.end(), &component,
                         static_cast<Component*>(nullptr));
        if (component.isCollider_) std::erase(colliders_, static_cast<BoxCollider2D*>(&component));
    }
    // Outside the test above on purpose: a call scheduled after the first unregistering still
    // holds a raw pointer to its owner and has to be cancelled before that owner is freed.
    CancelCalls(&component, nullptr);
}

void Engine::MarkDestroyed(Node& node) {
    // Only queued here; the node stays in memory until Sweep, so code still running in this frame
    // can use its pointer.
    destroyed_.push_back(&node);
}

// Ends a subtree, children before their parent, without freeing it. Components get OnDisable if
// they were live and OnDestroy if they ever woke; after that the engine, the tweens and the pool
// let go of them. The caller frees the nodes.
void Engine::TearDown(Node& node) {
    for (size_t i = 0; i < node.children_.size(); ++i) TearDown(*node.children_[i]);
    for (auto& component : node.components_) {
        if (component->live_) {
            component->SetLive(false);
            component->OnDisable();
        }
        if (component->awoken_) component->OnDestroy();
        routines.StopOwnedBy(component.get());
        UnregisterComponent(*component);
    }
    tweens.KillTweensOf(node);
    pool.Forget(node);
    if (pressedNode_ == &node) pressedNode_ = nullptr;
    node.activeInHierarchy_ = false;
    node.destroyed_ = true;
}

void Engine::Sweep() {
    // Repeats because teardown hooks may destroy further nodes, which arrive in the now empty
    // destroyed_.
    while (!destroyed_.empty()) {
        std::vector<Node*> batch;
        batch.swap(destroyed_);
        // A node under another destroyed node goes with it; handle only the topmost.
        std::vector<Node*> tops;
        for (Node* node : batch) {
            bool covered = false;
            for (Node* up = node->parent_; up != nullptr && !covered; up = up->parent_) {
                // With a child and its parent in one batch, the child finds the parent on its way
                // up and is left out, so it is torn down once, as part of the parent.
                covered = std::find(batch.begin(), batch.end(), up) != batch.end();
            }
            if (!covered && std::find(tops.begin(), tops.end(), node) == tops.end()) tops.push_back(node);
        }
        // The whole batch is torn down before anything is freed, so a hook can still reach other
        // nodes of the batch.
        for (Node* node : tops) TearDown(*node);
        for (Node* node : tops) node->DetachFromParent().reset();
    }
}

void Engine::ScheduleCall(Component& owner, const std::string& name, float delay, float repeat) {
    // The due time is in scaled time, so delayed calls stand still while timeScale is 0.
    calls_.push_back({&owner, name, time.time + delay, repeat, false});
}

void Engine::CancelCalls(const Component* owner, const std::string* name) {
    for (auto& call : calls_) {
        // Only flagged, because RunDelayedCalls may be walking the list by index; it erases
        // flagged calls at its end. A null name matches all calls of the owner.
        if (call.owner == owner && (name == nullptr || call.name == *name)) call.cancelled = true;
    }
}

bool Engine::HasCall(const Component* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner == owner && c.name == name;
    });
}

void Engine::RunDelayedCalls() {
    // The count is fixed first, so a call scheduled by an operation waits for the next frame even
    // with no delay.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        // The small margin lets a call run on time when rounding leaves the clock just short of
        // it.
        if (calls_[i].cancelled || calls_[i].at > time.time + 1e-7) continue;
        Component* owner = calls_[i].owner;
        // Copied out because the operation may schedule calls, and growing calls_ would move the
        // entries.
        const std::string name = calls_[i].name;
        if (calls_[i].repeat > 0) {
            // Moved on by one period from the due time, not from now, so the rhythm does not
            // drift. A call due at 1.0 with period 0.1 runs once at time 1.35 and is next due at
            // 1.1, so it catches up one call per frame.
            calls_[i].at += calls_[i].repeat;
        } else {
            // Flagged before the operation runs, so IsInvoking no longer reports it and the
            // operation may schedule itself again.
            calls_[i].cancelled = true;
        }
        if (!owner->CallOperation(name)) {
            LogLine("Delayed call to an unknown operation: " + name);
        }
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Engine::RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
    sceneBuilders_[name] = std::move(build);
}

void Engine::LoadScene(const std::string& name) {
    // Only noted; ApplySceneLoad acts on it near the end of Step, and the last name given wins.
    pendingScene_ = name;
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    // A new request takes the place of one still pending.
    pendingAsync_ = std::make_shared<AsyncSceneLoad>();
    pendingAsync_->sceneName = name;
    return pendingAsync_;
}

// Swaps the scene at once instead of at the end of the frame, so the caller must hold no pointers
// into the old scene afterwards.
void Engine::LoadSceneNow(const std::string& name) {
    ReplaceScene(name);
    Sweep();
}

void Engine::ApplySceneLoad() {
    if (!pendingScene_.empty()) {
        ReplaceScene(std::exchange(pendingScene_, {}));
        // A plain load goes first; a pending asynchronous one waits for a later frame.
        return;
    }
    if (pendingAsync_) {
        // The scene is "read" within a frame; activation waits for permission.
        pendingAsync_->progress = 0.9f;
        if (pendingAsync_->allowSceneActivation) {
            // Taken out of the member first, so the scene's builder can request another
            // asynchronous load without having it overwritten.
            auto load = std::exchange(pendingAsync_, nullptr);
            ReplaceScene(load->sceneName);
            load->progress = 1;
            load->isDone = true;
        }
    }
}

void Engine::ReplaceScene(const std::string& name) {
    auto builder = sceneBuilders_.find(name);
    // An unknown name leaves the current scene running.
    if (builder == sceneBuilders_.end()) {
        LogLine("Scene not found: " + name);
        return;
    }
    // Tear the old scene down completely before the new one wakes.
    for (size_t i = activeScene_->roots_.size(); i-- > 0;) TearDown(*activeScene_->roots_[i]);
    // Nodes of the old scene still queued for destruction are freed with it below; Sweep would
    // otherwise follow dangling pointers.
    std::erase_if(destroyed_, [&](Node* node) { return node->scene_ == activeScene_.get(); });
    activeScene_.reset();
    activeScene_ = std::make_unique<Scene>(name);
    activeScene_->building_ = true;
    builder->second(*activeScene_);
    activeScene_->FinishBuilding();
}

void Engine::DontDestroyOnLoad(Node& root) {
    // Applies to root nodes only; a child, or a root already in the persistent scene, is left
    // where it is.
    if (root.parent_ != nullptr || root.scene_ == persistentScene_.get()) return;
    Scene* from = root.scene_;
    if (from == nullptr) return;
    // Ownership passes through this pointer, so root stays valid between leaving one scene and
    // joining the other. ReplaceScene does not touch the persistent scene.
    std::unique_ptr<Node> owned = from->ReleaseRoot(root);
    if (!owned) return;
    persistentScene_->AdoptRoot(std::move(owned));
    root.SetScene(persistentScene_.get());
}

Node* Engine::FindNode(const std::string& name) const {
    // A node in the active scene hides one of the same name in the persistent scene.
    if (Node* found = activeScene_->Find(name)) return found;
    return persistentScene_->Find(name);
}

BoxCollider2D* Engine::ColliderAt(Vec2 world) const {
    BoxCollider2D* best = nullptr;
    for (BoxCollider2D* collider : colliders_) {
        if (!collider->IsActiveAndEnabled()) continue;
        if (!collider->WorldRect().Contains(world)) continue;
        // On equal priority the collider registered later wins, because colliders_ is in
        // registration order.
        if (best == nullptr || collider->priority >= best->priority) best = collider;
    }
    return best;
}

// Returns the active boxes that the segment from a to b touches, nearest to a first.
std::vector<BoxCollider2D*> Engine::LinecastAll(Vec2 a, Vec2 b) const {
    std::vector<std::pair<float, BoxCollider2D*>> hits;
    for (BoxCollider2D* collider : colliders_) {
        if (!collider->IsActiveAndEnabled()) continue;
        const Rect box = collider->WorldRect();
        // Slab test of the segment against the box.
        float enter = 0, leave = 1;
        const float origin[2] = {a.x, a.y};
        const float delta[2] = {b.x - a.x, b.y - a.y};
        const float low[2] = {box.x, box.y};
        const float high[2] = {box.x + box.width, box.y + box.height};
        bool crosses = true;
        for (int axis = 0; axis < 2 && crosses; ++axis) {
            if (std::abs(delta[axis]) < 1e-9f) {
                // Parallel to this pair of sides, so there is nothing to divide by: the segment
                // lies between them for its whole length or misses the box.
                crosses = origin[axis] >= low[axis] && origin[axis] <= high[axis];
                continue;
            }
            float t0 = (low[axis] - origin[axis]) / delta[axis];
            float t1 = (high[axis] - origin[axis]) / delta[axis];
            // A segment running towards lower coordinates meets the high side first.
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            // From (0, 0) to (10, 0), a box spanning x 4 to 6 and y -1 to 1 gives enter 0.4 and
            // leave 0.6, a hit at 0.4. A segment that starts inside a box has enter 0.
            crosses = enter <= leave;
        }
        if (crosses) hits.emplace_back(enter, collider);
    }
    // Stable, so boxes entered at the same point keep their registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<BoxCollider2D*> result;
    for (auto& hit : hits) result.push_back(hit.second);
    return result;
}

}  // namespace tess
