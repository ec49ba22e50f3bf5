// The fit test as the fit scan asks it: one piece, every one of the 100 anchors of the Classic
// board. The scan runs it for three pieces a few times per move, so it has to stay far below a
// frame; the target is at most 5 us for the 100 anchors.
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

// A 3 x 3 square: nine filled elements, the most the fit test walks for the common shapes.
const PieceMatrix kSquare = PieceMatrixFromRows({".....", ".###.", ".###.", ".###.", "....."});

void FitAtEveryAnchor(benchmark::State& state, bool halfFull) {
    HeadlessApp app;
    DataSaveModule record;
    GameplayControl& controller = StartClassicPlayScene(app, record);
    if (halfFull) {
        // The left five columns filled: half the anchors fail at their first element, the rest
        // near the middle pass or fail on the border of the filled half.
        for (Grid* grid : controller.ListAllGrids) {
            if (grid->X < 5) grid->ShowPlacedBlock(BlockColor::BC_1);
        }
    }
    const std::vector<Grid*> anchors = controller.ListAllGrids;
    int fits = 0;
    for (auto _ : state) {
        fits = 0;
        for (Grid* anchor : anchors) fits += anchor->Init(kSquare, true, true, false, false)[0] ? 1 : 0;
        benchmark::DoNotOptimize(fits);
    }
    state.counters["anchors_that_fit"] = fits;
}

void BM_FitTestAllAnchorsEmptyBoard(benchmark::State& state) {
    FitAtEveryAnchor(state, false);
}
void BM_FitTestAllAnchorsHalfFullBoard(benchmark::State& state) {
    FitAtEveryAnchor(state, true);
}

BENCHMARK(BM_FitTestAllAnchorsEmptyBoard);
BENCHMARK(BM_FitTestAllAnchorsHalfFullBoard);

}  // namespace
}  // namespace tess
