#include "sim/board_room.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sim/board_model.h"
#include "tools/board_states.h"

namespace tess::sim {
namespace {

BoardBits RoomBoard(const std::vector<std::string>& rows) {
    return BoardModel(Board(rows)).Bits();
}

TEST(BoardRoomTest, CountsTheBigPiecesTheFreeCellsTakeAtOnce) {
    const BoardBits empty = RoomBoard(std::vector<std::string>(10, ".........."));
    const BoardRoom room(*empty.geometry);
    EXPECT_EQ(room.Squares(empty.occupied), 9);
    EXPECT_EQ(room.LinesAcross(empty.occupied), 20);
    EXPECT_EQ(room.LinesDown(empty.occupied), 20);
    // A 4 x 4 hole: four places for a square, room for one.
    const BoardBits hole = RoomBoard({"....######", "....######", "....######", "....######", "##########",
                                      "##########", "##########", "##########", "##########", "##########"});
    EXPECT_EQ(room.Squares(hole.occupied), 1);
    EXPECT_EQ(room.LinesAcross(hole.occupied), 0);
    EXPECT_EQ(room.LinesDown(hole.occupied), 0);
    RoomWeights weights;
    weights.squares = {300.0f, 200.0f};
    weights.lines = {100.0f};
    EXPECT_FLOAT_EQ(room.Score(hole.occupied, weights), 300.0f);
    EXPECT_FLOAT_EQ(room.Score(empty.occupied, weights), 500.0f + 100.0f + 100.0f);
}

using FeatureRows = std::vector<std::string>;

struct FeatureBoard {
    const char* name;
    FeatureRows rows;
};

const std::vector<FeatureBoard>& FeatureBoards() {
    static const std::vector<FeatureBoard> boards = {
        {"empty", FeatureRows(10, "..........")},
        {"full", FeatureRows(10, "##########")},
        {"checkerboard",
         {"#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.",
          ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#"}},
        {"one enclosed hole",
         {"##########", "##########", "##########", "####.#####", "##########", "##########", "##########",
          "##########", "##########", "##########"}},
        {"a jagged edge",
         {"..........", "..........", "#.........", "##........", "###.#.....", "####.##...", "#####.###.",
          "######.###", "#.#######.", "##.#####.#"}},
        // Regions and pockets of two and four cells running across rows 4 and 5, and round corners.
        {"pockets",
         {"##########", "##########", "##..######", "##..###..#", "######..##", "######...#", "#..#######",
          "#..#######", "##########", ".#########"}},
        // A row's last cell just below the next row's first in the masks: two regions, not one.
        {"row ends",
         {"###.#####.", "....######", "##########", "##########", "##########", "##########", "##########",
          "##########", "##########", "##########"}},
        {"an 8 x 8 board",
         {"........", ".######.", ".#....#.", ".#.##.#.", ".#.##.#.", ".#....#.", ".######.", "#......."}},
    };
    return boards;
}

bool FreeAt(const FeatureRows& rows, int x, int y) {
    return y >= 0 && x >= 0 && y < static_cast<int>(rows.size()) &&
           x < static_cast<int>(rows.front().size()) &&
           rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '.';
}

// The free regions by a flood fill over the cells.
BoardRoom::Regions RegionsByFill(const FeatureRows& rows, int smallCells) {
    const int w = static_cast<int>(rows.front().size()), h = static_cast<int>(rows.size());
    std::vector<bool> seen(static_cast<size_t>(w * h), false);
    BoardRoom::Regions regions;
    for (int start = 0; start < w * h; ++start) {
        if (seen[static_cast<size_t>(start)] || !FreeAt(rows, start % w, start / w)) continue;
        ++regions.count;
        int cells = 0;
        std::vector<int> open{start};
        seen[static_cast<size_t>(start)] = true;
        while (!open.empty()) {
            const int cell = open.back();
            open.pop_back();
            ++cells;
            const int x = cell % w, y = cell / w;
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (FreeAt(rows, nx, ny) && !seen[static_cast<size_t>(ny * w + nx)]) {
                    seen[static_cast<size_t>(ny * w + nx)] = true;
                    open.push_back(ny * w + nx);
                }
            }
        }
        if (cells < smallCells) regions.smallCells += cells;
    }
    return regions;
}

// The free regions come from a flood fill on shifted masks, where a region running off an edge
// or round a corner is easy to lose: checked against a fill cell by cell on boards drawn as text.
TEST(BoardRoomTest, FreeRegionsMatchAFloodFillCellByCell) {
    // Regions and pockets alone: every region after the first costs 1, every pocket cell 2.
    RoomWeights weights;
    weights.squares = {};
    weights.lines = {};
    weights.region = 1;
    weights.pocketCell = 2;
    weights.pocketCells = 5;
    for (const FeatureBoard& board : FeatureBoards()) {
        const BoardBits bits = BoardModel(Board(board.rows)).Bits();
        const BoardRoom room(*bits.geometry);
        const BoardRoom::Regions pockets = RegionsByFill(board.rows, 5);
        const int regionsAfterFirst = pockets.count > 0 ? pockets.count - 1 : 0;
        EXPECT_FLOAT_EQ(room.Score(bits.occupied, weights),
                        -static_cast<float>(regionsAfterFirst + 2 * pockets.smallCells))
            << board.name;
        for (const int smallCells : {1, 3, 5}) {
            const BoardRoom::Regions expected = RegionsByFill(board.rows, smallCells);
            const BoardRoom::Regions regions = room.FreeRegions(bits.occupied, smallCells);
            EXPECT_EQ(regions.count, expected.count) << board.name;
            EXPECT_EQ(regions.smallCells, expected.smallCells) << board.name << ", below " << smallCells;
        }
    }
}

}  // namespace
}  // namespace tess::sim
