/*
 * Times three things with Google Benchmark: logging an event, reporting a leaderboard score and
 * running a frame of the home scene. The two file-backed benchmarks each work in a fresh temporary
 * folder and skip with an error if it can't be made. Their service lives in an inner block, so it
 * is destroyed before the folder is removed.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/memory_preferences.h"
#include "platform/file_preferences.h"
#include "platform/headless.h"
#include "services/event_log.h"
#include "services/house_ads.h"
#include "services/local_games_service.h"
#include "services/service_host.h"
#include "ui/game_scenes.h"

namespace {

std::optional<std::filesystem::path> TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessellia-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so afterwards the pattern holds the real
    // path.
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return std::filesystem::path(pattern);
}

// One analytics event written to the log file, rotations included.
void EventLogLine(benchmark::State& state) {
    const auto folder = TemporaryFolder();
    if (!folder) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        tess::EventLog log(*folder, tess::GameServiceClock::Shared());
        for (auto _ : state) log.LogEvent("Level_Complete", {{"level", 12}});
    }
    std::filesystem::remove_all(*folder);
}
BENCHMARK(EventLogLine);

// One new score on the local leaderboard, flushed to its file as the game does.
void LeaderboardReport(benchmark::State& state) {
    const auto folder = TemporaryFolder();
    if (!folder) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        tess::FilePreferences store(*folder, tess::LocalGamesService::kFileName);
        tess::LocalGamesService games(store, tess::GameServiceClock::Shared());
        games.SignIn({});
        int64_t score = 0;
        // The scores run 1, 2, 3 and so on, so each report beats the one before.
        for (auto _ : state) games.ReportScore("bench", ++score, {});
    }
    std::filesystem::remove_all(*folder);
}
BENCHMARK(LeaderboardReport)->Unit(benchmark::kMicrosecond);

// One frame of the home panel, with the house ads' banner and cards (1) or without (0).
void HomeFrame(benchmark::State& state) {
    // Locals are destroyed in reverse order: the app goes first and the ads last, so the host's
    // pointer stays valid throughout.
    tess::HouseAdProvider ads(tess::GameServiceClock::Shared());
    tess::ServiceHost host;
    if (state.range(0) != 0) host.ads = &ads;
    const tess::ScopedServiceHost scoped(host);
    tess::HeadlessApp app;
    tess::RegisterGameScenes(app.engine());
    app.engine().LoadSceneNow("main_menu");
    // Keeps the scene's first 2.5 seconds out of the timed frames.
    app.Seconds(2.5f);
    for (auto _ : state) app.Frames(1);
}
BENCHMARK(HomeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
