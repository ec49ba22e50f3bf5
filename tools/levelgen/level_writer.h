#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "play/level_band.h"
#include "play/map_infor.h"

namespace tess::levelgen {

// A level as a file in the format of docs/levels.md: the description, the band, the board as
// rows of cell codes lined up in columns, the layers that hold anything, then the quests, limits
// and switches that differ from a new level's, in the game's own field order.
std::string LevelFileText(const MapInfor& map, std::string_view description, std::optional<LevelBand> band);

// What makes a level itself: its file without the description and the band. Two levels with the
// same identity play the same.
std::string LevelIdentity(const MapInfor& map);

// Reads `text` back with the game's own reader and checker and compares it with `map`: empty
// when the file is a valid level that loads as exactly that asset, else what is wrong.
std::string ValidateLevelText(std::string_view text, const MapInfor& map);

}  // namespace tess::levelgen
