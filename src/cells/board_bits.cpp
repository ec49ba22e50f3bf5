// The board rules on masks: the fit test, the lines a placement completes and the board it leaves.
// The cell model (Grid) is the reference; tests/cells/board_bits_test.cpp holds the two together
// on random boards of every kind of cell.
#include "cells/board_bits.h"

#include <algorithm>
#include <bit>

#include "cells/item_kind.h"

namespace tess {
namespace {

constexpr BoardMask kOne = 1;

using GeometryTable = std::array<std::array<BoardGeometry, kMaxBoardBitsSide + 1>, kMaxBoardBitsSide + 1>;

GeometryTable BuildGeometries() {
    GeometryTable table{};
    for (int width = 1; width <= kMaxBoardBitsSide; ++width) {
        for (int height = 1; height <= kMaxBoardBitsSide; ++height) {
            if (width * height > 128) continue;
            BoardGeometry& g = table[static_cast<size_t>(width)][static_cast<size_t>(height)];
            g.width = width;
            g.height = height;
            for (int x = 0; x < width; ++x) g.firstRow |= kOne << x;
            for (int y = 0; y < height; ++y) {
                g.rows[static_cast<size_t>(y)] = g.firstRow << (y * width);
                g.all |= g.Row(y);
            }
            for (int x = 0; x < width; ++x) {
                for (int y = 0; y < height; ++y) g.columns[static_cast<size_t>(x)] |= kOne << (y * width + x);
            }
            g.notLastColumn = g.all & ~g.columns[static_cast<size_t>(width - 1)];
            g.notLastRow = g.all & ~g.Row(height - 1);
        }
    }
    return table;
}

// The rows and columns that hold a placed cell and are full.
void CompletedLines(const BoardGeometry& g, BoardMask placed, BoardMask filled, int fromX, int toX, int fromY,
                    int toY, uint16_t& rows, uint16_t& columns) {
    for (int y = fromY; y <= toY; ++y) {
        const BoardMask row = g.Row(y);
        if ((placed & row) != 0 && (filled & row) == row) rows |= static_cast<uint16_t>(1u << y);
    }
    for (int x = fromX; x <= toX; ++x) {
        const BoardMask column = g.columns[static_cast<size_t>(x)];
        if ((placed & column) != 0 && (filled & column) == column) columns |= static_cast<uint16_t>(1u << x);
    }
}

BoardMask LineCells(const BoardGeometry& g, uint16_t lines, bool rows) {
    BoardMask cells = 0;
    for (int i = 0; lines != 0; ++i, lines >>= 1) {
        if ((lines & 1u) != 0) cells |= rows ? g.Row(i) : g.columns[static_cast<size_t>(i)];
    }
    return cells;
}

}  // namespace

const BoardGeometry* GeometryFor(int width, int height) {
    static const GeometryTable table = BuildGeometries();
    if (width < 1 || height < 1 || width > kMaxBoardBitsSide || height > kMaxBoardBitsSide) return nullptr;
    const BoardGeometry& g = table[static_cast<size_t>(width)][static_cast<size_t>(height)];
    return g.width != 0 ? &g : nullptr;
}

PieceBits MakePieceBits(const PieceMatrix& matrix, const BoardGeometry& geometry) {
    PieceBits piece;
    int minI = kPieceSize, maxI = -1, minJ = kPieceSize, maxJ = -1;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            minI = std::min(minI, i);
            maxI = std::max(maxI, i);
            minJ = std::min(minJ, j);
            maxJ = std::max(maxJ, j);
        }
    }
    if (maxI < 0) {
        piece.cornersOnBoard = geometry.all;  // no cells: the anchor is the corner, anywhere
        return piece;
    }
    piece.left = minI - kPieceAnchor;
    piece.top = minJ - kPieceAnchor;
    piece.spanWidth = maxI - minI + 1;
    piece.spanHeight = maxJ - minJ + 1;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            const int bit = (j - minJ) * geometry.width + (i - minI);
            piece.cells[static_cast<size_t>(piece.cellCount++)] = static_cast<uint8_t>(bit);
            piece.shape |= kOne << bit;
        }
    }
    for (int y = 0; y + piece.spanHeight <= geometry.height; ++y) {
        for (int x = 0; x + piece.spanWidth <= geometry.width; ++x)
            piece.cornersOnBoard |= kOne << (y * geometry.width + x);
    }
    return piece;
}

