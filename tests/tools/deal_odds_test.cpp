#include "sim/deal_odds.h"

#include <gtest/gtest.h>

#include "sim/board_model.h"
#include "tools/board_states.h"

namespace tess::sim {
namespace {

const PieceMatrix kBigSquare = Piece({".....", ".###.", ".###.", ".###.", "....."});

BoardBits OddsBoard(const std::vector<std::string>& rows) {
    return BoardModel(Board(rows)).Bits();
}

// A table of two shapes, half and half.
DealShapes SquaresAndDots(const BoardGeometry& geometry) {
    DealShapes shapes;
    shapes.shapes = {MakePieceBits(kBigSquare, geometry), MakePieceBits(kDot, geometry)};
    shapes.chances = {0.5f, 0.5f};
    return shapes;
}

// One 3 x 3 hole, and a gap in every row and column elsewhere, so a square placed in the hole
// destroys no line.
const std::vector<std::string> kOneSquareHole = {
    "...#.#####", "...##.####", "...####.##", "#.########", "####.#####",
    "######.###", "#######.##", "##.#######", "########.#", ".########.",
};
// The same hole, but the square there completes three rows, which then take a second square.
const std::vector<std::string> kHoleThatClears = {
    "...#######", "...#######", "...#######", "#.########", "####.#####",
    "######.###", "#######.##", "##.#######", "########.#", ".########.",
};
// Free cells everywhere, but never three side by side.
const std::vector<std::string> kNoSquareFits = {
    "##.##.##.#", "#..#..#..#", "##.##.##.#", "#..#..#..#", "##.##.##.#",
    "#..#..#..#", "##.##.##.#", "#..#..#..#", "##.##.##.#", "#..#..#..#",
};

TEST(DealOddsTest, TheChanceADealOfThreeCannotBePlacedWhole) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        float dead;
    };
    const std::vector<Case> cases = {
        {"an empty board takes every deal", std::vector<std::string>(10, ".........."), 0.0f},
        // Two squares or more in the deal: 3 p^2 (1 - p) + p^3 with p = 1/2.
        {"one square hole takes one square only", kOneSquareHole, 0.5f},
        {"the lines of the first square make room for the second", kHoleThatClears, 0.0f},
        // No square fits: any deal with a square, 1 - (1/2)^3.
        {"no square fits", kNoSquareFits, 0.875f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const BoardBits board = OddsBoard(test.rows);
        ASSERT_TRUE(board.Valid());
        EXPECT_NEAR(DeadDealChance(board, SquaresAndDots(*board.geometry)), test.dead, 1e-5f);
    }
}

}  // namespace
}  // namespace tess::sim
