#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace tess {

// An object template: what the scene editor would save as a prefab. Instantiating it builds
// the node tree detached from any scene, so that every component exists before the first
// Awake runs, then attaches it.
struct NodeTemplate {
    std::string name;
    std::function<void(Node&)> build;
};

// A loaded scene: its root nodes in creation order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Node& CreateRoot(std::string nodeName);
    // Copies a template into this scene, under `parent` (a root when nullptr).
    Node& Instantiate(const NodeTemplate& nodeTemplate, Node* parent = nullptr, Vec3 position = {},
                      float rotation = 0);
    // The first active node with this name, searched depth-first from the roots.
    Node* Find(const std::string& nodeName) const;
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    // While a scene is being built its nodes do not count as active; Awake runs afterwards.
    bool IsBuilding() const { return building_; }

private:
    friend class Node;
    friend class Engine;
    void AdoptRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> ReleaseRoot(Node& node);
    void FinishBuilding();

    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
    bool building_ = false;
};

// Progress of an asynchronous scene load. The load completes at the end of a frame once
// `allowSceneActivation` is true; until then `progress` rests at 0.9.
struct AsyncSceneLoad {
    std::string sceneName;
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

}  // namespace tess
