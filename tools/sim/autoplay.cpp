#include "sim/autoplay.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "sim/exit_status.h"
#include "sim/greedy_bot.h"
#include "sim/invariants.h"
#include "sim/sim_session.h"
#include "sim/snapshot_writer.h"

namespace tess::sim {
namespace {

constexpr float kReleaseSettleSeconds = 0.45f;
// Frames after the release sequence: the fit scan's frame and the Classic save's frame.
constexpr int kAfterReleaseFrames = 2;
// How long a move may take to come to rest after that. A cross of 19 cells finishes clearing
// 0.54 s after the placement, but a rocket flies for most of a second after its line's stagger,
// and one that hits another rocket launches the next: a chain of them takes a second a link.
constexpr double kMaxQuietSeconds = 10.0;
// A game that has ended is given only this long: its end sequence soon pauses the game clock
// behind a popup, and what a rocket still in the air does then is no longer play.
constexpr double kEndedQuietSeconds = 1.0;
// How long a board with no fitting piece is given to end the game.
constexpr float kLoseGraceSeconds = 1.0f;

// At rest: no drag or return under way, nothing on the board moving by itself, no change still to
// come (a rocket in the air, a blast's stagger), no cleared cell still waiting to be emptied and
// no spawner growing back. A big bubble alone may fill an empty cell for good.
bool AtRest(const PlayState& state) {
    if (state.canMoveBlock || state.proxyShown || state.boardMoving || state.changesPending > 0) return false;
    return std::none_of(state.cells.begin(), state.cells.end(), [](const CellState& cell) {
        return cell.IsRegrowing || (cell.TypeId == 0 && cell.haveBlockCell && !FilledByBigBubble(cell));
    });
}

PlayState Settle(SimSession& session, SimGame& game) {
    session.app().Seconds(kReleaseSettleSeconds);
    session.app().Frames(kAfterReleaseFrames);
    PlayState state = game.Read();
    const double start = session.engine().time.realTime;
    auto waited = [&] { return session.engine().time.realTime - start; };
    while (!AtRest(state) && waited() < (state.IsFailed ? kEndedQuietSeconds : kMaxQuietSeconds)) {
        session.app().Frames(1);
        state = game.Read();
    }
    return state;
}

bool SameBoardAndTray(const PlayState& a, const PlayState& b) {
    if (a.cells.size() != b.cells.size() || a.tray.size() != b.tray.size()) return false;
    for (size_t i = 0; i < a.cells.size(); ++i) {
        if (a.cells[i].TypeId != b.cells[i].TypeId) return false;
    }
    for (size_t i = 0; i < a.tray.size(); ++i) {
        if (a.tray[i].shown != b.tray[i].shown) return false;
    }
    return true;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) joined += (joined.empty() ? "" : "; ") + part;
    return joined;
}

// Whether the level showed a move or a time limit at some point of the game: a counter at 0
// means it ran out only where there was one.
struct LimitsSeen {
    bool moves = false;
    bool time = false;
};

// Why a lost game ended, from the board it ended on.
const char* LossCause(const PlayState& state, const LimitsSeen& limits, bool challenge) {
    if (limits.moves && state.MovePlay <= 0) return kLostMoves;
    if (limits.time && state.TimePlay <= 0) return kLostTime;
    // With a piece that still fits and no limit spent, a timed block on the board ran out.
    if (challenge && ChooseGreedyMove(state)) return kLostTimedBlock;
    return kLostNoFit;
}

// What one game gave: its result, or why play must stop there.
struct GameOutcome {
    GameResult result;
    bool ok = true;
    std::string failure;
    std::string failureState;
    bool checkFailed = false;
};

std::optional<BotMove> ChooseMove(const AutoplayOptions& options, const PlayState& state, const SimGame& game,
                                  GameResult& result) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<BotMove> move;
    if (options.bot == BotKind::Greedy) {
        move = ChooseGreedyMove(state);
    } else {
        SearchOptions search = options.search;
        search.seed = result.seed;
        move = ChooseSearchMove(state, game.Supply(), search, &result.search);
    }
    result.choiceSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return move;
}

