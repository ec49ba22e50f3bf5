#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/content_error.h"
#include "engine/resources.h"
#include "pieces/shape_catalogue.h"

namespace tess {

// One weight per shape id, in percent (2.5 means 2.5 %); shapes a file does not list stay at 0.
using WeightTable = std::array<float, kMaxShapeCount>;

inline constexpr std::string_view kChallengerWeightResource = "pieces/DataPercentChallenger.txt";
inline constexpr std::string_view kClassicWeightResource = "pieces/DataPercentClassic.txt";
inline constexpr int kChallengerWeightColumns = 7;
inline constexpr int kClassicWeightColumns = 10;

// The tables of one weight file, column 1 first, and how many shape lines it had.
struct WeightFile {
    std::vector<WeightTable> columns;
    // Data lines up to the last one that holds a weight: the number of shapes the file covers.
    int shapeLineCount = 0;
};

// Parses a comma-separated weight file. Line 0 is a header; data line n holds shape id n - 1;
// field 0 is a label; fields 1..columnCount are the weights of the tables, further fields are
// ignored; a line with fewer fields leaves the missing weights at 0; a line with no comma (an empty
// last line, say) is skipped. Blanks and a carriage return around a number are tolerated. A table
// field that is not a number from 0 to 100, or more than 96 data lines, gives an error naming
// `resourceName` and the line, and logs it.
LoadResult<WeightFile> ParseWeightFile(std::string_view text, std::string_view resourceName, int columnCount);

// Every weight table of the game, named after the file column it comes from.
struct PieceWeightTables {
    // "pieces/DataPercentChallenger.txt", columns 1 to 7.
    WeightTable Percent0_15{};
    WeightTable Percent15_50{};
    WeightTable PercentLv13{};
    WeightTable PercentLv48{};
    WeightTable PercentLv66{};
    WeightTable PercentLv71{};
    WeightTable PercentLv97{};
    // "pieces/DataPercentClassic.txt", columns 1 to 10.
    WeightTable Percent0{};
    WeightTable Percent200{};
    WeightTable Percent300{};
    WeightTable Percent700{};
    WeightTable Percent800{};
    WeightTable Percent1000{};
    WeightTable Percent1100{};
    WeightTable Percent1200{};
    WeightTable Percent2000{};
    WeightTable Percent3000{};

    // Stores the columns of a parsed file in file-column order; missing columns stay as they are.
    void SetChallengerColumns(const WeightFile& file);
    void SetClassicColumns(const WeightFile& file);

    // The table a Challenge level starts with: its own table for levels 13, 48, 66, 71 and 97,
    // otherwise Percent0_15 below level 16 and Percent15_50 from level 16 on.
    const WeightTable& ForChallengeLevel(int level) const;
    // The table of a Classic score band: Percent0 for band 0, Percent200 for band 1 ...
    // Percent3000 for band 9; bands outside 0..9 are clamped.
    const WeightTable& ForClassicBand(int band) const;
};

// Classic score thresholds of bands 1 to 9: a score strictly above threshold k is in band k + 1.
inline constexpr std::array<int, 9> kClassicBandThresholds = {200,  300,  700,  800, 1000,
                                                              1100, 1200, 2000, 3000};

// The highest band whose threshold the score exceeds; 0 for a score of 200 or less.
int ClassicScoreBand(int score);

// Reads and parses one weight file. A missing file is an error like a malformed one.
LoadResult<WeightFile> LoadWeightFile(const Resources& resources, std::string_view name, int columnCount);

}  // namespace tess
