#pragma once

// The controller's eight move-tick events and the handler every cell subscribes to each, in the
// order the cell subscribes. A move without lines raises them in this order too, all but the
// brick spawners' event, which comes every second such move.
#include <iterator>

#include "cells/grid.h"
#include "play/gameplay_control.h"

namespace tess {

struct MoveTick {
    MoveTickEvent GameplayControl::*event;
    void (Grid::*handler)();
    bool everyMoveWithoutLines;
};

inline constexpr MoveTick kMoveTicks[] = {
    {&GameplayControl::ActionBlockTime, &Grid::BlockTime_Handle, true},
    {&GameplayControl::ActionTimeBombIce, &Grid::TimeBombIce_Handle, true},
    {&GameplayControl::ActionTimeEmptyBall, &Grid::TimeEmptyBall_Handle, true},
    {&GameplayControl::ActionTimeBlockGrey, &Grid::TimeBlockGrey_Handle, true},
    {&GameplayControl::ActionTimeBombToxic, &Grid::TimeBombToxic_Handle, true},
    {&GameplayControl::ActionTimeRocketToxic, &Grid::TimeRocketToxic_Handle, true},
    {&GameplayControl::ActionSpawnBrick, &Grid::SpawnBrick_Handle, false},
    {&GameplayControl::ActionBoxColor, &Grid::BoxColor_Handle, true},
};
inline constexpr std::size_t kMoveTickCount = std::size(kMoveTicks);

}  // namespace tess