// Plays one game; `ok` is false when play must stop (the outcome says why).
GameOutcome PlayOneGame(const AutoplayOptions& options, int index, SimGame& game) {
    GameOutcome outcome;
    GameResult& result = outcome.result;
    const auto wallStart = std::chrono::steady_clock::now();
    result.game = index + 1;
    result.seed = options.seed + static_cast<std::uint64_t>(index);
    ScenarioSetup setup;
    setup.seed = result.seed;
    setup.mode = options.mode;
    setup.level = options.level;
    setup.levelsFolder = options.levelsFolder;
    // A player who has had the first-game tutorial: the bot plays free games, not the script.
    setup.saveRecordJson = R"({"IsShowTutorialClassic":true})";
    SimSession session(result.seed);

    auto fail = [&](const std::string& message, const PlayState& state, bool check) {
        outcome.ok = false;
        outcome.failure = "game " + std::to_string(result.game) + " (seed " + std::to_string(result.seed) +
                          "), after move " + std::to_string(result.moves) + ": " + message;
        outcome.failureState = JsonLine(PlayStateJson(state));
        outcome.checkFailed = check;
        return outcome;
    };
    auto finish = [&](const std::string& ending) {
        result.ending = ending;
        result.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        result.simulatedSeconds = session.engine().time.realTime;
        result.frames = session.engine().time.frameCount;
        return outcome;
    };

    if (Failure failure = session.ApplyPreferences(setup))
        return fail("the game did not start: " + *failure, {}, false);
    if (Failure failure = game.Start(session, setup))
        return fail("the game did not start: " + *failure, {}, false);
    PlayState state = Settle(session, game);
    if (options.check) {
        if (auto broken = CheckRestingState(state); !broken.empty()) return fail(Join(broken), state, true);
    }
    LimitsSeen limits;
    while (true) {
        if (!state.playing) return fail("the play scene is gone", state, false);
        limits.moves = limits.moves || state.MovePlay > 0;
        limits.time = limits.time || state.TimePlay > 0;
        result.bestCombo = std::max(result.bestCombo, state.ComboMatchCount);
        if (state._isWin) {
            result.won = true;
            return finish("won");
        }
        if (state.IsFailed) return finish(LossCause(state, limits, options.mode == GameMode::Challenge));
        if (result.moves >= options.maxMoves) return finish("stopped at the move limit");
        const std::optional<BotMove> move = ChooseMove(options, state, game, result);
        if (!move) {
            // The rules say the game is over; the game must agree within a moment.
            session.app().Seconds(kLoseGraceSeconds);
            state = game.Read();
            if (state.IsFailed) return finish(kLostNoFit);
            if (options.check) return fail("no shown piece fits, yet the game goes on", state, true);
            return finish("no piece fits (the game did not end)");
        }
        // The state is read afresh once the move settles, so the old one moves over uncopied.
        const PlayState before = std::move(state);
        if (Failure failure = game.Drag(move->slot, move->x, move->y, options.moveFrames)) {
            return fail("the drag failed: " + *failure, before, false);
        }
        state = Settle(session, game);
        if (SameBoardAndTray(before, state)) {
            const std::string what = "the game refused a move the rules allow (slot " +
                                     std::to_string(move->slot) + " at [" + std::to_string(move->x) + ", " +
                                     std::to_string(move->y) + "])";
            if (options.check) return fail(what, before, true);
            return finish(what);
        }
        ++result.moves;
        result.lines += move->predicted.Lines();
        result.score = state.score;
        if (options.check) {
            std::vector<std::string> broken = CheckMoveOutcome(before, *move, state);
            const std::vector<std::string> resting = CheckRestingState(state);
            broken.insert(broken.end(), resting.begin(), resting.end());
            if (!broken.empty()) return fail(Join(broken), state, true);
        }
    }
}

}  // namespace

AutoplayReport PlayGames(const AutoplayOptions& options, const GameFactory& makeGame,
                         const std::function<void(const GameResult&)>& onGame) {
    const int games = std::max(options.games, 0);
    std::vector<std::optional<GameOutcome>> outcomes(static_cast<size_t>(games));
    std::mutex mutex;
    std::atomic<int> next{0};
    std::atomic<int> firstFailure{games};  // games after it are not needed
    int reported = 0;                      // under the mutex: games handed to onGame, in order
    const auto worker = [&] {
        while (true) {
            const int index = next.fetch_add(1);
            if (index >= games || index > firstFailure.load()) return;
            std::unique_ptr<SimGame> game = makeGame();
            GameOutcome outcome = PlayOneGame(options, index, *game);
            game.reset();
            const std::lock_guard lock(mutex);
            if (!outcome.ok) firstFailure = std::min(firstFailure.load(), index);
            outcomes[static_cast<size_t>(index)] = std::move(outcome);
            for (; reported < games && outcomes[static_cast<size_t>(reported)]; ++reported) {
                const GameOutcome& done = *outcomes[static_cast<size_t>(reported)];
                if (!done.ok) break;
                if (onGame) onGame(done.result);
            }
        }
    };
    const int threads = std::clamp(options.threads, 1, std::max(games, 1));
    if (threads == 1) {
        worker();
    } else {
        // Each thread has an engine and an app of its own: the game's singletons are per thread.
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
        for (std::thread& thread : pool) thread.join();
    }

    AutoplayReport report;
    for (const auto& outcome : outcomes) {
        if (!outcome) break;
        if (!outcome->ok) {
            report.failure = outcome->failure;
            report.failureState = outcome->failureState;
            report.checkFailed = outcome->checkFailed;
            break;
        }
        report.games.push_back(outcome->result);
    }
    return report;
}

