// The clearing routines of the items with a countdown: the timed block (6), the ice bomb (11),
// the empty ball (23) and the toxic bomb (25). A hit frees the cell for new pieces at once; the
// item stays drawn and filled after the wait. The countdowns themselves are grid_move_ticks.cpp.
#include "cells/grid.h"
#include "cells/item_kind.h"

namespace tess {

void Grid::ClearItemBlockTime(float time) {
    StartRoutine(ClearCoroutineItemBlockTime(time));
}
Routine Grid::ClearCoroutineItemBlockTime(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemTimeBombIce(float time) {
    StartRoutine(ClearCoroutineItemTimeBombIce(time));
}
Routine Grid::ClearCoroutineItemTimeBombIce(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemEmptyBall(float time) {
    StartRoutine(ClearCoroutineItemEmptyBall(time));
}
Routine Grid::ClearCoroutineItemEmptyBall(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBombToxic(float time) {
    StartRoutine(ClearCoroutineItemBombToxic(time));
}
Routine Grid::ClearCoroutineItemBombToxic(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

}  // namespace tess
