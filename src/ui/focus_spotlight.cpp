#include "ui/focus_spotlight.h"

#include <algorithm>
#include <cmath>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "ui/menu_layout.h"

namespace tess {
namespace {

// The shade with the hole has its hole across this share of its width.
constexpr float kHoleShare = 0.9f;
// The mask takes presses this far around its node, past any screen the camera shows.
constexpr float kReach = 100.0f;

}  // namespace

void FocusSpotlight::SetSize(float width, float height) {
    width_ = width;
    // The hole is round: its diameter follows the smaller side.
    const float diameter = std::min(width, height) * kWorldPerCanvasUnit;
    const float side = diameter / kHoleShare;
    // The shade reaches past every edge of the screen from wherever the hole is; a hole wider
    // than that leaves the whole screen clear.
    const Engine& engine = Engine::Get();
    const float reach = 2 * std::hypot(VisibleHalfWidth(engine), VisibleHalfHeight(engine));
    const bool clear = diameter >= reach;
    for (SpriteRenderer* part : {hole, left, right, top, bottom}) {
        if (part != nullptr) part->SetEnabled(!clear);
    }
    if (clear) return;
    const float half = side / 2;
    if (hole != nullptr) hole->size = {side, side};
    // The side strips keep one size, so that their art is drawn once; the strips above and
    // below the hole only change width, which stretches the same art.
    if (left != nullptr) {
        left->size = {reach, 2 * reach};
        left->node().localPosition = {-half - reach / 2, 0, 0};
    }
    if (right != nullptr) {
        right->size = {reach, 2 * reach};
        right->node().localPosition = {half + reach / 2, 0, 0};
    }
    if (top != nullptr) {
        top->size = {side, reach};
        top->node().localPosition = {0, half + reach / 2, 0};
    }
    if (bottom != nullptr) {
        bottom->size = {side, reach};
        bottom->node().localPosition = {0, -half - reach / 2, 0};
    }
}

FocusSpotlight& BuildFocusSpotlight(Node& parent, int order, int pick) {
    Node& root = parent.CreateChild("FocusTus");
    auto& spotlight = root.AddComponent<FocusSpotlight>();
    root.AddComponent<BoxCollider2D>(Vec2{2 * kReach, 2 * kReach}, pick);
    auto strip = [&](const char* name) -> SpriteRenderer& {
        return root.CreateChild(name).AddComponent<SpriteRenderer>("spotlight_fill", order, Vec2{1, 1});
    };
    spotlight.hole =
        &root.CreateChild("Hole").AddComponent<SpriteRenderer>("spotlight_hole", order, Vec2{1, 1});
    spotlight.left = &strip("Left");
    spotlight.right = &strip("Right");
    spotlight.top = &strip("Top");
    spotlight.bottom = &strip("Bottom");
    spotlight.SetSize(5000, 5000);
    root.SetActive(false);
    return spotlight;
}

}  // namespace tess
