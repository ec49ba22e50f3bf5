// What a cleared line does beside itself: the cakes and bricks next to its cells, the bubbles
// floating beside a cleared row, and the block quest icon.
#include <gtest/gtest.h>

#include <utility>

#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "cells/pending_board_change.h"
#include "engine/collider.h"
#include "support/line_board.h"

namespace tess {
namespace {

using testing::ActivePoolNodes;
using testing::LineBoard;

TEST(LineNeighbourTest, CakesTakeOneHitPerCheckAndBricksOnePerClearedNeighbour) {
    // A cake on [4, 7] to [5, 8], right above two cells of row 9.
    const auto placeCake = [](LineBoard& board, int level) {
        Grid& anchor = board.Cell(4, 7);
        for (const auto& [x, y] : {std::pair{4, 7}, {5, 7}, {4, 8}, {5, 8}}) {
            board.Cell(x, y).TypeId = ItemKind::CakeCream;
            board.Cell(x, y).IdCakeCream = 4 * 10 + 7;
        }
        anchor.LevelCakeCream = level;
        return &anchor;
    };
    {
        LineBoard board;
        Grid* cake = placeCake(board, 4);
        board.FillRow(9, 6);
        board.Place(6, 9);
        EXPECT_EQ(cake->LevelCakeCream, 3) << "two cleared cells below it, one hit";
    }
    {
        LineBoard board;
        placeCake(board, 1);
        board.FillRow(9, 6);
        board.Place(6, 9);
        for (const auto& [x, y] : {std::pair{4, 7}, {5, 7}, {4, 8}, {5, 8}})
            EXPECT_EQ(board.Cell(x, y).TypeId, ItemKind::Empty) << "the last hit frees the cake at once";
    }
    {
        LineBoard board;
        Grid& diagonal = board.Cell(6, 6);
        diagonal.TypeId = ItemKind::Brick2;
        diagonal.LevelBrick = 2;
        Grid& beside = board.Cell(0, 4);
        beside.TypeId = ItemKind::Brick2;
        beside.LevelBrick = 2;
        board.FillRow(5, 5);
        board.FillColumn(5, 5);
        board.Place(5, 5);
        EXPECT_EQ(diagonal.LevelBrick, 0) << "touches the row and the column";
        EXPECT_EQ(diagonal.TypeId, ItemKind::Empty);
        EXPECT_EQ(beside.LevelBrick, 1);
        EXPECT_EQ(beside.TypeId, ItemKind::Brick2);
    }
    {
        LineBoard board;
        board.FillRow(9, 6);
        Grid& hole = board.Cell(2, 9);
        hole.ResetGrid();
        hole.TypeId = ItemKind::NoCell;
        hole.haveBlockCell = true;
        Grid& aboveHole = board.Cell(2, 8);
        aboveHole.TypeId = ItemKind::Brick1;
        aboveHole.LevelBrick = 1;
        const auto result = board.Place(6, 9);
        EXPECT_TRUE(result[1]) << "the line runs across the hole";
        EXPECT_EQ(aboveHole.LevelBrick, 1) << "a hole has no neighbours to hit";
    }
}

// A brick a line breaks is of kind 0 at once and fills no cell; it breaks, and leaves its count,
// only when the line's stagger reaches it (at the far end of a row and a column cleared together,
// half a second later). Until then a change is still to come, or the board would read settled
// with a brick counted that none of its cells holds.
TEST(LineNeighbourTest, ABrickStillToBreakIsAChangeToCome) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& brick = board.Cell(4, 4);
    PlaceItem(controller, brick, ItemKind::Brick1);
    ASSERT_EQ(controller.CountSpawnBrick, 1);
    brick.ClearItemBrick(0.54f);
    EXPECT_EQ(brick.TypeId, ItemKind::Empty);
    board.scene.app.Seconds(0.5f);
    EXPECT_TRUE(IsShown(brick.Brick));
    EXPECT_EQ(controller.CountSpawnBrick, 1);
    EXPECT_GT(PendingBoardChanges(), 0);
    board.scene.app.Seconds(0.1f);
    EXPECT_FALSE(IsShown(brick.Brick));
    EXPECT_EQ(controller.CountSpawnBrick, 0);
    EXPECT_EQ(PendingBoardChanges(), 0);
}

TEST(LineNeighbourTest, ACakeIdThatNamesNoCellIsSkipped) {
    LineBoard board;
    Grid& cake = board.Cell(3, 8);
    cake.TypeId = ItemKind::CakeCream;
    cake.IdCakeCream = 500;
    board.FillRow(9, 6);
    const auto result = board.Place(6, 9);
    EXPECT_TRUE(result[1]);
    EXPECT_EQ(cake.TypeId, ItemKind::CakeCream);
}

// Two bubbles float beside the board: one at the height of row 9, one at row 8.
class OutsideBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameplayControl& controller = *board.control;
        const NodeTemplate bubble{"BubbleOutside", [](Node& node) {
                                      node.tag = "BubblePrefaps";
                                      node.AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
                                  }};
        for (int row : {9, 8}) {
            const float y = board.Cell(0, row).node().Position().y;
            Node& spawned = Engine::Get().pool.Spawn(bubble, {-5.9f, y + 0.2f, 0});
            controller._lstAutoBubble.push_back(&spawned);
        }
        controller.CountBubbleOutBoder = 2;
    }
    Node& Bubble(int k) { return *board.control->_lstAutoBubble[static_cast<size_t>(k)]; }

    LineBoard board;
};

