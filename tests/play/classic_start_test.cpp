// Scene start and set-up of a Classic game: the camera, the saved board, the appear wave, a new
// game, the line test, and the cells' subscriptions and falling items.
#include <gtest/gtest.h>

#include "cells/item_kind.h"
#include "engine/sprite.h"
#include "support/play_fixture.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

using testing::PlayScene;

TEST(ClassicStartTest, ASavedScoreOfZeroPlaysTheAppearWaveAndAHigherScoreDoesNot) {
    // Only the first element spells out std::pair. That fixes the element type of the braced list,
    // and {5, false} converts to it.
    for (const auto& [score, wave] : {std::pair{0, true}, {5, false}}) {
        PlayScene scene;
        // The saved score goes into the record before Start, because the scene start is what reads
        // it and chooses between the wave and a finished board.
        scene.record.CurrentScore = score;
        scene.Start(0);
        // The wave hides every background tile and starts at the bottom-right corner.
        EXPECT_EQ(IsShown(scene.Cell(0, 0).RenderGrid), !wave) << score;
        EXPECT_TRUE(IsShown(scene.Cell(9, 9).RenderGrid)) << score;
        // The corner cell is shown in both runs, so being shown proves nothing about the wave
        // here. Its scale does: below 1 it is still growing, and without a wave it stands at full
        // size at once.
        EXPECT_EQ(scene.Cell(9, 9).node().localScale.x < 1.0f, wave) << score;
        // After 0.8 seconds the wave has reached the opposite corner, so from here on both runs
        // must look the same.
        scene.app.Seconds(0.8f);
        EXPECT_TRUE(IsShown(scene.Cell(0, 0).RenderGrid)) << score;
        EXPECT_FLOAT_EQ(scene.Cell(0, 0).node().localScale.x, 1.0f) << score;
        EXPECT_EQ(scene.Controller().Score(), score);
    }
}

TEST(ClassicStartTest, TheSavedBoardComesBackInItsColoursAndTheTrayIsDealt) {
    PlayScene scene;
    // The score is above 0, so no appear wave runs and the cells can be checked straight after
    // Start.
    scene.record.CurrentScore = 40;
    scene.record.HighScore = 120;
    (*scene.record.board)[3 * 10 + 7] = 1;
    (*scene.record.boardColor)[3 * 10 + 7] = 4;
    (*scene.record.board)[9 * 10 + 0] = 1;
    (*scene.record.boardColor)[9 * 10 + 0] = 6;
    GameplayControl& controller = scene.Start(0);
    EXPECT_EQ(controller.SizeMatrixX, 10);
    EXPECT_EQ(controller.ListAllGrids.size(), 100u);
    // With ten rows to a column, cell (3, 7) sits at 3 * 10 + 7 = 37, the index used for the saved
    // arrays above. Swapping x and y would give 73 and a mirrored board.
    EXPECT_EQ(controller.ListAllGrids[3 * 10 + 7], &scene.Cell(3, 7)) << "the cell list is X-major";
    // Cells are one unit apart and centred on the board, so column 0 lies 4.5 units left of its
    // middle and column 3 lies 1.5 units left. Rows count downwards from +4.5, which puts row 7 at
    // -2.5.
    EXPECT_FLOAT_EQ(scene.Cell(3, 7).node().Position().x, controller.Board->Position().x - 4.5f + 3);
    EXPECT_FLOAT_EQ(scene.Cell(3, 7).node().Position().y, controller.Board->Position().y + 4.5f - 7);
    EXPECT_EQ(scene.Cell(3, 7).TypeId, ItemKind::Block);
    EXPECT_TRUE(scene.Cell(3, 7).haveBlockCell);
    // The saved colour 4 has to arrive both as the enum value and as the matching picture. The
    // second saved cell, with colour 6, shows that the colour is read per cell.
    EXPECT_EQ(scene.Cell(3, 7).gridCol, BlockColor::BC_4);
    EXPECT_EQ(scene.Cell(3, 7).BlockSprite(), "block_sky");
    EXPECT_EQ(scene.Cell(9, 0).BlockSprite(), "block_purple");
    // This neighbour was not saved as filled, so it catches a restore that fills too much.
    EXPECT_FALSE(scene.Cell(3, 8).haveBlockCell);
    EXPECT_FALSE(controller.IsFailed);
    // The tray is checked only after half a second, which gives the deal time to finish.
    scene.app.Seconds(0.5f);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(scene.Tray(slot).node().ActiveSelf()) << slot;
    // Neighbouring slots must differ in colour. Slots 0 and 2 are not compared, so they may match.
    EXPECT_NE(scene.Tray(0).blockColor(), scene.Tray(1).blockColor());
    EXPECT_NE(scene.Tray(1).blockColor(), scene.Tray(2).blockColor());
    UITopControl* topBar = UITopControl::instance;
    ASSERT_NE(topBar, nullptr);
    EXPECT_EQ(topBar->TxtScoreOutLine->text, "40");
    EXPECT_EQ(topBar->TxtHighScoreOutLine->text, "120");
    EXPECT_TRUE(scene.app.audio().HasPlayed("StartGame"));
}

