// The masks of the board rules read from the cells themselves (see board_bits.h).
#include "cells/board_bits.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "play/grid_array.h"

namespace tess {

CellBits CellBitsOf(const Grid& cell) {
    return CellBitsOf(
        cell.TypeId, cell.haveBlockCell,
        ShieldOf(cell.LevelChainIron, cell.LevelIceSpread, cell.LevelIceNormal, cell.LevelChocolate),
        cell.LevelBoxIron);
}

namespace {

// Calls `take(masks, bit, grid)` for every cell of the board (a missing cell as null) and returns
// the masks, which start empty, as `take` filled them; a board without a mask of its size gives
// invalid masks and no call. The scans gather bit by bit: they read every cell each time they run.
template <class Take>
BoardBits GatherBits(const GridArray& grids, Take take) {
    BoardBits board = BoardBits::Empty(grids.Width(), grids.Height());
    if (!board.Valid()) return board;
    const int width = grids.Width();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < grids.Height(); ++y) take(board, BoardMask{1} << (y * width + x), grids.At(x, y));
    }
    return board;
}

}  // namespace

BoardBits BoardBitsOf(const GridArray& grids) {
    BoardMask notPlaceable = 0;
    BoardBits board = GatherBits(grids, [&](BoardBits& masks, BoardMask bit, const Grid* grid) {
        // A missing cell is off the board: nothing goes there and no line through it is full.
        const CellBits cell = grid != nullptr ? CellBitsOf(*grid) : CellBits{true, false, false, false};
        if (cell.occupied) masks.occupied |= bit;
        if (cell.filled) masks.filled |= bit;
        if (!cell.clearPlaceable) notPlaceable |= bit;
        if (cell.block) masks.blocks |= bit;
        if (cell.shield != Shield::None) masks.shielded |= bit;
        if (cell.shield == Shield::Held) masks.shieldHeld |= bit;
        if (cell.unfillsWhenHit) masks.unfillsWhenHit |= bit;
        if (cell.breaksWhenHit) masks.breaksWhenHit |= bit;
    });
    board.clearPlaceable &= ~notPlaceable;
    return board;
}

BoardBits FitBitsOf(const GridArray& grids) {
    BoardMask notPlaceable = 0;
    // The two masks CellBitsOf takes from the kind alone.
    BoardBits board = GatherBits(grids, [&](BoardBits& masks, BoardMask bit, const Grid* grid) {
        const int kind = grid != nullptr ? grid->TypeId : ItemKind::NoCell;
        if (KindOccupies(kind)) masks.occupied |= bit;
        if (!KindTakesPieceWhenClear(kind)) notPlaceable |= bit;
    });
    board.clearPlaceable &= ~notPlaceable;
    return board;
}

}  // namespace tess
