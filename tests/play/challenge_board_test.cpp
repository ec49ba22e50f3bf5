// The set-up of a Challenge level: its tiles on the cells, the quest lists, the frame of a shaped
// board, which level plays for the record's Level, and a restart during the set-up.
#include <gtest/gtest.h>

#include <string>

#include "cells/cell_kinds.h"
#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "play/frame_config.h"
#include "play/quest_kinds.h"
#include "support/challenge_fixture.h"
#include "ui/goal_popup.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;

// Counts the live tiles of one name straight under the frame node. Destroyed tiles are passed over
// because a child can still be in the list after its destruction.
int CountFrameTiles(const GameplayControl& controller, const std::string& tileName) {
    int count = 0;
    for (const auto& tile : controller.gameplayPlaceholder->Children())
        count += !tile->IsDestroyed() && tile->name == tileName ? 1 : 0;
    return count;
}

// Builds a board one row high from the table of cell kinds itself, so a new kind that a level sets
// up as in play is tested without touching this loop. Column x holds kinds[x], the link used by
// the checks further down.
TEST(ChallengeBoardTest, EveryKindALevelPlacesGetsItsObjectFillAndCounter) {
    // One tile of every kind a level can place, laid out in a row.
    std::string row;
    std::vector<int> kinds;
    for (const CellKind& kind : kCellKinds) {
        // The cake is left out because its parts refer to an anchor by cell id; it has a test of
        // its own below.
        if (kind.setUp != LevelSetUp::AsInPlay || kind.TypeId == ItemKind::CakeCream) continue;
        kinds.push_back(kind.TypeId);
    }
    MapInfor level;
    level.CountX = static_cast<int>(kinds.size());
    level.CountY = 1;
    for (int kind : kinds) {
        Tile tile;
        tile.TypeId = kind;
        // The same level goes on each tile, whatever its kind. Kinds that read a level from the
        // tile must then show 4, and the others must keep their own start level.
        tile.LevelBoxIron = 4;
        level.ListTile.push_back(tile);
    }
    level.CountQuestBlock = 5;
    level.IsHaveBlockTime15 = true;
    // Levels are numbered by their place in the list, so an empty entry takes place 0 and the
    // level under test is number 1.
    ChallengeScene game({MapInfor{}, level});
    GameplayControl& controller = game.Play(1);
    for (size_t x = 0; x < kinds.size(); ++x) {
        const CellKind& kind = *FindCellKind(kinds[x]);
        const Grid& cell = game.Cell(static_cast<int>(x), 0);
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(cell.TypeId, kind.TypeId);
        EXPECT_EQ(cell.haveBlockCell, kind.filled);
        // The table names a cell's object and level by pointer to member, and either may be null
        // for a kind that has none. The null checks must come before the pointers are applied to
        // the cell.
        if (kind.display != nullptr) {
            EXPECT_TRUE(IsShown(cell.*kind.display));
        }
        if (kind.level != nullptr) {
            EXPECT_EQ(cell.*kind.level, kind.tileLevel != nullptr ? 4 : kind.startLevel);
        }
    }
    // Kinds with a counter raise it once each; the iron box and its spawner share one.
    EXPECT_EQ(controller.CountSpawnBoxIron, 2);
    // These totals follow from the table: a new kind that raises one of these counters changes the
    // number expected here.
    EXPECT_EQ(controller.CountSpawnBrick, 2);
    EXPECT_EQ(controller.CountSpawnBoxColor, 3);
    EXPECT_EQ(controller.CountSpawnRocket, 1);
    EXPECT_EQ(controller.CountBlockTime, 1);
    ASSERT_EQ(controller.LstGhost.size(), 1u);
    // Looks by level and kind, and the timers the level's switches choose.
    const auto at = [&](int kind) -> Grid& {
        for (size_t x = 0; x < kinds.size(); ++x) {
            if (kinds[x] == kind) return game.Cell(static_cast<int>(x), 0);
        }
        return game.Cell(0, 0);
    };
    EXPECT_EQ(SpriteName(at(ItemKind::IronBox).BoxIronRender), "iron_box_4");
    EXPECT_EQ(SpriteName(at(ItemKind::Brick2).Brick), "brick_2");
    EXPECT_EQ(SpriteName(at(ItemKind::BoxYellow).BoxColor), "BoxYellow");
    // Each timer shows the value the level's switches give it; the first showing counts as its
    // first step down.
    EXPECT_EQ(at(ItemKind::BlockTime).TxtBlockTime->text, "15");
    EXPECT_EQ(at(ItemKind::BlockTime).TimeBlockTime, 14);
    EXPECT_EQ(at(ItemKind::EmptyBall).TxtTimeEmptyBall->text, "3");
    EXPECT_EQ(at(ItemKind::RocketToxic).TxtTimeRocketToxic->text, "7");
    const Grid& bubble = at(ItemKind::BubbleLevel2);
    EXPECT_EQ(bubble.LevelBubble, 2);
    // The skin number is read back from the cell, so the check holds for whichever skin the cell
    // was given; the level part of the name must be 2.
    EXPECT_EQ(SpriteName(bubble.Bubble), "bubble_cat_" + std::to_string(bubble.SkinDog) + "_level_2");
    EXPECT_FALSE(IsShown(at(ItemKind::NoCell).RenderGrid));
    EXPECT_EQ(at(ItemKind::BrickSpawner).ListGridsBrick, std::vector<Grid*>{&at(ItemKind::BrickSpawner)});
}

