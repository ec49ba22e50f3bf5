// The clearing routines of the items with a countdown: the timed block (6), the ice bomb (11),
// the empty ball (23) and the toxic bomb (25). A hit frees the cell for new pieces at once; after
// the line's stagger the item breaks and leaves the board's count. A cleared timed block is
// replaced by a new one somewhere on the board. The countdowns themselves are
// grid_move_ticks.cpp.
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

constexpr float kNewTimedBlockSeconds = 0.5f;

// What a timed item's break has in common: only while the item is still shown (its countdown
// may have gone off meanwhile), the effect, the cell emptied, the item hidden, its count lowered.
struct TimedItem {
    int TypeId;
    Node* Grid::*display;
    NodeTemplate BlockColorDefine::*breakEffect;
    const char* sound;  // nullptr: silent
};

bool BreakTimedItem(Grid& cell, const TimedItem& item) {
    Node* object = cell.*item.display;
    if (!IsShown(object)) return false;
    SpawnEffect(BlockColorDefine::Instance().*item.breakEffect, cell.node().Position());
    cell.haveBlockCell = false;
    SetShown(object, false);
    if (item.sound != nullptr) PlaySound(item.sound);
    if (GameplayControl* controller = GameplayControl::instance) CountItem(*controller, item.TypeId, -1);
    return true;
}

constexpr TimedItem kBlockTime{ItemKind::BlockTime, &Grid::TileBlockTime, &BlockColorDefine::FxBreakBlockTime,
                               nullptr};
constexpr TimedItem kTimeBombIce{ItemKind::TimeBombIce, &Grid::TileTimeBombIce,
                                 &BlockColorDefine::FxBreakBlockTime, nullptr};
constexpr TimedItem kEmptyBall{ItemKind::EmptyBall, &Grid::EmptyBall, &BlockColorDefine::FxBreakEmptyBall,
                               "DestroyEmptyBall"};
constexpr TimedItem kBombToxic{ItemKind::BombToxic, &Grid::BombToxic, &BlockColorDefine::FxBreakBombToxic,
                               "BombBooster"};

Routine ClearTimedItem(Grid& cell, float time, TimedItem item) {
    cell.TypeId = ItemKind::Empty;
    co_await WaitSeconds(time);
    BreakTimedItem(cell, item);
}

}  // namespace

void Grid::ClearItemBlockTime(float time) {
    StartRoutine(ClearCoroutineItemBlockTime(time));
}
Routine Grid::ClearCoroutineItemBlockTime(float time) {
    TypeId = ItemKind::Empty;
    co_await WaitSeconds(time);
    if (!BreakTimedItem(*this, kBlockTime)) co_return;
    co_await WaitSeconds(kNewTimedBlockSeconds);
    // A new one takes its place, of whichever countdown the level asks for.
    if (GameplayControl* controller = GameplayControl::instance) {
        controller->SpawnRandom_BlockTime10();
        controller->SpawnRandom_BlockTime15();
        controller->SpawnRandom_BlockTime20();
    }
}

void Grid::ClearItemTimeBombIce(float time) {
    StartRoutine(ClearCoroutineItemTimeBombIce(time));
}
Routine Grid::ClearCoroutineItemTimeBombIce(float time) {
    return ClearTimedItem(*this, time, kTimeBombIce);
}

void Grid::ClearItemEmptyBall(float time) {
    StartRoutine(ClearCoroutineItemEmptyBall(time));
}
Routine Grid::ClearCoroutineItemEmptyBall(float time) {
    return ClearTimedItem(*this, time, kEmptyBall);
}

void Grid::ClearItemBombToxic(float time) {
    StartRoutine(ClearCoroutineItemBombToxic(time));
}
Routine Grid::ClearCoroutineItemBombToxic(float time) {
    return ClearTimedItem(*this, time, kBombToxic);
}

}  // namespace tess
