// What a cleared line does to the obstacles on it: the level an item keeps, when its cell is
// free, its break, its counter, its quest flight and what grows back or is left behind.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "cells/pending_board_change.h"
#include "play/quest_kinds.h"
#include "support/line_board.h"

namespace tess {
namespace {

using testing::ActivePoolNodes;
using testing::LineBoard;
using testing::Shape;

// Shows the quest panel of `kind` and gives the board's level a target of `target`.
void OpenQuest(LineBoard& board, QuestKind kind, int target) {
    GameplayControl& controller = *board.control;
    const QuestRow& quest = Quest(kind);
    // A QuestRow names its fields by pointers to members, so the same two steps serve each quest
    // kind: `target` picks the number in the first ListMap entry, and `icon` picks the controller
    // member handed to the panel.
    controller.ListMap[0].*quest.target = target;
    board.scene.OpenQuestPanel(controller.*quest.icon);
}

// Blocks on the empty cells of row `y`, leaving column `gapX` open.
void FillRowAround(LineBoard& board, int y, int gapX) {
    for (int x = 0; x < 10; ++x) {
        // Cells that already hold an item are passed over, so the obstacle under test survives,
        // and a second call in the same test refills just what the last line emptied. With one gap
        // left, a single block on [gapX, y] completes the row.
        if (x != gapX && board.Cell(x, y).TypeId == ItemKind::Empty) board.scene.PlaceBlock(x, y);
    }
}

TEST(IronBoxClearTest, AStrongBoxStandsAndTheLastHitFreesTheCellAtOnceAndBreaksAfterTheStagger) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& strong = board.Cell(0, 9);
    Grid& weak = board.Cell(9, 9);
    // Both boxes lie on row 9, so one line hits both: level 3 falls to 2 and the box stands, level
    // 1 falls to 0 and the box breaks.
    PlaceItem(controller, strong, ItemKind::IronBox, 3);
    PlaceItem(controller, weak, ItemKind::IronBox, 1);
    OpenQuest(board, QuestKind::IronBox, 5);
    FillRowAround(board, 9, 6);
    board.Place(6, 9);

    EXPECT_EQ(strong.LevelBoxIron, 2);
    EXPECT_EQ(strong.TypeId, ItemKind::IronBox);
    EXPECT_EQ(weak.TypeId, ItemKind::Empty) << "free for a piece at once";
    EXPECT_TRUE(weak.haveBlockCell) << "still shown until its place in the stagger";
    EXPECT_TRUE(IsShown(weak.BoxIronRender));
    EXPECT_EQ(ActivePoolNodes("FxBreakBoxIron"), 0);

    // The stagger grows by 0.03 s a place, so the tenth and last cell of a lone row waits 9 x 0.03
    // = 0.27 s. After 0.3 s the whole row has had its turn.
    board.scene.app.Seconds(0.3f);
    EXPECT_FALSE(weak.haveBlockCell);
    EXPECT_FALSE(IsShown(weak.BoxIronRender));
    EXPECT_EQ(ActivePoolNodes("FxBreakBoxIron"), 1);
    EXPECT_EQ(ActivePoolNodes("FxBreakBoxIronBorder"), 1);
    EXPECT_EQ(ActivePoolNodes("FxBoxIron"), 1) << "the flight to the quest icon";
    // Level 2 shows entry 1 of the list: the index is one below the level.
    EXPECT_EQ(SpriteName(strong.BoxIronRender), BlockColorDefine::Instance().LstBoxIron[1]);
    // PlaceItem counted both boxes, so the counter goes from 2 to 1. A box that merely loses a
    // level stays counted.
    EXPECT_EQ(controller.CountSpawnBoxIron, 1);
    EXPECT_EQ(controller.QuestIronBox, 1);
    // One for each box hit, the one that stood as well as the one that broke.
    EXPECT_EQ(board.Count("BoxIron"), 2);
}

TEST(BubbleClearTest, TwoChecksOnOneWeakBubbleBreakItOnceAndCountItOnce) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& bubble = board.Cell(0, 9);
    PlaceItem(controller, bubble, ItemKind::BubbleLevel1);
    OpenQuest(board, QuestKind::Dog, 5);
    // Row 9 and column 0 meet on the bubble; an L on [0, 8], [1, 8] and [1, 9] completes both,
    // one through each of its cells' checks.
    FillRowAround(board, 9, 1);
    // The column stops at y = 7 because the L brings [0, 8] itself, and the bubble fills [0, 9]
    // for both lines.
    for (int y = 0; y < 8; ++y) board.scene.PlaceBlock(0, y);
    // The middle of the 5 x 5 drawing lands on the anchor [1, 9], so the `##` one row up and
    // starting one column to the left covers [0, 8] and [1, 8].
    const auto result = board.Place(1, 9, Shape({".....", ".##..", "..#..", ".....", "....."}));
    ASSERT_TRUE(result[0]);
    // At most 0 rather than exactly 0, because the second check may lower the level once more.
    // What has to happen once is the break and its counting, which the checks after the wait
    // cover.
    EXPECT_LE(bubble.LevelBubble, 0);
    EXPECT_EQ(bubble.TypeId, ItemKind::Empty);
    board.scene.app.Seconds(1.0f);
    EXPECT_FALSE(IsShown(bubble.Bubble));
    EXPECT_FALSE(bubble.haveBlockCell);
    // PlaceItem brought the counter to 1. A second break would show here as -1 and in the quest as
    // 2.
    EXPECT_EQ(controller.CountSpawnBubble, 0);
    EXPECT_EQ(controller.QuestDog, 1);
    EXPECT_EQ(board.Count("BubbleBreak"), 1);
}

