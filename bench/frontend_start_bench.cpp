// Cold start to the first presented frame: SDL, the window, the sound clips synthesised from
// their recipes, every sprite of the index rasterised for a 540 x 960 window, the first scene
// built, drawn and presented. Budget: 300 ms.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "platform/sdl_app.h"
#include "platform/sdl_sprite_atlas.h"
#include "support/demo_scene.h"

namespace tess {
namespace {

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    SdlOptions options;
    options.screenshotPath = "unused.png";
    size_t sprites = 0;
    for (auto _ : state) {
        auto app = SdlApp::Create(options);
        if (!app) {
            state.SkipWithError("the app did not start");
            return;
        }
        RegisterDemoScene(app->engine());
        app->engine().LoadSceneNow(kDemoSceneName);
        app->Frame(1.0 / 60);
        app->Present();
        sprites = app->Sprites().RasterisedCount();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["sprites_rasterised"] = static_cast<double>(sprites);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace tess