Shield ShieldOf(int LevelChainIron, int LevelIceSpread, int LevelIceNormal, int LevelChocolate) {
    if (LevelChainIron > 0) return Shield::Held;
    // Each hit takes one level at once: all of spreading ice, one of ice, one of chocolate.
    const int atOnce =
        (LevelIceSpread > 0 ? 1 : 0) + std::max(LevelIceNormal, 0) + std::max(LevelChocolate, 0);
    if (atOnce == 0) return Shield::None;
    return atOnce == 1 ? Shield::Once : Shield::Held;
}

CellBits CellBitsOf(int TypeId, bool haveBlockCell, Shield shield, int itemLevel) {
    CellBits cell;
    cell.occupied = KindOccupies(TypeId);
    cell.filled = haveBlockCell;
    cell.clearPlaceable = KindTakesPieceWhenClear(TypeId);
    cell.block = TypeId == ItemKind::Block;
    cell.shield = shield;
    // The automatic bombs leave their cell at once when a line reaches them.
    cell.unfillsWhenHit = shield == Shield::None &&
                          (TypeId == ItemKind::BoomSupportAuto1 || TypeId == ItemKind::BoomSupportAuto2);
    // An iron box on its last level breaks at the hit and leaves its cell empty; with more levels
    // it loses one and stays.
    cell.breaksWhenHit = TypeId == ItemKind::IronBox && itemLevel <= 1;
    return cell;
}

BoardBits BoardBits::Empty(int width, int height) {
    BoardBits board;
    board.geometry = GeometryFor(width, height);
    if (board.geometry != nullptr) board.clearPlaceable = board.geometry->all;
    return board;
}

void BoardBits::Set(int x, int y, CellBits cell) {
    if (geometry == nullptr || x < 0 || y < 0 || x >= geometry->width || y >= geometry->height) return;
    const BoardMask bit = kOne << (y * geometry->width + x);
    const auto put = [bit](BoardMask& mask, bool on) { mask = (mask & ~bit) | (on ? bit : 0); };
    put(occupied, cell.occupied);
    put(filled, cell.filled);
    put(clearPlaceable, cell.clearPlaceable);
    put(blocks, cell.block);
    put(shielded, cell.shield != Shield::None);
    put(shieldHeld, cell.shield == Shield::Held);
    put(unfillsWhenHit, cell.unfillsWhenHit);
    put(breaksWhenHit, cell.breaksWhenHit);
}

CellBits BoardBits::At(int x, int y) const {
    CellBits cell;
    if (geometry == nullptr || x < 0 || y < 0 || x >= geometry->width || y >= geometry->height) return cell;
    const BoardMask bit = kOne << (y * geometry->width + x);
    cell.occupied = (occupied & bit) != 0;
    cell.filled = (filled & bit) != 0;
    cell.clearPlaceable = (clearPlaceable & bit) != 0;
    cell.block = (blocks & bit) != 0;
    cell.shield = (shieldHeld & bit) != 0 ? Shield::Held
                  : (shielded & bit) != 0 ? Shield::Once
                                          : Shield::None;
    cell.unfillsWhenHit = (unfillsWhenHit & bit) != 0;
    cell.breaksWhenHit = (breaksWhenHit & bit) != 0;
    return cell;
}

BoardMask FittingCorners(const BoardBits& board, const PieceBits& piece) {
    if (board.geometry == nullptr) return 0;
    const BoardMask free = ~board.occupied & board.geometry->all;
    BoardMask corners = piece.cornersOnBoard;
    for (int k = 0; k < piece.cellCount && corners != 0; ++k)
        corners &= free >> piece.cells[static_cast<size_t>(k)];
    return corners;
}

bool FitsAnywhere(const BoardBits& board, const PieceBits& piece) {
    return FittingCorners(board, piece) != 0;
}

int BoardPlacement::Placed() const {
    return PopCount(placed);
}

int BoardPlacement::Lines() const {
    return std::popcount(rows) + std::popcount(columns);
}

BoardPlacement Place(BoardBits& board, const PieceBits& piece, int x, int y) {
    BoardPlacement result;
    if (!Fits(board, piece, x, y) || piece.cellCount == 0) return result;
    const BoardGeometry& g = *board.geometry;
    const int cornerX = x + piece.left;
    const int cornerY = y + piece.top;
    const int base = cornerY * g.width + cornerX;
    const BoardMask cells = piece.shape << base;
    // A target still showing a clearing block (free but filled) keeps it and gets nothing.
    const BoardMask placed = cells & ~board.filled;
    const BoardMask clearing = board.filled & ~board.occupied;
    result.placed = placed;

    BoardMask hitOnce = 0;   // cells that a destroyed line's check reached
    BoardMask hitTwice = 0;  // cells that two checks reached: crossings of lines completed apart
    const BoardMask onceShield = board.shielded & ~board.shieldHeld;
    const bool narrow = std::min(g.width, g.height) == 1;
    if ((board.unfillsWhenHit & ~board.shielded) == 0 && (placed & onceShield) == 0) {
        // Nothing unfills when hit, so each line is found full exactly when its last placed cell
        // is filled, once, and the whole piece can be filled first. Crossings of a completed row
        // and column are reached twice, except a placed cell that completed both at once, which
        // is unshielded or held here, so it does not matter.
        CompletedLines(g, placed, board.filled | placed, cornerX, cornerX + piece.spanWidth - 1, cornerY,
                       cornerY + piece.spanHeight - 1, result.rows, result.columns);
        const BoardMask rowCells = LineCells(g, result.rows, true);
        const BoardMask columnCells = LineCells(g, result.columns, false);
        hitOnce = rowCells | columnCells;
        hitTwice = rowCells & columnCells;
        // A board one cell wide: every placed cell completes the line along it, and its list is
        // never longer than the board, so it counts 1.
        result.combo = narrow ? PopCount(placed) : result.Lines();
    } else {
        // Cell by cell, as the cell model places and checks: an item that a line empties at once
        // can break a crossing line of the same placement, and a one-hit shield on a placed cell
        // gives way when a second check reaches it.
        BoardMask filled = board.filled;
        for (int k = 0; k < piece.cellCount; ++k) {
            const int bit = base + piece.cells[static_cast<size_t>(k)];
            const BoardMask cell = kOne << bit;
            if ((placed & cell) == 0) continue;
            filled |= cell;
            const BoardMask row = g.Row(bit / g.width);
            const BoardMask column = g.columns[static_cast<size_t>(bit % g.width)];
            const bool rowFull = (filled & row) == row;
            const bool columnFull = (filled & column) == column;
            if (!rowFull && !columnFull) continue;
            result.combo += rowFull && columnFull && !narrow ? 2 : 1;
            if (rowFull) result.rows |= static_cast<uint16_t>(1u << (bit / g.width));
            if (columnFull) result.columns |= static_cast<uint16_t>(1u << (bit % g.width));
            const BoardMask hit = (rowFull ? row : 0) | (columnFull ? column : 0);
            hitTwice |= hitOnce & hit;
            hitOnce |= hit;
            filled &= ~(hit & board.unfillsWhenHit & ~board.shielded);
        }
    }

    // Blocks and last-level iron boxes that the hits reach: unshielded ones at the first hit,
    // behind a one-hit shield at the second. Everything else in the lines keeps its cell.
    result.hit = hitOnce;
    const BoardMask reached = (hitOnce & ~board.shielded) | (hitTwice & onceShield);
    const BoardMask cleared = (board.blocks | placed | board.breaksWhenHit) & reached;
    board.occupied = (board.occupied | placed) & ~cleared;
    board.blocks = (board.blocks | placed) & ~cleared;
    board.filled = ((board.filled & ~clearing) | placed) & ~cleared;
    board.breaksWhenHit &= ~cleared;
    board.shielded &= ~(hitOnce & onceShield);
    return result;
}

}  // namespace tess
