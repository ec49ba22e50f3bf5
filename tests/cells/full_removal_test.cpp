// Blasts, rocket hits and clear-block pieces: which cells go and when, what a cake, a chain, ice
// and a cotton box give up, where a rocket with no quest target goes, and what stays on the
// board.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "cells/cell_kinds.h"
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

void OpenRemovalQuest(LineBoard& board, QuestKind kind, int target) {
    GameplayControl& controller = *board.control;
    controller.ListMap[0].*Quest(kind).target = target;
    board.scene.OpenQuestPanel(controller.*Quest(kind).icon);
}

// Every cell a placed block, except `except`.
void FillBoardExcept(LineBoard& board, std::set<std::pair<int, int>> except = {}) {
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            if (!except.contains({x, y})) board.scene.PlaceBlock(x, y, BlockColor::BC_3);
        }
    }
}

std::set<std::pair<int, int>> EmptiedCells(LineBoard& board) {
    std::set<std::pair<int, int>> empty;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            const Grid& cell = board.Cell(x, y);
            if (cell.TypeId == ItemKind::Empty && !cell.haveBlockCell) empty.insert({x, y});
        }
    }
    return empty;
}

// A cake of four cells anchored on [x, y] with `levels` layers.
Grid& LayRemovalCake(LineBoard& board, int x, int y, int levels) {
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        Grid& part = board.Cell(x + dx, y + dy);
        part.TypeId = ItemKind::CakeCream;
        part.haveBlockCell = true;
        part.IdCakeCream = x * 10 + y;
    }
    Grid& anchor = board.Cell(x, y);
    anchor.LevelCakeCream = levels;
    SetShown(anchor.CakeCream, true);
    return anchor;
}

// The bomb's own cell is already empty when its blast runs, as after its clear.
TEST(BlastTest, ACrossBombEmptiesItsRowAndColumnOutwardAndScansTheTrayOnceSpread) {
    LineBoard board;
    FillBoardExcept(board, {{3, 4}});
    board.control->fitScanTimes.clear();
    const double start = Engine::Get().time.time;
    board.Cell(3, 4).BoomSupport();
    board.scene.app.Seconds(0.17f);
    EXPECT_TRUE(board.Cell(9, 4).haveBlockCell) << "distance 6 waits 0.18 s";
    EXPECT_FALSE(board.Cell(8, 4).haveBlockCell) << "distance 5 went at 0.15 s";
    board.scene.app.Seconds(0.02f);
    EXPECT_FALSE(board.Cell(9, 4).haveBlockCell);
    EXPECT_TRUE(board.control->fitScanTimes.empty());
    board.scene.app.Seconds(0.15f);

    std::set<std::pair<int, int>> cross;
    for (int k = 0; k < 10; ++k) {
        cross.insert({k, 4});
        cross.insert({3, k});
    }
    ASSERT_EQ(cross.size(), 19u);
    EXPECT_EQ(EmptiedCells(board), cross);
    ASSERT_EQ(board.control->fitScanTimes.size(), 1u);
    EXPECT_NEAR(board.control->fitScanTimes.front() - start, 0.3, 0.01);
    EXPECT_EQ(ActivePoolNodes("FxBoomSp1"), 1);
    EXPECT_EQ(board.Count("NinjaBooster"), 1);
}

struct SquareBlastCase {
    std::pair<int, int> bomb;
    std::set<std::pair<int, int>> emptied;
};

TEST(BlastTest, ASquareBombEmptiesTheThreeByThreeAreaThatLiesOnTheBoard) {
    const SquareBlastCase cases[] = {
        {{0, 0}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {{5, 9}, {{4, 8}, {5, 8}, {6, 8}, {4, 9}, {5, 9}, {6, 9}}},
        {{4, 4}, {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}},
    };
    for (const SquareBlastCase& c : cases) {
        LineBoard board;
        FillBoardExcept(board, {c.bomb});
        board.control->fitScanTimes.clear();
        board.Cell(c.bomb.first, c.bomb.second).BoomSupport2();
        board.scene.app.Seconds(0.1f);
        EXPECT_EQ(EmptiedCells(board), c.emptied) << c.bomb.first << ", " << c.bomb.second;
        EXPECT_EQ(board.control->fitScanTimes.size(), 1u);
    }
}

// However many of its cells a blast reaches, a cake loses one layer; a clear-block piece right
// after it shares that blast's list and hits it no more, the next blast does.
TEST(BlastTest, ACakeIsHitOncePerBlastAndTheClearBlockPieceSharesTheLastBlast) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& cake = LayRemovalCake(board, 4, 7, 3);
    board.Cell(4, 7).BoomSupport();  // row 7 and column 4: three of the cake's cells
    board.scene.app.Seconds(0.4f);
    EXPECT_EQ(cake.LevelCakeCream, 2);

    controller.ListIdGridCakeBooster = {cake.IdCakeCream};
    board.Cell(4, 7).Init(Shape({".....", ".....", "..##.", "..##.", "....."}), true, false, false, true);
    board.scene.app.Seconds(0.4f);
    EXPECT_EQ(cake.LevelCakeCream, 2) << "already hit by the last blast";

    board.Cell(5, 8).BoomSupport2();
    board.scene.app.Seconds(0.4f);
    EXPECT_EQ(cake.LevelCakeCream, 1);
}

