#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "play/level_band.h"
#include "sim/autoplay.h"

namespace tess::sim {

// The search bot as the level table measures it: it plans the whole tray, without drawing next
// deals (a few milliseconds a move, so a full table of 400 levels fits in an hour on 15 cores).
// The bands of the level files are ranges of this bot's win rate: the table and the band check
// must play with the same settings.
SearchOptions MeasureSearchOptions();

struct MeasureOptions {
    int from = 1;
    int to = 0;  // 0: the last level of the folder
    int games = 200;
    int threads = 0;                        // 0: every core
    std::uint64_t seed = 1;                 // game k of every level plays with seed + k
    std::string levelsFolder;               // empty: the shipped levels
    std::string outFolder = "docs/levels";  // where difficulty.csv and difficulty.png go
    // Instead of writing the table: fail when a level's win rate is plainly outside its band.
    bool checkBands = false;
};

// One level's row of the table.
struct LevelMeasure {
    int level = 0;
    std::optional<LevelBand> aimed;  // the band the level file names, if any
    int games = 0;
    int wins = 0;
    double medianMoves = 0;
    double medianSeconds = 0;  // game time, as the player's clock runs under the bot
    std::string mainLoss;      // the most common cause of loss ("" when every game was won)
    int mainLossGames = 0;

    double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0.0; }
    LevelBand Measured() const { return BandOfWinRate(WinRate()); }
    bool InBand() const { return aimed && *aimed == Measured(); }
};

// The cause of loss as the table writes it: "moves ran out", "no piece fits", ...
std::string LossColumn(const std::string& ending);

// Sums up the games of one level.
LevelMeasure SummariseLevel(int level, std::optional<LevelBand> aimed, const std::vector<GameResult>& games);

// The table as CSV text, a header line and one line per level.
std::string DifficultyCsv(const std::vector<LevelMeasure>& rows);

struct DifficultyTableRead {
    std::vector<LevelMeasure> rows;
    std::string error;  // the first line that could not be read, and why
};
// Reads what DifficultyCsv wrote (the columns it needs: level, band, games, wins, win rate).
DifficultyTableRead ReadDifficultyCsv(const std::string& text);

// How far a win rate measured over `games` games may stray outside its band before the band
// check calls it wrong: three standard deviations of the binomial count at the band's edge.
double BandMargin(double edge, int games);
// Whether a measured rate fits the band, widened by BandMargin at both edges.
bool FitsBand(LevelBand band, double winRate, int games);

// tessellia-sim --measure-levels: plays every level of the range, prints a line per level and
// writes the table and its plot (or, with checkBands, checks the levels against their bands).
int RunMeasureLevels(const MeasureOptions& options, const GameFactory& makeGame, std::ostream& out,
                     std::ostream& err);

}  // namespace tess::sim
