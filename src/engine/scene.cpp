/*
 * Owns the root nodes of a scene and decides when trees added to it wake. A new tree is first
 * linked to its owner, then told its scene, and activated last. Nodes do not count as active while
 * the scene is being built, so FinishBuilding activates the roots afterwards.
 */
#include "engine/scene.h"

#include <algorithm>

namespace tess {

Scene::~Scene() {
    // Last created first: later nodes may refer to earlier ones while they tear down.
    while (!roots_.empty()) roots_.pop_back();
}

Node& Scene::CreateRoot(std::string nodeName) {
    auto node = std::make_unique<Node>(std::move(nodeName));
    Node& ref = *node;
    AdoptRoot(std::move(node));
    ref.SetScene(this);
    ref.RefreshActivation(true);
    return ref;
}

Node& Scene::Instantiate(const NodeTemplate& nodeTemplate, Node* parent, Vec3 position, float rotation) {
    // Built detached: no component wakes before the whole tree exists.
    auto node = std::make_unique<Node>(nodeTemplate.name);
    Node& ref = *node;
    if (nodeTemplate.build) nodeTemplate.build(ref);
    if (parent != nullptr) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(node));
        // The scene comes from the parent, which need not belong to this one.
        ref.SetScene(parent->scene_);
    } else {
        AdoptRoot(std::move(node));
        ref.SetScene(this);
    }
    // Placed after attaching but before activation, so an Awake already sees the final position
    // and rotation.
    ref.SetPosition(position);
    ref.SetRotation(rotation);
    ref.RefreshActivation();
    return ref;
}

Node* Scene::Find(const std::string& nodeName) const {
    struct Search {
        static Node* In(Node& node, const std::string& wanted) {
            // An inactive node hides its whole subtree, even a child with the wanted name.
            if (!node.ActiveInHierarchy()) return nullptr;
            if (node.name == wanted) return &node;
            for (const auto& child : node.Children()) {
                if (Node* found = In(*child, wanted)) return found;
            }
            return nullptr;
        }
    };
    for (const auto& root : roots_) {
        if (Node* found = Search::In(*root, nodeName)) return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<Node> node) {
    roots_.push_back(std::move(node));
}

std::unique_ptr<Node> Scene::ReleaseRoot(Node& node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &node; });
    if (it == roots_.end()) return nullptr;
    // Ownership moves out before the erase, which would otherwise destroy the node. A node that is
    // not a root gives nullptr.
    std::unique_ptr<Node> released = std::move(*it);
    roots_.erase(it);
    return released;
}

void Scene::FinishBuilding() {
    building_ = false;
    // A root may leave during its Awake (kept across loads, or destroyed): wake a snapshot.
    std::vector<Node*> roots;
    for (const auto& root : roots_) roots.push_back(root.get());
    for (Node* root : roots) root->RefreshActivation(true);
}

}  // namespace tess
