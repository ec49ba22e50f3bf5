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

BoardBits BoardBitsOf(const GridArray& grids) {
    BoardBits board = BoardBits::Empty(grids.Width(), grids.Height());
    if (!board.Valid()) return board;
    // Gathered bit by bit into empty masks: the scan reads every cell each time it runs.
    const int width = grids.Width();
    BoardMask notPlaceable = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < grids.Height(); ++y) {
            const BoardMask bit = BoardMask{1} << (y * width + x);
            const Grid* grid = grids.At(x, y);
            // A missing cell is off the board: nothing goes there and no line through it is full.
            const CellBits cell = grid != nullptr ? CellBitsOf(*grid) : CellBits{true, false, false, false};
            if (cell.occupied) board.occupied |= bit;
            if (cell.filled) board.filled |= bit;
            if (!cell.clearPlaceable) notPlaceable |= bit;
            if (cell.block) board.blocks |= bit;
            if (cell.shield != Shield::None) board.shielded |= bit;
            if (cell.shield == Shield::Held) board.shieldHeld |= bit;
            if (cell.unfillsWhenHit) board.unfillsWhenHit |= bit;
            if (cell.breaksWhenHit) board.breaksWhenHit |= bit;
        }
    }
    board.clearPlaceable &= ~notPlaceable;
    return board;
}

BoardBits FitBitsOf(const GridArray& grids) {
    BoardBits board = BoardBits::Empty(grids.Width(), grids.Height());
    if (!board.Valid()) return board;
    // The two tests of CellBitsOf that these masks take, on the kind alone.
    const int width = grids.Width();
    BoardMask notPlaceable = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < grids.Height(); ++y) {
            const BoardMask bit = BoardMask{1} << (y * width + x);
            const Grid* grid = grids.At(x, y);
            const int kind = grid != nullptr ? grid->TypeId : ItemKind::NoCell;
            if (kind != ItemKind::Empty) board.occupied |= bit;
            if (kind == ItemKind::Blocked || kind == ItemKind::NoCell) notPlaceable |= bit;
        }
    }
    board.clearPlaceable &= ~notPlaceable;
    return board;
}

}  // namespace tess
