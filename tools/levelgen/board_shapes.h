#pragma once

#include <span>
#include <string_view>

namespace tess::levelgen {

// A board a level can be drafted on: its size, and where it has holes ('_') and stones ('X'),
// drawn as rows from the top ('.' is a cell). Holes count as filled, so they make lines easier;
// a stone keeps its row and column from ever clearing.
struct BoardShape {
    std::string_view name;
    std::string_view phrase;  // for the level's description: "a 9 x 9 board"
    std::span<const std::string_view> rows;
    bool plain = false;  // no holes or stones: the shapes of gentle introductions

    int Width() const { return static_cast<int>((rows.front().size() + 1) / 2); }
    int Height() const { return static_cast<int>(rows.size()); }
    // The drawing's mark at [x, y]: '.', '_' or 'X'.
    char At(int x, int y) const { return rows[static_cast<size_t>(y)][static_cast<size_t>(2 * x)]; }
};

std::span<const BoardShape> BoardShapes();
const BoardShape* BoardShapeNamed(std::string_view name);

}  // namespace tess::levelgen
