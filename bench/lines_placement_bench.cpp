// One placement that completes a row and a column on the 10 x 10 Classic board: the placement,
// the line check of the 19 cells with the start of their clearing routines, the neighbour
// tests, the sounds and the score with its count-up started. The clears are started but not
// waited for; the board is rebuilt between iterations outside the timing. Target: at most 30 us.
#include <benchmark/benchmark.h>

#include "cells/grid.h"
#include "engine/engine.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "play_bench_scene.h"
#include "save/data_save_module.h"
#include "ui/play_scene.h"

namespace tess {
namespace {

const PieceMatrix kSingleCell = PieceMatrixFromRows({".....", ".....", "..#..", ".....", "....."});
constexpr int kCrossX = 5;
constexpr int kCrossY = 9;

// Row 9 and column 5 full but for their crossing cell.
void BuildCross(GameplayControl& controller) {
    for (int k = 0; k < controller.SizeMatrixX; ++k) {
        controller.grids.At(k, kCrossY)->ShowPlacedBlock(BlockColor::BC_3);
        controller.grids.At(kCrossX, k)->ShowPlacedBlock(BlockColor::BC_3);
    }
    controller.grids.At(kCrossX, kCrossY)->ResetGrid();
}

void BM_PlacementClearingARowAndAColumn(benchmark::State& state) {
    HeadlessApp app;
    DataSaveModule record;
    GameplayControl& controller = StartClassicPlayScene(app, record);
    app.Seconds(0.7f);
    Grid& anchor = *controller.grids.At(kCrossX, kCrossY);
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.engine().routines.StopAll();
        app.audio().ClearHistory();
        BuildCross(controller);
        state.ResumeTiming();
        const auto result = anchor.Init(kSingleCell, true, false, false, false);
        benchmark::DoNotOptimize(result);
        lines = anchor.comboScore;
    }
    state.counters["lines"] = lines;
    state.counters["routines_started"] = static_cast<double>(app.engine().routines.Count());
}

BENCHMARK(BM_PlacementClearingARowAndAColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