TEST(RocketClearTest, AThreeWayRocketCountsThreeRocketsEvenPastTheTarget) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    PlaceItem(controller, board.Cell(0, 9), ItemKind::ThreeRocket);
    OpenQuest(board, QuestKind::Rocket, 10);
    // One short of the target of 10, so that three rockets overshoot it: 9 + 3 = 12.
    controller.QuestRocket = 9;
    FillRowAround(board, 9, 6);
    board.Place(6, 9);
    EXPECT_EQ(controller.CountSpawnThreeRocket, 0) << "off the board's count at once";
    board.scene.app.Seconds(0.5f);
    // The order matters: the win test runs on the full sum, and the number is cut back to the
    // target afterwards. Cutting first would leave 10 here.
    EXPECT_EQ(board.control->questRocketAtWinTest, 12) << "the win test sees all three";
    EXPECT_EQ(controller.QuestRocket, 10) << "the top bar holds a met quest at its target";
}

TEST(CakeClearTest, TheLastLayerFreesAllFourCellsAtOnceAndTheFlightFollows) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& anchor = board.Cell(4, 7);
    for (const auto& [x, y] : {std::pair{4, 7}, {5, 7}, {4, 8}, {5, 8}}) {
        board.Cell(x, y).TypeId = ItemKind::CakeCream;
        // The id is x * 10 + y of the top left cell, so all four cells carry 47 and lead to [4,
        // 7], the one cell that holds the cake's level and picture.
        board.Cell(x, y).IdCakeCream = 4 * 10 + 7;
    }
    anchor.LevelCakeCream = 1;
    SetShown(anchor.CakeCream, true);
    OpenQuest(board, QuestKind::CakeCream, 2);
    // Cells [4, 9] and [5, 9] touch the cake from below. The cake is hit from beside the line, as
    // none of its own cells lie on row 9.
    board.FillRow(9, 6);
    board.Place(6, 9);
    for (const auto& [x, y] : {std::pair{4, 7}, {5, 7}, {4, 8}, {5, 8}}) {
        EXPECT_EQ(board.Cell(x, y).TypeId, ItemKind::Empty);
        EXPECT_FALSE(board.Cell(x, y).haveBlockCell);
    }
    // No time has passed since the placement: the four cells are already free while the break
    // effect still waits for its turn.
    EXPECT_EQ(ActivePoolNodes("FxBreakCakeCream4"), 0);
    board.scene.app.Seconds(0.3f);
    EXPECT_EQ(ActivePoolNodes("FxBreakCakeCream4"), 1);
    EXPECT_EQ(ActivePoolNodes("FxCakeCream"), 1);
    EXPECT_EQ(controller.QuestCakeCream, 1);
}

TEST(CottonBoxClearTest, TheRewardIsTheLevelsOneQuestItemAndIsCounted) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& box = board.Cell(0, 9);
    PlaceItem(controller, box, ItemKind::BoxCotton);
    // With a single id in the list the reward can have just one outcome, so the test does not
    // depend on a random pick.
    controller.LstIdQuest = {ItemKind::Ghost};
    FillRowAround(board, 9, 6);
    board.Place(6, 9);
    board.scene.app.Seconds(0.5f);
    EXPECT_EQ(box.TypeId, ItemKind::Ghost);
    EXPECT_TRUE(box.haveBlockCell);
    EXPECT_TRUE(IsShown(box.TileGhost));
    EXPECT_EQ(controller.CountSpawnGosh, 1);
    EXPECT_EQ(controller.CountSpawnBoxCotton, 0);
    // Handing out the reward reads the list and leaves the id in it.
    EXPECT_EQ(controller.LstIdQuest, std::vector<int>{ItemKind::Ghost});
    // The cell must be listed exactly once: a missing entry would lose the ghost, and a double one
    // would list the same cell twice.
    EXPECT_EQ(std::count(controller.LstGhost.begin(), controller.LstGhost.end(), &box), 1);
}

