#include "sim/board_room.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tess::sim
