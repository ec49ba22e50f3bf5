// The clearing routines of the two items that lines hit from beside, never through them: the
// cake cream (3, on its anchor) and the bricks (20, 24 and grown bricks). A hit costs a level at
// once; the brick frees its cell at the last, the cake its four cells.
#include <utility>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "play/gameplay_control.h"

namespace tess {

// On the anchor: the last hit frees the four cells of the cake at once.
void Grid::ClearItemCakeCream(float time) {
    StartRoutine(ClearCoroutineItemCakeCream(time));
}
Routine Grid::ClearCoroutineItemCakeCream(float time) {
    (void)time;
    LevelCakeCream -= 1;
    if (LevelCakeCream == 0) {
        if (GameplayControl* controller = GameplayControl::instance) {
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                if (Grid* cell = controller->grids.At(X + dx, Y + dy)) cell->ResetGrid();
            }
        }
    }
    co_return;
}

void Grid::ClearItemBrick(float time) {
    StartRoutine(ClearCoroutineItemBrick(time));
}
Routine Grid::ClearCoroutineItemBrick(float time) {
    (void)time;
    LoseOneLevel(*this, LevelBrick);
    co_return;
}

}  // namespace tess
