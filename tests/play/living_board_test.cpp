// What a Challenge board does by itself after a move without lines: ghosts walk, chocolate
// spreads, timers count down and act, and a move that clears a line does none of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "engine/display_object.h"
#include "engine/sprite.h"
#include "play/move_tick_event.h"
#include "support/challenge_fixture.h"
#include "ui/lose_popup_control.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;

using testing::LevelOfRows;

// Moves that clear no line: single cells along the two bottom rows, left to right, leaving the
// last column free.
class NoLineMoves {
public:
    explicit NoLineMoves(ChallengeScene& game) : game_(game) {}
    void operator()(int count) {
        for (int i = 0; i < count; ++i, ++next_) game_.PlaceSingle(next_ % 9, 8 + next_ / 9);
    }

private:
    ChallengeScene& game_;
    int next_ = 0;
};

int CountLayerCells(GameplayControl& controller, int Grid::*level) {
    int count = 0;
    for (const Grid* cell : controller.ListAllGrids) count += cell->*level > 0 ? 1 : 0;
    return count;
}

TEST(GhostWalkTest, AGhostBoxedInOrBesideACellStillBreakingNeverMoves) {
    // The ghost at [4, 3] has blocks on three sides; below it a cell whose block is still breaking
    // (free, but still filled) in the second case.
    for (const bool breakingBelow : {false, true}) {
        SCOPED_TRACE(breakingBelow ? "a breaking cell below" : "a block below");
        ChallengeScene game(
            {MapInfor{}, LevelOfRows({". . . . . . . . . .", ". . . . . . . . . .", ". . . . B . . . . .",
                                      ". . . B G B . . . .",
                                      breakingBelow ? ". . . . . . . . . ." : ". . . . B . . . . ."},
                                     R"("CountQuestGosh": 5)")});
        GameplayControl& controller = game.Play(1);
        Grid& below = game.Cell(4, 4);
        if (breakingBelow) below.haveBlockCell = true;
        for (int move = 0; move < 60; ++move) controller.MoveGhosts();
        EXPECT_EQ(game.Cell(4, 3).TypeId, ItemKind::Ghost);
        ASSERT_EQ(controller.LstGhost.size(), 1u);
        EXPECT_EQ(controller.LstGhost.front(), &game.Cell(4, 3));
        EXPECT_NE(below.TypeId, ItemKind::Ghost);
    }
}

TEST(GhostWalkTest, AFreeGhostHopsToANeighbourAndStandsThereOnArrival) {
    ChallengeScene game(
        {MapInfor{}, LevelOfRows({". . . . . . . . . .", ". . . . . . . . . .", ". . . . G . . . . ."},
                                 R"("CountQuestGosh": 5)")});
    GameplayControl& controller = game.Play(1);
    Grid* from = &game.Cell(4, 2);
    for (int tries = 0; tries < 40 && controller.LstGhost.front() == from; ++tries) controller.MoveGhosts();
    Grid& to = *controller.LstGhost.front();
    ASSERT_NE(&to, from) << "a ghost with four free sides stays put with chance 0.31 a move";
    EXPECT_EQ(std::abs(to.X - from->X) + std::abs(to.Y - from->Y), 1);
    EXPECT_EQ(from->TypeId, ItemKind::Empty);
    EXPECT_FALSE(from->haveBlockCell);
    // On its way: the cell is the ghost's, but drawn and filled only when it arrives.
    EXPECT_EQ(to.TypeId, ItemKind::Ghost);
    EXPECT_FALSE(IsShown(to.TileGhost));
    EXPECT_TRUE(controller.BoardIsMoving());
    game.scene.app.Seconds(0.5f);
    EXPECT_TRUE(IsShown(to.TileGhost));
    EXPECT_TRUE(to.haveBlockCell);
    EXPECT_EQ(to.LevelGhost, 2);
    EXPECT_FALSE(controller.BoardIsMoving());
    EXPECT_EQ(controller.CountSpawnGosh, 1);
}

