#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "cells/item_kind.h"
#include "pieces/piece_matrix.h"

namespace tess {

class Grid;
class GridArray;

// One bit per board cell, bit y * width + x: row 0 (the top row) in the lowest bits. A board of
// up to 128 cells fits, so every Classic and Challenge board does.
__extension__ typedef unsigned __int128 BoardMask;

// The largest board side a line set can name (16 bits, one per row or column).
inline constexpr int kMaxBoardBitsSide = 16;

// The masks that a board of a given size needs again and again: all its cells, each row, each
// column, and the cells that have a neighbour to the right and below.
struct BoardGeometry {
    int width = 0;
    int height = 0;
    BoardMask all = 0;
    BoardMask firstRow = 0;
    std::array<BoardMask, kMaxBoardBitsSide> rows{};
    std::array<BoardMask, kMaxBoardBitsSide> columns{};
    BoardMask notLastColumn = 0;
    BoardMask notLastRow = 0;
    BoardMask Row(int y) const { return rows[static_cast<size_t>(y)]; }
};

// The geometry of a width x height board, or nullptr when the board is empty or does not fit in a
// mask (then the callers use the cells themselves). The geometries live for the whole program.
const BoardGeometry* GeometryFor(int width, int height);

// A piece as a mask over a board of one width: its filled cells relative to the top-left corner
// of the box they span, and where that box lies from the anchor element [2, 2].
struct PieceBits {
    BoardMask shape = 0;
    int left = 0;  // box column minus anchor column: the box starts at X + left
    int top = 0;   // box row minus anchor row
    int spanWidth = 0;
    int spanHeight = 0;
    int cellCount = 0;
    // Each filled element's bit in `shape`, in the order the cell model walks the matrix
    // (first index outer, second inner).
    std::array<uint8_t, kPieceSize * kPieceSize> cells{};
    // The box corners (as bits) that keep the whole piece on the board.
    BoardMask cornersOnBoard = 0;
};
PieceBits MakePieceBits(const PieceMatrix& matrix, const BoardGeometry& geometry);

// How a line's hit reaches the item of a cell through its layers (a chain shields everything;
// otherwise spreading ice, then ice, then chocolate take the hit in its place).
// Every hit takes one level at once; a placement hits a cell at most twice (a row and a column).
enum class Shield : uint8_t {
    None,  // the item takes the first hit
    Once,  // the item takes a second hit: one level in all (spreading ice, or ice or chocolate 1)
    Held,  // the item keeps: a chain, or two levels or more
};
Shield ShieldOf(int LevelChainIron, int LevelIceSpread, int LevelIceNormal, int LevelChocolate);

// What the placement rules ask of one cell, from the cell model's fields.
struct CellBits {
    bool occupied = false;        // TypeId is not 0: a normal piece may not go there
    bool filled = false;          // haveBlockCell: a full line needs it
    bool clearPlaceable = false;  // neither a blocked cell nor a hole: a clear-block piece may go there
    bool block = false;           // a placed block (TypeId 1)
    Shield shield = Shield::None;
    bool unfillsWhenHit = false;  // an item that leaves its cell unfilled the moment a line hits it
    bool breaksWhenHit = false;   // an item that one hit breaks, leaving its cell empty at rest
};
// `itemLevel` is the level of the cell's item (an iron box's), where its kind has one.
CellBits CellBitsOf(int TypeId, bool haveBlockCell, Shield shield, int itemLevel = 0);

// The board as the placement rules see it, as masks. Occupied and filled differ on purpose: a
// blocked cell, a cake, a brick, a watermelon or a balloon is occupied but never filled, a block
// still clearing is filled but free, a hole is both (and no clear-block piece goes on it), and a big
// bubble alone on an empty cell is neither.
//
// Guarantees: the fit test, and the lines a placement completes with their combo, are the cell
// model's for every kind of cell. The board after a placement is the cell model's board at rest
// wherever the completed lines hold blocks (shielded or not), holes, kinds that a line does not
// touch, and iron boxes (the last level breaks and frees the cell; a stronger box stays). Other obstacles in
// a completed line are kept as they were: what a hit does to them (levels, blasts, drops, rewards) is the
// cells' own business, and a plan made on these masks counts on nothing from them. A shield that a placement
// hits is kept as it was, unless its one hit used it up.
struct BoardBits {
    const BoardGeometry* geometry = nullptr;
    BoardMask occupied = 0;
    BoardMask filled = 0;
    BoardMask clearPlaceable = 0;
    BoardMask blocks = 0;
    BoardMask shielded = 0;    // Shield::Once or Shield::Held
    BoardMask shieldHeld = 0;  // Shield::Held
    BoardMask unfillsWhenHit = 0;
    BoardMask breaksWhenHit = 0;