// A clear-block piece over a chained block and an iced block: both go whole, the chain's flight
// takes the block's colour, and the counters follow the board.
TEST(ClearBlockTest, AChainedAndAnIcedBlockGoWholeWithTheirQuestFlights) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& chained = board.Cell(2, 2);
    Grid& iced = board.Cell(3, 2);
    board.scene.PlaceBlock(2, 2, BlockColor::BC_4);
    board.scene.PlaceBlock(3, 2, BlockColor::BC_1);
    controller.Set_ChainIron(chained, 1);
    controller.Set_IceNormal(iced, 2);
    ASSERT_EQ(controller.CountSpawnChainIron, 1);
    ASSERT_EQ(controller.CountSpawnIceNormal, 1);
    OpenRemovalQuest(board, QuestKind::ChainIron, 3);
    OpenRemovalQuest(board, QuestKind::Ice, 3);

    const auto result =
        board.Cell(2, 2).Init(Shape({".....", ".....", "..##.", ".....", "....."}), true, false, false, true);
    EXPECT_TRUE(result[0]);
    board.scene.app.Seconds(0.1f);
    for (const Grid* cell : {&chained, &iced}) {
        EXPECT_EQ(cell->TypeId, ItemKind::Empty);
        EXPECT_FALSE(cell->haveBlockCell);
        EXPECT_FALSE(IsShown(cell->subRender));
    }
    EXPECT_FALSE(IsShown(chained.ChainIron));
    EXPECT_FALSE(IsShown(iced.IceNormalRender));
    EXPECT_EQ(controller.CountSpawnChainIron, 0);
    EXPECT_EQ(controller.CountSpawnIceNormal, 0);
    EXPECT_EQ(controller.QuestChainIron, 1);
    EXPECT_EQ(controller.QuestIce, 1);
    EXPECT_EQ(ActivePoolNodes("FxClearBlock"), 2);
    EXPECT_EQ(ActivePoolNodes("FxBreakChainIron"), 1);
}

// The cell is emptied as soon as its layers are hit: the chocolate and the spreading ice must still
// break where they stood, leave their lists, and the ice melt on through the patch.
TEST(ClearBlockTest, ChocolateAndSpreadingIceGoWholeAndLeaveTheirLists) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    for (int x = 2; x <= 4; ++x) board.scene.PlaceBlock(x, 2, BlockColor::BC_2);
    Grid& sweet = board.Cell(2, 2);
    Grid& iced = board.Cell(3, 2);
    Grid& icedBeside = board.Cell(4, 2);
    controller.Set_Chocolate(sweet, 2);
    controller.Set_IceSpread(iced, 1);
    controller.Set_IceSpread(icedBeside, 1);

    const auto result =
        board.Cell(2, 2).Init(Shape({".....", ".....", "..##.", ".....", "....."}), true, false, false, true);
    EXPECT_TRUE(result[0]);
    board.scene.app.Seconds(0.1f);
    EXPECT_EQ(sweet.TypeId, ItemKind::Empty);
    EXPECT_EQ(iced.TypeId, ItemKind::Empty);
    EXPECT_EQ(controller.ListGridsChocolate, std::vector<Grid*>{});
    EXPECT_EQ(controller.ListGridsIceSpread, std::vector<Grid*>{});
    EXPECT_EQ(icedBeside.TypeId, ItemKind::Block);
    EXPECT_EQ(icedBeside.LevelIceSpread, 0);
    EXPECT_FALSE(IsShown(icedBeside.IceSpreadRender));
    EXPECT_EQ(ActivePoolNodes("FxBreakChocolate"), 1);
    EXPECT_EQ(ActivePoolNodes("FxBreakTree"), 2);
}

