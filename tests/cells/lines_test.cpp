// Line destruction: the order of a line list, what a cleared line does to every kind of cell,
// what the check reports, the combo and the record of destroyed lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cells/item_kind.h"
#include "support/line_board.h"

namespace tess {
namespace {

using testing::ActivePoolNodes;
using testing::LineBoard;
using testing::Shape;

// CheckMatch only gathers the cells here. Their order decides when each one breaks, and a cell
// listed twice would be hit twice by the same check.
TEST(LineOrderTest, EveryListRunsOutwardFromTheCellAndHoldsEachCellOnce) {
    struct Case {
        const char* name;
        int x, y;
        bool row, column;
        size_t size;
        bool horizontal;
    };
    // A cross holds 10 + 10 - 1 = 19 cells because the shared cell counts once. The flag is false
    // for a lone column alone; a cross and an empty list both leave it true.
    const Case cases[] = {
        {"cross in the middle", 5, 5, true, true, 19, true},
        {"cross in a corner", 0, 9, true, true, 19, true},
        {"row", 3, 2, true, false, 10, true},
        {"column", 7, 8, false, true, 10, false},
        {"nothing", 4, 4, false, false, 0, true},
    };
    for (const Case& c : cases) {
        LineBoard board;
        if (c.row) board.FillRow(c.y);
        if (c.column) board.FillColumn(c.x);
        // In the last case no line is filled, so this block is what puts something on the checked
        // cell.
        board.scene.PlaceBlock(c.x, c.y);
        Grid& cell = board.Cell(c.x, c.y);
        GameplayControl& controller = *board.control;
        const std::vector<Grid*>& list = controller.CheckMatch(cell);
        ASSERT_EQ(list.size(), c.size) << c.name;
        EXPECT_EQ(controller.DestroyHorizontal, c.horizontal) << c.name;
        // The size and the flag are checked before this point, so the empty case is covered too.
        // Going on would call front() on an empty vector, which is undefined.
        if (list.empty()) continue;
        EXPECT_EQ(list.front(), &cell) << c.name;
        EXPECT_EQ(std::set<Grid*>(list.begin(), list.end()).size(), list.size())
            << c.name << ": a cell twice";
        int previous = 0;
        for (const Grid* member : list) {
            EXPECT_TRUE(member->X == c.x || member->Y == c.y) << c.name;
            // Members share a row or a column with the cell, so one of the two terms is 0 and the
            // sum is the plain number of steps.
            const int distance = std::abs(member->X - c.x) + std::abs(member->Y - c.y);
            // Equal distances are allowed, because cells on different arms tie. From the corner
            // [0, 9] each distance from 1 to 9 occurs twice, which with the cell itself makes 19.
            EXPECT_GE(distance, previous)
                << c.name << ": not outward at [" << member->X << ", " << member->Y << "]";
            previous = distance;
        }
    }
}

// Row 9 full, with one special cell at [3, 9]; the check runs on [6, 9].
TEST(LineCheckTest, WhatEachKindOfCellDoesToTheResultAndWhatItKeeps) {
    // What becomes of the block on the special cell, for the cases that keep one there.
    enum class BlockFate { None, Cleared, Stays };
    // `setUp` changes the special cell after the row is filled, and `expect` may be null when the
    // common checks say enough.
    struct Case {
        const char* name;
        std::function<void(Grid&)> setUp;
        // False does not mean that the line stayed, since the plain blocks clear in every case.
        // Ice gives false even when it loses its last level, while a broken iron box gives true.
        bool result;
        std::function<void(LineBoard&, Grid&)> expect;
        BlockFate block;
    };
    const Case cases[] = {
        {"plain block", [](Grid&) {}, true, nullptr, BlockFate::Cleared},
        {"bubble creature of level 1",
         [](Grid& g) {
             // The kind and the level are written straight into the cell, without PlaceItem, so no
             // spawn counter is raised for these items.
             g.TypeId = ItemKind::BubbleLevel1;
             g.LevelBubble = 1;
         },
         true, [](LineBoard&, Grid& g) { EXPECT_EQ(g.TypeId, ItemKind::Empty); }, BlockFate::None},
        {"bubble creature of level 2",
         [](Grid& g) {
             g.TypeId = ItemKind::BubbleLevel2;
             g.LevelBubble = 2;
         },
         false, [](LineBoard&, Grid& g) { EXPECT_EQ(g.LevelBubble, 1); }, BlockFate::None},
        {"ice of level 2", [](Grid& g) { g.LevelIceNormal = 2; }, false,
         [](LineBoard& b, Grid& g) {
             EXPECT_EQ(g.LevelIceNormal, 1);
             EXPECT_EQ(SpriteName(g.IceNormalRender), "ice_1");
             EXPECT_EQ(b.Count("IceDestroy"), 1);
         },
         BlockFate::Stays},
        {"ice of level 1",
         [](Grid& g) {
             g.LevelIceNormal = 1;
             SetShown(g.IceNormalRender, true);
         },
         false,
         [](LineBoard& b, Grid& g) {
             EXPECT_EQ(g.LevelIceNormal, 0);
             EXPECT_FALSE(IsShown(g.IceNormalRender));
             // The ice was never counted in, so a single decrement takes the counter from 0 to -1.
             // The rocket case below reads the same way.
             EXPECT_EQ(b.control->CountSpawnIceNormal, -1);
         },
         BlockFate::Stays},
        {"chained block", [](Grid& g) { g.LevelChainIron = 1; }, true, nullptr, BlockFate::Stays},
        {"iron box of level 1, broken",
         [](Grid& g) {
             g.TypeId = ItemKind::IronBox;
             g.LevelBoxIron = 1;
         },
         true, [](LineBoard&, Grid& g) { EXPECT_EQ(g.TypeId, ItemKind::Empty); }, BlockFate::None},
        {"iron box of level 3, standing",
         [](Grid& g) {
             // Same kind as the case above and a higher level: the result turns on whether the box
             // is gone after the hit, not on what kind it is.
             g.TypeId = ItemKind::IronBox;
             g.LevelBoxIron = 3;
         },
         false,
         [](LineBoard&, Grid& g) {
             EXPECT_EQ(g.LevelBoxIron, 2);
             EXPECT_EQ(g.TypeId, ItemKind::IronBox);
         },
         BlockFate::None},
        {"random box", [](Grid& g) { g.TypeId = ItemKind::BoxRandom; }, false, nullptr, BlockFate::None},
        {"rocket", [](Grid& g) { g.TypeId = ItemKind::Rocket; }, true,
         [](LineBoard& b, Grid&) { EXPECT_EQ(b.control->CountSpawnRocket, -1); }, BlockFate::None},
        {"hole",
         [](Grid& g) {
             // ResetGrid first removes the block that FillRow laid. Setting haveBlockCell by hand
             // then makes the hole count as filled, or the row would have a gap and no line would
             // form.
             g.ResetGrid();
             g.TypeId = ItemKind::NoCell;
             g.haveBlockCell = true;
         },
         true, [](LineBoard&, Grid& g) { EXPECT_EQ(g.TypeId, ItemKind::NoCell); }, BlockFate::None},
        {"spreading ice", [](Grid& g) { g.LevelIceSpread = 1; }, false,
         [](LineBoard& b, Grid& g) {
             EXPECT_EQ(g.LevelIceSpread, 0);
             EXPECT_EQ(b.Count("Crushice"), 1);
         },
         BlockFate::Stays},
        {"chocolate of level 2", [](Grid& g) { g.LevelChocolate = 2; }, false,
         [](LineBoard&, Grid& g) { EXPECT_EQ(g.LevelChocolate, 1); }, BlockFate::Stays},
        {"big bubble over a block", [](Grid& g) { g.LevelBubbleBig = 1; }, true,
         [](LineBoard&, Grid& g) { EXPECT_EQ(g.LevelBubbleBig, 0); }, BlockFate::Cleared},
    };
    for (const Case& c : cases) {
        LineBoard board;
        board.FillRow(9);
        Grid& special = board.Cell(3, 9);
        c.setUp(special);
        Grid& checking = board.Cell(6, 9);
        // The check is called directly on a row that is already full, so no piece is placed and
        // the outcome depends on the special cell alone.
        EXPECT_EQ(checking.CheckDestroyRowColl(checking), c.result) << c.name;
        // The field runs the other way round from the result: 0 stands for a line destroyed in
        // full.
        EXPECT_EQ(checking._haveDestroyFull == 0, c.result) << c.name;
        EXPECT_EQ(checking.comboScore, 1) << c.name;
        EXPECT_EQ(checking._countListGridMatch, 10) << c.name;
        // This runs before any time passes, so it sees what the check does at once. The fate of
        // the block is looked at after the wait, when the staggered breaks are over.
        if (c.expect) c.expect(board, special);
        board.scene.app.Seconds(1.0f);
        EXPECT_FALSE(board.Cell(0, 9).haveBlockCell) << c.name << ": the plain blocks clear";
        EXPECT_FALSE(IsShown(board.Cell(9, 9).subRender)) << c.name;
        EXPECT_EQ(board.Count("EatGoal"), 1) << c.name << ": once per line";
        // Cases marked None are skipped here, as the special cell there held an item or a hole
        // instead of a plain block.
        if (c.block == BlockFate::Cleared) {
            EXPECT_FALSE(special.haveBlockCell) << c.name;
            EXPECT_EQ(special.TypeId, ItemKind::Empty) << c.name;
        } else if (c.block == BlockFate::Stays) {
            // A layer took the hit: the block under it stays on the board.
            EXPECT_EQ(special.TypeId, ItemKind::Block) << c.name;
            EXPECT_TRUE(special.haveBlockCell) << c.name;
            EXPECT_TRUE(IsShown(special.subRender)) << c.name;
        }
    }
}

TEST(LineCheckTest, AnIncompleteLineChangesNothingAndKeepsTheLastListSize) {
    LineBoard board;
    board.FillRow(9, 4);
    Grid& checking = board.Cell(6, 9);
    // A value that a ten-cell row could not produce, planted to show that a check without a line
    // leaves the old size alone.
    checking._countListGridMatch = 19;
    EXPECT_FALSE(checking.CheckDestroyRowColl(checking));
    EXPECT_EQ(checking._haveDestroyFull, 1);
    EXPECT_EQ(checking.comboScore, 0);
    EXPECT_EQ(checking._countListGridMatch, 19);
    EXPECT_EQ(board.control->rocketTargetRefreshes, 0);
    EXPECT_TRUE(board.sounds.empty());
    // The wait gives a wrongly started staggered clear time to show itself; checking at once could
    // miss it.
    board.scene.app.Seconds(1.0f);
    EXPECT_TRUE(board.Cell(0, 9).haveBlockCell);
}

TEST(LineCheckTest, ACrossOfNineteenCellsClearsOutwardInColourAndScoresTwoLines) {
    LineBoard board;
    board.FillRow(5, 5);
    // Both calls leave [5, 5] open, so the one block placed there completes the row and the column
    // together.
    board.FillColumn(5, 5);
    const auto result = board.Place(5, 5);
    Grid& anchor = board.Cell(5, 5);
    EXPECT_TRUE(result[0]);
    EXPECT_TRUE(result[1]);
    EXPECT_EQ(anchor.comboScore, 2);
    EXPECT_EQ(anchor._countListGridMatch, 19);
    // The first term is the number of cells in the piece and the second is for two lines; the
    // two-cell piece in the next test scores 2 + 30.
    EXPECT_EQ(board.control->Score(), 1 + 30);
    EXPECT_EQ(board.control->breakCount, 2);
    EXPECT_EQ(board.control->rocketTargetRefreshes, 1);
    // Every block of the line takes the colour of the piece in hand before it breaks.
    EXPECT_EQ(board.Cell(0, 5).BlockSprite(), "block_yellow");
    EXPECT_EQ(board.Cell(5, 9).BlockSprite(), "block_yellow");

    board.scene.app.Frames(1);
    EXPECT_FALSE(anchor.haveBlockCell) << "the placed cell goes first";
    EXPECT_TRUE(board.Cell(4, 5).haveBlockCell);
    EXPECT_EQ(ActivePoolNodes("FxBreakBlock_block_yellow_2"), 1) << "the break of a two-line clear";
    board.scene.app.Seconds(0.5f);
    EXPECT_TRUE(board.Cell(0, 5).haveBlockCell) << "the far ends wait 0.51 and 0.54 s";
    EXPECT_TRUE(board.Cell(5, 0).haveBlockCell);
    EXPECT_FALSE(board.Cell(9, 5).haveBlockCell) << "four cells away: 0.03 x 8";
    // The last of the 19 cells waits 18 x 0.03 = 0.54 s. The clock is now past 0.56 s, so both far
    // ends must be gone.
    board.scene.app.Seconds(0.06f);
    EXPECT_FALSE(board.Cell(0, 5).haveBlockCell);
    EXPECT_FALSE(board.Cell(5, 0).haveBlockCell);
    EXPECT_EQ(board.Cell(0, 5).TypeId, ItemKind::Empty);
}

TEST(LineCheckTest, TwoRowsThroughTwoCellsScoreTwoLinesAndFormOneRun) {
    LineBoard board;
    board.FillRow(8, 4);
    board.FillRow(9, 4);
    // The piece covers [4, 8] and [4, 9], so each of its cells completes a different row.
    const auto result = board.Place(4, 8, Shape({".....", ".....", "..#..", "..#..", "....."}));
    Grid& anchor = board.Cell(4, 8);
    EXPECT_TRUE(result[1]);
    // The anchor carries the sum for the whole piece, though the second row was completed by its
    // other cell.
    EXPECT_EQ(anchor.comboScore, 2);
    EXPECT_EQ(board.control->Score(), 2 + 30);
    EXPECT_EQ(anchor._listPositionBlockEndMove1, (std::vector<int>{8, 9}));
}

// The runs of destroyed lines that a board shift reads, as the placement records them.
TEST(LineCheckTest, TheDestroyedLinesOfAPlacementFormRunsOfNeighbours) {
    struct Case {
        const char* name;
        std::vector<int> rows, columns;  // filled but for the piece
        int anchorX, anchorY;
        std::array<std::string_view, 5> shape;
        // A run groups line numbers that follow one another, and a gap opens the next run: rows 2,
        // 3 and 5 give {2, 3} and {5}. Rows and columns are kept apart.
        std::vector<int> run1, run2, run3, columnRun1;
        std::function<void(LineBoard&)> extra;
    };
    const std::array<std::string_view, 5> single = {".....", ".....", "..#..", ".....", "....."};
    // Around an anchor at y = 4 this piece covers rows 2 to 6. Rows that the case does not fill
    // stay incomplete and must not turn up in a run.
    const std::array<std::string_view, 5> tallFive = {"..#..", "..#..", "..#..", "..#..", "..#.."};
    // Two cases record less than was hit: a cross gives its row and no column, and a row with ice
    // on it gives nothing, in line with the check reporting false for ice.
    const Case cases[] = {
        {"two neighbouring rows",
         {8, 9},
         {},
         4,
         8,
         {".....", ".....", "..#..", "..#..", "....."},
         {8, 9},
         {},
         {},
         {},
         nullptr},
        {"rows 2, 4 and 6", {2, 4, 6}, {}, 4, 4, tallFive, {2}, {4}, {6}, {}, nullptr},
        {"rows 2, 3 and 5", {2, 3, 5}, {}, 4, 4, tallFive, {2, 3}, {5}, {}, {}, nullptr},
        {"a column", {}, {3}, 3, 4, single, {}, {}, {}, {3}, nullptr},
        {"a cross records its row", {4}, {3}, 3, 4, single, {4}, {}, {}, {}, nullptr},
        {"a row that hit ice",
         {9},
         {},
         6,
         9,
         single,
         {},
         {},
         {},
         {},
         [](LineBoard& b) { b.Cell(0, 9).LevelIceNormal = 1; }},
    };
    for (const Case& c : cases) {
        LineBoard board;
        // The gap is left at the anchor's column, and for columns at the anchor's row, so nothing
        // is complete until the piece lands.
        for (int row : c.rows) board.FillRow(row, c.anchorX);
        for (int column : c.columns) board.FillColumn(column, c.anchorY);
        // Has to follow the filling, because the ice is laid over a block that is already in the
        // row.
        if (c.extra) c.extra(board);
        board.Place(c.anchorX, c.anchorY, Shape(c.shape));
        const Grid& anchor = board.Cell(c.anchorX, c.anchorY);
        EXPECT_EQ(anchor._listPositionBlockEndMove1, c.run1) << c.name;
        EXPECT_EQ(anchor._listPositionBlockEndMove2, c.run2) << c.name;
        EXPECT_EQ(anchor._listPositionBlockEndMove3, c.run3) << c.name;
        EXPECT_EQ(anchor._listPositionXBlockEndMove1, c.columnRun1) << c.name;
        // None of the cases clears two separate columns, so the second column run has to stay
        // empty throughout.
        EXPECT_TRUE(anchor._listPositionXBlockEndMove2.empty()) << c.name;
    }
}

}  // namespace
}  // namespace tess
