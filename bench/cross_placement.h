#pragma once

#include <benchmark/benchmark.h>

#include "cells/grid.h"
#include "engine/engine.h"
#include "pieces/piece_matrix.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "play_bench_scene.h"
#include "save/data_save_module.h"

namespace tess {

// The Classic play scene set up for timing one placement: a single cell dropped on the crossing
// of row 9 and column 5, which the board around it has made the last gap of both lines. Each
// benchmark lays its own board around the crossing; the rebuild, the routines the last
// placement started and the sounds it played are cleared between iterations outside the timing.
class CrossPlacement {
public:
    static constexpr int kCrossX = 5;
    static constexpr int kCrossY = 9;

    CrossPlacement() : controller_(StartClassicPlayScene(app_, record_)) { app_.Seconds(0.7f); }

    GameplayControl& controller() { return controller_; }
    Grid& anchor() { return *controller_.grids.At(kCrossX, kCrossY); }

    // Row kCrossY and column kCrossX full of plain blocks but for their crossing; `resetFirst`
    // empties each of their cells before its block is laid.
    void FillCross(bool resetFirst) {
        for (int k = 0; k < controller_.SizeMatrixX; ++k) {
            for (Grid* cell : {controller_.grids.At(k, kCrossY), controller_.grids.At(kCrossX, k)}) {
                if (resetFirst) cell->ResetGrid();
                cell->ShowPlacedBlock(BlockColor::BC_3);
            }
        }
        anchor().ResetGrid();
    }

    // Times the placement, `build()` laying the board before each one.
    template <typename Build>
    void Run(benchmark::State& state, Build build) {
        const PieceMatrix singleCell = PieceMatrixFromRows({".....", ".....", "..#..", ".....", "....."});
        Grid& cell = anchor();
        for (auto _ : state) {
            state.PauseTiming();
            app_.engine().routines.StopAll();
            app_.audio().ClearHistory();
            build();
            state.ResumeTiming();
            const auto result = cell.Init(singleCell, true, false, false, false);
            benchmark::DoNotOptimize(result);
        }
        state.counters["routines_started"] = static_cast<double>(app_.engine().routines.Count());
    }

private:
    HeadlessApp app_;
    DataSaveModule record_;
    GameplayControl& controller_;
};

}  // namespace tess