    // An empty board of that size; `geometry` is nullptr when the size does not fit in a mask.
    static BoardBits Empty(int width, int height);
    bool Valid() const { return geometry != nullptr; }
    int Width() const { return geometry != nullptr ? geometry->width : 0; }
    int Height() const { return geometry != nullptr ? geometry->height : 0; }
    void Set(int x, int y, CellBits cell);
    CellBits At(int x, int y) const;

    bool operator==(const BoardBits& other) const {
        return Width() == other.Width() && Height() == other.Height() && occupied == other.occupied &&
               filled == other.filled && clearPlaceable == other.clearPlaceable && blocks == other.blocks &&
               shielded == other.shielded && shieldHeld == other.shieldHeld &&
               unfillsWhenHit == other.unfillsWhenHit && breaksWhenHit == other.breaksWhenHit;
    }
};

// Whether the box of `piece` anchored at [x, y] lies on the board, and its cells there.
inline bool PieceOnBoard(const PieceBits& piece, const BoardGeometry& geometry, int x, int y) {
    if (piece.cellCount == 0) return x >= 0 && y >= 0 && x < geometry.width && y < geometry.height;
    const int cornerX = x + piece.left;
    const int cornerY = y + piece.top;
    return cornerX >= 0 && cornerY >= 0 && cornerX + piece.spanWidth <= geometry.width &&
           cornerY + piece.spanHeight <= geometry.height;
}
inline BoardMask PieceMaskAt(const PieceBits& piece, const BoardGeometry& geometry, int x, int y) {
    return piece.shape << ((y + piece.top) * geometry.width + x + piece.left);
}

// The fit rule of a cell: every filled element on the board and on a free cell (for a clear-block
// piece: on a cell that is neither blocked nor a hole). A piece without cells fits everywhere.
inline bool Fits(const BoardBits& board, const PieceBits& piece, int x, int y, bool clearBlock = false) {
    if (board.geometry == nullptr || !PieceOnBoard(piece, *board.geometry, x, y)) return false;
    const BoardMask cells = PieceMaskAt(piece, *board.geometry, x, y);
    return clearBlock ? (cells & ~board.clearPlaceable) == 0 : (cells & board.occupied) == 0;
}
// The box corners (bits) at which the piece fits, all at once: one shift and AND per piece cell.
BoardMask FittingCorners(const BoardBits& board, const PieceBits& piece);
bool FitsAnywhere(const BoardBits& board, const PieceBits& piece);

// What a normal piece that fits did to the board.
struct BoardPlacement {
    BoardMask placed = 0;  // the cells that received a block
    uint16_t rows = 0;     // completed rows, bit y
    uint16_t columns = 0;  // completed columns, bit x
    int combo = 0;         // comboScore: per placed cell, 1 for a line through it, 2 for a row and a column
    BoardMask hit = 0;     // every cell the destroyed lines reached, whatever they did to it
    int Placed() const;
    int Lines() const;
};

// Places a normal piece that fits at [x, y], as the cell model does: a target still showing a
// clearing block is passed over, every other target gets a block, and each placed cell's row and
// column are destroyed when they are full once it is placed. The board is left as it will be at
// rest, clearing blocks gone.
BoardPlacement Place(BoardBits& board, const PieceBits& piece, int x, int y);

inline int PopCount(BoardMask mask) {
    return std::popcount(static_cast<uint64_t>(mask)) + std::popcount(static_cast<uint64_t>(mask >> 64));
}

// The index of the lowest set bit of a mask that is not empty: the first corner of a walk over
// a mask of corners.
inline int LowestBit(BoardMask mask) {
    const uint64_t low = static_cast<uint64_t>(mask);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<uint64_t>(mask >> 64));
}

// What a cell's kind alone says: whether something stands on it (nothing can be placed there),
// and whether a piece may go there once it is clear (never on a blocked cell or off the board).
inline bool KindOccupies(int TypeId) {
    return TypeId != ItemKind::Empty;
}
inline bool KindTakesPieceWhenClear(int TypeId) {
    return TypeId != ItemKind::Blocked && TypeId != ItemKind::NoCell;
}

// The masks of one cell and of a whole board of cells, from their fields. A board without a
// mask of its size (see GeometryFor) gives an invalid BoardBits; a missing cell counts as off
// the board.
CellBits CellBitsOf(const Grid& cell);
BoardBits BoardBitsOf(const GridArray& grids);
// Only the masks the fit test reads (occupied and clearPlaceable), as BoardBitsOf gives them; the
// rest are left empty. The tray's fit scan runs after every move and reads nothing else.
BoardBits FitBitsOf(const GridArray& grids);

}  // namespace tess
