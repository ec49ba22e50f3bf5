/*
 * Converts an editor-made shape into the fixed-size matrix, checking the row count and each row's
 * length before reading its values, so a short shape is logged and refused.
 */
#include "pieces/cube.h"

#include <string>

#include "engine/log.h"

namespace tess {

std::optional<PieceMatrix> CubeToMatrix(const Cube& cube) {
    if (cube.Rows.size() < static_cast<size_t>(kPieceSize)) {
        LogLine("Shape asset has " + std::to_string(cube.Rows.size()) + " rows, needs 5");
        return std::nullopt;
    }
    PieceMatrix matrix;
    for (int j = 0; j < kPieceSize; ++j) {
        const auto& row = cube.Rows[static_cast<size_t>(j)].Colls;
        if (row.size() < static_cast<size_t>(kPieceSize)) {
            LogLine("Shape asset row " + std::to_string(j) + " has " + std::to_string(row.size()) +
                    " values, needs 5");
            return std::nullopt;
        }
        // The indices swap: the value at Rows[1].Colls[3] lands in matrix(3, 1).
        for (int i = 0; i < kPieceSize; ++i) matrix(i, j) = row[static_cast<size_t>(i)];
    }
    return matrix;
}

}  // namespace tess
