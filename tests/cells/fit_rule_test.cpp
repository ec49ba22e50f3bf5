// The fit rule, the preview and its clearing, and the line preview highlight of a cell.
#include <gtest/gtest.h>

#include "cells/item_kind.h"
#include "engine/sprite.h"
#include "support/play_fixture.h"

namespace tess {
namespace {

using testing::PlayScene;
using testing::Shape;
using testing::SingleCell;

// The middle character of the five by five drawing lies on the anchor cell. This bar therefore
// covers x - 1 to x + 1 and needs an anchor from 1 to 8 on a board of ten columns.
const PieceMatrix kBar3 = Shape({".....", ".....", ".###.", ".....", "....."});
// The square extends right and down from its anchor: on [3, 3] it covers [3, 3], [4, 3], [3, 4]
// and [4, 4], so an anchor on column 9 or row 9 sticks out.
const PieceMatrix kSquare2 = Shape({".....", ".....", "..##.", "..##.", "....."});

struct FitCase {
    const char* name;
    PieceMatrix shape;
    int x, y;          // anchor
    int obstacleKind;  // put on cell [4, 4] unless -1
    // Passed as the last argument of Init: the piece empties the cells under it instead of filling
    // them, which relaxes the rule for some obstacles.
    bool clearBlock;
    bool fits;
};

class FitRuleTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitRuleTest, FitTestFollowsTheBoardEdgeAndTheKindOfEveryCoveredCell) {
    const FitCase& c = GetParam();
    PlayScene scene;
    scene.Start(0);
    if (c.obstacleKind >= 0) scene.Cell(4, 4).TypeId = c.obstacleKind;
    // Taken after the obstacle is set, so a difference later on can only come from Init.
    const auto before = scene.Snapshot();
    // The third argument asks for the answer alone. The second is true, as in a real placing, so
    // the snapshot check shows that the third one wins over it.
    const auto result = scene.Cell(c.x, c.y).Init(c.shape, true, true, false, c.clearBlock);
    EXPECT_EQ(result[0], c.fits);
    EXPECT_FALSE(result[1]);
    EXPECT_EQ(scene.Snapshot(), before) << "a fit test writes nothing";
}

// The obstacle cases anchor the square on [3, 3], so its last cell is the obstacle on [4, 4];
// anchored on [1, 1] it ends at [2, 2] and misses it. A clear-block piece may cover an iron box, a
// bubble or a watermelon, but a hole, a blocked cell or the board edge refuses it like any other
// piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitRuleTest,
    ::testing::Values(FitCase{"CornerSingle", SingleCell(), 0, 0, -1, false, true},
                      FitCase{"BarAtLeftEdgeSticksOut", kBar3, 0, 3, -1, false, false},
                      FitCase{"BarOneInFromLeft", kBar3, 1, 3, -1, false, true},
                      FitCase{"BarAtRightEdgeSticksOut", kBar3, 9, 3, -1, false, false},
                      FitCase{"BarOneInFromRight", kBar3, 8, 3, -1, false, true},
                      FitCase{"SquareAtBottomSticksOut", kSquare2, 3, 9, -1, false, false},
                      FitCase{"ClearBlockOffTheBoard", kSquare2, 9, 3, -1, true, false},
                      FitCase{"OverHole", kSquare2, 3, 3, ItemKind::NoCell, false, false},
                      FitCase{"ClearBlockOverHole", kSquare2, 3, 3, ItemKind::NoCell, true, false},
                      FitCase{"OverBlockedCell", kSquare2, 3, 3, ItemKind::Blocked, false, false},
                      FitCase{"ClearBlockOverBlockedCell", kSquare2, 3, 3, ItemKind::Blocked, true, false},
                      FitCase{"OverIronBox", kSquare2, 3, 3, ItemKind::IronBox, false, false},
                      FitCase{"ClearBlockOverIronBox", kSquare2, 3, 3, ItemKind::IronBox, true, true},
                      FitCase{"ClearBlockOverBubbleCreature", kSquare2, 3, 3, ItemKind::BubbleLevel1, true,
                              true},
                      FitCase{"OverWatermelon", kSquare2, 3, 3, ItemKind::WaterMelon, false, false},
                      FitCase{"ClearBlockOverWatermelon", kSquare2, 3, 3, ItemKind::WaterMelon, true, true},
                      FitCase{"ObstacleOutsideThePiece", kSquare2, 1, 1, ItemKind::Blocked, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the last of the four covered cells is blocked, so a placing that wrote cells as it went,
// before testing them all, would leave three changed.
TEST(PlacementTest, APieceThatDoesNotFitChangesNoCellEvenWhenPlacedForReal) {
    PlayScene scene;
    scene.Start(0);
    scene.Cell(4, 4).TypeId = ItemKind::Blocked;
    const auto before = scene.Snapshot();
    for (bool hint : {false, true}) {
        for (bool create : {false, true}) {
            const auto result = scene.Cell(3, 3).Init(kSquare2, create, false, hint, false);
            EXPECT_FALSE(result[0]);
        }
    }
    EXPECT_EQ(scene.Snapshot(), before);
}

TEST(PlacementTest, PlacingFillsTheCoveredCellsInTheProxyColour) {
    PlayScene scene;
    scene.Start(0);
    // Init is given no colour: the piece's colour has to be set before the call.
    scene.Proxy().SetBlockColor(BlockColor::BC_4);
    const auto result = scene.Cell(3, 3).Init(kSquare2, true, false, false, false);
    EXPECT_TRUE(result[0]);
    EXPECT_FALSE(result[1]);
    for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}}) {
        const Grid& cell = scene.Cell(x, y);
        EXPECT_EQ(cell.TypeId, ItemKind::Block);
        EXPECT_TRUE(cell.haveBlockCell);
        EXPECT_EQ(cell.gridCol, BlockColor::BC_4);
        EXPECT_EQ(cell.BlockSprite(), "block_sky");
    }
    EXPECT_EQ(scene.Controller().Score(), 4) << "four cells and no line";
}

