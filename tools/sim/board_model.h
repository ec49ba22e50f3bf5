#pragma once

#include <vector>

#include "pieces/piece_matrix.h"
#include "sim/play_state.h"

namespace tess::sim {

// A plain copy of the board as the placement rules see it: which cells are occupied (any item,
// `TypeId` not 0) and which are filled (`haveBlockCell`, what line completion counts). The bot
// plans on it and the checks compare the game against it. It knows the rules of a board of
// blocks, which is all a Classic board holds; obstacles are only carried as occupied or filled.
class BoardModel {
public:
    BoardModel() = default;
    explicit BoardModel(const PlayState& state);
    BoardModel(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool Occupied(int x, int y) const { return occupied_[Index(x, y)] != 0; }
    bool Filled(int x, int y) const { return filled_[Index(x, y)] != 0; }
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
        int Lines() const { return rows + columns; }
    };
    // Places a normal piece that fits and destroys every full row and column it completed.
    Placement Place(const PieceMatrix& matrix, int x, int y);

    int EmptyCells() const;
    // How open the board is: the number of neighbouring pairs of empty cells. One large empty
    // area scores high, the same cells broken into holes score low.
    int OpenPairs() const;

    bool operator==(const BoardModel&) const = default;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(y);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<char> occupied_;
    std::vector<char> filled_;
    std::vector<char> placeableForClear_;
    // Holes in the board's shape: filled for the line test, but never cleared by a line.
    std::vector<char> hole_;
};

// The Classic line bonus by the number of lines one placement destroyed.
int LineBonus(int lines);

}  // namespace tess::sim
