// One frame of play at 540 x 960 on the software renderer: one simulation step, then the
// background, a full 10 x 10 board (panel, cell and block per cell, the frame), a tray of three
// pieces and two lines of text drawn and presented. Budget: a median of 4 ms of CPU time.
// The second measure is the real Classic play scene, idle (argument 0) and while a row and a
// column break at once (argument 1): every frame of the half second after the placement, break
// effects included. The difference is what the break costs; "rasterised" counts the textures made
// during those frames, which should be none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

#include "cells/grid.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "platform/sdl_app.h"
#include "platform/sdl_scene_drawer.h"
#include "play/gameplay_control.h"
#include "save/data_save_module.h"
#include "ui/play_scene.h"

namespace tess {
namespace {

constexpr std::array<const char*, 7> kBlocks = {"block_red", "block_orange", "block_yellow", "block_green",
                                                "block_sky", "block_blue",   "block_purple"};

void AddSprite(Node& parent, const char* sprite, Vec3 at, int order, Vec2 size = {1, 1}) {
    Node& node = parent.CreateChild(sprite);
    node.localPosition = at;
    node.AddComponent<SpriteRenderer>(sprite, order, size);
}

void BuildFullBoard(Engine& engine, Scene& scene) {
    engine.camera.position = {0, 0, -10};
    engine.camera.orthographicSize = 9.6f;
    Node& root = scene.CreateRoot("root");
    AddSprite(root, "bg_play", {}, -100, {10.8f, 19.2f});
    Node& board = root.CreateChild("board");
    board.localPosition = {0, -0.8f, 0};
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const Vec3 at{static_cast<float>(column) - 4.5f, 4.5f - static_cast<float>(row), 0};
            AddSprite(board, "colorBg", at, 0);
            AddSprite(board, "sprGrid", at, 1);
            AddSprite(board, kBlocks[(row * 3 + column) % kBlocks.size()], at, 2);
            if (row == 0 || row == 9 || column == 0 || column == 9)
                AddSprite(board, "frame_empty_edge_up", at, 5, {1.4f, 1.4f});
        }
    }
    Node& tray = root.CreateChild("tray");
    tray.localPosition = {0, -7.85f, 0};
    AddSprite(tray, "tray_background", {}, 0, {10.4f, 3.4f});
    for (int slot = 0; slot < 3; ++slot) {
        Node& piece = tray.CreateChild("piece");
        piece.localPosition = {static_cast<float>(slot - 1) * 3.45f, 0, 0};
        piece.localScale = {0.55f, 0.55f, 1};
        for (int cell = 0; cell < 5; ++cell) {
            AddSprite(piece, kBlocks[slot + 2],
                      {static_cast<float>(cell % 3) - 1, static_cast<float>(cell / 3), 0}, 2);
        }
    }
    Node& score = root.CreateChild("score");
    score.localPosition = {0, 7.5f, 0};
    score.AddComponent<TextLabel>("1280", 1.0f);
    Node& best = root.CreateChild("best");
    best.localPosition = {0, 8.6f, 0};
    best.AddComponent<TextLabel>("Best 4210", 0.6f);
}

// The front end with no display, at 540 x 960, as the budgets are measured; null (the benchmark
// skipped) when it does not start.
std::unique_ptr<SdlApp> StartApp(benchmark::State& state) {
    SdlOptions options;
    options.screenshotPath = "unused.png";
    auto app = SdlApp::Create(options);
    if (!app) state.SkipWithError("the app did not start");
    return app;
}

void BM_FrameFullBoardAndTray(benchmark::State& state) {
    auto app = StartApp(state);
    if (!app) return;
    Engine& engine = app->engine();
    engine.RegisterScene("board", [&engine](Scene& scene) { BuildFullBoard(engine, scene); });
    engine.LoadSceneNow("board");
    for (int warm = 0; warm < 3; ++warm) {
        app->Frame(1.0 / 120);
        app->Present();
    }
    for (auto _ : state) {
        app->Frame(1.0 / 120);
        app->Present();
    }
    state.counters["drawn"] = static_cast<double>(app->Drawer().DrawnCount());
}
BENCHMARK(BM_FrameFullBoardAndTray)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Row 9 and column 5 full but for their crossing cell, then the one cell that completes both.
void PlaceTheCross(GameplayControl& controller) {
    constexpr int kCrossX = 5;
    constexpr int kCrossY = 9;
    for (int k = 0; k < controller.SizeMatrixX; ++k) {
        controller.grids.At(k, kCrossY)->ShowPlacedBlock(BlockColor::BC_3);
        controller.grids.At(kCrossX, k)->ShowPlacedBlock(BlockColor::BC_3);
    }
    Grid& anchor = *controller.grids.At(kCrossX, kCrossY);
    anchor.ResetGrid();
    anchor.Init(PieceMatrixFromRows({".....", ".....", "..#..", ".....", "....."}), true, false, false,
                false);
}

void BM_FramePlayScene(benchmark::State& state) {
    const bool breaking = state.range(0) != 0;
    auto app = StartApp(state);
    if (!app) return;
    DataSaveModule record;
    CreatDataNewModeClassic(record);
    PlaySceneOptions scene;
    scene.services.dataSave = &record;
    RegisterPlayScene(app->engine(), scene);
    app->engine().LoadSceneNow(kPlaySceneName);
    for (int frame = 0; frame < 60; ++frame) app->Frame(1.0 / 60);
    GameplayControl& controller = *GameplayControl::instance;
    // Frames of 1/60 s: 30 of them see the whole break, from the placement to the last shard.
    constexpr int kFramesPerBreak = 30;
    int frame = 0;
    size_t mostDrawn = 0;
    const size_t rasterisedBefore = app->Sprites().RasterisedCount();
    for (auto _ : state) {
        if (breaking && frame++ % kFramesPerBreak == 0) {
            state.PauseTiming();
            PlaceTheCross(controller);
            state.ResumeTiming();
        }
        app->Frame(1.0 / 60);
        app->Present();
        mostDrawn = std::max(mostDrawn, app->Drawer().DrawnCount());
    }
    state.counters["most_drawn"] = static_cast<double>(mostDrawn);
    // Every sprite a break shows was made at start-up: a texture made mid-play is a stall.
    state.counters["rasterised"] = static_cast<double>(app->Sprites().RasterisedCount() - rasterisedBefore);
}
BENCHMARK(BM_FramePlayScene)
    ->ArgName("breaking")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tess
