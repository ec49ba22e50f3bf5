#pragma once

#include <optional>
#include <string_view>

#include "play/level_band.h"
#include "play/level_problem.h"
#include "play/map_infor.h"

namespace tess {

// A level file is one JSON object: the level's fields by their names (defaults for everything
// left out), the board drawn as rows of cell codes (level_cell_codes.h), the per-cell values
// as grids of the same shape under "layers", and the tutorial lessons. docs/levels.md
// describes it with a worked example.
//
// Reading never trusts the text: a file that is too large, too deep, not JSON, of the wrong
// shape or with unknown fields gives problems, never a crash; what could be read is still in
// `map` so that the checker can report more than the first fault. A level is usable only when
// `problems` is empty and the checker (level_rules.h) finds nothing either.
struct LevelFileRead {
    MapInfor map;
    std::optional<LevelBand> band;  // "band": the difficulty the designer aims at; none if unmarked
    LevelProblems problems;
};
LevelFileRead ReadLevelFile(std::string_view text);

// The board of a level or a lesson: rows of codes, one text row per board row.
inline constexpr int kMaxLevelFileSide = 64;  // rows or columns a file may draw at all

}  // namespace tess