TEST(GhostWalkTest, ALandingGhostCountsOnlyTheLinesOfItsOwnLanding) {
    // The ghost at [4, 2] can only step down, into the gap of row 3; the gap's cell still holds
    // the combo of a placement it anchored long ago.
    struct Case {
        const char* what;
        const char* row3;
        int combo;
    };
    for (const Case& c : {Case{"its landing completes row 3", "B B B B . B B B B B", 1},
                          Case{"its landing completes nothing", ". B B B . B B B B B", 0}}) {
        SCOPED_TRACE(c.what);
        ChallengeScene game({MapInfor{}, LevelOfRows({". . . . . . . . . .", ". . . . B . . . . .",
                                                      ". . . B G B . . . .", c.row3, ". . . . B . . . . ."},
                                                     R"("CountQuestGosh": 5)")});
        GameplayControl& controller = game.Play(1);
        Grid& gap = game.Cell(4, 3);
        gap.comboScore = 3;
        for (int tries = 0; tries < 60 && gap.TypeId != ItemKind::Ghost; ++tries) controller.MoveGhosts();
        ASSERT_EQ(gap.TypeId, ItemKind::Ghost);
        controller.ComboMatchCount = 0;
        game.scene.app.Seconds(1.0f);
        EXPECT_EQ(controller.ComboMatchCount, c.combo);
        EXPECT_EQ(game.Cell(6, 3).TypeId, c.combo > 0 ? ItemKind::Empty : ItemKind::Block);
    }
}

TEST(SpreadTest, ChocolateSpreadsOnEverySecondMoveWithoutLinesAndALineStopsNothingButTheCount) {
    ChallengeScene game({MapInfor{}, LevelFrom(R"({"board": [
        "B B B B B B B B B .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . B . . . . .",
        ". . . B B B . . . .", ". . . . B . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
        ". . . . . . . . . .", ". . . . . . . . . ."],
        "layers": {"LevelChocolate": [". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
        ". . . . . . . . . .", ". . . . 1 . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
        ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . ."]},
        "CountQuestBlock": 90})")});
    GameplayControl& controller = game.Play(1);
    ASSERT_EQ(CountLayerCells(controller, &Grid::LevelChocolate), 1);
    NoLineMoves MovesWithoutLines(game);
    std::vector<int> counts;
    for (int move = 0; move < 4; ++move) {
        MovesWithoutLines(1);
        counts.push_back(CountLayerCells(controller, &Grid::LevelChocolate));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 3}));
    // The first spread goes right of the first chocolate cell.
    EXPECT_GT(game.Cell(5, 4).LevelChocolate, 0);
    EXPECT_EQ(game.Count("Chocolate_Create"), 2);

    // A move that clears the top row spreads nothing and counts no move.
    game.PlaceSingle(9, 0);
    EXPECT_EQ(controller.ComboMatchCount, 1);
    EXPECT_EQ(CountLayerCells(controller, &Grid::LevelChocolate), 3);
    MovesWithoutLines(1);
    EXPECT_EQ(CountLayerCells(controller, &Grid::LevelChocolate), 3);
    MovesWithoutLines(1);
    EXPECT_EQ(CountLayerCells(controller, &Grid::LevelChocolate), 4);
}

TEST(TimedBlockTest, CountsDownWarnsFromTwoAndLosesTheLevelAtZeroThroughTheLosePopup) {
    ChallengeScene game({MapInfor{}, LevelOfRows({". . . . . . . . . .", ". . . . T . . . . ."},
                                                 R"("CountQuestBlock": 90, "IsHaveBlockTime": true)")});
    GameplayControl& controller = game.Play(1);
    Grid& timed = game.Cell(4, 1);
    Node* warning = timed.TileBlockTime->Children().front().get();
    EXPECT_EQ(timed.TxtBlockTime->text, "10");
    EXPECT_EQ(controller.CountBlockTime, 1);
    NoLineMoves MovesWithoutLines(game);
    MovesWithoutLines(7);
    EXPECT_EQ(timed.TxtBlockTime->text, "3");
    EXPECT_FALSE(IsShown(warning));
    MovesWithoutLines(1);
    EXPECT_EQ(timed.TxtBlockTime->text, "2");
    EXPECT_TRUE(IsShown(warning));
    MovesWithoutLines(1);
    EXPECT_FALSE(controller.IsFailed);
    MovesWithoutLines(1);
    EXPECT_EQ(timed.TxtBlockTime->text, "0");
    EXPECT_TRUE(controller.IsFailed);
    EXPECT_TRUE(controller._isLose);
    auto& popup = *controller.LosePopup->GetComponent<LosePopupControl>();
    EXPECT_EQ(popup.LoseReason(), LosePopupControl::Reason::OutOfTime);
    EXPECT_EQ(popup.FocusPoss, &timed.node());
    game.scene.app.Seconds(3.5f);
    EXPECT_TRUE(IsShown(controller.LosePopup));
    // Lost once: more ticks start no second lose.
    controller.ActionBlockTime.Raise();
    EXPECT_EQ(game.Count("GameNoSpace"), 1);
}

