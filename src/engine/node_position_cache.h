#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/world_transform.h"

namespace tess {

// World positions of many children of one parent, kept from one frame to the next: the
// nearest-cell search asks for the positions of all the board's cells on every frame of a drag,
// and they change only when the board or a cell moves. Each node is given a slot of its own. A
// kept position is used again only when everything it follows from is as it was, bit for bit:
// the node in the slot, its parent, its own place and the place, turn and scale of every node
// from the parent up; otherwise it is worked out again. So Position always gives exactly what
// node.Position() gives, without the walk up the parents for every node of every frame.
class NodePositionCache {
public:
    // Starts a round of lookups for up to `slots` nodes. Anything may have moved since the last
    // round: the parents are checked again at the first lookup.
    void Begin(std::size_t slots) {
        kept_.resize(slots);
        parentChecked_ = false;
    }
    // What node.Position() gives, for the node kept in `slot` (below the count given to Begin).
    Vec3 Position(std::size_t slot, const Node& node) {
        const Kept& kept = kept_[slot];
        if (parentChecked_ && node.Parent() == parent_ && kept.node == &node && kept.round == round_ &&
            std::memcmp(&kept.local, &node.localPosition, sizeof(Vec3)) == 0) {
            return kept.world;
        }
        return WorkOut(slot, node);
    }

private:
    Vec3 WorkOut(std::size_t slot, const Node& node);

    struct Kept {
        const Node* node = nullptr;  // compared, never read through: the node may be gone
        std::uint64_t round = 0;     // which reading of the parent's way it was worked out with
        Vec3 local;
        Vec3 world;
    };
    std::vector<Kept> kept_;
    const Node* parent_ = nullptr;  // compared, never read through: read from a live node instead
    std::optional<WorldTransform> parentToWorld_;
    bool parentChecked_ = false;
    std::uint64_t round_ = 1;
};

}  // namespace tess
