/*
 * Builds piece shapes from text rows, counts and turns their cells, and finds the point a piece is
 * centred on. Both turns write into a fresh matrix, so the source stays intact while it is read.
 * The centring goes through CellLocalPosition, which keeps the grid's downward rows and the upward
 * y axis in one place.
 */
#include "pieces/piece_matrix.h"

#include <algorithm>

namespace tess {

PieceMatrix PieceMatrixFromRows(const std::array<std::string_view, kPieceSize>& rows) {
    PieceMatrix matrix;
    for (int j = 0; j < kPieceSize; ++j) {
        const std::string_view row = rows[static_cast<size_t>(j)];
        // A short row ends the loop early and leaves its other cells at 0; characters past the
        // fifth are ignored.
        for (int i = 0; i < kPieceSize && i < static_cast<int>(row.size()); ++i) {
            matrix(i, j) = row[static_cast<size_t>(i)] == '#' ? 1 : 0;
        }
    }
    return matrix;
}

int CountFilledCells(const PieceMatrix& matrix) {
    int count = 0;
    for (const std::int32_t value : matrix.values_) count += value == 1 ? 1 : 0;
    return count;
}

bool HasFilledCell(const PieceMatrix& matrix) {
    return std::find(matrix.values_.begin(), matrix.values_.end(), 1) != matrix.values_.end();
}

PieceMatrix rotateMatrixLeft(const PieceMatrix& matrix) {
    PieceMatrix turned;
    for (int i = 0; i < kPieceSize; ++i) {
        // For example, turned(4, 0) reads matrix(0, 0).
        for (int j = 0; j < kPieceSize; ++j) turned(i, j) = matrix(j, kPieceSize - 1 - i);
    }
    return turned;
}

PieceMatrix rotateMatrixRight(const PieceMatrix& matrix) {
    PieceMatrix turned;
    for (int i = 0; i < kPieceSize; ++i) {
        // Here the top-left element goes to the bottom left: turned(0, 4) reads matrix(0, 0).
        for (int j = 0; j < kPieceSize; ++j) turned(i, j) = matrix(kPieceSize - 1 - j, i);
    }
    return turned;
}

PiecePoint CellLocalPosition(int i, int j) {
    return {static_cast<float>(i - kPieceAnchor), static_cast<float>(kPieceAnchor - j)};
}

PiecePoint ComputePossCenter(const PieceMatrix& matrix) {
    // Starting at the origin is what keeps the anchor inside the box.
    PiecePoint low;
    PiecePoint high;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            const PiecePoint cell = CellLocalPosition(i, j);
            low.x = std::min(low.x, cell.x);
            low.y = std::min(low.y, cell.y);
            high.x = std::max(high.x, cell.x);
            high.y = std::max(high.y, cell.y);
        }
    }
    // Filled cells [2, 2] and [3, 2] span x from 0 to 1, giving (0.5, 0).
    return {(low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f};
}

}  // namespace tess
