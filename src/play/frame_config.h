#pragma once

namespace tess {

// Indices of the board-frame tiles in the controller's tilePanels_fill and tilePanels_empty.
// The names follow a view of the board turned by a quarter: the tile for a side with no
// left neighbour is EDGE_UP, and so on.
struct Config {
    static constexpr int ONE_CORNER_UP = 0;
    static constexpr int ONE_CORNER_RIGHT = 1;
    static constexpr int ONE_CORNER_BOTTOM = 2;
    static constexpr int ONE_CORNER_LEFT = 3;
    static constexpr int TWO_CORNER_UP = 4;
    static constexpr int TWO_CORNER_RIGHT = 5;
    static constexpr int TWO_CORNER_BOTTOM = 6;
    static constexpr int TWO_CORNER_LEFT = 7;
    static constexpr int FOUR_CORNER = 8;
    static constexpr int ZERO_CORNER = 9;  // no rule places it
    static constexpr int EDGE_LEFT = 10;
    static constexpr int EDGE_RIGHT = 11;
    static constexpr int EDGE_UP = 12;
    static constexpr int EDGE_DOWN = 13;
    static constexpr int TileCount = 14;
};

}  // namespace tess
