#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

#include "engine/collider.h"
#include "engine/log.h"

namespace tess {

Vec3 Camera::ScreenToWorld(Vec2 pixel, const Screen& screen) const {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect;
    return {position.x + (pixel.x / static_cast<float>(screen.width) * 2 - 1) * halfWidth,
            position.y + (pixel.y / static_cast<float>(screen.height) * 2 - 1) * halfHeight, 0};
}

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
    if (current_ != nullptr) throw std::logic_error("only one Engine may exist at a time");
    if (!services_.preferences || !services_.audio || !services_.platform) {
        throw std::invalid_argument("Engine needs preferences, audio and platform services");
    }
    current_ = this;
    activeScene_ = std::make_unique<Scene>("");
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
    routines.StopAll();
    tweens.KillAll();
    for (auto* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (size_t i = scene->roots_.size(); i-- > 0;) TearDown(*scene->roots_[i]);
    }
    activeScene_.reset();
    persistentScene_.reset();
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ != nullptr && "no Engine exists");
    return *current_;
}

void Engine::SetPointer(bool held, Vec2 screenPixel) {
    if (inputObserver != nullptr) inputObserver->OnPointer(time.frameCount, held, screenPixel);
    SetPointerFromGame(held, screenPixel);
}

void Engine::SetPointerFromGame(bool held, Vec2 screenPixel) {
    pointer.position = screenPixel;
    if (held && !pointer.held) pendingPress_ = true;
    if (!held && pointer.held) pendingRelease_ = true;
    pointer.held = held;
}

void Engine::ReportKey(GameKey key) {
    if (inputObserver != nullptr) inputObserver->OnKey(time.frameCount, key);
    pendingKeys_.push_back(key);
}

void Engine::Step(float realSeconds) {
    if (inputObserver != nullptr) inputObserver->OnStep(time.frameCount, realSeconds);
    time.unscaledDeltaTime = realSeconds;
    time.deltaTime = realSeconds * time.timeScale;
    time.time += time.deltaTime;
    time.realTime += realSeconds;
    ++time.frameCount;
    const RoutineScheduler::Clock clock{time.time, time.realTime, time.frameCount};
    routines.SetClock(clock);

    DeliverPointer();
    StartAndUpdate();
    routines.Resume(clock);
    RunDelayedCalls();
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    pool.Update(time.time);
    Sweep();
    ApplySceneLoad();
    Sweep();
}

