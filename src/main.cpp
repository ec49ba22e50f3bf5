// The desktop game. See docs/frontend.md for the front end and its screenshot mode.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/demo_scene.h"
#include "platform/sdl_app.h"
#include "platform/sdl_options.h"

namespace {

// Registers every scene of the game before the first load and names the one that opens. The
// game's own scenes ("main_menu" and "scn_play") are registered here once they exist, and
// "main_menu" then opens instead of the demo.
std::string RegisterGameScenes(tess::Engine& engine) {
    tess::RegisterDemoScene(engine);
    return tess::kDemoSceneName;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const tess::SdlOptionsResult parsed = tess::ParseSdlOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tessellia: %s\n%s\n", parsed.error.c_str(), tess::SdlUsage().c_str());
        return 2;
    }
    auto app = tess::SdlApp::Create(*parsed.options);
    if (!app) return 1;
    const std::string firstScene = RegisterGameScenes(app->engine());
    app->engine().LoadSceneNow(firstScene);
    return app->Run();
}
