// The clearing routines of the overlay layers that lines hit with a stagger: spreading ice,
// chocolate and the big bubble (ice breaks at once in the line check, grid_lines.cpp; a chain
// takes no hit). Each takes its level down at once; the layer stays drawn after the wait.
#include "cells/grid.h"

namespace tess {

void Grid::ClearItemIceSpread(float time) {
    LevelIceSpread = 0;
    StartRoutine(ClearCoroutineItemIceSpread(time));
}
// The caller has already taken the layer's level to 0, so that a patch melts each cell once.
Routine Grid::ClearCoroutineItemIceSpread(float time) {
    (void)time;
    co_return;
}

void Grid::ClearItemTileSpawnChocolate(float time) {
    StartRoutine(ClearCoroutineTileSpawnChocolate(time));
}
Routine Grid::ClearCoroutineTileSpawnChocolate(float time) {
    (void)time;
    LevelChocolate -= 1;
    co_return;
}

void Grid::ClearItemBubbleBig(float time) {
    StartRoutine(ClearCoroutineItemBubbleBig(time));
}
Routine Grid::ClearCoroutineItemBubbleBig(float time) {
    (void)time;
    LevelBubbleBig -= 1;
    co_return;
}

}  // namespace tess
