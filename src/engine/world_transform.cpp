/*
 * Copies a node's chain of scale, rotation and position steps, hands any way above the kept steps
 * to RestApply, and lets Matches tell whether the copy still holds.
 */
#include "engine/world_transform.h"

#include <cstring>

#include "engine/node.h"

namespace tess {

WorldTransform::WorldTransform(const Node& node) {
    const Node* at = &node;
    for (; at != nullptr && count_ < kStepsKept; at = at->Parent())
        steps_[count_++] = {at->localScale, at->localRotation, at->localPosition};
    // Null when the chain ended within eight steps; a ninth node would be held here.
    rest_ = at;
}

namespace {

bool SameBits(const Vec3& a, const Vec3& b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

}  // namespace

bool WorldTransform::Matches(const Node& node) const {
    if (rest_ != nullptr) return false;
    const Node* at = &node;
    for (std::size_t i = 0; i < count_; ++i, at = at->Parent()) {
        if (at == nullptr) return false;
        const Step& step = steps_[i];
        // Bits are compared, not values, so 0.0 and -0.0 count as different.
        if (!SameBits(step.scale, at->localScale) || !SameBits(step.position, at->localPosition) ||
            std::memcmp(&step.rotation, &at->localRotation, sizeof(float)) != 0) {
            return false;
        }
    }
    return at == nullptr;
}

Vec3 WorldTransform::RestApply(Vec3 p) const {
    return rest_->TransformPoint(p);
}

}  // namespace tess
