// Watermelons fall and balloons rise through the empty cells of their column, on a board whose
// idle cells have long been resting, and a collecting cell takes them off the board.
#include <gtest/gtest.h>

#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "support/line_board.h"

namespace tess {
namespace {

using testing::LineBoard;

struct FallCase {
    const char* name;
    bool watermelon;  // else a balloon
    int fromY;
    int stopY;         // a block here ends the run (-1: none, the edge does)
    bool collectLast;  // the last empty cell of the run collects the item
    int restY;         // where the item stands afterwards (-1: collected)
};

class FallingItemTest : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallingItemTest, TheItemTravelsToTheLastEmptyCellOfItsRun) {
    const FallCase& c = GetParam();
    LineBoard board;
    GameplayControl& controller = *board.control;
    board.scene.app.Seconds(1.0f);  // every cell has had its frame and rests
    const int kind = c.watermelon ? ItemKind::WaterMelon : ItemKind::Balloon;
    const auto object = [&](int y) {
        return c.watermelon ? board.Cell(3, y).FruitWaterMelon : board.Cell(3, y).Balloon;
    };
    if (c.stopY >= 0) board.scene.PlaceBlock(3, c.stopY);
    const int step = c.watermelon ? 1 : -1;
    const int lastEmpty = c.stopY >= 0 ? c.stopY - step : (c.watermelon ? 9 : 0);
    (c.watermelon ? board.Cell(3, lastEmpty).DestroyItemFall : board.Cell(3, lastEmpty).DestroyItemFly) =
        c.collectLast;
    (c.watermelon ? controller.CountSpawnWaterMelon : controller.CountSpawnBalloon) = 1;

    Grid& from = board.Cell(3, c.fromY);
    from.TypeId = kind;
    SetShown(object(c.fromY), true);
    board.scene.app.Seconds(0.4f);  // one flight of 0.26 s

    EXPECT_EQ(from.TypeId, ItemKind::Empty);
    EXPECT_FALSE(IsShown(object(c.fromY)));
    if (c.restY >= 0) {
        EXPECT_EQ(board.Cell(3, c.restY).TypeId, kind);
        EXPECT_TRUE(IsShown(object(c.restY)));
        EXPECT_FALSE(board.Cell(3, c.restY).haveBlockCell);
    } else {
        EXPECT_EQ(board.Cell(3, lastEmpty).TypeId, ItemKind::Empty);
        EXPECT_EQ(c.watermelon ? controller.CountSpawnWaterMelon : controller.CountSpawnBalloon, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, FallingItemTest,
                         ::testing::Values(FallCase{"WatermelonOnABlock", true, 2, 6, false, 5},
                                           FallCase{"WatermelonToTheBottom", true, 2, -1, false, 9},
                                           FallCase{"WatermelonCollected", true, 2, 6, true, -1},
                                           FallCase{"BalloonUnderABlock", false, 8, 4, false, 5},
                                           FallCase{"BalloonToTheTop", false, 8, -1, false, 0},
                                           FallCase{"BalloonCollected", false, 8, 4, true, -1}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return info.param.name; });

TEST(FallingItemTest, AWatermelonFallsOnAsSoonAsTheCellBelowIsFreed) {
    LineBoard board;
    board.scene.PlaceBlock(3, 6);
    Grid& top = board.Cell(3, 5);
    top.TypeId = ItemKind::WaterMelon;
    SetShown(top.FruitWaterMelon, true);
    board.scene.app.Seconds(1.0f);
    EXPECT_EQ(top.TypeId, ItemKind::WaterMelon) << "held up by the block";
    board.Cell(3, 6).ResetGrid();
    board.scene.app.Seconds(0.4f);
    EXPECT_EQ(board.Cell(3, 9).TypeId, ItemKind::WaterMelon);
    EXPECT_TRUE(IsShown(board.Cell(3, 9).FruitWaterMelon));
}

// An ice bomb may freeze a watermelon or a balloon: it stands until the ice breaks, then moves on.
TEST(FallingItemTest, AnItemFrozenUnderIceWaitsForTheIceToBreak) {
    for (const bool watermelon : {true, false}) {
        SCOPED_TRACE(watermelon ? "watermelon" : "balloon");
        LineBoard board;
        GameplayControl& controller = *board.control;
        const int fromY = watermelon ? 2 : 7, restY = watermelon ? 9 : 0;
        const auto object = [&](int y) {
            return watermelon ? board.Cell(3, y).FruitWaterMelon : board.Cell(3, y).Balloon;
        };
        Grid& from = board.Cell(3, fromY);
        from.TypeId = watermelon ? ItemKind::WaterMelon : ItemKind::Balloon;
        SetShown(object(fromY), true);
        controller.Set_IceNormal(from, 2);
        board.scene.app.Seconds(1.0f);
        EXPECT_TRUE(IsShown(object(fromY)));
        EXPECT_EQ(from.LevelIceNormal, 2);
        EXPECT_EQ(controller.CountSpawnIceNormal, 1);

        from.LevelIceNormal = 0;
        SetShown(from.IceNormalRender, false);
        board.scene.app.Seconds(0.4f);
        EXPECT_FALSE(IsShown(object(fromY)));
        EXPECT_TRUE(IsShown(object(restY)));
    }
}

// The tray may be scanned while an item is on its way to its exit (a shift ends meanwhile, or a
// second item follows the first): the exit cell it frees on landing must count for the tray.
TEST(FallingItemTest, AnItemCollectedOnItsExitLetsATrayPieceFitThere) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            if (x != 3 || y != 8) board.scene.PlaceBlock(x, y, BlockColor::BC_3);
        }
    }
    Grid& top = board.Cell(3, 8);
    top.TypeId = ItemKind::WaterMelon;
    SetShown(top.FruitWaterMelon, true);
    controller.CountSpawnWaterMelon = 1;
    board.Cell(3, 9).DestroyItemFall = true;
    Block& pair = board.scene.Deal(0, testing::Shape({".....", "..#..", "..#..", ".....", "....."}));
    controller.CheckHaveStartBlockMatch();
    ASSERT_FALSE(pair.haveMatchPos());