TEST(SpawnerClearTest, ABubbleSpawnerGivesACatForEachLineAndIsBackAfterEach) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& spawner = board.Cell(0, 9);
    PlaceItem(controller, spawner, ItemKind::BubbleSpawner);
    OpenQuest(board, QuestKind::Dog, 5);
    for (int line = 1; line <= 2; ++line) {
        // On the second pass the spawner is back on [0, 9] and is passed over, so this refills the
        // other cells that the first line cleared.
        FillRowAround(board, 9, 6);
        board.Place(6, 9);
        EXPECT_EQ(spawner.TypeId, ItemKind::Empty) << line;
        // The kind alone would call the cell open, as it does for a broken iron box. A spawner
        // must hold its cell while it is away, or a piece could settle where it grows back.
        EXPECT_FALSE(spawner.IsFreeForPiece()) << line << ": no piece while it grows back";
        EXPECT_FALSE(spawner.Fits(testing::SingleCell(), false)) << line;
        board.scene.app.Seconds(1.0f);
        EXPECT_EQ(spawner.TypeId, ItemKind::BubbleSpawner) << line;
        EXPECT_TRUE(spawner.haveBlockCell) << line;
        EXPECT_EQ(controller.QuestDog, line);
    }
    EXPECT_EQ(board.Count("BubbleBreak"), 2);
    EXPECT_EQ(board.Count("Creatbubble"), 2);
}

TEST(SpawnerClearTest, ASecondLineOfTheSamePlacementPassesOverAHitSpawner) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& spawner = board.Cell(0, 9);
    PlaceItem(controller, spawner, ItemKind::BubbleSpawner);
    OpenQuest(board, QuestKind::Dog, 5);
    // Row 9 and column 0 meet on the spawner; an L on [0, 8], [1, 8] and [1, 9] completes both.
    FillRowAround(board, 9, 1);
    for (int y = 0; y < 8; ++y) board.scene.PlaceBlock(0, y);
    const auto result = board.Place(1, 9, Shape({".....", ".##..", "..#..", ".....", "....."}));
    ASSERT_TRUE(result[0]);
    // The shared cell [0, 9] is left out of both loops because the spawner stands there. All the
    // other cells of both lines clear, so a spawner that was already hit does not stop the second
    // line.
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(board.Cell(0, y).TypeId, ItemKind::Empty) << "column 0 cleared at " << y;
    for (int x = 1; x < 10; ++x)
        EXPECT_EQ(board.Cell(x, 9).TypeId, ItemKind::Empty) << "row 9 cleared at " << x;
    board.scene.app.Seconds(1.0f);
    EXPECT_EQ(spawner.TypeId, ItemKind::BubbleSpawner);
    EXPECT_EQ(controller.QuestDog, 1) << "one cat a placement";
}

TEST(SpawnerClearTest, AnIronBoxSpawnerLeavesTheCountWhileItIsAway) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& spawner = board.Cell(0, 9);
    PlaceItem(controller, spawner, ItemKind::IronBoxSpawner);
    OpenQuest(board, QuestKind::IronBox, 5);
    // A spawner counts as one iron box on the board. The counter goes 1, 0, 1 over a hit, in step
    // with the spawner leaving and growing back.
    EXPECT_EQ(controller.CountSpawnBoxIron, 1);
    FillRowAround(board, 9, 6);
    board.Place(6, 9);
    EXPECT_EQ(controller.CountSpawnBoxIron, 0);
    board.scene.app.Seconds(1.0f);
    EXPECT_EQ(spawner.TypeId, ItemKind::IronBoxSpawner);
    EXPECT_EQ(controller.CountSpawnBoxIron, 1);
    EXPECT_EQ(controller.QuestIronBox, 1) << "it hands out one box a hit";
}

