// The move-tick handlers of a cell: each acts only when its timed item is on the cell. The timed
// items feature gives them their countdowns; until then no cell holds such an item.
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
