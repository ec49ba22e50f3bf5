#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "play/level_band.h"

namespace tess::levelgen {

struct TuneOptions {
    std::filesystem::path folder;  // the level folder; the tuned files are rewritten in place
    int games = 24;                // games a measurement plays
    int threads = 6;               // games played side by side
    std::uint64_t seed = 1;        // measurement seeds are drawn from it and the level number
    bool checkRules = true;        // check every rule after every move
};

// What tuning made of one level.
struct TuneResult {
    int level = 0;
    std::optional<LevelBand> band;  // the band the level aims at (set from the measure if none)
    double unlimitedWinRate = 0;    // the search bot's win rate without the limit
    int moveLimit = 0, timeLimit = 0;
    int questCuts = 0;   // times the quest targets were cut by a quarter to bring the level within reach
    double winRate = 0;  // with the final file, on the tuning seeds
    bool inBand = false;
    bool checked = true;  // the games checked every rule
    std::string failure;  // a broken rule or an unreadable file; empty when the level plays
};

// Tunes one level of the folder to the band its file names, with the search bot (no lookahead,
// the difficulty table's bot):
// 1. play the level without its move or time limit, every rule checked, and see how many games
//    it wins, and in how many moves or seconds;
// 2. if it wins too few even so, cut every quest target by a quarter and play again;
// 3. set the limit to the moves (or seconds) within which the middle of the band's win rate was
//    reached: a game won on its m-th placement needs m + 1 moves, since the placement that spends
//    the last move loses before its clears have met the quest. Then the same seeds are played
//    with that limit, and the limit is moved by one toward the middle of the band while it lands
//    more than 5 points away (a few steps at most);
//    the difficulty table measures it on other seeds. A level planned without a limit keeps none
//    unless it would be far too easy without.
// A file without a band is only measured, and marked with the band its win rate falls in.
TuneResult TuneLevel(int level, const TuneOptions& options);

// One line for the report: "level 87  hard  unlimited 0.92  moves 31  measured 0.33  in band".
void DescribeTune(const TuneResult& result, std::ostream& out);

}  // namespace tess::levelgen
