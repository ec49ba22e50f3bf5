// Full-cell removal over a busy 10 x 10 board (every cell filled: blocks under ice and chains,
// iron boxes, bubbles, ghosts), from the moment it starts until the board has nothing more to
// come: a cross bomb's blast of 19 cells with its stagger, and a rocket's take-off, flight and
// hit. Both run the play scene's frames at its fixed step, effects included; the board is rebuilt
// between iterations outside the timing.
#include <benchmark/benchmark.h>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "cells/pending_board_change.h"
#include "engine/engine.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "play/item_counters.h"
#include "play_bench_scene.h"
#include "save/data_save_module.h"

namespace tess {
namespace {

constexpr int kBombX = 3;
constexpr int kBombY = 4;
constexpr int kRocketX = 7;
constexpr int kRocketY = 2;
// Frames a removal may take before the benchmark gives up on it (a second and a half a link).
constexpr int kMaxFrames = 1200;

// Which obstacle a cell holds, by its place: a spread of kinds and layers over the whole board.
void FillBusyCell(GameplayControl& controller, Grid& cell) {
    cell.ResetGrid();
    switch ((cell.X * 3 + cell.Y) % 7) {
        case 0:
            PlaceItem(controller, cell, ItemKind::IronBox, 2);
            break;
        case 1:
            PlaceItem(controller, cell, ItemKind::BubbleLevel2);
            break;
        case 2:
            PlaceItem(controller, cell, ItemKind::Ghost);
            break;
        default:
            cell.ShowPlacedBlock(BlockColor::BC_2);
            break;
    }
    if (cell.TypeId == ItemKind::Block && cell.Y % 2 == 0) controller.Set_IceNormal(cell, 2);
    if (cell.TypeId == ItemKind::Block && cell.X % 3 == 1) controller.Set_ChainIron(cell, 1);
}

void BuildBusyBoard(GameplayControl& controller, int specialX, int specialY, int specialKind) {
    for (const ItemCounterField& counter : kItemCounters) controller.*counter.field = 0;
    for (Grid* cell : controller.grids.Cells()) {
        if (cell != nullptr) FillBusyCell(controller, *cell);
    }
    Grid& special = *controller.grids.At(specialX, specialY);
    special.ResetGrid();
    PlaceItem(controller, special, specialKind);
    controller.LoadListGridTargetRocket();
}

// Runs frames until nothing more is due; returns how many it took.
int FramesUntilSettled(HeadlessApp& app) {
    int frames = 0;
    do {
        app.Frames(1);
        ++frames;
    } while (PendingBoardChanges() > 0 && frames < kMaxFrames);
    return frames;
}

template <class Start>
void RunRemoval(benchmark::State& state, int x, int y, int kind, Start start) {
    HeadlessApp app;
    DataSaveModule record;
    GameplayControl& controller = StartClassicPlayScene(app, record);
    app.Seconds(0.7f);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.engine().routines.StopAll();
        app.audio().ClearHistory();
        BuildBusyBoard(controller, x, y, kind);
        state.ResumeTiming();
        start(*controller.grids.At(x, y));
        frames = FramesUntilSettled(app);
    }
    state.counters["frames"] = frames;
}

void BM_CrossBlastOverBusyBoard(benchmark::State& state) {
    RunRemoval(state, kBombX, kBombY, ItemKind::BoomSupport1, [](Grid& bomb) { bomb.BoomSupport(); });
}

void BM_RocketOverBusyBoard(benchmark::State& state) {
    RunRemoval(state, kRocketX, kRocketY, ItemKind::Rocket, [](Grid& rocket) { rocket.ClearItemRocket(0); });
}

BENCHMARK(BM_CrossBlastOverBusyBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RocketOverBusyBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
