// The board shifts after a placement that cleared lines on a level whose rows fall or rise. The
// board stays where it is: one frame later input is given back (the placement locked it).
#include "cells/grid.h"
#include "play/gameplay_control.h"

namespace tess {

Routine Grid::AutoMoveDownHandle(int countBlock) {
    (void)countBlock;
    co_await NextFrame();
    if (GameplayControl::instance != nullptr) GameplayControl::instance->IsFailed = false;
}

Routine Grid::AutoMoveUpHandle(int countBlock) {
    (void)countBlock;
    co_await NextFrame();
    if (GameplayControl::instance != nullptr) GameplayControl::instance->IsFailed = false;
}

}  // namespace tess
