// A deal draws three shapes, and a band change rebuilds every entry first; both run on the frame
// that the player drops a piece, so they must stay well below a frame's budget (draw: 200 ns).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/log.h"
#include "pieces/piece_content.h"
#include "pieces/piece_supply.h"

namespace tess {
namespace {

const PieceContent& ShippedContent() {
    static const PieceContent content = [] {
        auto loaded = LoadPieceContent(Resources());
        if (!loaded.Ok()) {
            LogLine("pieces_bench needs the game's content folder (set TESSELLIA_CONTENT)");
            std::exit(1);
        }
        return std::move(loaded).Take();
    }();
    return content;
}

// The shipped catalogue with the hardest Classic table, drawn the way a Classic deal does.
void BM_DrawClassic(benchmark::State& state) {
    PieceSupply supply(ShippedContent().catalogue, ShippedContent().tables);
    supply.StartClassicGame();
    Random random(42);
    for (auto _ : state) benchmark::DoNotOptimize(supply.GetRandomBlockId_ModeClassic(3500, random));
}
BENCHMARK(BM_DrawClassic);

// The worst case the format allows: 96 shapes and all the weight on the last one, so every draw
// scans the whole list.
void BM_DrawWorstCase(benchmark::State& state) {
    ShapeCatalogue catalogue;
    PieceMatrix dot;
    dot(2, 2) = 1;
    for (int id = 0; id < kMaxShapeCount; ++id) catalogue.Add(dot);
    PieceWeightTables tables;
    tables.Percent0_15[kMaxShapeCount - 1] = 100.0f;
    const PieceSupply supply(catalogue, tables);
    Random random(42);
    for (auto _ : state) benchmark::DoNotOptimize(supply.Draw(random));
}
BENCHMARK(BM_DrawWorstCase);

// Putting a table in force, as a score band change does before its draw.
void BM_PutTableInForce(benchmark::State& state) {
    PieceSupply supply(ShippedContent().catalogue, ShippedContent().tables);
    int band = 0;
    for (auto _ : state) {
        supply.InitPercentBlockData(ShippedContent().tables.ForClassicBand(band));
        band = (band + 1) % 10;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PutTableInForce);

}  // namespace
}  // namespace tess
