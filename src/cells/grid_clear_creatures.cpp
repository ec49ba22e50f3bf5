// The clearing routines of the creatures: the bubble creatures of level 1 and 2 (2, 7) and the
// ghost (4). A hit costs a level at once and frees the cell when none is left; the creature
// stays drawn and filled after the wait.
#include "cells/grid.h"
#include "cells/grid_items.h"

namespace tess {

void Grid::ClearItemBubble(float time) {
    StartRoutine(ClearCoroutineItemBubble(time));
}
Routine Grid::ClearCoroutineItemBubble(float time) {
    (void)time;
    LoseOneLevel(*this, LevelBubble);
    co_return;
}

void Grid::ClearItemGhost(float time) {
    StartRoutine(ClearCoroutineItemGhost(time));
}
Routine Grid::ClearCoroutineItemGhost(float time) {
    (void)time;
    LoseOneLevel(*this, LevelGhost);
    co_return;
}

}  // namespace tess
