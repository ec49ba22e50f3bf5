#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"

namespace tess {

class Engine;

// Reuses nodes built from templates, so that a new board or a burst of effects costs no
// allocation once warmed up. Spawned nodes live under a holder in the active scene until the
// game parents them elsewhere; a despawned node is deactivated and parked under the holder.
// A pooled node is handed back as it was left: components are not reset for you. A delayed
// despawn applies to the spawn it was asked for; once the node is parked, it is forgotten.
class ObjectPool {
public:
    explicit ObjectPool(Engine& engine) : engine_(&engine) {}

    Node& Spawn(const NodeTemplate& nodeTemplate, Vec3 position = {}, float rotation = 0,
                Node* parent = nullptr);
    void Despawn(Node& node, float delaySeconds = 0);
    void DespawnAll();
    bool IsSpawned(const Node& node) const;
    size_t SpawnedCount() const;
    size_t ParkedCount() const;

    // Engine hooks: the frame's delayed despawns, and forgetting nodes that were destroyed.
    void Update(double gameTime);
    void Forget(const Node& node);

private:
    struct Entry {
        Node* node;
        std::string templateName;
        bool spawned;
    };
    struct PendingDespawn {
        Node* node;
        double at;
    };
    Node& Holder();
    void Park(Entry& entry);

    Engine* engine_;
    Node* holder_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<PendingDespawn> pending_;
    // No delayed despawn is due before this (a bound, not always the earliest): most frames of
    // play have bursts waiting and none due, and they cost one comparison.
    double firstDue_ = 0;
};

}  // namespace tess
