/*
 * Keeps a tree of nodes with components and carries scene, activation and transforms through it. A
 * parent owns its children and a scene its roots, so moving a node means taking out the owning
 * pointer and handing it on. CreateChild, SetParent and SetActive end in RefreshActivation, which
 * walks the subtree and runs the component hooks where the outcome changed. World position,
 * rotation and scale are not stored but computed up the parent chain on each call.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include "engine/engine.h"
#include "engine/scene.h"

namespace tess {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    // Children first, so that no component outlives the node it hangs on.
    children_.clear();
    if (auto* engine = Engine::TryGet()) {
        // The engine keeps raw pointers to components, so they are unregistered while the objects
        // still exist.
        for (auto& component : components_) engine->UnregisterComponent(*component);
        if (wakesSleepers_) engine->ForgetSleepersOf(*this);
    }
    components_.clear();
}

Node& Node::CreateChild(std::string childName) {
    auto child = std::make_unique<Node>(std::move(childName));
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The scene must be set before the refresh, since a node without a scene counts as inactive.
    ref.SetScene(scene_);
    ref.RefreshActivation(activeInHierarchy_);
    return ref;
}

std::unique_ptr<Node> Node::DetachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        assert(it != siblings.end());
        // The pointer is moved out before the erase, which would otherwise destroy this node.
        std::unique_ptr<Node> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    if (scene_ != nullptr) return scene_->ReleaseRoot(*this);
    return nullptr;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    if (newParent == parent_ && (newParent != nullptr || scene_ != nullptr)) return;
    // World values are read while the old parent chain is still in place; after the move they are
    // converted back into local ones under the new parent.
    const Vec3 world = Position();
    const float worldRotation = Rotation();
    Scene* targetScene = newParent != nullptr ? newParent->scene_ : scene_;
    std::unique_ptr<Node> self = DetachFromParent();
    assert(self && "SetParent on a node that nobody owns");
    if (newParent != nullptr) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else if (targetScene != nullptr) {
        targetScene->AdoptRoot(std::move(self));
    }
    SetScene(targetScene);
    if (keepWorldPosition) {
        SetPosition(world);
        SetRotation(worldRotation);
    }
    RefreshActivation();
}

Node* Node::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name != head) continue;
        if (slash == std::string::npos) return child.get();
        // Siblings may share a name: for "a/b", an "a" without a "b" does not end the search, and
        // the next "a" is tried.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (active && wakesSleepers_) {
        if (auto* engine = Engine::TryGet()) engine->WakeSleepersOf(*this);
    }
    RefreshActivation();
}

void Node::Destroy() {
    if (destroyed_) return;
    // The flag makes a second call do nothing, so the engine is told of this node once; the node
    // itself lives on until its owner drops it.
    destroyed_ = true;
    if (auto* engine = Engine::TryGet()) engine->MarkDestroyed(*this);
}

void Node::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetScene(scene);
}

void Node::RefreshActivation() {
    RefreshActivation(parent_ == nullptr ? true : parent_->activeInHierarchy_);
}

void Node::RefreshActivation(bool parentActive) {
    const bool active = parentActive && activeSelf_ && scene_ != nullptr && !scene_->IsBuilding();
    if (active != activeInHierarchy_) {
        activeInHierarchy_ = active;
        // Index loops: a hook may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (active) {
                // Awake runs once in a component's life, on the first activation, and also for a
                // disabled component; OnEnable can run again after each OnDisable.
                if (!component.awoken_) {
                    component.awoken_ = true;
                    component.Awake();
                }
                // Awake may have switched this node off or made the component live, so both are
                // checked again.
                if (component.enabled_ && !component.live_ && activeInHierarchy_) {
                    component.SetLive(true);
                    component.OnEnable();
                }
            } else if (component.live_) {
                component.SetLive(false);
                component.OnDisable();
                if (auto* engine = Engine::TryGet()) engine->routines.StopOwnedBy(&component);
            }
        }
    }
    // Children are visited even when this node did not change, and get the current flag, which a
    // hook may have altered since it was set above.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation(activeInHierarchy_);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    component->node_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // Registered before Awake, so the engine already knows the component when its hooks run.
    if (auto* engine = Engine::TryGet()) engine->RegisterComponent(ref);
    if (activeInHierarchy_) {
        ref.awoken_ = true;
        ref.Awake();
        if (ref.enabled_ && activeInHierarchy_ && !ref.live_) {
            ref.SetLive(true);
            ref.OnEnable();
        }
    }
}

bool Node::SendMessage(const std::string& operation) {
    bool handled = false;
    // The call stands left of the ||, so every component gets the operation even after one has
    // handled it.
    for (size_t i = 0; i < components_.size(); ++i)
        handled = components_[i]->CallOperation(operation) || handled;
    return handled;
}

// Scales, then rotates, then moves, then repeats in the parent. With scale 2, rotation 90 and
// position (1, 0), the local point (1, 0) goes to (2, 0), (0, 2) and at last (1, 2).
Vec3 Node::TransformPoint(Vec3 local) const {
    Vec3 p = RotateZ(Scale(local, localScale), localRotation) + localPosition;
    return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with scale 0 cannot be
// undone and gives 0 instead of a division by zero.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vec3 unrotated = RotateZ(inParent - localPosition, -localRotation);
    auto safeDivide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

Vec3 Node::Position() const {
    // localPosition is already in the parent's space, so the node's own scale and rotation play no
    // part.
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Node::SetPosition(Vec3 world) {
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

float Node::Rotation() const {
    // Angles are summed without wrapping: 270 under a parent at 180 gives 450.
    return localRotation + (parent_ != nullptr ? parent_->Rotation() : 0.0f);
}

void Node::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ != nullptr ? parent_->Rotation() : 0.0f);
}

Vec3 Node::LossyScale() const {
    return parent_ != nullptr ? Scale(parent_->LossyScale(), localScale) : localScale;
}

}  // namespace tess
