#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "engine/small_blocks.h"

namespace tess {

class Node;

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
    TESS_SMALL_BLOCK_ALLOCATED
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
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Pointer hooks, delivered to the components of the node whose collider was pressed.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // Work put off until the scene is drawn (RequestBeforeDraw): a component whose look follows
    // from its state sets its drawn parts here, once per drawn frame, rather than in every Update.
    virtual void BeforeDraw() {}
    // Asks for one BeforeDraw before the scene is next drawn (Engine::PrepareDraw); asking again
    // before then changes nothing.
    void RequestBeforeDraw();

    // Rest from the per-frame Update until one of `nodes` is shown (its SetActive(true)) or WakeUp()
    // is called: for work that waits for something to appear. Nothing changes when one of them
    // is shown already. A component woken during the Update pass still runs in it when its turn
    // has not come yet, so resting never delays it by a frame.
    void SleepUntilShown(std::initializer_list<Node*> nodes);
    void WakeUp();
    bool IsSleeping() const { return sleeping_; }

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
    bool IsInvoking(std::string_view name) const;

protected:
    // Set by BoxCollider2D, so that the engine keeps its list of colliders without a cast of
    // every component it registers.
    bool isCollider_ = false;

private:
    // Once per frame while live and started. Overrides are public; this one is private so that
    // no override can call it: running it tells the engine that the class has no per-frame work,
    // and the frame stops visiting the component (most components, sprites above all, have none).
    virtual void Update() { updateIsEmpty_ = true; }

    friend class Node;
    friend class Engine;
    // Marks the component live (OnEnable delivered, OnDisable not yet) or not, and tells the engine.
    void SetLive(bool live);

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    // The engine's bookkeeping: creation order, and where the component waits in its lists.
    bool registered_ = false;
    bool updateIsEmpty_ = false;
    bool inUpdateList_ = false;
    bool waitingToJoin_ = false;
    bool waitingToStart_ = false;
    bool sleeping_ = false;
    bool watchesNodes_ = false;  // has asked to be woken by a node
    bool drawPending_ = false;   // waits for BeforeDraw
    uint64_t sequence_ = 0;
    size_t updateSlot_ = 0;
    size_t joinSlot_ = 0;
    size_t startSlot_ = 0;
    size_t drawSlot_ = 0;
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

}  // namespace tess
