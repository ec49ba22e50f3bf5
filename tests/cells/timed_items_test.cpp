// The timed items when their count runs out, and the kiln and colour box on their ticks: what
// each does to itself and to the cells around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/sprite.h"
#include "support/challenge_fixture.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;

// Both arguments are pasted into the JSON as they stand: rows needs its own quotes and commas, and
// more has to start with a comma unless it is left empty.
MapInfor TimedLevel(const std::string& rows, const std::string& more = "") {
    return LevelFrom(R"({"board": [)" + rows + R"(], "CountQuestBlock": 90)" + more + "}");
}

TEST(TimedItemTest, AToxicBombTurnsOnlyThePlainBlocksAroundItGreyEachShowingThreeAtOnce) {
    ChallengeScene game(
        {MapInfor{},
         TimedLevel(R"(". B . .", "B TB . .", ". B . .", ". . . .")",
                    R"(, "layers": {"LevelIceNormal": [". . . .", "1 . . .", ". . . .", ". . . ."]})")});
    GameplayControl& controller = game.Play(1);
    // Cell takes the column first and then the row, so (1, 1) is the TB of the second row and the
    // iced block to its left is (0, 1).
    Grid& bomb = game.Cell(1, 1);
    ASSERT_EQ(controller.CountSpawnBombToxic, 1);
    // Setting the count to zero by hand lets a single raise set the bomb off, without playing its
    // countdown through.
    bomb.TimeBombToxic = 0;
    controller.ActionTimeBombToxic.Raise();
    EXPECT_EQ(bomb.TypeId, ItemKind::Empty);
    EXPECT_FALSE(bomb.haveBlockCell);
    EXPECT_EQ(controller.CountSpawnBombToxic, 0);
    for (Grid* grey : {&game.Cell(1, 0), &game.Cell(1, 2)}) {
        EXPECT_EQ(grey->TypeId, ItemKind::BlockGrey);
        EXPECT_TRUE(grey->haveBlockCell);
        EXPECT_EQ(grey->TxtTimeBlockGrey->text, "3");
    }
    EXPECT_EQ(game.Cell(0, 1).TypeId, ItemKind::Block) << "the iced block";
    EXPECT_EQ(game.Cell(2, 1).TypeId, ItemKind::Empty);

    // A grey block is a block again, of its old colour, on the third grey tick after it was made.
    Grid& grey = game.Cell(1, 0);
    // The colour is read while the cell is already grey: gridCol goes on holding it, and the ticks
    // must leave it alone.
    const BlockColor colour = grey.gridCol;
    for (int tick = 0; tick < 2; ++tick) controller.ActionTimeBlockGrey.Raise();
    EXPECT_EQ(grey.TypeId, ItemKind::BlockGrey);
    controller.ActionTimeBlockGrey.Raise();
    EXPECT_EQ(grey.TypeId, ItemKind::Block);
    EXPECT_EQ(grey.gridCol, colour);
    EXPECT_FALSE(IsShown(grey.BlockGrey));
    // The other grey block, (1, 2), was made at the same moment and turns back on the same raise,
    // which accounts for two.
    EXPECT_EQ(game.Count("LifeFill"), 2);
}

TEST(TimedItemTest, AnIceBombInACornerFreezesTheNeighboursThatExistButNotATimedBlock) {
    // The corner has no cells to its left or above, so the bomb has to cope with missing
    // neighbours as well as with the timed block at (1, 1).
    ChallengeScene game({MapInfor{}, TimedLevel(R"("TI B . .", "B T . .", ". . . .", ". . . .")",
                                                R"(, "AutoSpawnBoomIce": true, "IsHaveBlockTime": true)")});
    GameplayControl& controller = game.Play(1);
    // Taken before the explosion, so the check below measures only the ice the bomb adds: one for
    // each of the two plain blocks it freezes.
    const int iceBefore = controller.CountSpawnIceNormal;
    game.Cell(0, 0).TimeBombIce = 0;
    controller.ActionTimeBombIce.Raise();
    EXPECT_EQ(game.Cell(0, 0).TypeId, ItemKind::Empty);
    EXPECT_EQ(controller.CountSpawnBoomIce, 0);
    // One explosion takes a block from no ice straight to level 2.
    EXPECT_EQ(game.Cell(1, 0).LevelIceNormal, 2);
    EXPECT_EQ(game.Cell(0, 1).LevelIceNormal, 2);
    EXPECT_EQ(game.Cell(1, 1).LevelIceNormal, 0) << "the timed block";
    EXPECT_EQ(controller.CountSpawnIceNormal, iceBefore + 2) << "new ice is counted";
    EXPECT_EQ(game.Count("BombBooster"), 1);
}

