#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine.h"

namespace tess {

class Node;

// Tells the engine that a component became live or stopped being live, so that its list of
// components to start and update is rebuilt before the next pass.
void MarkLiveChanged();

// Behaviour attached to a node. The engine calls the hooks in a fixed order: Awake once when
// the node first becomes active in a scene, OnEnable each time it becomes active and enabled,
// Start once before the first Update, Update once per frame, OnDisable, and OnDestroy when the
// node is swept at the end of the frame in which it was destroyed.
//
// Routines started through a component belong to it: they stop when it is disabled, when its
// node goes inactive and when it is destroyed. Delayed calls by name survive deactivation
// (as the game's timers expect) but not destruction.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Pointer hooks, delivered to the components of the node whose collider was pressed.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

    // Starts a routine owned by this component; its first step runs at once.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Named operations: the scene binds buttons, animation events and delayed calls to them.
    void BindOperation(std::string name, std::function<void()> operation);
    bool HasOperation(const std::string& name) const;
    bool CallOperation(const std::string& name);

    // Delayed calls of a named operation, in scaled game seconds.
    void Invoke(const std::string& name, float delaySeconds);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

private:
    friend class Node;
    friend class Engine;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    size_t registryIndex_ = 0;
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

}  // namespace tess
