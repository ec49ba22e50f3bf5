/*
 * Derives a box collider's world rectangle from its node's transform; the result stays
 * axis-aligned, and mirrored (negative) scales still give positive sizes.
 */
#include "engine/collider.h"

#include <cmath>

#include "engine/node.h"

namespace tess {

Rect BoxCollider2D::WorldRect() const {
    const Vec3 scale = node().LossyScale();
    const Vec3 centre = node().TransformPoint({offset.x, offset.y, 0});
    const float width = std::abs(size.x * scale.x);
    const float height = std::abs(size.y * scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace tess
