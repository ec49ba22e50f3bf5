// A ghost's walk to a neighbouring cell: the hop drawn from the cell it left to this one, and its
// arrival, when it stands on the cell and may complete a row or column.
#include <cmath>
#include <numbers>

#include "cells/cell_displays.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "pieces/block_color_define.h"
#include "pieces/block_color_define_defaults.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr float kHopSeconds = 0.35f;
// How high the hop rises over the straight line between the cells, in cells.
constexpr float kHopHeight = 0.35f;
constexpr int kGhostLevel = 2;

// The walking ghost: the registry's ghost effect, or a plain ghost sprite without one.
const NodeTemplate& Walker() {
    static const NodeTemplate plain =
        MakeSpriteEffect("GhostWalk", "ghost", Color::White(), 0, CellDrawOrder::kItem);
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    return HasTemplate(registry.FxGhost) ? registry.FxGhost : plain;
}

}  // namespace

void Grid::ReceiveGhost(const Grid& from) {
    const Vec3 start = from.node().Position();
    Node& walker = Engine::Get().pool.Spawn(Walker(), start);
    StartRoutine(GhostHop(&walker, start));
}

// The hop belongs to the cell it lands on: if the board goes meanwhile, so does the hop.
Routine Grid::GhostHop(Node* walker, Vec3 from) {
    Engine& engine = Engine::Get();
    const Vec3 to = node().Position();
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        if (!engine.pool.IsSpawned(*walker)) co_return;
        t = std::min(1.0f, t + engine.time.deltaTime / kHopSeconds);
        const float lift = kHopHeight * std::sin(std::numbers::pi_v<float> * t);
        walker->SetPosition({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t) + lift, to.z});
    }
    engine.pool.Despawn(*walker);
    // Only if the cell still waits for it (a reset would have emptied it).
    if (TypeId == ItemKind::Ghost && !IsShown(TileGhost)) LandGhost();
}

void Grid::LandGhost() {
    TypeId = ItemKind::Ghost;
    haveBlockCell = true;
    LevelGhost = kGhostLevel;
    SetShown(TileGhost, true);
    if (auto* ghost = TileGhost != nullptr ? TileGhost->GetComponent<SkeletonAnimation>() : nullptr)
        ghost->SetAnimation(0, "idle", true);
    // The ghost may complete a line. Only the lines of this landing count for the combo: the cell
    // may still hold the count of a placement it anchored long ago.
    comboScore = 0;
    CheckDestroyRowColl(*this);
    GameplayControl* controller = GameplayControl::instance;
    if (comboScore != 0 && controller != nullptr) {
        controller->ComboMatchCount += 1;
        controller->SoundEat();
    }
    comboScore = 0;
}

}  // namespace tess
