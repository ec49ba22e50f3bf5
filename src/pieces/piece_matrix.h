#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tess {

// Side length of every piece matrix: shapes are at most 5 x 5 cells.
inline constexpr int kPieceSize = 5;
// Index of the anchor column and row: element [2, 2] lies on the board cell the piece is dropped on.
inline constexpr int kPieceAnchor = 2;

// The shape of one piece: 5 x 5 values indexed [i, j], i the column (0 = left), j the row (0 = top).
// Only the value 1 means a filled cell; every other value is empty, so stored shapes may hold any
// integers without changing what the player sees. Element [i, j] covers the board cell
// (X + i - 2, Y + j - 2) when the piece is put at (X, Y). It is a plain value: copying a matrix
// copies its 25 values, which is how a piece gets its own shape without touching the catalogue.
class PieceMatrix {
public:
    // Indices must lie in 0..4; every caller walks the fixed 5 x 5 grid.
    int32_t& operator()(int i, int j) { return values_[Index(i, j)]; }
    int32_t operator()(int i, int j) const { return values_[Index(i, j)]; }
    bool IsFilled(int i, int j) const { return values_[Index(i, j)] == 1; }

    bool operator==(const PieceMatrix&) const = default;

    // Both read the values in one flat pass: the tray's idle checks ask them every frame.
    friend int CountFilledCells(const PieceMatrix& matrix);
    friend bool HasFilledCell(const PieceMatrix& matrix);

private:
    static constexpr int Index(int i, int j) { return i * kPieceSize + j; }
    std::array<int32_t, kPieceSize * kPieceSize> values_{};
};

// A point in a piece's own space: one unit per cell, x to the right, y upward, [2, 2] at the origin.
struct PiecePoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const PiecePoint&) const = default;
};

// Builds a matrix from five rows drawn top row first, '#' for a filled cell and anything else
// (including a short row) for an empty one. Handy for fixed shapes written in code.
PieceMatrix PieceMatrixFromRows(const std::array<std::string_view, kPieceSize>& rows);

// Number of filled cells (value 1).
int CountFilledCells(const PieceMatrix& matrix);
// Whether any cell is filled: a hidden or spent piece has none.
bool HasFilledCell(const PieceMatrix& matrix);

// A quarter turn clockwise on screen: n[i, j] = o[j, 4 - i]; the top-left element ends top right.
PieceMatrix rotateMatrixLeft(const PieceMatrix& matrix);
// A quarter turn counter-clockwise on screen: n[i, j] = o[4 - j, i]. Undoes rotateMatrixLeft.
PieceMatrix rotateMatrixRight(const PieceMatrix& matrix);

// Where the cell [i, j] sits in the piece's own space: (i - 2, 2 - j).
PiecePoint CellLocalPosition(int i, int j);

// The centre offset `PossCenter` of a shown piece: the middle of the box spanned by its filled cells
// and the anchor. The box deliberately always holds the anchor, so a shape lying to one side of
// [2, 2] is centred between its cells and the anchor, not on its cells alone (the only cell [4, 4]
// gives (1, -1)). A piece recentres by moving its cell container to minus this offset. A hidden
// piece counts no cells and gives (0, 0), as an empty matrix does.
PiecePoint ComputePossCenter(const PieceMatrix& matrix);

}  // namespace tess
