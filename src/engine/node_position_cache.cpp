#include "engine/node_position_cache.h"

namespace tess {

Vec3 NodePositionCache::WorkOut(std::size_t slot, const Node& node) {
    const Node* parent = node.Parent();
    if (parent == nullptr) return node.localPosition;
    if (!parentChecked_ || parent != parent_) {
        // Once a round for the common parent. Another parent, or one that moved since, makes
        // every kept position stale.
        const bool same = parent == parent_ && parentToWorld_ && parentToWorld_->Matches(*parent);
        if (!same) {
            parent_ = parent;
            parentToWorld_.emplace(*parent);
            ++round_;
        }
        parentChecked_ = true;
    }
    Kept& kept = kept_[slot];
    kept = {&node, round_, node.localPosition, parentToWorld_->Apply(node.localPosition)};
    return kept.world;
}

}  // namespace tess
