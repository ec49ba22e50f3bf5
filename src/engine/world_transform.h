#pragma once

#include <array>
#include <cstddef>

#include "engine/math.h"

namespace tess {

class Node;

// The way from one node's space to the world, read once from the node and its parents, for code
// that converts the points of many children of one parent in the same frame (the nearest-cell
// search over the board's cells, every drag frame). Apply gives exactly what the node's
// TransformPoint gives, bit for bit: the same steps in the same order, without walking the
// parents again for every point. It is a snapshot: a node on the way that moves, turns or scales
// afterwards is not seen, so it lives no longer than the loop that uses it.
class WorldTransform {
public:
    explicit WorldTransform(const Node& node);
    // Whether `node` and its parents still stand as they stood when this was read, bit for bit
    // (always false for a way longer than the steps kept).
    bool Matches(const Node& node) const;
    // Inline: it runs for every point of the loop that uses it, and a call would cost more than
    // the steps themselves.
    Vec3 Apply(Vec3 local) const {
        // As Node::TransformPoint, from the node up to its root.
        Vec3 p = local;
        for (std::size_t i = 0; i < count_; ++i) {
            const Step& step = steps_[i];
            p = RotateZ(Scale(p, step.scale), step.rotation) + step.position;
        }
        return rest_ != nullptr ? RestApply(p) : p;
    }

private:
    struct Step {
        Vec3 scale;
        float rotation = 0;
        Vec3 position;
    };
    // Deeper than this, the rest of the way is left to the node reached.
    static constexpr std::size_t kStepsKept = 8;
    Vec3 RestApply(Vec3 p) const;
    std::array<Step, kStepsKept> steps_{};
    std::size_t count_ = 0;
    const Node* rest_ = nullptr;
};

}  // namespace tess