TEST(TimedBlockTest, ABlockLeftParkedByTheLastBoardNeverEndsTheNextLevel) {
    // Level 1's board is larger than level 2's: some of its cells go back to the pool, its timed
    // block among them, one tick from running out.
    ChallengeScene game(
        {MapInfor{},
         LevelOfRows({". . . . . . . . . T"}, R"("CountQuestBlock": 90, "IsHaveBlockTime": true)"),
         LevelFrom(R"({"board": [". . . .", ". . . .", ". . . .", ". . . ."], "CountQuestBlock": 90})")});
    GameplayControl& controller = game.Play(1);
    Grid& timed = game.Cell(9, 0);
    timed.TimeBlockTime = 0;
    controller.Level = 2;
    controller.StartNewGame();
    game.scene.app.Seconds(ChallengeScene::kSetUpSeconds);
    ASSERT_EQ(controller.grids.Width(), 4);
    EXPECT_EQ(timed.TypeId, ItemKind::Empty);
    EXPECT_FALSE(IsShown(timed.TileBlockTime));
    controller.ActionBlockTime.Raise();
    game.PlaceSingle(0, 0);
    EXPECT_FALSE(controller.IsFailed);
    EXPECT_FALSE(controller._isLose);
}

TEST(ToxicBombTest, UnderIceItNeitherShowsNorCountsAndGoesOnOnceTheIceIsGone) {
    ChallengeScene game({MapInfor{}, LevelFrom(R"({"board": [". . . .", ". TB . .", ". . . .", ". . . ."],
        "layers": {"LevelIceNormal": [". . . .", ". 1 . .", ". . . .", ". . . ."]},
        "CountQuestBlock": 90, "AutoSpawnBombToxic10": true})")});
    GameplayControl& controller = game.Play(1);
    Grid& bomb = game.Cell(1, 1);
    const int start = bomb.TimeBombToxic;
    for (int tick = 0; tick < 3; ++tick) controller.ActionTimeBombToxic.Raise();
    EXPECT_EQ(bomb.TimeBombToxic, start);
    bomb.LevelIceNormal = 0;
    controller.ActionTimeBombToxic.Raise();
    EXPECT_EQ(bomb.TxtTimeBombToxic->text, std::to_string(start));
    EXPECT_EQ(bomb.TimeBombToxic, start - 1);
}

TEST(SpawnRotationTest, TwoQuietPlacementsThenOneKindEachThenANewCycleWithOneQuietPlacement) {
    // A support bomb and a cotton box stand on the board already, so neither is refilled.
    ChallengeScene game(
        {MapInfor{}, LevelOfRows({". . . . . . . . . .", "S1 Co . . . . . . . .", "B B B B B . B B B B",
                                  "B B B B B . B B B B", "B B B B B . B B B B"},
                                 R"("CountQuestBlock": 90, "AutoSpawnBoomSp1": true,
                                              "AutoSpawnBoxCotton": true)")});
    GameplayControl& controller = game.Play(1);
    NoLineMoves MovesWithoutLines(game);
    std::vector<std::pair<int, int>> counts;
    for (int move = 0; move < 7; ++move) {
        MovesWithoutLines(1);
        counts.emplace_back(controller.CountBoomSp1, controller.CountSpawnBoxCotton);
    }
    EXPECT_EQ(counts,
              (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(game.Count("Creatboom"), 2);
    EXPECT_EQ(game.Count("CreateBox_Cotton_Random"), 1);
}

TEST(SpawnRotationTest, AGhostComesHalfASecondAfterTheFirstPlacementAndOnlyWhileNoneIsLeft) {
    ChallengeScene game({MapInfor{}, LevelOfRows({"B B B B B . B B B B", "B B B B B . B B B B"},
                                                 R"("CountQuestBlock": 90, "AutoSpawnGosh": true)")});
    GameplayControl& controller = game.Play(1);
    game.scene.HideTray();
    game.scene.Deal(0, testing::SingleCell());
    game.scene.DragTo(0, 9, 9);
    game.scene.app.Seconds(0.45f);
    EXPECT_EQ(controller.CountSpawnGosh, 0);
    game.scene.app.Seconds(0.1f);
    EXPECT_EQ(controller.CountSpawnGosh, 1);
    ASSERT_EQ(controller.LstGhost.size(), 1u);
    EXPECT_EQ(controller.LstGhost.front()->LevelGhost, 2);
    EXPECT_EQ(game.Count("Createghos"), 1);
    NoLineMoves MovesWithoutLines(game);
    MovesWithoutLines(6);
    EXPECT_EQ(game.Count("Createghos"), 1) << "a ghost is still on the board";
}

// A brick never fills its cell, and one a line has broken is of kind 0 at once but breaks only
// after the line's stagger: a balloon must not appear there meanwhile, or the break finds the
// cell taken and the brick stays on the count.
TEST(SpawnTest, NoBalloonAppearsOnABrickStillBreaking) {
    std::vector<std::string> rows(10, ". . . . . . . . . .");
    rows[5] = ". . . . B . . . . .";
    rows[9] = ". . . . K1 . . . . .";
    std::vector<std::string> spawn(10, ". . . . . . . . . .");
    spawn[9] = ". . . . 1 . . . . .";
    std::string board, spawnGrid;
    for (size_t y = 0; y < 10; ++y) {
        board += (y == 0 ? "\"" : ", \"") + rows[y] + "\"";
        spawnGrid += (y == 0 ? "\"" : ", \"") + spawn[y] + "\"";
    }
    ChallengeScene game({MapInfor{}, LevelFrom("{\"board\": [" + board + "], \"CountQuestBlock\": 90, " +
                                               "\"layers\": {\"BlockSpawnBalloon\": [" + spawnGrid + "]}}")});
    GameplayControl& controller = game.Play(1);
    Grid& brick = game.Cell(4, 9);
    ASSERT_EQ(controller.CountSpawnBrick, 1);
    brick.ClearItemBrick(0.2f);
    ASSERT_EQ(brick.TypeId, ItemKind::Empty);
    EXPECT_FALSE(controller.SpawnRandom("SpawnRandom_Balloon"));
    game.scene.app.Seconds(0.5f);
    EXPECT_EQ(controller.CountSpawnBrick, 0);
    EXPECT_FALSE(IsShown(brick.Brick));
    EXPECT_EQ(controller.CountSpawnBalloon, 0);
    EXPECT_TRUE(controller.SpawnRandom("SpawnRandom_Balloon")) << "the cell is free once the brick is gone";
    EXPECT_EQ(brick.TypeId, ItemKind::Balloon);
}

// An automatic bomb that a line hit leaves its cell empty and unfilled while it blasts and grows
// back, then takes the cell back. Nothing may come in meanwhile: the bomb would grow over it and
// its count would stay behind, or (a balloon collected on the bomb's cell) the cell would be
// emptied under the grown bomb.
TEST(RegrowingBombTest, NothingTakesTheCellOfABombGrowingBack) {
    enum class Comer { RisingBalloon, FallingWatermelon, Ghost, SpawnedBalloon, SpawnedBrick };
    struct Case {
        const char* name;
        Comer comer;
        int bombY;
    };
    for (const Case& c :
         {Case{"a balloon rising to its exit", Comer::RisingBalloon, 0},
          Case{"a watermelon falling", Comer::FallingWatermelon, 9},
          Case{"a ghost stepping up", Comer::Ghost, 0}, Case{"a balloon appearing", Comer::SpawnedBalloon, 9},
          Case{"a brick appearing", Comer::SpawnedBrick, 9}}) {
        SCOPED_TRACE(c.name);
        // Blocks everywhere but column 4, so that a brick has only that column to go to.
        std::vector<std::string> rows(10, "B B B B . B B B B B");
        ChallengeScene game({MapInfor{}, LevelOfRows(rows, R"("CountQuestBlock": 90)")});
        GameplayControl& controller = game.Play(1);
        Grid& bomb = game.Cell(4, c.bombY);
        PlaceItem(controller, bomb, ItemKind::BoomSupportAuto1);
        if (c.comer == Comer::SpawnedBrick) {
            for (int y = 0; y < 10; ++y) {
                if (y != c.bombY) game.scene.PlaceBlock(4, y);
            }
        }
        // Hit by a line whose stagger reaches it late: the blast and the growing back are to come.
        bomb.ClearItemBoomSupportAutoSpawn1(3.0f);
        ASSERT_TRUE(bomb.IsRegrowing);
        ASSERT_FALSE(bomb.haveBlockCell);

        Grid* stays = nullptr;  // where the newcomer must stand afterwards (none: it never comes)
        switch (c.comer) {
            case Comer::RisingBalloon:
                bomb.DestroyItemFly = true;
                PlaceItem(controller, game.Cell(4, 8), ItemKind::Balloon);
                stays = &game.Cell(4, 1);
                break;
            case Comer::FallingWatermelon:
                PlaceItem(controller, game.Cell(4, 1), ItemKind::WaterMelon);
                stays = &game.Cell(4, 8);
                break;
            case Comer::Ghost:
                game.scene.PlaceBlock(4, 2);
                PlaceItem(controller, game.Cell(4, 1), ItemKind::Ghost);
                game.Cell(4, 1).LevelGhost = 2;
                for (int move = 0; move < 60; ++move) controller.MoveGhosts();
                stays = &game.Cell(4, 1);
                break;
            case Comer::SpawnedBalloon:
                game.scene.PlaceBlock(4, 5);
                controller.ListGridsSpawnBalloon = {&bomb};
                EXPECT_FALSE(controller.SpawnRandom("SpawnRandom_Balloon"));
                break;
            case Comer::SpawnedBrick:
                EXPECT_FALSE(controller.SpawnRandom("SpawnRandom_BrickLv1"));
                break;
        }
        game.scene.app.Seconds(1.0f);
        EXPECT_TRUE(bomb.IsRegrowing) << "still waiting for its blast";
        EXPECT_EQ(bomb.TypeId, ItemKind::Empty);
        EXPECT_FALSE(bomb.haveBlockCell);
        if (stays != nullptr) {
            EXPECT_NE(stays->TypeId, ItemKind::Empty) << "the newcomer stopped short";
        }
        EXPECT_EQ(controller.CountSpawnBalloon, c.comer == Comer::RisingBalloon ? 1 : 0);
        EXPECT_EQ(controller.CountSpawnBrick, 0);
    }
}

TEST(OutsideBubbleTest, ThreeFloatLeftAndThreeRightOfTheBoardOrAsManyAsItsRowsAllow) {
    struct Case {
        const char* board;
        int bubbles;
        bool logged;
        bool holes = false;  // row 2 is all holes
    };
    for (const Case& c :
         {Case{R"(". . . .", ". . . .", "_ _ _ _", ". . . .", ". . . .", ". . . .", ". . . .", ". . . .")", 6,
               false, true},
          Case{R"(". . . .", ". . . .", ". . . .", ". . . .")", 4, true}}) {
        SCOPED_TRACE(c.board);
        ChallengeScene game({MapInfor{}, LevelFrom(std::string(R"({"board": [)") + c.board +
                                                   R"(], "CountQuest": 3, "AutoSpawnBubble": true})")});
        GameplayControl& controller = game.Play(1);
        EXPECT_EQ(controller.CountBubbleOutBoder, c.bubbles);
        ASSERT_EQ(controller._lstAutoBubble.size(), static_cast<size_t>(c.bubbles));
        const float left = game.Cell(0, 0).node().Position().x;
        const float right = game.Cell(3, 0).node().Position().x;
        const float rowStep = game.Cell(0, 1).node().Position().y - game.Cell(0, 0).node().Position().y;
        const float holeRowY = game.Cell(0, 1).node().Position().y + rowStep;
        for (int i = 0; i < c.bubbles; ++i) {
            const Vec3 at = controller._lstAutoBubble[static_cast<size_t>(i)]->Position();
            EXPECT_NEAR(at.x, i < 3 ? left - 1 : right + 1, 1e-4) << i;
            // Never beside the row of holes, which has no cell at its end.
            if (c.holes) {
                EXPECT_GT(std::abs(at.y - holeRowY), 1e-3) << i;
            }
        }
        EXPECT_EQ(game.log.Contains("too few rows for the bubbles beside the board"), c.logged);
    }
}

TEST(MoveTickOrderTest, HandlersRunInTheOrderOfTheirPlacesNowNotOfSubscription) {
    MoveTickEvent event;
    std::vector<int> places = {20, 3, 11};
    std::vector<int> ran;
    for (size_t i = 0; i < places.size(); ++i)
        event.Subscribe([&ran, &places, i] { ran.push_back(places[i]); }, [&places, i] { return places[i]; });
    event.Raise();
    EXPECT_EQ(ran, (std::vector<int>{3, 11, 20}));
    // A cell that moved is heard where it stands now.
    places[0] = 0;
    ran.clear();
    event.Raise();
    EXPECT_EQ(ran, (std::vector<int>{0, 3, 11}));
}

}  // namespace
}  // namespace tess
