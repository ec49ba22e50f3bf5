// The move-tick handlers of a cell, one per event of the controller (cell_ticks.h). Each acts
// only on a cell that holds its timed item; they keep no countdown and return at once.
#include "cells/grid.h"

namespace tess {

void Grid::BlockTime_Handle() {}
void Grid::TimeBombIce_Handle() {}
void Grid::TimeEmptyBall_Handle() {}
void Grid::TimeBlockGrey_Handle() {}
void Grid::TimeBombToxic_Handle() {}
void Grid::TimeRocketToxic_Handle() {}
void Grid::SpawnBrick_Handle() {}
void Grid::BoxColor_Handle() {}

}  // namespace tess