TEST(PlacementTest, AClearBlockPieceEmptiesWhatLiesUnderItInsteadOfFilling) {
    PlayScene scene;
    scene.Start(0);
    scene.PlaceBlock(3, 3);
    // The square covers a block, an iron box and two cells that are empty from the start, and all
    // four must end up alike.
    scene.Cell(4, 4).TypeId = ItemKind::IronBox;
    scene.Cell(4, 4).haveBlockCell = true;
    const auto result = scene.Cell(3, 3).Init(kSquare2, true, false, false, true);
    EXPECT_TRUE(result[0]) << "it fits";
    EXPECT_FALSE(result[1]) << "a clear-block piece never reports lines";
    // The cells are read two frames on, so that a removal which takes a frame of its own is over
    // by then.
    scene.app.Frames(2);
    for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}}) {
        EXPECT_EQ(scene.Cell(x, y).TypeId, ItemKind::Empty);
        EXPECT_FALSE(scene.Cell(x, y).haveBlockCell);
        EXPECT_FALSE(IsShown(scene.Cell(x, y).subRender));
    }
    EXPECT_EQ(scene.Controller().Score(), 0) << "nothing was placed";
}

TEST(PreviewTest, APreviewFillsItsCellsUntilClearInitWhichRestoresOnlyCellsStillEmpty) {
    PlayScene scene;
    scene.Start(0);
    scene.PlaceBlock(5, 5);
    // With both the second and third arguments false, Init draws a preview. The first result stays
    // false although the piece would fit here.
    const auto result = scene.Cell(3, 3).Init(kSquare2, false, false, false, false);
    EXPECT_FALSE(result[0]) << "a preview places nothing";
    for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {3, 4}, {4, 4}}) {
        const Grid& cell = scene.Cell(x, y);
        EXPECT_TRUE(cell.haveBlockCell);
        EXPECT_TRUE(IsShown(cell.subRender));
        // A previewed cell has haveBlockCell set while its kind is still Empty; a placed block has
        // both. ClearInit can tell the two apart by this.
        EXPECT_EQ(cell.TypeId, ItemKind::Empty);
        EXPECT_FLOAT_EQ(Tint(cell.subRender).a, 0.3f);
    }
    // A cell of the preview that became a block meanwhile is left alone.
    scene.Cell(4, 4).TypeId = ItemKind::Block;
    // Called on the anchor that Init was called on, and without the shape.
    scene.Cell(3, 3).ClearInit();
    for (auto [x, y] : {std::pair{3, 3}, {4, 3}, {3, 4}}) {
        EXPECT_FALSE(scene.Cell(x, y).haveBlockCell);
        EXPECT_FALSE(IsShown(scene.Cell(x, y).subRender));
    }
    EXPECT_TRUE(scene.Cell(4, 4).haveBlockCell);
    EXPECT_TRUE(IsShown(scene.Cell(4, 4).subRender));
    EXPECT_TRUE(scene.Cell(5, 5).haveBlockCell);
    EXPECT_TRUE(IsShown(scene.Cell(5, 5).subRender));
}

