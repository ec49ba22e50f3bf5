// Falling and rising boards: after a clear the items beside the cleared lines slide into the gap,
// by at most the size of their run of lines, stopping at whatever stays where it stands.
#include <gtest/gtest.h>

#include <algorithm>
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

// A 10 x 10 grid of `fill` with `marks` at their cells, as the rows of a level's board or layers.
std::vector<std::string> Drawn(const char* fill,
                               const std::vector<std::pair<std::pair<int, int>, const char*>>& marks) {
    std::vector<std::vector<std::string>> codes(10, std::vector<std::string>(10, fill));
    for (const auto& [cell, code] : marks)
        codes[static_cast<size_t>(cell.second)][static_cast<size_t>(cell.first)] = code;
    std::vector<std::string> rows;
    for (const std::vector<std::string>& row : codes) {
        std::string text;
        for (const std::string& code : row) text += (text.empty() ? "" : " ") + code;
        rows.push_back(text);
    }
    return rows;
}

std::string JsonRows(const std::vector<std::string>& rows) {
    std::string json;
    for (const std::string& row : rows) json += (json.empty() ? "\"" : ", \"") + row + "\"";
    return "[" + json + "]";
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

TEST(BoardShiftTest, ABigBubbleOverAnEmptiedCellStopsWhatRisesTowardsIt) {
    constexpr int B = ItemKind::Block, o = ItemKind::Empty;
    std::vector<std::string> bubbles(10, ". . . . . . . . . .");
    bubbles[6] = ". . 1 . . . . . . .";
    ChallengeScene game({MapInfor{}, testing::LevelOfRows(
                                         {". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
                                          ". . . . . . . . . .", ". . . . . . . . . .", "B B B B B B B B B .",
                                          ". . . . . . . . . .", ". . B . . . . . . ."},
                                         R"("CountQuestBlock": 90, "IsBlockUp": true, )"
                                         R"("layers": {"LevelBubbleBig": )" +
                                             JsonRows(bubbles) + "}")});
    GameplayControl& controller = game.Play(1);
    // As a removal leaves a bubble that alone filled its cell: over an empty, unfilled cell.
    Grid& bubble = game.Cell(2, 6);
    bubble.haveBlockCell = false;
    ASSERT_EQ(controller.CountSpawnBubbleBig, 1);
    game.PlaceSingle(9, 5);
    game.scene.app.Seconds(0.6f);
    EXPECT_EQ(ShiftedColumn(game, 2), (std::vector<int>{o, o, o, o, o, o, o, B, o, o}));
    EXPECT_EQ(bubble.LevelBubbleBig, 1);
    EXPECT_EQ(controller.CountSpawnBubbleBig, 1);
}

TEST(BoardShiftTest, ASpawnDueWhileTheBoardShiftsWaitsForItToLand) {
    // A full row of ten: the shift starts 0.3 s after the release and lands 0.26 s later, after
    // the spawn's 0.5 s.
    ChallengeScene game(
        {MapInfor{}, ShiftLevel({". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
                                 ". . . . . . . . . .", ". . B . . . . . . .", "B B B B B B B B B ."},
                                R"("IsBlockDown": true, "AutoSpawnBubbleBig": true)")});
    GameplayControl& controller = game.Play(1);
    game.scene.HideTray();
    game.scene.Deal(0, testing::SingleCell());
    game.scene.DragTo(0, 9, 5);
    game.scene.app.Seconds(0.53f);
    ASSERT_TRUE(controller.BoardIsMoving());
    EXPECT_EQ(controller.CountSpawnBubbleBig, 0);
    game.scene.app.Seconds(0.5f);
    EXPECT_FALSE(controller.BoardIsMoving());
    EXPECT_EQ(controller.CountSpawnBubbleBig, 1);
}

TEST(BoardShiftTest, AQuestMetByTheClearsTheShiftWaitsForWinsTheLevel) {
    // The row's last blocks are counted while the board already holds input for the shift.
    ChallengeScene game(
        {MapInfor{},
         testing::LevelOfRows({". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
                               ". . . . . . . . . .", ". . B . . . . . . .", "B B B B B B B B B ."},
                              R"("CountQuestBlock": 10, "MaxTimePlay": 60, "IsBlockDown": true)")});
    GameplayControl& controller = game.Play(1);
    game.PlaceSingle(9, 5);
    game.scene.app.Seconds(0.6f);
    EXPECT_FALSE(controller.BoardIsMoving());
    EXPECT_TRUE(controller._isWin);
    EXPECT_TRUE(controller._isShowWin);
    // Input stays locked and the clock stopped under the win.
    EXPECT_TRUE(controller.IsFailed);
    const int timeLeft = controller.TimePlay;
    game.scene.app.Seconds(3.0f);
    EXPECT_EQ(controller.TimePlay, timeLeft);
}

// A block slides into the cell under a watermelon (above a balloon) and a stone ends its slide
// one cell on: the item must wait on the cell the block left, not fly into the one it is sliding
// to, where one of the two would write over the other.
TEST(BoardShiftTest, AWatermelonOrABalloonNeverTakesTheCellABlockIsSlidingTo) {
    struct Case {
        const char* name;
        const char* field;
        int row;   // the cleared row
        int step;  // +1: the block slides down and the watermelon falls after it
        int item;
    };
    const Case cases[] = {
        {"FallingBoard", "IsBlockDown", 5, +1, ItemKind::WaterMelon},
        {"RisingBoard", "IsBlockUp", 4, -1, ItemKind::Balloon},
    };
    constexpr int B = ItemKind::Block, o = ItemKind::Empty, X = ItemKind::Blocked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Column 2 from the item's end: the item, the block under it, a gap, a stone.
        const int itemY = c.step > 0 ? 0 : 9;
        std::vector<std::pair<std::pair<int, int>, const char*>> marks = {
            {{2, itemY}, c.step > 0 ? "W" : "L"}, {{2, itemY + c.step}, "B"}, {{2, itemY + 3 * c.step}, "X"}};
        for (int x = 0; x < 9; ++x) marks.push_back({{x, c.row}, "B"});
        ChallengeScene game({MapInfor{}, LevelFrom("{\"board\": " + JsonRows(Drawn(".", marks)) +
                                                   ", \"CountQuestBlock\": 90, \"" + c.field + "\": true}")});
        GameplayControl& controller = game.Play(1);
        int& counter = c.step > 0 ? controller.CountSpawnWaterMelon : controller.CountSpawnBalloon;
        ASSERT_EQ(counter, 1);
        game.PlaceSingle(9, c.row);
        game.scene.app.Seconds(1.0f);
        ASSERT_FALSE(controller.BoardIsMoving());

        std::vector<int> column = ShiftedColumn(game, 2);
        if (c.step < 0) std::reverse(column.begin(), column.end());
        EXPECT_EQ(std::vector<int>(column.begin(), column.begin() + 4), (std::vector<int>{o, c.item, B, X}));
        EXPECT_EQ(counter, 1);
        const Grid& item = game.Cell(2, itemY + c.step);
        EXPECT_FALSE(item.haveBlockCell);
        EXPECT_TRUE(IsShown(c.step > 0 ? item.FruitWaterMelon : item.Balloon));
        EXPECT_TRUE(game.Cell(2, itemY + 2 * c.step).haveBlockCell);
    }
}