    board.Cell(3, 9).ResetGrid();
    board.scene.app.Frames(2);
    controller.CheckHaveStartBlockMatch();
    EXPECT_FALSE(pair.haveMatchPos()) << "the watermelon is still on its way";
    board.scene.app.Seconds(0.4f);
    EXPECT_EQ(controller.CountSpawnWaterMelon, 0);
    EXPECT_TRUE(pair.haveMatchPos());
}

// A balloon that has just appeared on the bottom row leaves it as soon as it rises: the game is
// not lost on the cell it is about to leave, but once it has landed, if then nothing fits.
TEST(FallingItemTest, TheLoseTestWaitsForAnItemAboutToMove) {
    struct Case {
        const char* name;
        PieceMatrix piece;
        bool lost;
    };
    const Case cases[] = {
        {"FitsWhereTheBalloonWas", testing::Shape({".....", ".....", "..##.", ".....", "....."}), false},
        {"FitsNowhereEvenThen", testing::Shape({".....", ".###.", ".###.", ".###.", "....."}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineBoard board;
        GameplayControl& controller = *board.control;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (!(x == 9 && y >= 8) && !(x == 8 && y == 9))
                    board.scene.PlaceBlock(x, y, BlockColor::BC_3);
            }
        }
        Grid& balloon = board.Cell(9, 9);
        balloon.TypeId = ItemKind::Balloon;
        SetShown(balloon.Balloon, true);
        controller.CountSpawnBalloon = 1;
        Block& piece = board.scene.Deal(0, c.piece);
        controller.CheckHaveStartBlockMatch();
        ASSERT_FALSE(piece.haveMatchPos());
        controller.CheckLose();
        EXPECT_FALSE(controller.IsFailed) << "the balloon is about to rise";

        board.scene.app.Seconds(0.4f);
        EXPECT_EQ(board.Cell(9, 8).TypeId, ItemKind::Balloon);
        EXPECT_EQ(piece.haveMatchPos(), !c.lost);
        EXPECT_EQ(controller.IsFailed, c.lost);
    }
}

}  // namespace
}  // namespace tess
