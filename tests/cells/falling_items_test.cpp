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

}  // namespace
}  // namespace tess