// Items that break by their own clear when a removal reaches them leave the board's count,
// although the removal empties the cell before that clear's first wait is over. Until they have,
// a change is still to come: whoever reads the board once nothing is pending (the bot, the lose
// test) finds the count and the board agreeing.
TEST(ClearBlockTest, AnItemRemovedWholeLeavesItsCounterBeforeTheBoardSettles) {
    const int kinds[] = {ItemKind::ThreeRocket,  ItemKind::Rocket,    ItemKind::BoomSupport1,
                         ItemKind::BoomSupport2, ItemKind::EmptyBall, ItemKind::BombToxic,
                         ItemKind::RocketToxic,  ItemKind::BoxRed,    ItemKind::BoxYellow,
                         ItemKind::BoxBlue};
    for (int kind : kinds) {
        LineBoard board;
        GameplayControl& controller = *board.control;
        PlaceItem(controller, board.Cell(2, 2), kind);
        const auto counter = FindCellKind(kind)->counter;
        ASSERT_NE(counter, nullptr) << kind;
        ASSERT_EQ(controller.*counter, 1) << kind;
        board.Cell(2, 2).Init(Shape({".....", ".....", "..#..", ".....", "....."}), true, false, false, true);
        for (int frame = 0; frame < 240; ++frame) {
            board.scene.app.Frames(1);
            if (PendingBoardChanges() > 0) continue;
            const int onBoard = board.Cell(2, 2).TypeId == kind ? 1 : 0;
            ASSERT_EQ(controller.*counter, onBoard) << kind << ", settled at frame " << frame;
        }
        EXPECT_EQ(board.Cell(2, 2).TypeId, ItemKind::Empty) << kind;
        EXPECT_EQ(controller.*counter, 0) << kind;
    }
}

// What a removal leaves standing keeps its place, but not the ice on it: drawn and counted ice
// with no level left would be a cap that no line could ever break.
TEST(BlastTest, WhatABlastLeavesStandingLosesItsIceInFullAndStays) {
    // A watermelon on the bottom row and a balloon on the top one have nowhere to move to.
    const std::pair<int, int> cases[] = {
        {ItemKind::WaterMelon, 9}, {ItemKind::Balloon, 0}, {ItemKind::BlockGrey, 5}};
    for (const auto& [kind, y] : cases) {
        LineBoard board;
        GameplayControl& controller = *board.control;
        Grid& cell = board.Cell(6, y);
        PlaceItem(controller, cell, kind);
        controller.Set_IceNormal(cell, 2);
        board.Cell(5, y).BoomSupport2();
        board.scene.app.Seconds(0.3f);
        EXPECT_EQ(cell.TypeId, kind) << kind;
        EXPECT_EQ(cell.LevelIceNormal, 0) << kind;
        EXPECT_FALSE(IsShown(cell.IceNormalRender)) << kind;
        EXPECT_EQ(controller.CountSpawnIceNormal, 0) << kind;
    }
}

// A rocket hit on a cotton box collects the reward there: one bubble's flight in a bubble level,
// with the counters still equal to the board (the bubble was never on it).
TEST(RocketHitTest, ACottonBoxCollectsItsRewardAtOnce) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& box = board.Cell(5, 5);
    PlaceItem(controller, box, ItemKind::BoxCotton);
    controller.LstIdQuest = {ItemKind::BubbleLevel1};
    OpenRemovalQuest(board, QuestKind::Dog, 4);
    box.RocketRemoveGrid();
    board.scene.app.Seconds(0.05f);
    EXPECT_EQ(box.TypeId, ItemKind::Empty);
    EXPECT_FALSE(box.haveBlockCell);
    EXPECT_EQ(ActivePoolNodes("FxBubble"), 1);
    EXPECT_EQ(controller.QuestDog, 1);
    EXPECT_EQ(controller.CountSpawnBoxCotton, 0);
    EXPECT_EQ(controller.CountSpawnBubble, 0);
    EXPECT_EQ(board.Count("RocketDestroy"), 1);
}

// A rocket lands long after the move's own fit scan: the tray is scanned again once the cell it
// hit is empty.
TEST(RocketHitTest, TheTrayIsScannedAgainOnceTheHitCellIsEmpty) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    FillBoardExcept(board);
    Block& single = board.scene.Deal(0, Shape({".....", ".....", "..#..", ".....", "....."}));
    controller.CheckHaveStartBlockMatch();
    ASSERT_FALSE(single.haveMatchPos());
    board.Cell(6, 2).RocketRemoveGrid();
    board.scene.app.Frames(2);
    EXPECT_EQ(board.Cell(6, 2).TypeId, ItemKind::Empty);
    EXPECT_TRUE(single.haveMatchPos());
    EXPECT_EQ(PendingBoardChanges(), 0);
}

