// The desktop game. See docs/frontend.md for the front end and its screenshot mode.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "pieces/loading_control.h"
#include "platform/file_preferences.h"
#include "platform/sdl_app.h"
#include "platform/sdl_options.h"
#include "platform/sdl_platform.h"
#include "platform/session_recorder.h"
#include "services/desktop_services.h"
#include "services/service_host.h"
#include "ui/game_scenes.h"
#include "ui/popup_back_action.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const tess::SdlOptionsResult parsed = tess::ParseSdlOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tessellia: %s\n%s\n", parsed.error.c_str(), tess::SdlUsage().c_str());
        return 2;
    }
    // House ads, the event log and the leaderboard, all on this machine; a screenshot run keeps
    // them in memory like the rest of the player's data. They outlive the app's scenes.
    std::optional<std::filesystem::path> dataFolder;
    if (!parsed.options->Headless()) {
        if (auto folder = tess::PlayerDataFolder()) dataFolder = *folder;
    }
    std::unique_ptr<tess::Preferences> leaderboard;
    if (dataFolder)
        leaderboard =
            std::make_unique<tess::FilePreferences>(*dataFolder, tess::LocalGamesService::kFileName);
    tess::DesktopServices services(std::move(leaderboard), dataFolder);
    const tess::ScopedServiceHost host(services.Host());
    std::string startupError;
    auto app = tess::SdlApp::Create(*parsed.options, &startupError);
    if (!app) {
        // Broken art or sound content stops the start like broken piece content below.
        if (!startupError.empty()) std::fprintf(stderr, "tessellia: %s\n", startupError.c_str());
        return 1;
    }
    tess::Engine& engine = app->engine();
    // A recording starts before the first scene, with the player's data as it is now.
    std::unique_ptr<tess::SessionRecorder> recorder;
    if (parsed.options->recordPath) {
        recorder = std::make_unique<tess::SessionRecorder>(
            engine, app->Seed(),
            tess::ListPreferences(app->Prefs()).value_or(tess::SessionRecorder::Values{}));
        // A leaderboard store that cannot list itself is written as an empty one.
        recorder->SetServices(tess::ServiceSetupJson(services.Setup(
            tess::ListPreferences(services.LeaderboardStore()).value_or(tess::ServiceSetup::Values{}))));
    }
    tess::RegisterGameScenes(engine);
    // An ad or the leaderboard on screen, the menu's popups, then the play scene's (its popups,
    // else the quit-to-menu question).
    app->onBack = [&engine] { return tess::HandleBackAction(engine) || tess::HandlePlayBackAction(); };
    engine.LoadSceneNow("main_menu");
    // Broken piece content stops the start: better no game than one dealt from a broken table.
    if (!tess::LoadingControl::startupError.empty()) {
        std::fprintf(stderr, "tessellia: %s\n", tess::LoadingControl::startupError.c_str());
        return 1;
    }
    const int status = app->Run();
    if (recorder) {
        std::string error;
        if (recorder->Write(*parsed.options->recordPath, &error)) {
            std::fprintf(stderr, "tessellia: the session is recorded in %s\n",
                         parsed.options->recordPath->c_str());
        } else {
            std::fprintf(stderr, "tessellia: the session could not be recorded: %s\n", error.c_str());
            return status != 0 ? status : 1;
        }
    }
    return status;
}
