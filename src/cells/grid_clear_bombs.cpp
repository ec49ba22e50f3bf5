// The clearing routines of the support bombs: the cross bombs (15, and 16 that grows back) and
// the square bombs (17, and 18 that grows back). A hit frees the cell for new pieces at once; the
// automatic bombs also stop filling it at once. The bomb stays drawn after the wait, and no blast
// follows; the blasts and full-cell removal are grid_blasts.cpp.
#include "cells/grid.h"
#include "cells/item_kind.h"

namespace tess {

void Grid::ClearItemBoomSupport1(float time) {
    StartRoutine(ClearCoroutineItemBoomSupport1(time));
}
Routine Grid::ClearCoroutineItemBoomSupport1(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

// The automatic bombs leave their cell at once, filled or not.
void Grid::ClearItemBoomSupportAutoSpawn1(float time) {
    StartRoutine(ClearCoroutineItemBoomSupportAutoSpawn1(time));
}
Routine Grid::ClearCoroutineItemBoomSupportAutoSpawn1(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    haveBlockCell = false;
    co_return;
}

void Grid::ClearItemBoomSupport2(float time) {
    StartRoutine(ClearCoroutineItemBoomSupport2(time));
}
Routine Grid::ClearCoroutineItemBoomSupport2(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBoomSupportAutoSpawn2(float time) {
    StartRoutine(ClearCoroutineItemBoomSupportAutoSpawn2(time));
}
Routine Grid::ClearCoroutineItemBoomSupportAutoSpawn2(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    haveBlockCell = false;
    co_return;
}

}  // namespace tess