// A line takes a layer to 0 at once and breaks it after its stagger; a blast, a rocket or a
// clear-block piece that empties the cell meanwhile must break it itself, or the break finds the
// cell reset and leaves it on its list or its counter.
TEST(ClearBlockTest, ALayerALineHasAlreadyHitGoesWithARemovalBeforeItsBreak) {
    struct Case {
        const char* name;
        void (*lay)(GameplayControl&, Grid&);
        void (*hit)(Grid&);
        int (*left)(const GameplayControl&);  // what the layer still holds on the board's books
    };
    const Case cases[] = {
        {"SpreadingIce", [](GameplayControl& c, Grid& g) { c.Set_IceSpread(g, 1); },
         [](Grid& g) { g.ClearItemIceSpread(0.2f); },
         [](const GameplayControl& c) { return static_cast<int>(c.ListGridsIceSpread.size()); }},
        {"Chocolate", [](GameplayControl& c, Grid& g) { c.Set_Chocolate(g, 1); },
         [](Grid& g) { g.ClearItemTileSpawnChocolate(0.2f); },
         [](const GameplayControl& c) { return static_cast<int>(c.ListGridsChocolate.size()); }},
        {"BigBubble", [](GameplayControl& c, Grid& g) { c.Set_BubbleBig(g, 1); },
         [](Grid& g) { g.ClearItemBubbleBig(0.2f); },
         [](const GameplayControl& c) { return c.CountSpawnBubbleBig; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineBoard board;
        GameplayControl& controller = *board.control;
        Grid& cell = board.Cell(4, 4);
        board.scene.PlaceBlock(4, 4, BlockColor::BC_2);
        c.lay(controller, cell);
        ASSERT_EQ(c.left(controller), 1);
        c.hit(cell);
        board.scene.app.Frames(2);
        cell.RocketRemoveGrid();
        board.scene.app.Seconds(0.5f);
        EXPECT_EQ(cell.TypeId, ItemKind::Empty);
        EXPECT_EQ(c.left(controller), 0);
    }
}

// With no quest item for it on the board a rocket aims at the obstacles, and with none of those
// at any occupied cell.
TEST(RocketHitTest, ARocketWithNoQuestTargetFallsBackToObstaclesThenToAnyOccupiedCell) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    board.scene.PlaceBlock(1, 1);
    board.scene.PlaceBlock(8, 3);
    controller.GameplayControl::LoadListGridTargetRocket();
    EXPECT_EQ(controller.LstGridTarget, (std::vector<int>{1 * 10 + 1, 8 * 10 + 3})) << "any occupied cell";

    PlaceItem(controller, board.Cell(4, 6), ItemKind::BubbleLevel1);
    controller.GameplayControl::LoadListGridTargetRocket();
    EXPECT_EQ(controller.LstGridTarget, (std::vector<int>{4 * 10 + 6})) << "the obstacle first";

    board.Cell(4, 6).RocketRemoveGrid();
    board.scene.app.Seconds(0.05f);
    EXPECT_EQ(board.Cell(4, 6).TypeId, ItemKind::Empty);
    EXPECT_EQ(controller.CountSpawnBubble, 0);
    EXPECT_EQ(ActivePoolNodes("FxBreakRocket"), 1);
}

// A rocket that a hit reaches has its cell reset at once and takes off a frame later: the board
// shows nothing of it, so the change stays pending until the rocket has landed, and only then.
TEST(RocketHitTest, ARocketSetOffByAHitIsPendingUntilItsTargetIsEmptied) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    Grid& rocket = board.Cell(2, 2);
    PlaceItem(controller, rocket, ItemKind::Rocket);
    board.scene.PlaceBlock(7, 7);
    controller.LstGridTarget = {7 * 10 + 7};
    ASSERT_EQ(PendingBoardChanges(), 0);

    rocket.RocketRemoveGrid();
    EXPECT_GT(PendingBoardChanges(), 0) << "the removal's own frame";
    board.scene.app.Frames(1);
    EXPECT_EQ(rocket.TypeId, ItemKind::Empty);
    EXPECT_FALSE(rocket.haveBlockCell) << "the cell looks empty already";
    EXPECT_GT(PendingBoardChanges(), 0);
    int frames = 0;
    while (PendingBoardChanges() > 0 && frames < 600) {
        EXPECT_EQ(board.Cell(7, 7).TypeId, ItemKind::Block) << "hit while still pending, frame " << frames;
        board.scene.app.Frames(1);
        ++frames;
    }
    EXPECT_GT(frames, 60) << "the take-off and the flight take most of a second";
    EXPECT_EQ(PendingBoardChanges(), 0);
    EXPECT_EQ(board.Cell(7, 7).TypeId, ItemKind::Empty);
    EXPECT_FALSE(board.Cell(7, 7).haveBlockCell);
}

}  // namespace
}  // namespace tess
