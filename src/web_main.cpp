// The game in a browser. See docs/web.md for the page, its stepped mode and how it is tested.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/loading_control.h"
#include "services/desktop_services.h"
#include "services/service_host.h"
#include "ui/game_scenes.h"
#include "ui/popup_back_action.h"
#include "ui/service_screens.h"
#include "ui/widgets.h"
#include "web/local_storage.h"
#include "web/web_app.h"
#include "web/web_bridge.h"

namespace {

// The outside services, which outlive the app's scenes: house ads and the local leaderboard (in
// local storage beside the player's data), as on the desktop; no event log, which needs a folder.
std::unique_ptr<tess::DesktopServices> services;
std::unique_ptr<tess::ScopedServiceHost> serviceHost;
std::unique_ptr<tess::WebApp> app;

// A page cannot quit: the menu's way out, and so its question, are hidden in the browser.
void HideQuitControls(tess::Engine& engine) {
    tess::Scene& scene = engine.ActiveScene();
    if (scene.Name() != "main_menu") return;
    if (tess::Node* corner = tess::FindInScene(scene, "QuitCorner")) {
        if (corner->ActiveSelf()) corner->SetActive(false);
    }
}

EM_BOOL OnAnimationFrame(double now, void*) {
    if (app) app->AnimationFrame(now);
    return EM_TRUE;
}

}  // namespace

// What the page's JavaScript calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE void tessellia_pointer(int held, float x, float y) {
    if (app) app->ReportPointer(held != 0, x, y);
}

EMSCRIPTEN_KEEPALIVE void tessellia_cancel_press() {
    if (app) app->CancelPress();
}

EMSCRIPTEN_KEEPALIVE int tessellia_back() {
    return app && app->onBack && app->onBack() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tessellia_visibility(int visible) {
    if (app) app->SetVisible(visible != 0);
}

// The stepped mode's controls, for the browser test.
EMSCRIPTEN_KEEPALIVE int tessellia_ready() {
    return app && app->Ready() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double tessellia_advance(int frames) {
    if (!app || !app->Stepped()) return -1;
    app->Advance(frames);
    return static_cast<double>(app->FramesAdvanced());
}

EMSCRIPTEN_KEEPALIVE double tessellia_frame_milliseconds() {
    return app ? app->LastFrameMilliseconds() : -1;
}
}

int main() {
    char* query = tw_page_query();
    const std::string options = query != nullptr ? query : "";
    std::free(query);
    services = std::make_unique<tess::DesktopServices>(tess::OpenBrowserPreferences("tessellia.leaderboard"),
                                                       std::nullopt);
    serviceHost = std::make_unique<tess::ScopedServiceHost>(services->Host());
    app = tess::WebApp::Create(options.find("stepped") != std::string::npos);
    if (!app) return 0;
    tess::Engine& engine = app->engine();
    tess::RegisterGameScenes(engine);
    // An ad or the leaderboard on screen, then the play scene's popups, else the quit-to-menu
    // question. The menu's use of it, the quit question, has no place in a page.
    app->onBack = [&engine] { return tess::HandleServiceBackAction(engine) || tess::HandlePlayBackAction(); };
    app->afterStep = HideQuitControls;
    engine.LoadSceneNow("main_menu");
    HideQuitControls(engine);
    // Broken piece content stops the start: better no game than one dealt from a broken table.
    if (!tess::LoadingControl::startupError.empty()) {
        tw_page_fail(("The game cannot start: " + tess::LoadingControl::startupError).c_str());
        app.reset();
        return 0;
    }
    if (!app->Stepped()) emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    return 0;
}
