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
    // The item's object: a handler acts only on a cell that shows it.
    Node* Grid::*item;
};

inline constexpr MoveTick kMoveTicks[] = {
    {&GameplayControl::ActionBlockTime, &Grid::BlockTime_Handle, true, &Grid::TileBlockTime},
    {&GameplayControl::ActionTimeBombIce, &Grid::TimeBombIce_Handle, true, &Grid::TileTimeBombIce},
    {&GameplayControl::ActionTimeEmptyBall, &Grid::TimeEmptyBall_Handle, true, &Grid::EmptyBall},
    {&GameplayControl::ActionTimeBlockGrey, &Grid::TimeBlockGrey_Handle, true, &Grid::BlockGrey},
    {&GameplayControl::ActionTimeBombToxic, &Grid::TimeBombToxic_Handle, true, &Grid::BombToxic},
    {&GameplayControl::ActionTimeRocketToxic, &Grid::TimeRocketToxic_Handle, true, &Grid::RocketToxic},
    {&GameplayControl::ActionSpawnBrick, &Grid::SpawnBrick_Handle, false, &Grid::SpawnBrick},
    {&GameplayControl::ActionBoxColor, &Grid::BoxColor_Handle, true, &Grid::BoxColor},
};
inline constexpr std::size_t kMoveTickCount = std::size(kMoveTicks);

}  // namespace tess