TEST(ChallengeBoardTest, LayersMarkersAndHintsLandOnTheirCells) {
    // Each layer is a grid of the board's own shape, with "." for a cell the layer leaves alone.
    // The text runs row by row while Cell takes the column first: the "1" that starts the second
    // row of LevelChainIron lands on Cell(0, 1).
    ChallengeScene game({MapInfor{}, LevelFrom(R"({
        "board": ["B c1 .", "B .  .", "G .  ."],
        "layers": {
            "LevelIceNormal": ["2 1 .", ". . .", "1 . ."],
            "LevelChainIron": [". . .", "1 . .", ". . ."],
            "LevelChocolate": [". . 1", ". . .", ". . ."],
            "LevelBubbleBig": [". . .", ". 2 .", ". . ."],
            "LevelIceSpread": [". . .", ". . 1", ". . ."],
            "DestroyItemFall": [". . .", ". . .", ". . 1"],
            "BlockSpawnBalloon": [". . .", ". . .", ". 1 ."],
            "IsHint": [". . .", ". . .", ". 1 ."]
        },
        "CountQuestIce": 3
    })")});
    GameplayControl& controller = game.Play(1);
    // The counter takes iced cells and not ice levels: the layer has levels 2, 1 and 1, which
    // makes three cells although the levels add up to 4.
    EXPECT_EQ(controller.CountSpawnIceNormal, 3);
    EXPECT_EQ(SpriteName(game.Cell(0, 0).IceNormalRender), "ice_2");
    EXPECT_TRUE(IsShown(game.Cell(0, 1).ChainIron));
    EXPECT_EQ(controller.CountSpawnChainIron, 1);
    EXPECT_EQ(controller.ListGridsChocolate, std::vector<Grid*>{&game.Cell(2, 0)});
    EXPECT_EQ(SpriteName(game.Cell(1, 1).BubbleBig), "bubble_big_2");
    EXPECT_EQ(controller.ListGridsIceSpread, std::vector<Grid*>{&game.Cell(2, 1)});
    EXPECT_TRUE(game.Cell(2, 2).DestroyItemFall);
    EXPECT_EQ(controller.ListGridsSpawnBalloon, std::vector<Grid*>{&game.Cell(1, 2)});
    EXPECT_TRUE(IsShown(game.Cell(1, 2).hintGrid));
    // Under ice the creatures and the ghost hold still.
    EXPECT_EQ(game.Cell(1, 0).Bubble->GetComponent<SkeletonAnimation>()->timeScale, 0.0f);
    EXPECT_EQ(game.Cell(0, 2).TileGhost->GetComponent<SkeletonAnimation>()->timeScale, 0.0f);
}

// Tiles are listed column by column, so on this 10 x 10 board an entry is 10 * x + y and a cake id
// reads the same way: 23 is [2, 3] and 33 is [3, 3]. Id 99 still falls on a cell, [9, 9], but 123
// is past the last entry.
TEST(ChallengeBoardTest, ACakeIdOnAnEmptyTileMakesACoveredPartOfThatCake) {
    MapInfor level;
    level.ListTile.assign(100, Tile{});
    level.ListTile[23].TypeId = 3;  // the anchor at [2, 3]
    level.ListTile[23].IdCake = 23;
    level.ListTile[33].IdCake = 23;   // [3, 3], a kind-0 tile
    level.ListTile[34].IdCake = 99;   // names no anchor: the runner still takes it as a cake part
    level.ListTile[44].IdCake = 123;  // names no cell at all: left out, not indexed
    level.CountQuestCakeCream = 1;
    ChallengeScene game({MapInfor{}, level});
    game.Play(1);
    const Grid& anchor = game.Cell(2, 3);
    EXPECT_EQ(anchor.TypeId, ItemKind::CakeCream);
    EXPECT_EQ(anchor.LevelCakeCream, 4);
    EXPECT_EQ(anchor.IdCakeCream, 23);
    EXPECT_EQ(SpriteName(anchor.CakeCream), "cake_4");
    const Grid& part = game.Cell(3, 3);
    EXPECT_EQ(part.TypeId, ItemKind::CakeCream);
    EXPECT_EQ(part.IdCakeCream, 23);
    // A covered part takes the cake's kind and id, yet it is not marked as holding a block, and
    // its own cake object stays hidden.
    EXPECT_FALSE(part.haveBlockCell);
    EXPECT_FALSE(IsShown(part.CakeCream)) << "the cake is drawn on its anchor only";
    // The tile with id 123 stays an empty cell with cake id -1, and the log names the bad id, so a
    // mistake in a level can be found.
    EXPECT_EQ(game.Cell(4, 4).TypeId, ItemKind::Empty);
    EXPECT_EQ(game.Cell(4, 4).IdCakeCream, -1);
    EXPECT_TRUE(game.log.Contains("names cake 123, which is not a cell of the board"));
}

TEST(ChallengeBoardTest, TheQuestListsFollowTheLevelsQuests) {
    ChallengeScene game(
        {MapInfor{}, LevelFrom(R"({"board": [". ."], "CountQuestBlock": 3, "CountQuestScore": 40,
                                                    "CountQuestIronBox": 2})")});
    GameplayControl& controller = game.Play(1);
    // The block quest and the score quest both count placed blocks.
    EXPECT_EQ(controller.LstIdQuest, (std::vector<int>{1, 10, 1}));
    // The two lists run side by side, one entry for each quest asked. Block and score share the id
    // 1 in the first list and are told apart here, by 14 and 13.
    EXPECT_EQ(controller.LstIdQuestTargetRocket, (std::vector<int>{14, 10, 13}));
    // Walks the whole quest table and not just the three asked, so an icon left showing for
    // another quest fails too. The icon's parent is checked because the whole entry is what gets
    // shown or hidden.
    for (const QuestRow& quest : kQuests) {
        const bool asked = quest.kind == QuestKind::Block || quest.kind == QuestKind::Score ||
                           quest.kind == QuestKind::IronBox;
        EXPECT_EQ(IsShown((controller.*quest.icon)->Parent()), asked) << quest.name;
    }
    EXPECT_EQ(game.TopBar().TxtQuestScore->text, "40");
    EXPECT_EQ(game.TopBar().TxtLevel->text, "1");
}

// The choice falls through three steps, and a later step counts only if the earlier ones found
// nothing. In the first row I2 matches the iron box quest, so G and B are ignored. Without it G at
// x = 1 gives entry 10, and with G gone as well B at x = 1 gives 10.
TEST(ChallengeBoardTest, RocketsAimAtQuestTargetsThenAtObstaclesThenAtAnything) {
    struct Case {
        const char* what;
        const char* firstRow;  // over an empty 10 x 10 board; cell [x, 0] is entry 10 x
        std::vector<int> targets;
    };
    const Case cases[] = {
        {"the quest's own kinds", "I2 G B . . . . . . .", {0}},
        {"any obstacle when no quest kind is there", "X G B . . . . . . .", {10}},
        {"any filled cell at last", "X B _ . . . . . . .", {10}},
    };
    for (const Case& c : cases) {
        // Joins the level text by hand: the first row opens the array, nine empty rows fill it up
        // to ten, and the closing brackets are added when the level is read.
        std::string level = R"({"CountQuestIronBox": 1, "board": [")" + std::string(c.firstRow) + "\"";
        for (int row = 1; row < 10; ++row) level += ", \". . . . . . . . . .\"";
        ChallengeScene game({MapInfor{}, LevelFrom(level + "]}")});
        EXPECT_EQ(game.Play(1).LstGridTarget, c.targets) << c.what;
    }
}

TEST(ChallengeBoardTest, AShapedBoardIsFramedAroundItsCellsAndHoles) {
    // A cell on its own, a ring round a hole, and a left column whose cells have three neighbours.
    ChallengeScene game({MapInfor{}, LevelFrom(R"({
        "board": [
            ". . . _ _",
            ". _ . _ .",
            ". . . _ _"
        ],
        "CountQuestBlock": 4
    })")});
    GameplayControl& controller = game.Play(1);
    EXPECT_EQ(CountFrameTiles(controller, "frame_fill_four_corner"), 1) << "the cell on its own at [4, 1]";
    EXPECT_EQ(CountFrameTiles(controller, "frame_empty_four_corner"), 1) << "the hole at [1, 1]";
    // [0, 1], on the left edge, has its three other sides present or towards the framed hole:
    // a single edge on its left, and no corner.
    EXPECT_EQ(CountFrameTiles(controller, "frame_empty_edge_up"), 1);
    EXPECT_EQ(CountFrameTiles(controller, "frame_fill_one_corner_up"), 1);
}

// Record levels below 1 play level 1, and those past the end play the last one, so 9 plays level 2
// here. Level 1 is two cells wide and level 2 three, which lets the board's width, played + 1,
// prove which layout was built.
TEST(ChallengeBoardTest, TheRecordsLevelIsPlayedWithinTheLevelsThereAre) {
    const MapInfor one = LevelFrom(R"({"board": [". ."], "CountQuestBlock": 2})");
    const MapInfor two = LevelFrom(R"({"board": [". . ."], "CountQuestBlock": 3})");
    struct Case {
        int recorded;
        int played;
    };
    for (const Case& c : {Case{0, 1}, Case{-4, 1}, Case{2, 2}, Case{9, 2}}) {
        ChallengeScene game({MapInfor{}, one, two});
        GameplayControl& controller = game.Play(c.recorded);
        EXPECT_EQ(controller.Level, c.played) << c.recorded;
        EXPECT_EQ(controller.SizeMatrixX, c.played + 1) << c.recorded;
        EXPECT_EQ(game.scene.record.Level, c.recorded) << "the record is not rewritten";
    }
}

// A refused level can be met in two places: when the scene opens on it, or when the player taps
// the tips away to enter it. Both must end in the menu with the reason logged, the record as it
// was and nothing saved.
TEST(ChallengeBoardTest, ALevelThatDidNotLoadGoesBackToTheMenuAndLeavesTheRecord) {
    const std::string why = "level_001.json: board: row 1, cell 2: unknown cell code \"Zz\"";
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "the level the scene opens on" : "a level reached from another");
        ChallengeScene game(
            {MapInfor{}, MapInfor{}, LevelFrom(R"({"board": [". ."], "CountQuestBlock": 2})")});
        game.scene.record.Level = atStart ? 1 : 2;
        game.scene.record.LevelMax = 4;
        if (atStart) game.scene.options.levelsRefused = {"", why};
        game.scene.Load(0);
        if (!atStart) {
            EXPECT_TRUE(IsShown(game.Controller().PanelTips));
            // The refusal is set while the tips are already up, so it is met by the tap that
            // follows and not by the loading of the scene.
            game.Controller().ListMapRefused[2] = why;
            game.TapTips();
        } else {
            EXPECT_EQ(GameplayControl::instance, nullptr) << "the scene is gone before its tips show";
        }
        game.scene.app.Seconds(0.2f);
        EXPECT_EQ(game.scene.app.engine().ActiveScene().Name(), "main_menu");
        EXPECT_TRUE(game.log.Contains("cannot be played (" + why + "); back to the menu"));
        EXPECT_EQ(game.scene.record.Level, atStart ? 1 : 2);
        EXPECT_EQ(game.scene.record.LevelMax, 4);
        EXPECT_EQ(game.scene.saves, 0);
    }
}