TEST(ClassicStartTest, ANewGameEmptiesTheBoardResetsTheScoreAndDealsAFreshTray) {
    PlayScene scene;
    scene.record.CurrentScore = 30;
    (*scene.record.board)[0] = 1;
    GameplayControl& controller = scene.Start();
    // Starting the scene plays StartGame too. With the history cleared, the check at the end can
    // be met only by a sound played after this point.
    scene.app.audio().ClearHistory();
    controller.StartNewGame();
    scene.app.Seconds(0.5f);
    EXPECT_EQ(controller.Score(), 0);
    // Cell (0, 0) was filled in the saved record, so finding it empty shows that the new game does
    // not bring the old board back.
    EXPECT_FALSE(scene.Cell(0, 0).haveBlockCell);
    EXPECT_EQ(scene.Cell(0, 0).TypeId, ItemKind::Empty);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(scene.Tray(slot).node().ActiveSelf());
    EXPECT_TRUE(scene.app.audio().HasPlayed("StartGame"));
}

TEST(ClassicStartTest, EveryCellSubscribesOnceToEachMoveTickEventAlsoAcrossBoards) {
    PlayScene scene;
    GameplayControl& controller = scene.Start();
    // The list holds pointers to the controller's own events, so the same list reads the live
    // counts before and after the second board is made.
    const MoveTickEvent* events[] = {&controller.ActionBlockTime,     &controller.ActionTimeBombIce,
                                     &controller.ActionTimeEmptyBall, &controller.ActionTimeBlockGrey,
                                     &controller.ActionTimeBombToxic, &controller.ActionTimeRocketToxic,
                                     &controller.ActionSpawnBrick,    &controller.ActionBoxColor};
    for (const MoveTickEvent* event : events) EXPECT_EQ(event->Count(), 100u);
    // A new board reuses the pooled cells, which must not subscribe again.
    controller.StartRoutine(controller.CreateBoardClassic());
    scene.app.Seconds(0.5f);
    // A second subscription would show up as 200 here, and each cell would then count two ticks
    // for one move.
    for (const MoveTickEvent* event : events) EXPECT_EQ(event->Count(), 100u);
}

TEST(CameraTest, TheCameraShowsTenCellsAcrossAndNineteenUnitsHigh) {
    struct Case {
        int width, height;
        float halfHeight;
    };
    // A height of 19 units gives a half height of 9.5, and at 1080 by 1920 a width of 19 * 0.5625
    // = 10.6875. The narrower 1080 by 2400 would show only 8.55 units across, so the view grows to
    // 10.6875 / 0.45 = 23.75 high, half of which is 11.875. The wide 1440 by 1920 keeps 9.5.
    for (const Case& c : {Case{1080, 1920, 9.5f}, Case{1080, 2400, 11.875f}, Case{1440, 1920, 9.5f}}) {
        PlayScene scene;
        // The screen gets its size before Start, since the camera is fitted to it during the scene
        // start.
        scene.app.engine().screen.Resize(c.width, c.height);
        scene.Start(0);
        EXPECT_FLOAT_EQ(scene.app.engine().camera.orthographicSize, c.halfHeight)
            << c.width << "x" << c.height;
        // The small allowance absorbs float rounding, as the tall screen meets the minimum width
        // exactly.
        EXPECT_GE(scene.app.engine().camera.VisibleWidth(scene.app.engine().screen), 10.6875f - 1e-4f);
    }
}

