#include "effects/fx_ghost.h"

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr int kGhostLevel = 2;
constexpr const char* kGhostIdle = "idle";

// The ghost lands: its new cell holds it, as a ghost laid out by a level does.
void BecomeGhost(Grid& cell) {
    cell.TypeId = ItemKind::Ghost;
    cell.haveBlockCell = true;
    cell.LevelGhost = kGhostLevel;
    SetShown(cell.TileGhost, true);
    if (cell.TileGhost == nullptr) return;
    if (auto* ghost = cell.TileGhost->GetComponent<SkeletonAnimation>())
        ghost->SetAnimation(0, kGhostIdle, true);
}

}  // namespace

void FxGhost::Init(int x, int y) {
    Restore();
    if (hop_) StopRoutine(hop_);
    hop_ = StartRoutine(Hop(x, y));
}

Routine FxGhost::Hop(int x, int y) {
    Engine& engine = Engine::Get();
    GameplayControl* controller = GameplayControl::instance;
    Grid* cell = controller != nullptr ? controller->grids.At(x, y) : nullptr;
    if (cell != nullptr)
        co_await engine.tweens.Move(node(), cell->node().Position(), Speed).SetEase(Ease::Linear);
    hop_ = {};
    engine.pool.Despawn(node());
    if (cell == nullptr) co_return;
    BecomeGhost(*cell);
    // The ghost may be what a row or column was missing.
    cell->CheckDestroyRowColl(*cell);
    if (cell->comboScore != 0 && GameplayControl::instance != nullptr) {
        GameplayControl::instance->ComboMatchCount += 1;
        GameplayControl::instance->SoundEat();
        cell->comboScore = 0;
    }
}

}  // namespace tess
