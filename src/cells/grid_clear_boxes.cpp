// The clearing routines of the boxes: iron box (10), random box (8), cotton box (14) and the
// colour boxes (29 to 31). Each makes at once the change its hit makes to the cell (a level lost,
// the cell freed for new pieces), which is what the line check and the fit test read; the box
// stays drawn and filled after the wait.
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"

namespace tess {

void Grid::ClearItemBoxIron(float time) {
    StartRoutine(ClearCoroutineItemBoxIron(time));
}
Routine Grid::ClearCoroutineItemBoxIron(float time) {
    (void)time;
    LoseOneLevel(*this, LevelBoxIron);
    co_return;
}

// The random box keeps its cell until it opens.
void Grid::ClearItemBoxRandom(float time) {
    StartRoutine(ClearCoroutineItemBoxRandom(time));
}
Routine Grid::ClearCoroutineItemBoxRandom(float time) {
    (void)time;
    co_return;
}

// The cotton box keeps its cell until it breaks.
void Grid::ClearItemBoxCotton(float time) {
    StartRoutine(ClearCoroutineBoxCotton(time));
}
Routine Grid::ClearCoroutineBoxCotton(float time) {
    (void)time;
    co_return;
}

void Grid::ClearItemBoxRed(float time) {
    StartRoutine(ClearCoroutineItemBoxRed(time));
}
Routine Grid::ClearCoroutineItemBoxRed(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBoxYellow(float time) {
    StartRoutine(ClearCoroutineItemBoxYellow(time));
}
Routine Grid::ClearCoroutineItemBoxYellow(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBoxBlue(float time) {
    StartRoutine(ClearCoroutineItemBoxBlue(time));
}
Routine Grid::ClearCoroutineItemBoxBlue(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

}  // namespace tess