TEST(PreviewTest, ClearBlockPreviewMarksTheCellsItWouldClear) {
    PlayScene scene;
    scene.Start(0);
    scene.PlaceBlock(3, 3);
    scene.Cell(3, 3).Init(kSquare2, false, false, false, true);
    // One marked cell holds a block and the other is empty: the marker goes by the piece's area,
    // not by what lies there.
    EXPECT_TRUE(IsShown(scene.Cell(3, 3).clearGrid));
    EXPECT_TRUE(IsShown(scene.Cell(4, 4).clearGrid));
    scene.Cell(3, 3).ClearInit();
    EXPECT_FALSE(IsShown(scene.Cell(4, 4).clearGrid));
    EXPECT_TRUE(scene.Cell(3, 3).haveBlockCell) << "the block under the marker stays";
}

TEST(PreviewTest, ALineThePieceWouldCompleteShowsThePieceColourAndIsRestoredAfterwards) {
    PlayScene scene;
    scene.Start(0);
    GameplayControl& controller = scene.Controller();
    // Row 9 lacks only columns 4 and 5, the two cells the piece covers when anchored on [4, 9].
    for (int x = 0; x < 10; ++x) {
        if (x != 4 && x != 5) scene.PlaceBlock(x, 9, BlockColor::BC_0);
    }
    controller.moveBlock->SetBlockColor(BlockColor::BC_3);
    scene.Cell(4, 9).Init(Shape({".....", ".....", "..##.", ".....", "....."}), false, false, false, false);
    EXPECT_EQ(scene.Cell(0, 9).BlockSprite(), "block_green");
    // The block's own sprite is kept here while it wears the piece's colour; an empty string means
    // that nothing is waiting to be restored, as on row 8.
    EXPECT_EQ(scene.Cell(0, 9).BeforeBlockSprite, "block_red");
    EXPECT_EQ(scene.Cell(0, 8).BeforeBlockSprite, "");
    controller.ClearHighLight();
    scene.Cell(4, 9).ClearInit();
    EXPECT_EQ(scene.Cell(0, 9).BlockSprite(), "block_red");
    EXPECT_EQ(scene.Cell(0, 9).BeforeBlockSprite, "");
    EXPECT_FALSE(scene.Cell(4, 9).haveBlockCell);
}

// Two cells of one piece complete a row and a column that cross on a placed block: the block is
// recoloured twice but must come back in its own colour.
TEST(PreviewTest, ABlockOnTwoPreviewedLinesGetsItsOwnColourBack) {
    PlayScene scene;
    scene.Start(0);
    for (int i = 0; i < 10; ++i) {
        if (i != 5) scene.PlaceBlock(i, 9, BlockColor::BC_0);            // row 9 but [5, 9]
        // Index 9 is left out because the line above has already placed the crossing block [9, 9].
        if (i != 5 && i != 9) scene.PlaceBlock(9, i, BlockColor::BC_0);  // column 9 but [9, 5]
    }
    scene.Controller().moveBlock->SetBlockColor(BlockColor::BC_3);
    // The two corners lie two cells from the anchor each way: from [7, 7] the upper right one
    // falls on [9, 5] and the lower left one on [5, 9], exactly the two gaps.
    scene.Cell(7, 7).Init(Shape({"....#", ".....", ".....", ".....", "#...."}), false, false, false, false);
    EXPECT_EQ(scene.Cell(9, 9).BlockSprite(), "block_green");
    scene.Controller().ClearHighLight();
    // If the second line had saved the sprite again, it would have saved the green of the first
    // recolouring, and the block would come back green.
    EXPECT_EQ(scene.Cell(9, 9).BlockSprite(), "block_red");
    EXPECT_EQ(scene.Cell(0, 9).BlockSprite(), "block_red");
    EXPECT_EQ(scene.Cell(9, 0).BlockSprite(), "block_red");
}

}  // namespace
}  // namespace tess
