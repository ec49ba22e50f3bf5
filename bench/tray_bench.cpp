// The tray's two hot paths. The fit scan of the three tray pieces runs a few times per move (after
// every deal, after the release wait, after a turn); target at most 10 us on a half-full 10 x 10
// board. One draw of the next shape through the game's path (mode, Classic bands, weighted draw
// from the app's supply with the engine's random source) runs three times per deal; target at
// most 200 ns.
#include <benchmark/benchmark.h>

#include "cells/grid.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "pieces/block.h"
#include "pieces/loading_control.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "save/game_manager.h"
#include "ui/play_scene.h"

namespace tess {
namespace {

// The app as it runs: the menu's singletons read the shipped content, the play scene uses them.
class RunningGame {
public:
    explicit RunningGame(int modeGame) {
        app.engine().RegisterScene("main_menu", [](Scene& scene) {
            scene.CreateRoot("GameManager").AddComponent<GameManager>();
            scene.CreateRoot("LoadingControl").AddComponent<LoadingControl>();
        });
        app.engine().LoadSceneNow("main_menu");
        app.Frames(2);
        GameManager::dataSave->ModeGame = modeGame;
        RegisterPlayScene(app.engine());
        app.engine().LoadSceneNow(kPlaySceneName);
        app.Frames(1);
        app.Seconds(0.6f);
    }
    GameplayControl& controller() { return *GameplayControl::instance; }

    HeadlessApp app{3};
};

const PieceMatrix kSquare = PieceMatrixFromRows({".....", ".###.", ".###.", ".###.", "....."});
const PieceMatrix kLine = PieceMatrixFromRows({".....", ".....", "#####", ".....", "....."});
const PieceMatrix kCorner = PieceMatrixFromRows({".....", ".#...", ".#...", ".###.", "....."});
const PieceMatrix kDomino = PieceMatrixFromRows({".....", ".....", "..##.", ".....", "....."});

enum class Board { LeftHalfFull, ScatteredHalfFull, Checkerboard };

bool Filled(Board board, const Grid& grid, Random& scatter) {
    switch (board) {
        case Board::LeftHalfFull:
            return grid.X < 5;
        case Board::ScatteredHalfFull:
            return scatter.Value() < 0.5f;
        case Board::Checkerboard:
            return (grid.X + grid.Y) % 2 == 1;
    }
    return false;
}

void FitScan(benchmark::State& state, Board board, std::array<PieceMatrix, 3> pieces) {
    RunningGame game(1);
    GameplayControl& controller = game.controller();
    Random scatter(17);
    for (Grid* grid : controller.ListAllGrids) {
        if (Filled(board, *grid, scatter)) grid->ShowPlacedBlock(BlockColor::BC_1);
    }
    for (size_t slot = 0; slot < 3; ++slot) controller.listStartBlock[slot]->InitBlock(pieces[slot]);
    for (auto _ : state) {
        controller.CheckHaveStartBlockMatch();
        benchmark::DoNotOptimize(controller.listStartBlock[0]->listGridsCanMatch.data());
    }
    int places = 0;
    for (Block* piece : controller.listStartBlock)
        places += static_cast<int>(piece->listGridsCanMatch.size());
    state.counters["places_recorded"] = places;
}

// Common pieces: each finds its three places after a few anchors on the free half.
void BM_FitScanThreePiecesLeftHalfFull(benchmark::State& state) {
    FitScan(state, Board::LeftHalfFull, {kSquare, kLine, kCorner});
}
// Scattered blocks: the big pieces fit nowhere, so every anchor in reach is tried for them.
void BM_FitScanThreePiecesScatteredHalfFull(benchmark::State& state) {
    FitScan(state, Board::ScatteredHalfFull, {kSquare, kLine, kDomino});
}

// The worst case: on a checkerboard no piece of two cells or more fits, so all three pieces try
// every anchor in reach and the game is lost.
void BM_FitScanThreePiecesCheckerboard(benchmark::State& state) {
    FitScan(state, Board::Checkerboard, {kSquare, kLine, kCorner});
}

void BM_DrawOneShapeClassic(benchmark::State& state) {
    RunningGame game(1);
    GameplayControl& controller = game.controller();
    controller.SetScore(1500);  // band 7: the band test runs and finds its table in force
    for (auto _ : state) benchmark::DoNotOptimize(controller.GetRandomBlockId());
}

void BM_DrawOneShapeChallenge(benchmark::State& state) {
    RunningGame game(2);
    GameplayControl& controller = game.controller();
    controller.Level = 20;
    controller.LoadDataBlockMove();
    for (auto _ : state) benchmark::DoNotOptimize(controller.GetRandomBlockId());
}

BENCHMARK(BM_FitScanThreePiecesLeftHalfFull);
BENCHMARK(BM_FitScanThreePiecesScatteredHalfFull);
BENCHMARK(BM_FitScanThreePiecesCheckerboard);
BENCHMARK(BM_DrawOneShapeClassic);
BENCHMARK(BM_DrawOneShapeChallenge);

}  // namespace
}  // namespace tess
