// The clearing routines of the spawners that lines hit: the bubble-creature spawner (9) and the
// iron-box spawner (13). A hit frees the cell for new pieces at once; the spawner stays drawn and
// filled after the wait.
#include "cells/grid.h"
#include "cells/item_kind.h"

namespace tess {

void Grid::ClearItemTileSpawnBb(float time) {
    StartRoutine(ClearCoroutineTileSpawmBb(time));
}
Routine Grid::ClearCoroutineTileSpawmBb(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemTileSpawnIronBox(float time) {
    StartRoutine(ClearCoroutineTileSpawmIronBox(time));
}
Routine Grid::ClearCoroutineTileSpawmIronBox(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

}  // namespace tess
