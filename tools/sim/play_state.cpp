/*
 * Answers lookups by name in the plain copy of the play scene's state and turns a piece matrix
 * into text rows.
 */
#include "sim/play_state.h"

#include <algorithm>

namespace tess::sim {

bool CellState::InList(const std::string& name) const {
    return std::find(lists.begin(), lists.end(), name) != lists.end();
}

// An unknown name gives 0, the same as a counter that stands at 0.
int PlayState::ItemCounter(const std::string& name) const {
    for (const auto& counter : itemCounters) {
        if (counter.name == name) return counter.value;
    }
    return 0;
}

std::vector<std::string> MatrixRows(const PieceMatrix& matrix) {
    std::vector<std::string> rows;
    for (int j = 0; j < kPieceSize; ++j) {
        std::string row;
        for (int i = 0; i < kPieceSize; ++i) row += matrix.IsFilled(i, j) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tess::sim
