// One placement that completes a row and a column on the 10 x 10 Classic board: the placement,
// the line check of the 19 cells with the start of their clearing routines, the neighbour
// tests, the sounds and the score with its count-up started. The clears are started but not
// waited for; the board is rebuilt between iterations outside the timing. Target: at most 30 us.
#include <benchmark/benchmark.h>

#include "cross_placement.h"

namespace tess {
namespace {

void BM_PlacementClearingARowAndAColumn(benchmark::State& state) {
    CrossPlacement bench;
    bench.Run(state, [&bench] { bench.FillCross(false); });
    state.counters["lines"] = bench.anchor().comboScore;
}

BENCHMARK(BM_PlacementClearingARowAndAColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