void Engine::DeliverPointer() {
    pointer.pressedThisFrame = pendingPress_;
    pointer.releasedThisFrame = pendingRelease_;
    pendingPress_ = pendingRelease_ = false;
    keysThisFrame_.swap(pendingKeys_);
    pendingKeys_.clear();
    if (pointer.pressedThisFrame) {
        const Vec3 world = PointerWorld();
        BoxCollider2D* hit = ColliderAt(world.xy());
        pressedNode_ = hit != nullptr ? &hit->node() : nullptr;
        if (pressedNode_ != nullptr) {
            for (size_t i = 0; i < pressedNode_->Components().size(); ++i) {
                Component& component = *pressedNode_->Components()[i];
                if (component.IsActiveAndEnabled()) component.OnPointerDown();
            }
        }
    }
    if (pointer.releasedThisFrame && pressedNode_ != nullptr) {
        Node* pressed = std::exchange(pressedNode_, nullptr);
        BoxCollider2D* over = ColliderAt(PointerWorld().xy());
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

void MarkLiveChanged() {
    if (Engine* engine = Engine::TryGet()) engine->liveListStale_ = true;
}

void Engine::RebuildLiveList() {
    live_.clear();
    for (Component* component : registry_) {
        if (component != nullptr && component->live_) live_.push_back(component);
    }
    liveListStale_ = false;
}

void Engine::StartAndUpdate() {
    // Pointers in the list stay valid for the whole pass: components are only freed by the
    // sweep at the end of the frame. Components that become live during a pass wait a frame.
    if (liveListStale_) RebuildLiveList();
    for (size_t i = 0, count = live_.size(); i < count; ++i) {
        Component* component = live_[i];
        if (component->started_ || !component->IsActiveAndEnabled()) continue;
        component->started_ = true;
        component->Start();
    }
    if (liveListStale_) RebuildLiveList();
    for (size_t i = 0, count = live_.size(); i < count; ++i) {
        Component* component = live_[i];
        if (!component->started_ || !component->IsActiveAndEnabled()) continue;
        component->Update();
    }
}

void Engine::RegisterComponent(Component& component) {
    component.registryIndex_ = registry_.size();
    registry_.push_back(&component);
    if (auto* collider = dynamic_cast<BoxCollider2D*>(&component)) colliders_.push_back(collider);
}

void Engine::UnregisterComponent(Component& component) {
    if (component.registryIndex_ < registry_.size() && registry_[component.registryIndex_] == &component) {
        registry_[component.registryIndex_] = nullptr;
        ++registryHoles_;
        liveListStale_ = true;
        if (auto* collider = dynamic_cast<BoxCollider2D*>(&component)) std::erase(colliders_, collider);
    }
    CancelCalls(&component, nullptr);
}

size_t Engine::LiveComponentCount() const {
    return registry_.size() - registryHoles_;
}

void Engine::MarkDestroyed(Node& node) {
    destroyed_.push_back(&node);
}

void Engine::TearDown(Node& node) {
    for (size_t i = 0; i < node.children_.size(); ++i) TearDown(*node.children_[i]);
    for (auto& component : node.components_) {
        if (component->live_) {
            component->live_ = false;
            liveListStale_ = true;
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
    while (!destroyed_.empty()) {
        std::vector<Node*> batch;
        batch.swap(destroyed_);
        // A node under another destroyed node goes with it; handle only the topmost.
        std::vector<Node*> tops;
        for (Node* node : batch) {
            bool covered = false;
            for (Node* up = node->parent_; up != nullptr && !covered; up = up->parent_) {
                covered = std::find(batch.begin(), batch.end(), up) != batch.end();
            }
            if (!covered && std::find(tops.begin(), tops.end(), node) == tops.end()) tops.push_back(node);
        }
        for (Node* node : tops) TearDown(*node);
        for (Node* node : tops) node->DetachFromParent().reset();
    }
    // Compact the component list once it is mostly holes.
    if (registryHoles_ > 64 && registryHoles_ * 2 > registry_.size()) {
        std::erase(registry_, nullptr);
        for (size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
        registryHoles_ = 0;
    }
}

void Engine::ScheduleCall(Component& owner, const std::string& name, float delay, float repeat) {
    calls_.push_back({&owner, name, time.time + delay, repeat, false});
}

void Engine::CancelCalls(const Component* owner, const std::string* name) {
    for (auto& call : calls_) {
        if (call.owner == owner && (name == nullptr || call.name == *name)) call.cancelled = true;
    }
}

bool Engine::HasCall(const Component* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner == owner && c.name == name;
    });
}

void Engine::RunDelayedCalls() {
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].at > time.time + 1e-7) continue;
        Component* owner = calls_[i].owner;
        const std::string name = calls_[i].name;
        if (calls_[i].repeat > 0) {
            calls_[i].at += calls_[i].repeat;
        } else {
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
    pendingScene_ = name;
}

std::shared_ptr<AsyncSceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    pendingAsync_ = std::make_shared<AsyncSceneLoad>();
    pendingAsync_->sceneName = name;
    return pendingAsync_;
}

void Engine::LoadSceneNow(const std::string& name) {
    ReplaceScene(name);
    Sweep();
}

void Engine::ApplySceneLoad() {
    if (!pendingScene_.empty()) {
        ReplaceScene(std::exchange(pendingScene_, {}));
        return;
    }
    if (pendingAsync_) {
        // The scene is "read" within a frame; activation waits for permission.
        pendingAsync_->progress = 0.9f;
        if (pendingAsync_->allowSceneActivation) {
            auto load = std::exchange(pendingAsync_, nullptr);
            ReplaceScene(load->sceneName);
            load->progress = 1;
            load->isDone = true;
        }
    }
}

void Engine::ReplaceScene(const std::string& name) {
    auto builder = sceneBuilders_.find(name);
    if (builder == sceneBuilders_.end()) {
        LogLine("Scene not found: " + name);
        return;
    }
    // Tear the old scene down completely before the new one wakes.
    for (size_t i = activeScene_->roots_.size(); i-- > 0;) TearDown(*activeScene_->roots_[i]);
    std::erase_if(destroyed_, [&](Node* node) { return node->scene_ == activeScene_.get(); });
    activeScene_.reset();
    activeScene_ = std::make_unique<Scene>(name);
    activeScene_->building_ = true;
    builder->second(*activeScene_);
    activeScene_->FinishBuilding();
}

void Engine::DontDestroyOnLoad(Node& root) {
    if (root.parent_ != nullptr || root.scene_ == persistentScene_.get()) return;
    Scene* from = root.scene_;
    if (from == nullptr) return;
    std::unique_ptr<Node> owned = from->ReleaseRoot(root);
    if (!owned) return;
    persistentScene_->AdoptRoot(std::move(owned));
    root.SetScene(persistentScene_.get());
}

Node* Engine::FindNode(const std::string& name) const {
    if (Node* found = activeScene_->Find(name)) return found;
    return persistentScene_->Find(name);
}

BoxCollider2D* Engine::ColliderAt(Vec2 world) const {
    BoxCollider2D* best = nullptr;
    for (BoxCollider2D* collider : colliders_) {
        if (!collider->IsActiveAndEnabled()) continue;
        if (!collider->WorldRect().Contains(world)) continue;
        if (best == nullptr || collider->priority >= best->priority) best = collider;
    }
    return best;
}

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
                crosses = origin[axis] >= low[axis] && origin[axis] <= high[axis];
                continue;
            }
            float t0 = (low[axis] - origin[axis]) / delta[axis];
            float t1 = (high[axis] - origin[axis]) / delta[axis];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            crosses = enter <= leave;
        }
        if (crosses) hits.emplace_back(enter, collider);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<BoxCollider2D*> result;
    for (auto& hit : hits) result.push_back(hit.second);
    return result;
}

}  // namespace tess
