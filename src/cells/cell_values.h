#pragma once

// The integer state of a cell, one row per field: the layer levels, the item levels and the six
// countdowns. A reset, a copy for the board shift, the countdown texts and the scenario runner
// all walk this one list, so a new level or countdown is a row here, not an entry in four places.
#include <iterator>
#include <string_view>

#include "cells/grid.h"

namespace tess {

// What a reset does to the field.
enum class OnReset : unsigned char {
    Zero,              // set to 0
    MinusOne,          // set to -1 (the cake id: "part of no cake")
    Kept,              // left as it is: a timed item spawned later sets its own countdown
    KeptBySpawnReset,  // set to 0 by ResetGrid, kept by ResetGridSpawnItem (the big bubble)
};

// What CopyGrid, for the board shift, does with a field or object: take the other cell's value
// (its shown state for an object), or keep its own.
enum class OnCopy : unsigned char { Takes, Keeps };

struct CellValue {
    const char* name;
    int Grid::*field;
    OnReset reset;
    // The levels travel, and the two countdowns of the items that shifts move.
    OnCopy copy;
    // The countdown's text on the item, or nullptr. CopyGrid copies it with the value.
    TextLabel* Grid::*text = nullptr;
};

inline constexpr CellValue kCellValues[] = {
    {"LevelIceNormal", &Grid::LevelIceNormal, OnReset::Zero, OnCopy::Takes},
    {"LevelIceSpread", &Grid::LevelIceSpread, OnReset::Zero, OnCopy::Takes},
    {"LevelChocolate", &Grid::LevelChocolate, OnReset::Zero, OnCopy::Takes},
    {"LevelChainIron", &Grid::LevelChainIron, OnReset::Zero, OnCopy::Takes},
    {"LevelBubbleBig", &Grid::LevelBubbleBig, OnReset::KeptBySpawnReset, OnCopy::Takes},
    {"LevelCakeCream", &Grid::LevelCakeCream, OnReset::Zero, OnCopy::Keeps},
    {"IdCakeCream", &Grid::IdCakeCream, OnReset::MinusOne, OnCopy::Keeps},
    {"LevelBoxIron", &Grid::LevelBoxIron, OnReset::Zero, OnCopy::Takes},
    {"LevelBubble", &Grid::LevelBubble, OnReset::Zero, OnCopy::Takes},
    {"LevelGhost", &Grid::LevelGhost, OnReset::Zero, OnCopy::Takes},
    {"LevelBrick", &Grid::LevelBrick, OnReset::Zero, OnCopy::Takes},
    {"SkinDog", &Grid::SkinDog, OnReset::Zero, OnCopy::Takes},
    {"TimeBlockTime", &Grid::TimeBlockTime, OnReset::Kept, OnCopy::Takes, &Grid::TxtBlockTime},
    {"TimeBombIce", &Grid::TimeBombIce, OnReset::Kept, OnCopy::Takes, &Grid::TxtTimeBombIce},
    {"TimeEmptyBall", &Grid::TimeEmptyBall, OnReset::Kept, OnCopy::Keeps, &Grid::TxtTimeEmptyBall},
    {"TimeBlockGrey", &Grid::TimeBlockGrey, OnReset::Kept, OnCopy::Keeps, &Grid::TxtTimeBlockGrey},
    {"TimeBombToxic", &Grid::TimeBombToxic, OnReset::Kept, OnCopy::Keeps, &Grid::TxtTimeBombToxic},
    {"TimeRocketToxic", &Grid::TimeRocketToxic, OnReset::Kept, OnCopy::Keeps, &Grid::TxtTimeRocketToxic},
};
inline constexpr int kCellValueCount = static_cast<int>(std::size(kCellValues));

// Index of the row called `name`, or -1.
int CellValueIndex(std::string_view name);

// What a freshly reset cell holds in row `index` (0 for all but the cake id; a countdown is 0 on
// a cell that never held its item).
int CellValueDefault(int index);

}  // namespace tess
