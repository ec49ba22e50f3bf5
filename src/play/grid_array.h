#pragma once

#include <vector>

namespace tess {

class Grid;

// The board as a 2-D array of cells indexed [X, Y], X the column from the left and Y the row from
// the top. Stored X-major, like the controller's cell list, so index X * height + Y names the same
// cell in both. Reads outside the board give nullptr instead of touching memory.
class GridArray {
public:
    GridArray() = default;
    GridArray(int width, int height) { Resize(width, height); }

    // A new array of empty slots.
    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), nullptr);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Grid* At(int x, int y) const { return Contains(x, y) ? cells_[Index(x, y)] : nullptr; }
    void Set(int x, int y, Grid* cell) {
        if (Contains(x, y)) cells_[Index(x, y)] = cell;
    }
    // Every slot in X-major order (empty slots included).
    const std::vector<Grid*>& Cells() const { return cells_; }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(y);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Grid*> cells_;
};

}  // namespace tess
