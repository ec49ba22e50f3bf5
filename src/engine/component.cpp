/*
 * Carries a component through its live and idle states and forwards the rest to the engine.
 * SetEnabled delivers the hooks, while sleeping, drawing requests, routines and delayed calls live
 * in the engine's lists, keyed by the component. Most forwards go through TryGet and do nothing
 * without an engine. Named operations are kept here, and the engine calls them back by name when a
 * delayed call falls due.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

namespace tess {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive node only the flag changes; no hook runs here.
    if (node_ == nullptr || !node_->ActiveInHierarchy()) return;
    if (enabled && !live_) {
        if (!awoken_) {
            // Set before the hook, so that toggling the component from inside Awake cannot run
            // Awake twice.
            awoken_ = true;
            Awake();
        }
        SetLive(true);
        OnEnable();
    } else if (!enabled && live_) {
        // The engine learns of the change before OnDisable runs. Delayed calls are not cancelled
        // here, unlike routines.
        SetLive(false);
        OnDisable();
        StopAllRoutines();
    }
}

void Component::SetLive(bool live) {
    live_ = live;
    if (auto* engine = Engine::TryGet()) engine->LiveChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ != nullptr && node_->ActiveInHierarchy() && !node_->IsDestroyed();
}

void Component::SleepUntilShown(std::initializer_list<Node*> nodes) {
    // ActiveSelf looks at the node's own flag, so a node under a hidden parent counts as shown.
    for (const Node* node : nodes) {
        if (node != nullptr && node->ActiveSelf()) return;
    }
    if (auto* engine = Engine::TryGet()) engine->Sleep(*this, nodes);
}

void Component::RequestBeforeDraw() {
    if (auto* engine = Engine::TryGet()) engine->RequestBeforeDraw(*this);
}

void Component::WakeUp() {
    if (auto* engine = Engine::TryGet()) engine->Wake(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        LogLine("Routine not started: " + (node_ ? node_->name : std::string("?")) + " is inactive");
        return {};
    }
    return Engine::Get().routines.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (auto* engine = Engine::TryGet()) engine->routines.Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    if (auto* engine = Engine::TryGet()) engine->routines.StopOwnedBy(this);
}

void Component::BindOperation(std::string name, std::function<void()> operation) {
    // Rebinding replaces the function in place, so each name occurs once in the list.
    for (auto& [existing, function] : operations_) {
        if (existing == name) {
            function = std::move(operation);
            return;
        }
    }
    operations_.emplace_back(std::move(name), std::move(operation));
}

bool Component::HasOperation(const std::string& name) const {
    for (const auto& entry : operations_) {
        if (entry.first == name) return true;
    }
    return false;
}

bool Component::CallOperation(const std::string& name) {
    for (auto& [existing, function] : operations_) {
        if (existing == name) {
            auto copy = function;  // the operation may rebind itself
            // Return right after the call: a bind inside the operation can grow operations_ and
            // leave the loop's references dangling.
            copy();
            return true;
        }
    }
    return false;
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    // A repeat of -1 marks a single call. The name is looked up when the call falls due, so it may
    // be bound later.
    Engine::Get().ScheduleCall(*this, name, delaySeconds, -1);
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds) {
    Engine::Get().ScheduleCall(*this, name, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke(const std::string& name) {
    if (auto* engine = Engine::TryGet()) engine->CancelCalls(this, &name);
}

void Component::CancelInvoke() {
    if (auto* engine = Engine::TryGet()) engine->CancelCalls(this, nullptr);
}

bool Component::IsInvoking(std::string_view name) const {
    auto* engine = Engine::TryGet();
    return engine != nullptr && engine->HasCall(this, name);
}

}  // namespace tess