TEST_F(OutsideBubbleTest, AClearedRowPopsTheBubbleBesideItAndTheLastOneBringsANewSet) {
    board.FillRow(9, 6);
    board.Place(6, 9);
    EXPECT_FALSE(Bubble(0).ActiveSelf());
    EXPECT_TRUE(Bubble(1).ActiveSelf());
    EXPECT_EQ(board.Count("BubbleBreak"), 1);
    EXPECT_EQ(board.control->CountBubbleOutBoder, 1);
    EXPECT_EQ(board.control->bubbleSetsSpawned, 0);
    board.scene.app.Seconds(1.0f);
    board.FillRow(8, 6);
    board.Place(6, 8);
    EXPECT_FALSE(Bubble(1).ActiveSelf());
    EXPECT_EQ(board.control->CountBubbleOutBoder, 0);
    EXPECT_EQ(board.control->bubbleSetsSpawned, 1);
}

TEST_F(OutsideBubbleTest, AColumnPopsNothingAndACrossPopsBesideItsRow) {
    board.FillColumn(0, 9);
    board.Place(0, 9);
    EXPECT_TRUE(Bubble(0).ActiveSelf()) << "a column runs past the bubble's height";
    board.scene.app.Seconds(1.0f);
    board.FillColumn(4, 9);
    board.FillRow(9, 4);
    board.Place(4, 9);
    EXPECT_FALSE(Bubble(0).ActiveSelf());
    EXPECT_TRUE(Bubble(1).ActiveSelf());
}

TEST(LineQuestTest, ClearedBlocksCountForAnOpenBlockQuestOnly) {
    for (const bool open : {true, false}) {
        LineBoard board;
        GameplayControl& controller = *board.control;
        controller.ListMap[0].CountQuestBlock = 20;
        board.scene.OpenQuestPanel(controller.TransQuestBlock, open);
        board.FillRow(9, 6);
        board.Place(6, 9);
        EXPECT_EQ(ActivePoolNodes("FxStarActionPhase"), open ? 1 : 0) << open;
        board.scene.app.Seconds(1.0f);
        EXPECT_EQ(controller.QuestBlock, open ? 10 : 0) << open;
        EXPECT_EQ(board.control->winTests, open ? 10 : 0) << open;
    }
}

}  // namespace
}  // namespace tess
