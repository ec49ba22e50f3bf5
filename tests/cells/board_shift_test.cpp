// Falling and rising boards: after a clear the items beside the cleared lines slide into the gap,
// by at most the size of their run of lines, stopping at whatever stays where it stands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "support/challenge_fixture.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;
using testing::Shape;

// A 10 x 10 level of `rows` from the top (empty below) and `fields`.
MapInfor ShiftLevel(std::vector<std::string> rows, const std::string& fields) {
    return testing::LevelOfRows(std::move(rows), "\"CountQuestBlock\": 90, " + fields);
}

// The kinds of column `x`, top to bottom.
std::vector<int> ShiftedColumn(ChallengeScene& game, int x) {
    std::vector<int> kinds;
    for (int y = 0; y < 10; ++y) kinds.push_back(game.Cell(x, y).TypeId);
    return kinds;
}

TEST(BoardShiftTest, AFallingBoardMovesWhatIsAboveAClearedRowDownAndStopsAtWhatStays) {
    // Short names for the kinds the columns and rows below are drawn with.
    constexpr int B = ItemKind::Block, o = ItemKind::Empty, X = ItemKind::Blocked, K = ItemKind::Brick1;
    ChallengeScene game(
        {MapInfor{}, ShiftLevel({". . . . . . . . . .", ". . . . . . . . . .", ". . B . . . . . . .",
                                 ". . B B . K1 . . . .", ". . B X . B . . . .", "B B B B B B B B B ."},
                                R"("IsBlockDown": true)")});
    GameplayControl& controller = game.Play(1);
    game.PlaceSingle(9, 5);
    game.scene.app.Seconds(0.6f);
    EXPECT_FALSE(controller.IsFailed);
    EXPECT_FALSE(controller.BoardIsMoving());
    // Column 2 falls by one row; the stone in column 3 stays, and so does the block on it; the
    // brick stays and the block under it falls away from it.
    EXPECT_EQ(ShiftedColumn(game, 2), (std::vector<int>{o, o, o, B, B, B, o, o, o, o}));
    EXPECT_EQ(ShiftedColumn(game, 3), (std::vector<int>{o, o, o, B, X, o, o, o, o, o}));
    EXPECT_EQ(ShiftedColumn(game, 5), (std::vector<int>{o, o, o, K, o, B, o, o, o, o}));
    for (int y = 0; y < 10; ++y) EXPECT_EQ(game.Cell(2, y).haveBlockCell, game.Cell(2, y).TypeId != o) << y;
}

TEST(BoardShiftTest, TwoRowsClearedByOnePieceAreOneRunWhicheverTheyWereFoundIn) {
    // Short names for the kinds the columns and rows below are drawn with.
    constexpr int B = ItemKind::Block, o = ItemKind::Empty;
    ChallengeScene game(
        {MapInfor{}, ShiftLevel({". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
                                 ". . . . B . . . . .", ". . . . . . . . . .", ". . . . B . . . . .",
                                 "B B B B B B B B B .", "B B B B B B B B . B"},
                                R"("IsBlockDown": true)")});
    game.Play(1);
    game.scene.HideTray();
    // The piece's left cell, in row 7, is checked before its right one, in row 6.
    game.scene.Deal(0, Shape({".....", ".....", "..#..", ".#...", "....."}));
    game.scene.DragTo(0, 9, 6);
    game.scene.app.Seconds(1.2f);
    EXPECT_EQ(ShiftedColumn(game, 4), (std::vector<int>{o, o, o, o, o, B, o, B, o, o}));
    EXPECT_EQ(ShiftedColumn(game, 9), (std::vector<int>(10, o)));
}

TEST(BoardShiftTest, ARisingBoardMovesWhatIsRightOfAClearedColumnLeft) {
    // Short names for the kinds the columns and rows below are drawn with.
    constexpr int B = ItemKind::Block, o = ItemKind::Empty;
    // Column 3 is full but for its top cell; the blocks right of it slide one column left.
    std::vector<std::string> rows = {". . . . . . . . . ."};
    for (int y = 1; y < 10; ++y) rows.push_back(y == 4 ? ". . . B . B B . B ." : ". . . B . . . . . .");
    ChallengeScene game({MapInfor{}, ShiftLevel(rows, R"("IsBlockUp": true)")});
    game.Play(1);
    game.PlaceSingle(3, 0);
    game.scene.app.Seconds(0.6f);
    std::vector<int> row4;
    for (int x = 0; x < 10; ++x) row4.push_back(game.Cell(x, 4).TypeId);
    EXPECT_EQ(row4, (std::vector<int>{o, o, o, o, B, B, o, B, o, o}));
}

}  // namespace
}  // namespace tess
