// The logic of setting a Challenge level up, without the waits between its steps: the cells of
// the board, the goal popup and the top bar's quests and limits (InitNewGameModeChallenger), then
// the tiles on their cells and the board's frame (LayOutChallengeBoard). Each iteration sets the
// shipped level up again from the one before, as a restart does.
#include <benchmark/benchmark.h>

#include "engine/display_object.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "save/data_save_module.h"
#include "ui/play_scene.h"

namespace tess {
namespace {

void BM_ChallengeLevelSetUp(benchmark::State& state) {
    HeadlessApp app;
    DataSaveModule record;
    CreatDataNewModeClassic(record);
    record.ModeGame = 2;
    record.Level = static_cast<int>(state.range(0));
    PlaySceneOptions options;
    options.services.dataSave = &record;
    RegisterPlayScene(app.engine(), options);
    app.engine().LoadSceneNow(kPlaySceneName);
    app.Frames(1);
    GameplayControl& controller = *GameplayControl::instance;
    SetShown(controller.PanelTips, false);
    for (auto _ : state) {
        controller.Level = record.Level;
        controller.InitNewGameModeChallenger();
        controller.ResetGridBoard();
        controller.LayOutChallengeBoard();
        benchmark::DoNotOptimize(controller.ListAllGrids.data());
        // The old frame is swept and the routines take their first steps, outside the timing.
        state.PauseTiming();
        app.Frames(1);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(controller.SizeMatrixX) + " x " + std::to_string(controller.SizeMatrixY) +
                   " board");
}
// A plain 8 x 8 board, a 10 x 10 plus shape with holes, and the crowded last level.
BENCHMARK(BM_ChallengeLevelSetUp)->Arg(1)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess
