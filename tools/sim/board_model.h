#pragma once

#include "cells/board_bits.h"
#include "pieces/piece_matrix.h"
#include "sim/play_state.h"

namespace tess::sim {

// The board as the placement rules see it, read from a play state: the game's own masks
// (cells/board_bits.h), so that the bot plans, and the checks judge the game, by the rules the
// game itself plays. A board larger than the masks hold reads as an empty board of size 0.
class BoardModel {
public:
    BoardModel() = default;
    explicit BoardModel(const PlayState& state);
    BoardModel(int width, int height);

    int Width() const { return bits_.Width(); }
    int Height() const { return bits_.Height(); }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    bool Occupied(int x, int y) const { return bits_.At(x, y).occupied; }
    bool Filled(int x, int y) const { return bits_.At(x, y).filled; }
    // A placed block, or an empty cell.
    void SetBlock(int x, int y, bool present);

    // The fit rule of a cell: every filled element of `matrix` anchored at [x, y] falls on an
    // empty cell of the board (for a clear-block piece: on the board, and not a blocked cell or
    // a hole).
    bool Fits(const PieceMatrix& matrix, int x, int y, bool clearBlock = false) const;
    bool FitsAnywhere(const PieceMatrix& matrix, bool clearBlock = false) const;

    struct Placement {
        int placed = 0;   // cells filled
        int rows = 0;     // full rows destroyed
        int columns = 0;  // full columns destroyed
        int combo = 0;    // the line count the score's bonus is read from
        int Lines() const { return rows + columns; }
    };
    // Places a normal piece that fits and destroys the full rows and columns through its cells;
    // the board is left as it will be at rest.
    Placement Place(const PieceMatrix& matrix, int x, int y);

    int EmptyCells() const;
    // How open the board is: the number of neighbouring pairs of empty cells. One large empty
    // area scores high, the same cells broken into holes score low.
    int OpenPairs() const;

    const BoardBits& Bits() const { return bits_; }
    bool operator==(const BoardModel& other) const { return bits_ == other.bits_; }

private:
    BoardBits bits_;
};

// The masks of one cell of a play state.
CellBits CellBitsOf(const CellState& cell);

// Open pairs and empty cells straight from the masks, for the bots' inner loops.
int OpenPairs(const BoardBits& board);
int EmptyCells(const BoardBits& board);

// The Classic line bonus by the number of lines one placement destroyed.
int LineBonus(int lines);

}  // namespace tess::sim
