// The masks of the board rules read from the cells themselves (see board_bits.h).
#include "cells/board_bits.h"
#include "cells/grid.h"
#include "play/grid_array.h"

namespace tess {

CellBits CellBitsOf(const Grid& cell) {
    return CellBitsOf(
        cell.TypeId, cell.haveBlockCell,
        ShieldOf(cell.LevelChainIron, cell.LevelIceSpread, cell.LevelIceNormal, cell.LevelChocolate));
}

BoardBits BoardBitsOf(const GridArray& grids) {
    BoardBits board = BoardBits::Empty(grids.Width(), grids.Height());
    if (!board.Valid()) return board;
    for (int x = 0; x < grids.Width(); ++x) {
        for (int y = 0; y < grids.Height(); ++y) {
            const Grid* cell = grids.At(x, y);
            // A missing cell is off the board: nothing goes there and no line through it is full.
            board.Set(x, y, cell != nullptr ? CellBitsOf(*cell) : CellBits{true, false, false, false});
        }
    }
    return board;
}

}  // namespace tess