// A subclass that counts the deals of a level, to see how many set-ups ran.
class DealCountingControl : public GameplayControl {
public:
    int firstDeals = 0;
    // Counts first and then runs the normal deal, so the game under test goes on as it would with
    // the plain controller.
    void SpawnBlockMove() override {
        ++firstDeals;
        GameplayControl::SpawnBlockMove();
    }
};

TEST(ChallengeBoardTest, ARestartDuringTheSetUpBuildsOneBoard) {
    ChallengeScene game({MapInfor{}, LevelFrom(R"({"board": [". . .", ". B ."], "CountQuestBlock": 3,
                                                    "MaxTimePlay": 60})")});
    DealCountingControl* control = nullptr;
    // The scene creates its controller through this hook. The pointer is captured by reference and
    // filled in when the scene loads, so it must not be used before Play.
    game.scene.options.addController = [&control](Node& node) -> GameplayControl& {
        control = &node.AddComponent<DealCountingControl>();
        return *control;
    };
    // Stops 1.5 s into the set-up, so the restart comes while the first one is unfinished. Had the
    // first carried on, there would be a second deal, or a second countdown taking the time below
    // 55.
    game.Play(1, 1.5f);
    game.TopBar().ButtonRestart();
    game.scene.app.Seconds(8.0f);
    EXPECT_EQ(control->firstDeals, 1);
    int blocks = 0;
    for (Grid* cell : control->ListAllGrids) blocks += cell->TypeId == ItemKind::Block ? 1 : 0;
    EXPECT_EQ(blocks, 1);
    // One countdown, started 2.3 s into the restart's set-up: five ticks in the 8 s since.
    EXPECT_EQ(control->TimePlay, 55);
}

TEST(ChallengeBoardTest, TheGoalPopupShowsTheLevelsGoalsAndGoesAwayBeforeTheFirstTray) {
    ChallengeScene game(
        {MapInfor{}, LevelFrom(R"({"board": [". ."], "CountQuestScore": 120, "MaxMovePlay": 25})")});
    // One second in, the popup is still up; 2.2 s later it must be gone and the first tray on
    // show. PopupQuest is counted once by the first check and twice by the second.
    GameplayControl& controller = game.Play(1, 1.0f);
    ASSERT_TRUE(IsShown(controller.GoalAgain));
    auto* goal = controller.GoalAgain->GetComponent<GoalPopup>();
    const QuestRow& score = Quest(QuestKind::Score);
    // The goal entries and their texts are indexed by the quest kind's number, so both arrays must
    // keep the order of that enum.
    EXPECT_TRUE(IsShown(goal->goals.entries[static_cast<size_t>(score.kind)]));
    EXPECT_EQ(goal->TxtCountQuest[static_cast<size_t>(score.kind)]->text, "120");
    EXPECT_FALSE(IsShown(goal->goals.entries[static_cast<size_t>(QuestKind::Block)]));
    EXPECT_EQ(goal->limits->text, "in 25 moves");
    EXPECT_EQ(game.Count("PopupQuest"), 1);
    game.scene.app.Seconds(2.2f);
    EXPECT_FALSE(IsShown(controller.GoalAgain));
    EXPECT_EQ(game.Count("PopupQuest"), 2);
    EXPECT_TRUE(game.scene.Tray(0).node().ActiveSelf());
}

}  // namespace
}  // namespace tess
