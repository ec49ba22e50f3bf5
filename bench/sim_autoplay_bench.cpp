// How fast tessellia-sim runs the real game. The target is at least 3000 times real time: a
// simulated second (120 frames) in at most a third of a millisecond of wall time.
#include <benchmark/benchmark.h>

#include "sim/autoplay.h"
#include "sim/game_adapter.h"
#include "sim/greedy_bot.h"
#include "sim/sim_session.h"

namespace tess::sim {
namespace {

// Whole Classic games of the greedy bot, a new seed each time: the game's own cost, since the
// greedy choice is a small part of a move.
void BM_BotGame(benchmark::State& state) {
    AutoplayOptions options;
    options.games = 1;
    options.bot = BotKind::Greedy;
    std::uint64_t seed = 1;
    double simulated = 0;
    long long moves = 0;
    for (auto _ : state) {
        options.seed = seed++;
        const AutoplayReport report = PlayGames(options, MakeGameAdapter);
        if (!report.failure.empty()) {
            state.SkipWithError(report.failure.c_str());
            return;
        }
        simulated += report.games.front().simulatedSeconds;
        moves += report.games.front().moves;
    }
    state.counters["games_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["simulated_seconds_per_second"] =
        benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["moves_per_game"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One simulated second of a Classic play scene at rest, the game's frame loop alone.
void BM_PlaySceneSecond(benchmark::State& state) {
    SimSession session(3);
    GameAdapter game;
    if (Failure failure = game.Start(session, ScenarioSetup{})) {
        state.SkipWithError(failure->c_str());
        return;
    }
    for (auto _ : state) session.app().Frames(120);
    state.counters["simulated_seconds_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlaySceneSecond)->Unit(benchmark::kMillisecond);

// The bot's choice on a half-full board: every anchor of three pieces, each placed and scored.
void BM_GreedyChoice(benchmark::State& state) {
    SimSession session(3);
    GameAdapter game;
    if (Failure failure = game.Start(session, ScenarioSetup{})) {
        state.SkipWithError(failure->c_str());
        return;
    }
    PlayState play = game.Read();
    for (auto& cell : play.cells) {
        if ((cell.x * 7 + cell.y * 3) % 2 == 0 && cell.y > 2) cell.TypeId = 1;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ChooseGreedyMove(play));
}
BENCHMARK(BM_GreedyChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tess::sim
