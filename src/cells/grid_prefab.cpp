#include "cells/grid_prefab.h"

#include <string>
#include <utility>

#include "cells/cell_displays.h"
#include "cells/grid.h"
#include "engine/animator.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"

namespace tess {
namespace {

constexpr float kCountdownTextSize = 0.45f;
// An object over several cells leaves the frame of the outer cells showing round it.
constexpr float kSpanFill = 0.96f;

// The names come from the display table: each string is made once, where the node keeps it.
Node& AddObject(Node& parent, const char* name, const char* sprite, int order, bool shown) {
    Node& object = parent.CreateChild(name);
    object.AddComponent<SpriteRenderer>(sprite, order);
    object.SetActive(shown);
    return object;
}

// An item that plays a state of its own (a block's appear, a bomb's idle).
void AddIdleState(Node& object) {
    auto& animator = object.AddComponent<Animator>();
    AnimatorState idle;
    idle.name = "Idle";
    idle.length = 0.3f;
    animator.AddState(std::move(idle));
}

void AddSkeleton(Node& object) {
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.animations = {{"idle", 1.0f},  {"idle_1", 1.0f}, {"idle_2", 1.2f}, {"stun", 0.8f},
                           {"break", 0.5f}, {"born", 0.4f},   {"action", 0.5f}};
}

void AddDisplay(Node& cell, Grid& grid, const CellDisplay& display) {
    Node& object =
        AddObject(cell, display.node, display.sprite, display.order, display.reset == DisplayReset::Shown);
    if (display.span > 1) {
        // Cells lie one unit apart, the next row one unit lower.
        const float span = static_cast<float>(display.span);
        object.localPosition = {(span - 1) / 2, -(span - 1) / 2, 0};
        object.GetComponent<SpriteRenderer>()->size = {span * kSpanFill, span * kSpanFill};
    }
    if (display.kind == DisplayKind::Animated) AddIdleState(object);
    if (display.kind == DisplayKind::Skeleton) AddSkeleton(object);
    if (display.marker != nullptr)
        AddObject(object, "Warning", display.marker, CellDrawOrder::kCountdown, false);
    if (display.countdown != nullptr) {
        Node& text = object.CreateChild("Countdown");
        grid.*display.countdown =
            &text.AddComponent<TextLabel>("", kCountdownTextSize, CellDrawOrder::kCountdown);
    }
    grid.*display.field = &object;
}

}  // namespace

NodeTemplate MakeGridPrefab() {
    return {"Grid", [](Node& cell) {
                auto& grid = cell.AddComponent<Grid>();
                for (const CellDisplay& display : kCellDisplays) AddDisplay(cell, grid, display);
            }};
}

}  // namespace tess
