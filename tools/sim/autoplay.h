#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sim/search_bot.h"
#include "sim/sim_game.h"

namespace tess::sim {

enum class BotKind { Greedy, Search };

struct AutoplayOptions {
    int games = 1;
    std::uint64_t seed = 1;  // game k (from 0) plays with seed + k
    bool check = false;      // verify the invariants after every move
    int moveFrames = 6;      // frames the finger takes from the tray to the cell
    int maxMoves = 100000;   // a game that lasts longer than this is stopped
    GameMode mode = GameMode::Classic;
    int level = 1;             // the Challenge level every game plays
    std::string levelsFolder;  // the levels to play; empty: the shipped ones
    BotKind bot = BotKind::Search;
    SearchOptions search;  // its seed is the game's
    // Games played side by side, each on an engine and app of its own; the results do not
    // depend on it.
    int threads = 1;
};

// The endings of a lost game (GameResult::ending), the most telling cause first.
inline constexpr const char* kLostMoves = "lost: moves ran out";
inline constexpr const char* kLostTime = "lost: time ran out";
inline constexpr const char* kLostTimedBlock = "lost: a timed block ran out";
inline constexpr const char* kLostNoFit = "lost: no piece fits";

struct GameResult {
    int game = 0;
    std::uint64_t seed = 0;
    int moves = 0;
    int score = 0;
    int lines = 0;
    int bestCombo = 0;  // the highest ComboMatchCount of the game
    double wallSeconds = 0;
    double simulatedSeconds = 0;
    std::uint64_t frames = 0;
    std::string ending;        // why the game ended, in words
    bool won = false;          // a Challenge level whose quests were all met
    SearchStats search;        // the search bot's work, summed over the game
    double choiceSeconds = 0;  // wall time spent choosing moves
};

struct AutoplayReport {
    std::vector<GameResult> games;
    // Set when a game could not be played or, with check, an invariant broke; play stopped there.
    std::string failure;
    std::string failureState;  // the play state at the failure, as one JSON line
    bool checkFailed = false;
};

using GameFactory = std::function<std::unique_ptr<SimGame>()>;

// Plays Classic games, or games of one Challenge level, with the chosen bot, each in a fresh
// session of its own (a new app: game k plays the same whether it is played alone or after
// others), through the same input a player gives (a press on the piece, a glide, a release over
// the cell). After every move the board is left to settle: the release sequence's 0.45 s and any
// clear still in flight. With several threads the games run side by side; `onGame` still hears
// about each game in game order, and a failure stops the run at the same game as with one thread.
AutoplayReport PlayGames(const AutoplayOptions& options, const GameFactory& makeGame,
                         const std::function<void(const GameResult&)>& onGame = {});

// The command: one line per game and a summary on `out`; the exit status.
int RunAutoplay(const AutoplayOptions& options, const GameFactory& makeGame, std::ostream& out);

std::string DescribeGame(const GameResult& result);
const char* BotName(BotKind bot);

}  // namespace tess::sim