TEST(LineTestTest, ARowAndAColumnThroughOneCellGiveOneListStartingThere) {
    PlayScene scene;
    GameplayControl& controller = scene.Start(0);
    // This fills row 4 and column 6. They share cell (6, 4), so the joint list has 10 + 10 - 1 =
    // 19 entries and names no cell twice.
    for (int i = 0; i < 10; ++i) {
        scene.PlaceBlock(i, 4);
        scene.PlaceBlock(6, i);
    }
    // CheckMatch hands back a reference, so each result is examined before the next call.
    auto& cross = controller.CheckMatch(scene.Cell(6, 4));
    ASSERT_EQ(cross.size(), 19u);
    EXPECT_EQ(cross.front(), &scene.Cell(6, 4));
    EXPECT_TRUE(controller.DestroyHorizontal);
    // Opening (6, 0) breaks column 6 but leaves row 4 whole.
    scene.Cell(6, 0).haveBlockCell = false;
    auto& row = controller.CheckMatch(scene.Cell(6, 4));
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row.front(), &scene.Cell(6, 4));
    // From x = 6 the right edge is 3 steps away and the left edge 6, so x = 0 comes last.
    EXPECT_EQ(row.back(), &scene.Cell(0, 4)) << "outward from the cell";
    // Now the row is opened and the column closed again, which leaves the column as the only full
    // line.
    scene.Cell(0, 4).haveBlockCell = false;
    scene.Cell(6, 0).haveBlockCell = true;
    auto& column = controller.CheckMatch(scene.Cell(6, 4));
    ASSERT_EQ(column.size(), 10u);
    EXPECT_FALSE(controller.DestroyHorizontal);
    scene.Cell(6, 0).haveBlockCell = false;
    EXPECT_TRUE(controller.CheckMatch(scene.Cell(6, 4)).empty());
}

TEST(LineTestTest, AHoleCountsAsFilledAndAWatermelonOrBrickNever) {
    PlayScene scene;
    GameplayControl& controller = scene.Start(0);
    // Column 0 is left out, so the kind put at (0, 2) alone decides whether row 2 is complete.
    for (int x = 1; x < 10; ++x) scene.PlaceBlock(x, 2);
    scene.Cell(0, 2).TypeId = ItemKind::NoCell;
    scene.Cell(0, 2).haveBlockCell = true;
    EXPECT_EQ(controller.CheckMatch(scene.Cell(5, 2)).size(), 10u);
    for (int kind : {ItemKind::WaterMelon, ItemKind::Brick1, ItemKind::Balloon, ItemKind::Blocked}) {
        // Each kind starts from a reset cell, so what the round before left there cannot decide
        // the result.
        scene.Cell(0, 2).ResetGrid();
        scene.Cell(0, 2).TypeId = kind;
        EXPECT_TRUE(controller.CheckMatch(scene.Cell(5, 2)).empty()) << kind;
    }
}

struct TravelCase {
    const char* name;
    bool watermelon;
    // The item starts at from and must end at landing. A Blocked cell is put at stop: for the
    // watermelon that is row 6, right below its landing row 5, while for the balloon it is row 9,
    // behind its rise from 4 to 0.
    int from, landing, stop;  // rows
};

class FallingItemTest : public ::testing::TestWithParam<TravelCase> {};

TEST_P(FallingItemTest, AnItemTravelsToTheLastEmptyCellOfItsColumnAndIsCollectedOnAnExit) {
    const TravelCase& c = GetParam();
    // Each case runs once with an ordinary landing cell and once with an exit, in a new scene each
    // time.
    for (bool exit : {false, true}) {
        PlayScene scene;
        GameplayControl& controller = scene.Start(0);
        const int kind = c.watermelon ? ItemKind::WaterMelon : ItemKind::Balloon;
        Grid& start = scene.Cell(3, c.from);
        start.TypeId = kind;
        // The item is put in by hand, so its kind, its picture and the controller's count are each
        // set here to agree with one another.
        SetShown(c.watermelon ? start.FruitWaterMelon : start.Balloon, true);
        scene.Cell(3, c.stop).TypeId = ItemKind::Blocked;
        Grid& landing = scene.Cell(3, c.landing);
        (c.watermelon ? landing.DestroyItemFall : landing.DestroyItemFly) = exit;
        (c.watermelon ? controller.CountSpawnWaterMelon : controller.CountSpawnBalloon) = 1;
        // One frame is enough to start the journey: the kind moves to the landing cell at once,
        // while the picture is still on its way.
        scene.app.Frames(1);
        EXPECT_EQ(start.TypeId, ItemKind::Empty);
        EXPECT_EQ(landing.TypeId, kind) << "the landing cell is taken while the item travels";
        scene.app.Seconds(0.3f);
        Node* shown = c.watermelon ? landing.FruitWaterMelon : landing.Balloon;
        EXPECT_EQ(IsShown(shown), !exit);
        EXPECT_EQ(landing.TypeId, exit ? ItemKind::Empty : kind);
        // Neither item marks its cell as filled, even when it has come to rest there.
        EXPECT_FALSE(landing.haveBlockCell);
        // The count drops from 1 to 0 only when an exit collects the item. Landing elsewhere
        // leaves it on the board and on the count.
        EXPECT_EQ(c.watermelon ? controller.CountSpawnWaterMelon : controller.CountSpawnBalloon,
                  exit ? 0 : 1);
        EXPECT_FALSE(IsShown(c.watermelon ? start.FruitWaterMelon : start.Balloon));
    }
}