TEST(BigBubbleClearTest, TheCounterFallsWhenTheBubbleIsGoneWhetherOrNotItsQuestIsOpen) {
    // The run without a quest shows that the counter does not hang on the quest panel: it falls to
    // 0 in both runs, and just the quest's own number differs.
    for (const bool open : {true, false}) {
        LineBoard board;
        GameplayControl& controller = *board.control;
        Grid& cell = board.Cell(0, 9);
        board.scene.PlaceBlock(0, 9);
        controller.Set_BubbleBig(cell, 1);
        // The second call raises the level of the bubble already there, which is why two lines are
        // needed below and why the counter stays at 1.
        controller.Set_BubbleBig(cell, 2);
        EXPECT_EQ(controller.CountSpawnBubbleBig, 1) << open << ": a bubble over a bubble is one";
        if (open) OpenQuest(board, QuestKind::BubbleBig, 3);
        for (int hit = 0; hit < 2; ++hit) {
            // This also puts a block back on [0, 9] if the first line took the one under the
            // bubble, since the row has to be full again for the second hit.
            FillRowAround(board, 9, 6);
            board.Place(6, 9);
            board.scene.app.Seconds(1.0f);
        }
        EXPECT_EQ(cell.LevelBubbleBig, 0) << open;
        EXPECT_FALSE(IsShown(cell.BubbleBig)) << open;
        EXPECT_EQ(controller.CountSpawnBubbleBig, 0) << open;
        EXPECT_EQ(controller.QuestBubbleBig, open ? 1 : 0) << open;
    }
}

// A spawn between a line's hit on the last level of a chocolate and its break must not take the
// block: the break would find the chocolate gone and leave the cell on the list.
TEST(LayerClearTest, ABlockIsNotFreeUntilTheChocolateOnItHasBroken) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    board.scene.PlaceBlock(4, 4, BlockColor::BC_1);
    Grid& cell = board.Cell(4, 4);
    controller.Set_Chocolate(cell, 1);
    // The hit is called directly with a wait of 0.2 s, which opens the gap under test: the level
    // is 0 at once, the break comes later. IsFreeBlock therefore cannot go by the level alone.
    cell.ClearItemTileSpawnChocolate(0.2f);
    EXPECT_EQ(cell.LevelChocolate, 0);
    EXPECT_FALSE(cell.IsFreeBlock());
    board.scene.app.Seconds(0.3f);
    EXPECT_TRUE(cell.IsFreeBlock());
    EXPECT_EQ(controller.ListGridsChocolate, std::vector<Grid*>{});
}

// A layer a line hits keeps its block and breaks only after the line's stagger, which a line
// through a row and a column makes half a second long: until then the board is still to change,
// so that nothing reads it as settled with the layer's level gone but the layer still there.
TEST(LayerClearTest, ALayerStillToBreakIsAChangeToCome) {
    // Each case pairs the call that lays a layer with the call that hits it. `display` is a
    // pointer to the Grid member that shows the layer, so one loop body can check all the kinds.
    struct Case {
        const char* name;
        void (*lay)(GameplayControl&, Grid&);
        void (*hit)(Grid&, float);
        Node* Grid::*display;
    };
    const Case cases[] = {
        {"SpreadingIce", [](GameplayControl& c, Grid& g) { c.Set_IceSpread(g, 1); },
         [](Grid& g, float t) { g.ClearItemIceSpread(t); }, &Grid::IceSpreadRender},
        {"Chocolate", [](GameplayControl& c, Grid& g) { c.Set_Chocolate(g, 1); },
         [](Grid& g, float t) { g.ClearItemTileSpawnChocolate(t); }, &Grid::TileSpawnChocolate},
        {"BigBubble", [](GameplayControl& c, Grid& g) { c.Set_BubbleBig(g, 1); },
         [](Grid& g, float t) { g.ClearItemBubbleBig(t); }, &Grid::BubbleBig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineBoard board;
        board.scene.PlaceBlock(4, 4, BlockColor::BC_1);
        Grid& cell = board.Cell(4, 4);
        c.lay(*board.control, cell);
        // 0.54 s is the wait of the last cell in a cross of 19: 18 x 0.03. The checks fall on
        // either side of it, at 0.5 s and 0.6 s.
        c.hit(cell, 0.54f);
        board.scene.app.Seconds(0.5f);
        EXPECT_TRUE(IsShown(cell.*c.display));
        EXPECT_GT(PendingBoardChanges(), 0);
        board.scene.app.Seconds(0.1f);
        EXPECT_FALSE(IsShown(cell.*c.display));
        // The count has to return to exactly 0, as a change that is never taken off would keep the
        // board from reading as settled.
        EXPECT_EQ(PendingBoardChanges(), 0);
    }
}

}  // namespace
}  // namespace tess
