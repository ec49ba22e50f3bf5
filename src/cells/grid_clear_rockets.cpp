// The clearing routines of the rockets: the rocket (19), the three-way rocket (12) and the toxic
// rocket (26). A hit frees the cell for new pieces at once, and the two plain rockets leave the
// board's count at once; the rocket stays drawn and filled after the wait, and none takes off.
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "play/gameplay_control.h"

namespace tess {

void Grid::ClearItemRocket(float time) {
    StartRoutine(ClearCoroutineItemRocket(time));
}
Routine Grid::ClearCoroutineItemRocket(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnRocket -= 1;
    co_return;
}

void Grid::ClearItemThreeRocket(float time) {
    StartRoutine(ClearCoroutineItemThreeRocket(time));
}
Routine Grid::ClearCoroutineItemThreeRocket(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnThreeRocket -= 1;
    co_return;
}

void Grid::ClearItemRocketToxic(float time) {
    StartRoutine(ClearCoroutineItemRocketToxic(time));
}
Routine Grid::ClearCoroutineItemRocketToxic(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

}  // namespace tess