INSTANTIATE_TEST_SUITE_P(Items, FallingItemTest,
                         ::testing::Values(TravelCase{"WatermelonFallsThreeCells", true, 2, 5, 6},
                                           TravelCase{"BalloonRisesToTheTop", false, 4, 0, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellTest, ResetsKeepOrClearTheBigBubbleAndCopiesCarryCountdowns) {
    PlayScene scene;
    scene.Start(0);
    Grid& cell = scene.Cell(2, 2);
    cell.TypeId = ItemKind::IronBox;
    cell.LevelBubbleBig = 2;
    cell.LevelChainIron = 1;
    SetShown(cell.BubbleBig, true);
    SetShown(cell.ChainIron, true);
    // This lighter reset takes away the item and the chain but leaves the big bubble around the
    // cell. The full ResetGrid below removes the bubble as well.
    cell.ResetGridSpawnItem();
    EXPECT_EQ(cell.TypeId, ItemKind::Empty);
    EXPECT_EQ(cell.LevelBubbleBig, 2);
    EXPECT_TRUE(IsShown(cell.BubbleBig));
    EXPECT_EQ(cell.LevelChainIron, 0);
    EXPECT_FALSE(IsShown(cell.ChainIron));
    cell.ResetGrid();
    EXPECT_EQ(cell.LevelBubbleBig, 0);
    EXPECT_FALSE(IsShown(cell.BubbleBig));
    EXPECT_EQ(cell.IdCakeCream, -1);
    EXPECT_TRUE(IsShown(cell.RenderGrid));

    Grid& timed = scene.Cell(5, 5);
    timed.TypeId = ItemKind::BlockTime;
    timed.haveBlockCell = true;
    timed.TimeBlockTime = 7;
    // The countdown and its label are separate state, so both are set here and both are checked on
    // the copy.
    timed.TxtBlockTime->text = "7";
    SetShown(timed.TileBlockTime, true);
    Grid& copy = scene.Cell(5, 6);
    copy.CopyGrid(timed);
    EXPECT_EQ(copy.TypeId, ItemKind::BlockTime);
    EXPECT_TRUE(copy.haveBlockCell);
    EXPECT_EQ(copy.TimeBlockTime, 7);
    EXPECT_EQ(copy.TxtBlockTime->text, "7");
    EXPECT_TRUE(IsShown(copy.TileBlockTime));
    EXPECT_FALSE(IsShown(copy.subRender));
}

TEST(CellTest, TheEndOfGameOverlayFadesInAndStopsWhenTheCellIsReset) {
    PlayScene scene;
    scene.Start(0);
    Grid& cell = scene.Cell(1, 1);
    cell.SetGridLose();
    EXPECT_TRUE(IsShown(cell._loseGrid));
    EXPECT_LT(Tint(cell._loseGrid).a, 0.05f) << "the fade starts from transparent";
    scene.app.Seconds(0.6f);
    const float alpha = Tint(cell._loseGrid).a;
    EXPECT_GT(alpha, 0);
    EXPECT_LE(alpha, 1.2f);
    // A second cell is used so that its fade can be cut off after six frames, well before it would
    // end.
    Grid& other = scene.Cell(2, 1);
    other.SetGridLose();
    scene.app.Frames(6);
    other.ResetGrid();
    // The alpha is read after the reset. A fade still running would change it during the next half
    // second, even though the overlay is already hidden.
    const float stopped = Tint(other._loseGrid).a;
    scene.app.Seconds(0.5f);
    EXPECT_FALSE(IsShown(other._loseGrid));
    EXPECT_FLOAT_EQ(Tint(other._loseGrid).a, stopped);
}

}  // namespace
}  // namespace tess
