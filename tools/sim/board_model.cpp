#include "sim/board_model.h"

namespace tess::sim {

namespace {
constexpr int kBlockedCell = 5;
constexpr int kNoCell = 49;
}  // namespace

BoardModel::BoardModel(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      occupied_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0),
      filled_(occupied_.size(), 0),
      placeableForClear_(occupied_.size(), 1),
      hole_(occupied_.size(), 0) {}

BoardModel::BoardModel(const PlayState& state) : BoardModel(state.width, state.height) {
    for (const CellState& cell : state.cells) {
        if (!OnBoard(cell.x, cell.y)) continue;
        occupied_[Index(cell.x, cell.y)] = cell.TypeId != 0;
        filled_[Index(cell.x, cell.y)] = cell.haveBlockCell;
        placeableForClear_[Index(cell.x, cell.y)] = cell.TypeId != kBlockedCell && cell.TypeId != kNoCell;
        hole_[Index(cell.x, cell.y)] = cell.TypeId == kNoCell;
    }
}

void BoardModel::SetBlock(int x, int y, bool present) {
    if (!OnBoard(x, y)) return;
    occupied_[Index(x, y)] = present;
    filled_[Index(x, y)] = present;
}

bool BoardModel::Fits(const PieceMatrix& matrix, int x, int y, bool clearBlock) const {
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            const int targetX = x + i - kPieceAnchor;
            const int targetY = y + j - kPieceAnchor;
            if (!OnBoard(targetX, targetY)) return false;
            const size_t index = Index(targetX, targetY);
            if (clearBlock ? !placeableForClear_[index] : occupied_[index] != 0) return false;
        }
    }
    return true;
}

bool BoardModel::FitsAnywhere(const PieceMatrix& matrix, bool clearBlock) const {
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (Fits(matrix, x, y, clearBlock)) return true;
        }
    }
    return false;
}

BoardModel::Placement BoardModel::Place(const PieceMatrix& matrix, int x, int y) {
    Placement result;
    if (!Fits(matrix, x, y)) return result;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            SetBlock(x + i - kPieceAnchor, y + j - kPieceAnchor, true);
            ++result.placed;
        }
    }
    // Every line that is full now was completed by this piece: a full line never stays on the
    // board. The cells of all of them clear together, so a crossing cell counts for both.
    // A line of holes alone is no line: it has no cell a piece could have completed.
    std::vector<char> fullRow(static_cast<size_t>(height_), 1);
    std::vector<char> fullColumn(static_cast<size_t>(width_), 1);
    std::vector<char> rowHasCell(static_cast<size_t>(height_), 0);
    std::vector<char> columnHasCell(static_cast<size_t>(width_), 0);
    for (int cx = 0; cx < width_; ++cx) {
        for (int cy = 0; cy < height_; ++cy) {
            if (!Filled(cx, cy)) fullRow[static_cast<size_t>(cy)] = fullColumn[static_cast<size_t>(cx)] = 0;
            if (!hole_[Index(cx, cy)])
                rowHasCell[static_cast<size_t>(cy)] = columnHasCell[static_cast<size_t>(cx)] = 1;
        }
    }
    for (int cy = 0; cy < height_; ++cy)
        fullRow[static_cast<size_t>(cy)] &= rowHasCell[static_cast<size_t>(cy)];
    for (int cx = 0; cx < width_; ++cx)
        fullColumn[static_cast<size_t>(cx)] &= columnHasCell[static_cast<size_t>(cx)];
    // Holes stay where they are when their line clears.
    for (int cx = 0; cx < width_; ++cx) {
        for (int cy = 0; cy < height_; ++cy) {
            if ((fullRow[static_cast<size_t>(cy)] || fullColumn[static_cast<size_t>(cx)]) &&
                !hole_[Index(cx, cy)])
                SetBlock(cx, cy, false);
        }
    }
    for (char full : fullRow) result.rows += full;
    for (char full : fullColumn) result.columns += full;
    return result;
}

int BoardModel::EmptyCells() const {
    int count = 0;
    for (char occupied : occupied_) count += occupied == 0;
    return count;
}

int BoardModel::OpenPairs() const {
    int pairs = 0;
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            if (Occupied(x, y)) continue;
            if (x + 1 < width_ && !Occupied(x + 1, y)) ++pairs;
            if (y + 1 < height_ && !Occupied(x, y + 1)) ++pairs;
        }
    }
    return pairs;
}

int LineBonus(int lines) {
    static constexpr int kBonus[] = {0, 10, 30, 60, 100, 150, 250};
    return lines >= 0 && lines < 7 ? kBonus[lines] : 0;
}

}  // namespace tess::sim