const char* BotName(BotKind bot) {
    return bot == BotKind::Greedy ? "greedy" : "search";
}

std::string DescribeGame(const GameResult& result) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "game %d  seed %llu  moves %d  score %d  lines %d  best combo %d  wall %.3f s  (%s)",
                  result.game, static_cast<unsigned long long>(result.seed), result.moves, result.score,
                  result.lines, result.bestCombo, result.wallSeconds, result.ending.c_str());
    return line;
}

int RunAutoplay(const AutoplayOptions& options, const GameFactory& makeGame, std::ostream& out) {
    const auto wallStart = std::chrono::steady_clock::now();
    const AutoplayReport report = PlayGames(options, makeGame, [&](const GameResult& result) {
        out << DescribeGame(result) << '\n' << std::flush;
    });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    long long moves = 0, lines = 0, scoreSum = 0;
    int bestScore = 0, bestCombo = 0;
    double simulated = 0;
    for (const auto& game : report.games) {
        moves += game.moves;
        lines += game.lines;
        scoreSum += game.score;
        bestScore = std::max(bestScore, game.score);
        bestCombo = std::max(bestCombo, game.bestCombo);
        simulated += game.simulatedSeconds;
    }
    const double played = static_cast<double>(report.games.size());
    char summary[512];
    std::snprintf(summary, sizeof summary,
                  "summary: %zu games  moves %lld (%.1f a game)  mean score %.1f  best score %d  lines %lld  "
                  "best combo "
                  "%d  wall %.3f s  %.1f games/s  simulated %.1f s  %.0fx real time",
                  report.games.size(), moves, played > 0 ? static_cast<double>(moves) / played : 0.0,
                  played > 0 ? static_cast<double>(scoreSum) / played : 0.0, bestScore, lines, bestCombo,
                  wall, wall > 0 ? played / wall : 0.0, simulated, wall > 0 ? simulated / wall : 0.0);
    out << summary << '\n';
    if (options.mode == GameMode::Challenge) {
        const auto won = std::count_if(report.games.begin(), report.games.end(),
                                       [](const GameResult& game) { return game.won; });
        std::snprintf(summary, sizeof summary, "level %d: won %lld of %zu games (win rate %.1f%%)",
                      options.level, static_cast<long long>(won), report.games.size(),
                      played > 0 ? 100.0 * static_cast<double>(won) / played : 0.0);
        out << summary << '\n';
    }
    if (!report.games.empty()) {
        std::vector<double> lengths, scores;
        long long evaluations = 0;
        long long moves = 0;
        double choosing = 0;
        for (const auto& game : report.games) {
            lengths.push_back(game.moves);
            scores.push_back(game.score);
            evaluations += game.search.evaluations;
            moves += game.moves;
            choosing += game.choiceSeconds;
        }
        char bot[256];
        const int written = std::snprintf(
            bot, sizeof bot, "bot %s: median moves %.1f  median score %.1f  threads %d  %.2f ms a move",
            BotName(options.bot), Median(lengths), Median(scores),
            std::clamp(options.threads, 1, std::max(options.games, 1)),
            moves > 0 ? 1000.0 * choosing / static_cast<double>(moves) : 0.0);
        if (options.bot == BotKind::Search && written > 0 && written < static_cast<int>(sizeof bot)) {
            std::snprintf(bot + written, sizeof bot - static_cast<size_t>(written),
                          "  evaluations %lld  %.1f M a second a thread", evaluations,
                          choosing > 0 ? static_cast<double>(evaluations) / choosing / 1e6 : 0.0);
        }
        out << bot << '\n';
    }
    if (!report.failure.empty()) {
        out << (report.checkFailed ? "check failed: " : "stopped: ") << report.failure << '\n';
        if (!report.failureState.empty()) out << "state: " << report.failureState << '\n';
        out.flush();
        return report.checkFailed ? kExitCheckFailed : kExitGameFailed;
    }
    out.flush();
    return kExitOk;
}

}  // namespace tess::sim
