#include <benchmark/benchmark.h>

#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "platform/headless.h"
#include "ui/game_scenes.h"
#include "ui/level_map_builder.h"
#include "ui/panel_level_map.h"

namespace {

// The menu with its home panel up, where the map is built and opened.
struct MenuApp {
    tess::HeadlessApp app;
    MenuApp() {
        tess::RegisterGameScenes(app.engine());
        app.engine().LoadSceneNow("main_menu");
        app.Seconds(2.5f);
    }
};

// Building a map of N levels and opening it at the middle one: the buttons in view are made then.
void LevelMapBuildAndOpen(benchmark::State& state) {
    MenuApp menu;
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tess::Scene& scene = menu.app.engine().ActiveScene();
        tess::PanelLevelMap& map = tess::BuildLevelMap(scene, levels);
        map.node().SetActive(true);
        map.Refresh(levels / 2);
        benchmark::DoNotOptimize(map.buttons.size());
        state.PauseTiming();
        map.node().Destroy();
        menu.app.Frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(LevelMapBuildAndOpen)->Arg(63)->Arg(400)->Unit(benchmark::kMicrosecond);

// One frame of the open map of 400 levels while it scrolls by a level's height each frame (0), or
// stands still (1): the buttons handed from level to level as they scroll in and out of view.
void LevelMapScrollFrame(benchmark::State& state) {
    MenuApp menu;
    tess::PanelLevelMap& map = tess::BuildLevelMap(menu.app.engine().ActiveScene(), 400);
    map.node().SetActive(true);
    map.Refresh(1);
    const bool still = state.range(0) != 0;
    int level = 1;
    for (auto _ : state) {
        if (!still) {
            level = level % 400 + 1;
            map.scroll->ScrollTo(-map.ButtonPosition(level).y);
        }
        menu.app.Frames(1);
    }
    state.counters["buttons"] = static_cast<double>(map.buttons.size());
}
BENCHMARK(LevelMapScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
