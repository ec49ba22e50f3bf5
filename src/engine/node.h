#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/small_blocks.h"

namespace tess {

class Scene;

// A scene object: a name, a tag, a transform relative to its parent, an active flag and the
// components attached to it. A node owns its children and its components. Destroy() is
// deferred: the node keeps working until the end of the frame, when the engine sweeps it.
class Node {
public:
    // A node's children and its components, held in small blocks like the node itself.
    using ChildList = std::vector<std::unique_ptr<Node>, SmallBlockAllocator<std::unique_ptr<Node>>>;
    using ComponentList =
        std::vector<std::unique_ptr<Component>, SmallBlockAllocator<std::unique_ptr<Component>>>;

    TESS_SMALL_BLOCK_ALLOCATED
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;

    // Hierarchy.
    Node* Parent() const { return parent_; }
    const ChildList& Children() const { return children_; }
    Node& CreateChild(std::string childName);
    // Moves this node under `newParent` (nullptr: to the root of its scene). With
    // `keepWorldPosition` the world position is preserved, otherwise the local one.
    void SetParent(Node* newParent, bool keepWorldPosition = false);
    // The child with this name, or a path "a/b/c" of child names; nullptr when not found.
    Node* Find(const std::string& path) const;
    Scene* GetScene() const { return scene_; }

    // Activation.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Transform. Rotation is degrees around z, counter-clockwise.
    Vec3 localPosition{};
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    // Converts a point between this node's local space and world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        AttachComponent(std::move(component));
        return result;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
        }
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    const ComponentList& Components() const { return components_; }
    // Calls the named operation on every component of this node that has it.
    bool SendMessage(const std::string& operation);

private:
    friend class Scene;
    friend class Engine;
    friend class ObjectPool;
    void AttachComponent(std::unique_ptr<Component> component);
    void SetScene(Scene* scene);
    void RefreshActivation();
    void RefreshActivation(bool parentActive);
    std::unique_ptr<Node> DetachFromParent();

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    ChildList children_;
    ComponentList components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool wakesSleepers_ = false;  // a component sleeps until this node is shown
    bool pooled_ = false;         // a copy the object pool keeps, so the pool has it to forget
};

}  // namespace tess