// An ice bomb freezes a grey block beside it: the block it turns back into keeps that ice.
TEST(TimedItemTest, AGreyBlockFrozenByAnIceBombTurnsBackIntoAFrozenBlock) {
    ChallengeScene game({MapInfor{}, TimedLevel(R"("TI B . .", ". . . .", ". . . .", ". . . .")",
                                                R"(, "AutoSpawnBoomIce": true)")});
    GameplayControl& controller = game.Play(1);
    Grid& grey = game.Cell(1, 0);
    // Called directly on the block, this makes it grey without a toxic bomb on the board.
    grey.SetBombToxic();
    ASSERT_EQ(grey.TypeId, ItemKind::BlockGrey);
    game.Cell(0, 0).TimeBombIce = 0;
    controller.ActionTimeBombIce.Raise();
    ASSERT_EQ(grey.LevelIceNormal, 2);
    ASSERT_EQ(controller.CountSpawnIceNormal, 1);

    // The three ticks run out the grey count of 3. The ice must come through with its level and
    // its picture, and the ice count must stay at 1, neither dropped nor counted a second time.
    for (int tick = 0; tick < 3; ++tick) controller.ActionTimeBlockGrey.Raise();
    EXPECT_EQ(grey.TypeId, ItemKind::Block);
    EXPECT_EQ(grey.LevelIceNormal, 2);
    EXPECT_TRUE(IsShown(grey.IceNormalRender));
    EXPECT_EQ(controller.CountSpawnIceNormal, 1);
}

TEST(TimedItemTest, AnEmptyBallShowsThreeThenTwoAndOneAndBreaksOnTheThirdTick) {
    ChallengeScene game({MapInfor{}, TimedLevel(R"(". E . .", ". . . .", ". . . .", ". . . .")")});
    GameplayControl& controller = game.Play(1);
    Grid& ball = game.Cell(1, 0);
    // The first text is recorded before any tick, so the list holds the starting 3 and then one
    // entry for each of the two raises.
    std::vector<std::string> shown = {ball.TxtTimeEmptyBall->text};
    for (int tick = 0; tick < 2; ++tick) {
        controller.ActionTimeEmptyBall.Raise();
        shown.push_back(ball.TxtTimeEmptyBall->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(ball.TypeId, ItemKind::EmptyBall);
    controller.ActionTimeEmptyBall.Raise();
    // The type is read only after a second of game time, which leaves the break time to finish.
    game.scene.app.Seconds(1.0f);
    EXPECT_EQ(ball.TypeId, ItemKind::Empty);
}

TEST(TimedItemTest, ThreeColourTicksTurnARedBoxBackIntoARedBox) {
    ChallengeScene game({MapInfor{}, TimedLevel(R"("Or . . .", ". . . .", ". . . .", ". . . .")")});
    GameplayControl& controller = game.Play(1);
    Grid& box = game.Cell(0, 0);
    std::vector<std::string> looks;
    for (int tick = 0; tick < 3; ++tick) {
        controller.ActionBoxColor.Raise();
        // Type and sprite go into one string, so a box whose number changed without its picture,
        // or the other way round, fails. The types run 29, 30, 31 and then wrap back to 29.
        looks.push_back(std::to_string(box.TypeId) + " " + SpriteName(box.BoxColor));
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"30 BoxYellow", "31 BoxBlue", "29 BoxRed"}));
}

TEST(TimedItemTest, AKilnGrowsOneBrickATickAndForgetsBricksThatBroke) {
    // The two blocks are the only cells the kiln can grow into here: each brick takes the place of
    // a block, while the empty cells beside the kiln stay as they are.
    ChallengeScene game({MapInfor{}, TimedLevel(R"(". . . .", ". Ks B .", ". . B .", ". . . .")")});
    GameplayControl& controller = game.Play(1);
    Grid& kiln = game.Cell(1, 1);
    controller.ActionSpawnBrick.Raise();
    EXPECT_EQ(game.Cell(2, 1).TypeId, ItemKind::Brick1) << "right of the kiln first";
    EXPECT_FALSE(game.Cell(2, 1).haveBlockCell);
    controller.ActionSpawnBrick.Raise();
    EXPECT_EQ(game.Cell(2, 2).TypeId, ItemKind::Brick1) << "then below the first brick";
    // The list holds the kiln itself as well as its bricks, so two bricks make three entries,
    // while CountSpawnBrick counts the bricks alone.
    EXPECT_EQ(kiln.ListGridsBrick.size(), 3u);
    EXPECT_EQ(controller.CountSpawnBrick, 2);

    // Both bricks broke: nothing is left to grow into, and the kiln's list shrinks to itself.
    for (Grid* brick : {&game.Cell(2, 1), &game.Cell(2, 2)}) {
        brick->ResetGrid();
        // The count is lowered by hand along with each reset, which brings it from 2 to 0 to match
        // the emptied cells.
        controller.CountSpawnBrick -= 1;
    }
    controller.ActionSpawnBrick.Raise();
    ASSERT_EQ(kiln.ListGridsBrick.size(), 1u);
    EXPECT_EQ(kiln.ListGridsBrick.front(), &kiln);
    // One for each brick grown: the third tick found no block and added none.
    EXPECT_EQ(game.Count("Createice"), 2);
}

}  // namespace
}  // namespace tess
