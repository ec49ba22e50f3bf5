/*
 * Turns the cells of a play state into bit masks and answers fit, placement and openness questions
 * on them, leaving the rules themselves to the shared tess functions. Building from a state makes
 * an empty board of its size and then writes each cell's masks into it. A board whose masks are
 * not valid fits nothing, places nothing and counts zero.
 */
#include "sim/board_model.h"

#include <bit>

namespace tess::sim {
namespace {

// Where the shield layers sit among a cell's values, looked up once.
struct ShieldValues {
    int chain = CellValueIndex("LevelChainIron");
    int spread = CellValueIndex("LevelIceSpread");
    int ice = CellValueIndex("LevelIceNormal");
    int chocolate = CellValueIndex("LevelChocolate");
    int ironBox = CellValueIndex("LevelBoxIron");
};

// A negative index reads as 0. Any other index must lie inside cell.values, since the upper end is
// not checked.
int Value(const CellState& cell, int index) {
    return index >= 0 ? cell.values[static_cast<size_t>(index)] : 0;
}

}  // namespace

CellBits CellBitsOf(const CellState& cell) {
    // A function-local static is initialised exactly once, on the first call, even when several
    // threads get here together.
    static const ShieldValues at;
    return tess::CellBitsOf(cell.TypeId, cell.haveBlockCell,
                            ShieldOf(Value(cell, at.chain), Value(cell, at.spread), Value(cell, at.ice),
                                     Value(cell, at.chocolate)),
                            Value(cell, at.ironBox));
}

BoardModel::BoardModel(int width, int height) : bits_(BoardBits::Empty(width, height)) {}

BoardModel::BoardModel(const PlayState& state) : BoardModel(state.width, state.height) {
    for (const CellState& cell : state.cells) bits_.Set(cell.x, cell.y, CellBitsOf(cell));
}

void BoardModel::SetBlock(int x, int y, bool present) {
    bits_.Set(x, y,
              present ? tess::CellBitsOf(1, true, Shield::None) : tess::CellBitsOf(0, false, Shield::None));
}

bool BoardModel::Fits(const PieceMatrix& matrix, int x, int y, bool clearBlock) const {
    if (!bits_.Valid()) return false;
    return tess::Fits(bits_, MakePieceBits(matrix, *bits_.geometry), x, y, clearBlock);
}

bool BoardModel::FitsAnywhere(const PieceMatrix& matrix, bool clearBlock) const {
    if (!bits_.Valid()) return false;
    const PieceBits piece = MakePieceBits(matrix, *bits_.geometry);
    // The mask search takes no clear-block flag, so a clear-block piece is tried anchor by anchor
    // until one fits.
    if (!clearBlock) return tess::FitsAnywhere(bits_, piece);
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            if (tess::Fits(bits_, piece, x, y, true)) return true;
        }
    }
    return false;
}

BoardModel::Placement BoardModel::Place(const PieceMatrix& matrix, int x, int y) {
    Placement result;
    if (!bits_.Valid()) return result;
    // Nothing here tests the fit, so the caller does that first. The line masks hold one bit per
    // destroyed line: rows of 0b101 count as 2.
    const BoardPlacement placement = tess::Place(bits_, MakePieceBits(matrix, *bits_.geometry), x, y);
    result.placed = placement.Placed();
    result.rows = std::popcount(placement.rows);
    result.columns = std::popcount(placement.columns);
    result.combo = placement.combo;
    return result;
}

int BoardModel::EmptyCells() const {
    return sim::EmptyCells(bits_);
}

int BoardModel::OpenPairs() const {
    return sim::OpenPairs(bits_);
}

int EmptyCells(const BoardBits& board) {
    // ~occupied also sets the bits beyond the board; the mask of all cells drops them.
    return board.Valid() ? PopCount(board.geometry->all & ~board.occupied) : 0;
}

int OpenPairs(const BoardBits& board) {
    if (!board.Valid()) return 0;
    const BoardGeometry& g = *board.geometry;
    const BoardMask empty = g.all & ~board.occupied;
    // Each pair is counted once, at its left or upper cell. Without notLastColumn, a row's last
    // cell would pair with the first cell of the next row. An empty 10 x 10 board has 90 + 90 =
    // 180 pairs.
    const BoardMask across = empty & g.notLastColumn & (empty >> 1);
    const BoardMask down = empty & g.notLastRow & (empty >> g.width);
    return PopCount(across) + PopCount(down);
}

int LineBonus(int lines) {
    // The index is the line count, so 3 lines give 60.
    static constexpr int kBonus[] = {0, 10, 30, 60, 100, 150, 250};
    return lines >= 0 && lines < 7 ? kBonus[lines] : 0;
}

}  // namespace tess::sim
