#pragma once

#include <filesystem>
#include <vector>

#include "sim/failure.h"

namespace tess::sim {

struct LevelMeasure;

// The level table as a picture: the bot's win rate against the level, over the bands' ranges
// shaded in their colours, each level a dot that is filled when its rate lands in the band its
// file names, a red ring when it misses, grey when the file names none. Drawn in memory with the
// desktop front end's software renderer and font and written as a PNG file.
Failure WriteDifficultyPlot(const std::vector<LevelMeasure>& rows, const std::filesystem::path& path);

}  // namespace tess::sim
