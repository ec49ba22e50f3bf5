/*
 * Hands out nodes by template name, reusing a parked one before it instantiates another. Spawn
 * marks an entry as taken and Park is the way back, reached from Despawn at once or through a
 * queue of times that Update drains. The entries and the queue hold plain pointers to nodes owned
 * by the scene tree, so Forget must run for a node before it is gone.
 */
#include "engine/object_pool.h"

#include <algorithm>

#include "engine/engine.h"

namespace tess {

Node& ObjectPool::Holder() {
    if (holder_ == nullptr) holder_ = &engine_->ActiveScene().CreateRoot("PoolManager");
    return *holder_;
}

Node& ObjectPool::Spawn(const NodeTemplate& nodeTemplate, Vec3 position, float rotation, Node* parent) {
    Node& holder = Holder();
    for (auto& entry : entries_) {
        if (entry.spawned || entry.templateName != nodeTemplate.name) continue;
        // Marked before SetActive, so that a Spawn made while the node is being activated cannot
        // take the same node.
        entry.spawned = true;
        Node& node = *entry.node;
        // The parent comes first because the two setters below take world values; changing the
        // parent afterwards keeps the local ones and would move the node. Without a parent the
        // node stays where Park left it.
        if (parent != nullptr) node.SetParent(parent);
        node.SetPosition(position);
        node.SetRotation(rotation);
        node.SetActive(true);
        return node;
    }
    Node& node = engine_->ActiveScene().Instantiate(nodeTemplate, parent != nullptr ? parent : &holder,
                                                    position, rotation);
    entries_.push_back({&node, nodeTemplate.name, true});
    node.pooled_ = true;
    return node;
}

void ObjectPool::Park(Entry& entry) {
    entry.spawned = false;
    // A delayed despawn belongs to the spawn it was asked for: once the node is back in the pool
    // it must not cut short the node's next spawn.
    std::erase_if(pending_, [&](const PendingDespawn& p) { return p.node == entry.node; });
    engine_->tweens.KillTweensOf(*entry.node);
    entry.node->SetActive(false);
    if (entry.node->Parent() != holder_) entry.node->SetParent(&Holder());
}

void ObjectPool::Despawn(Node& node, float delaySeconds) {
    if (delaySeconds > 0) {
        const double at = engine_->time.time + delaySeconds;
        // With an empty queue the old bound means nothing and is replaced; otherwise it can only
        // drop, as from 5.0 to 3.0 when a despawn at 3.0 joins one at 5.0.
        firstDue_ = pending_.empty() ? at : std::min(firstDue_, at);
        pending_.push_back({&node, at});
        return;
    }
    // A node that is not from the pool, or is already parked, matches no entry and is left alone.
    for (auto& entry : entries_) {
        if (entry.node == &node && entry.spawned) {
            Park(entry);
            return;
        }
    }
}

void ObjectPool::DespawnAll() {
    pending_.clear();
    for (auto& entry : entries_) {
        if (entry.spawned) Park(entry);
    }
}

bool ObjectPool::IsSpawned(const Node& node) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.node == &node && e.spawned; });
}

size_t ObjectPool::SpawnedCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.spawned; }));
}

size_t ObjectPool::ParkedCount() const {
    return entries_.size() - SpawnedCount();
}

void ObjectPool::Update(double gameTime) {
    if (pending_.empty() || firstDue_ > gameTime + 1e-7) return;
    // Collected first, because Park erases from pending_ too and must not do so while this
    // erase_if is walking it.
    std::vector<Node*> due;
    std::erase_if(pending_, [&](const PendingDespawn& p) {
        if (p.at > gameTime + 1e-7) return false;
        due.push_back(p.node);
        return true;
    });
    if (!pending_.empty()) {
        firstDue_ = std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
                        return a.at < b.at;
                    })->at;
    }
    for (Node* node : due) Despawn(*node);
}

void ObjectPool::Forget(const Node& node) {
    if (&node == holder_) holder_ = nullptr;
    // Tearing a scene down forgets every node; only the pool's own copies are looked for.
    if (node.pooled_) std::erase_if(entries_, [&](const Entry& e) { return e.node == &node; });
    // Looked for even when the node is not pooled, since Despawn queues a node without checking
    // that.
    std::erase_if(pending_, [&](const PendingDespawn& p) { return p.node == &node; });
}

}  // namespace tess