TEST(BoardShiftTest, SpreadingIceAndChocolateStayOnTheirListsWhenTheBoardShiftsThem) {
    // Line 5 is cleared; a block with spreading ice and one with chocolate stand next to it on
    // the side that moves, and must be found on the controller's lists where they land.
    struct Case {
        const char* name;
        const char* field;
        bool rows;      // a row is cleared, else a column
        int direction;  // +1: the items move towards higher indices
    };
    const Case cases[] = {
        {"MoveDown", "IsBlockDown", true, +1},
        {"MoveUp", "IsBlockUp", true, -1},
        {"MoveLeft", "IsBlockDown", false, +1},
        {"MoveRight", "IsBlockUp", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cell `along` of line `line`: row `line` for a row shift, column `line` for a column one.
        auto cell = [&](int line, int along) {
            return c.rows ? std::pair(along, line) : std::pair(line, along);
        };
        std::vector<std::pair<std::pair<int, int>, const char*>> blocks;
        for (int along = 0; along < 9; ++along) blocks.push_back({cell(5, along), "B"});
        const auto iced = cell(5 - c.direction, 2), chocolate = cell(5 - c.direction, 3);
        blocks.push_back({iced, "B"});
        blocks.push_back({chocolate, "B"});
        const std::string level =
            "{\"board\": " + JsonRows(Drawn(".", blocks)) +
            ", \"layers\": {\"LevelIceSpread\": " + JsonRows(Drawn(".", {{iced, "1"}})) +
            ", \"LevelChocolate\": " + JsonRows(Drawn(".", {{chocolate, "1"}})) +
            "}, \"CountQuestBlock\": 90, \"" + c.field + "\": true}";
        ChallengeScene game({MapInfor{}, LevelFrom(level)});
        GameplayControl& controller = game.Play(1);
        const auto gap = cell(5, 9);
        game.PlaceSingle(gap.first, gap.second);
        game.scene.app.Seconds(0.6f);
        ASSERT_FALSE(controller.BoardIsMoving());

        const auto icedNow = cell(5, 2), chocolateNow = cell(5, 3);
        Grid& ice = game.Cell(icedNow.first, icedNow.second);
        Grid& sweet = game.Cell(chocolateNow.first, chocolateNow.second);
        EXPECT_EQ(ice.LevelIceSpread, 1);
        EXPECT_EQ(sweet.LevelChocolate, 1);
        EXPECT_EQ(controller.ListGridsIceSpread, std::vector<Grid*>{&ice});
        EXPECT_EQ(controller.ListGridsChocolate, std::vector<Grid*>{&sweet});
    }
}

}  // namespace
}  // namespace tess
