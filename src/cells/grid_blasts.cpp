// Full-cell removal: what a clear-block piece, a blast or a rocket does to one cell. Today the
// cell is emptied after its place in the stagger, whatever it holds.
#include "cells/grid.h"

namespace tess {

Routine Grid::CrotinueBoosterRemoveGrid(int i, bool isClearBooster) {
    (void)isClearBooster;
    co_await WaitSeconds(_timeDelayDestroy * static_cast<float>(i));
    ResetGrid();
}

}  // namespace tess
