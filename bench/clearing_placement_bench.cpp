// One placement that completes a row and a column through ten different obstacles on the
// 10 x 10 board: the placement, the line check of the 19 cells and the first step of every
// obstacle's clearing routine (levels lowered, cells freed, counters lowered where the first
// step does it). The visible steps are started but not waited for; the board is rebuilt between
// iterations outside the timing. Target: under 60 us.
#include <benchmark/benchmark.h>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "cross_placement.h"
#include "play/gameplay_control.h"
#include "play/item_counters.h"

namespace tess {
namespace {

// Ten kinds, with the level each is laid with (0: the kind's own), on cells of the cross.
struct Obstacle {
    int x, y, TypeId, level;
};
constexpr Obstacle kObstacles[] = {
    {0, 9, ItemKind::IronBox, 2},        {1, 9, ItemKind::BubbleLevel1, 0},
    {2, 9, ItemKind::Ghost, 0},          {3, 9, ItemKind::BoxRandom, 0},
    {4, 9, ItemKind::BoxCotton, 0},      {7, 9, ItemKind::BubbleSpawner, 0},
    {9, 9, ItemKind::IronBoxSpawner, 0}, {5, 1, ItemKind::BoxRed, 0},
    {5, 3, ItemKind::BubbleLevel2, 0},   {5, 6, ItemKind::BoxBlue, 0},
};

void BuildCross(CrossPlacement& bench) {
    GameplayControl& controller = bench.controller();
    for (const ItemCounterField& counter : kItemCounters) controller.*counter.field = 0;
    bench.FillCross(true);
    for (const Obstacle& obstacle : kObstacles) {
        Grid& cell = *controller.grids.At(obstacle.x, obstacle.y);
        cell.ResetGrid();
        PlaceItem(controller, cell, obstacle.TypeId, obstacle.level);
    }
    controller.LstIdQuest = {ItemKind::Block};
}

void BM_PlacementClearingThroughTenObstacles(benchmark::State& state) {
    CrossPlacement bench;
    bench.Run(state, [&bench] { BuildCross(bench); });
}

BENCHMARK(BM_PlacementClearingThroughTenObstacles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
