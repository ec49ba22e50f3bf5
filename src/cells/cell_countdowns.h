#pragma once

// The items that count down, one row each: the object that shows the item, its countdown and
// text, and the move-tick handler that counts it. An item is made with a value n (by the level's
// switches or by its spawn), shows n at once through one direct call of its handler, counts down
// on each tick of a move without lines and acts on the n-th tick, when it shows 0.
#include <iterator>

#include "cells/grid.h"
#include "cells/item_kind.h"

namespace tess {

struct CellCountdown {
    int TypeId;
    Node* Grid::*display;
    int Grid::*value;
    TextLabel* Grid::*text;
    void (Grid::*handler)();
    // While ice, spreading ice or chocolate covers the item, its countdown neither shows nor counts.
    bool pausesUnderCover = false;
};

inline constexpr CellCountdown kCellCountdowns[] = {
    {ItemKind::BlockTime, &Grid::TileBlockTime, &Grid::TimeBlockTime, &Grid::TxtBlockTime,
     &Grid::BlockTime_Handle},
    {ItemKind::TimeBombIce, &Grid::TileTimeBombIce, &Grid::TimeBombIce, &Grid::TxtTimeBombIce,
     &Grid::TimeBombIce_Handle},
    {ItemKind::EmptyBall, &Grid::EmptyBall, &Grid::TimeEmptyBall, &Grid::TxtTimeEmptyBall,
     &Grid::TimeEmptyBall_Handle},
    {ItemKind::BlockGrey, &Grid::BlockGrey, &Grid::TimeBlockGrey, &Grid::TxtTimeBlockGrey,
     &Grid::TimeBlockGrey_Handle},
    {ItemKind::BombToxic, &Grid::BombToxic, &Grid::TimeBombToxic, &Grid::TxtTimeBombToxic,
     &Grid::TimeBombToxic_Handle, true},
    {ItemKind::RocketToxic, &Grid::RocketToxic, &Grid::TimeRocketToxic, &Grid::TxtTimeRocketToxic,
     &Grid::TimeRocketToxic_Handle, true},
};

// The row of a kind, or nullptr for a kind that does not count down.
constexpr const CellCountdown* FindCountdown(int TypeId) {
    for (const CellCountdown& countdown : kCellCountdowns) {
        if (countdown.TypeId == TypeId) return &countdown;
    }
    return nullptr;
}

// Gives the item on `grid` its starting value and shows it (the handler's first, direct call).
// Nothing for a kind that does not count down.
inline void StartCountdown(Grid& grid, int TypeId, int value) {
    const CellCountdown* countdown = FindCountdown(TypeId);
    if (countdown == nullptr) return;
    grid.*countdown->value = value;
    (grid.*countdown->handler)();
}

}  // namespace tess
