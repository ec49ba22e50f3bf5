// The lessons before a game: when a level's lesson runs, what its steps show and accept, that its
// placement is no move of the level, and that a lesson that cannot run never blocks the game.
#include "tutorial/tutorial_control.h"

#include <gtest/gtest.h>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "pieces/block_color_define.h"
#include "support/challenge_fixture.h"
#include "tutorial/tutorial_hand.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;

// A 5 x 5 level of three moves whose lesson drops a bar of three into the gap of its bottom row.
constexpr const char* kLessonLevel = R"({
  "board": [". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."],
  "CountQuestBlock": 40, "MaxMovePlay": 3,
  "LstTutorial": [{
    "board": [". . . . .", ". . . . .", ". . . . .", ". . . . .", "B . . . B"],
    "startBlock": [-1, 4, -1], "startBlockMovePos": 2, "endBlockMovePosX": 2, "andBlockMovePosY": 4
  }]
})";

struct LessonGame {
    explicit LessonGame(bool hadClassicLesson, MapInfor level = LevelFrom(kLessonLevel))
        : game({MapInfor{}, std::move(level)}) {
        game.scene.record.IsShowTutorialClassic = hadClassicLesson;
        game.Play(1, 0.3f);
    }
    TutorialControl& Tutorial() { return *TutorialControl::instance; }
    Block& Piece() { return game.scene.Tray(1); }
    void PressBooster() { UITopControl::instance->ButtonSpellAds(); }
    // A short tap on the middle piece: with the booster armed it turns.
    void TapPiece() {
        game.scene.app.PressAt(Piece().node().Position());
        game.scene.app.Frames(2);
        game.scene.app.Release();
        game.scene.app.Seconds(0.6f);
    }

    ChallengeScene game;
};

TEST(TutorialControlTest, ALevelLessonRunsOnlyForAPlayerWhoHasNotHadTheClassicOne) {
    for (const bool hadClassicLesson : {false, true}) {
        SCOPED_TRACE(hadClassicLesson ? "after the Classic lesson" : "before the Classic lesson");
        LessonGame lesson(hadClassicLesson);
        lesson.game.scene.app.Seconds(1.0f);
        EXPECT_EQ(lesson.Tutorial().isShowingTutorial(), !hadClassicLesson);
        EXPECT_EQ(lesson.game.Cell(0, 4).TypeId, hadClassicLesson ? ItemKind::Empty : ItemKind::Block)
            << "the lesson's board, or the level's own";
        EXPECT_FALSE(lesson.game.scene.record.IsShowTutorialClassic && !hadClassicLesson)
            << "a level's lesson sets no flag";
    }
}

TEST(TutorialControlTest, TheLessonStepsFromTheBoosterToTheTurnToTheDropAndThenTheLevelStarts) {
    LessonGame lesson(false);
    TutorialControl& tutorial = lesson.Tutorial();
    lesson.game.scene.app.Seconds(1.0f);
    ASSERT_TRUE(tutorial.isShowingTutorial());
    EXPECT_TRUE(tutorial.IsHandShown());
    EXPECT_NEAR(tutorial.tutorialHand->node().Position().x, tutorial.ButtonRotation->Position().x, 0.01f)
        << "the hand taps the booster";
    EXPECT_FALSE(IsShown(&lesson.game.scene.Tray(0).node())) << "a negative id leaves its slot empty";
    EXPECT_TRUE(IsShown(&lesson.Piece().node()));

    // The top bar's pause does nothing during a lesson.
    UITopControl::instance->ShowPauseMenu();
    lesson.game.scene.app.Seconds(0.5f);
    EXPECT_FALSE(IsShown(UITopControl::instance->PanelPause));

    lesson.PressBooster();
    lesson.PressBooster();
    EXPECT_EQ(tutorial.Count(), 1) << "a second press in the first step moves nothing on";
    lesson.game.scene.app.Seconds(0.7f);
    EXPECT_NEAR(tutorial.tutorialHand->node().Position().x, lesson.Piece().node().Position().x, 0.01f)
        << "the hand taps the marked piece";

    lesson.TapPiece();
    EXPECT_EQ(tutorial.Count(), 2);
    // The booster is still armed: a held press lifts the piece.
    lesson.game.scene.HoldThenDragTo(1, 2, 4);
    lesson.game.scene.app.Seconds(0.3f);
    EXPECT_FALSE(tutorial.isShowingTutorial());
    EXPECT_EQ(lesson.game.Controller().MovePlay, 0)
        << "the lesson's drop spends no move: the level's limit is not set yet";
    EXPECT_FALSE(lesson.game.Controller().IsFailed);

    // After 0.68 s the level's own set-up: its goal popup, its board and its first tray.
    lesson.game.scene.app.Seconds(ChallengeScene::kSetUpSeconds + 0.5f);
    EXPECT_EQ(lesson.game.Cell(0, 4).TypeId, ItemKind::Empty);
    EXPECT_EQ(lesson.game.Controller().MovePlay, 3);
    int shown = 0;
    for (int slot = 0; slot < 3; ++slot) shown += IsShown(&lesson.game.scene.Tray(slot).node()) ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(lesson.game.Controller().IsFailed);
}

TEST(TutorialControlTest, ALessonThatCannotRunIsSkippedWithALogLine) {
    MapInfor level = LevelFrom(kLessonLevel);
    level.LstTutorial.front().ListTile.resize(3);
    LessonGame lesson(false, level);
    lesson.game.scene.app.Seconds(ChallengeScene::kSetUpSeconds + 1.0f);
    EXPECT_TRUE(lesson.game.log.Contains("the lesson is skipped"));
    EXPECT_FALSE(lesson.Tutorial().isShowingTutorial());
    EXPECT_TRUE(IsShown(&lesson.game.scene.Tray(0).node())) << "the level was dealt as usual";
}

// The kinds a lesson board shows, each in its own way; none raises a spawn counter of the level.
TEST(TutorialControlTest, LessonCellsShowTheirKindsObjectAndCountNoSpawn) {
    struct Case {
        int TypeId;
        Node* Grid::*object;
        bool filled;
    };
    const Case cases[] = {
        {ItemKind::Blocked, &Grid::TileX, false},
        {ItemKind::BoxRandom, &Grid::BoxRandom, true},
        {12, &Grid::TileSpawnChocolate, true},  // kind 12 shows the chocolate spawner in a lesson
        {ItemKind::IronBoxSpawner, &Grid::TileSpawnIronBox, true},
        {ItemKind::BoxCotton, &Grid::BoxCotton, true},
        {ItemKind::Ghost, &Grid::TileGhost, true},
    };
    LessonGame lesson(true);
    GameplayControl& controller = lesson.game.Controller();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TypeId);
        Grid& cell = lesson.game.Cell(1, 1);
        cell.ResetGrid();
        Tile tile;
        tile.TypeId = c.TypeId;
        tile.LevelIceNormal = 1;
        const int ice = controller.CountSpawnIceNormal;
        SetUpLessonCell(cell, tile);
        EXPECT_TRUE(IsShown(cell.*c.object));
        EXPECT_EQ(cell.haveBlockCell, c.filled);
        EXPECT_EQ(cell.LevelIceNormal, 1);
        EXPECT_EQ(controller.CountSpawnIceNormal, ice);
    }
    EXPECT_EQ(controller.LstGhost.size(), 1u) << "the ghost joins the level's ghosts";

    Grid& box = lesson.game.Cell(2, 2);
    Tile iron;
    iron.TypeId = ItemKind::IronBox;
    iron.LevelBoxIron = 2;
    SetUpLessonCell(box, iron);
    EXPECT_EQ(box.LevelBoxIron, 2);
    EXPECT_EQ(box.BoxIronRender->GetComponent<SpriteRenderer>()->sprite,
              BlockColorDefine::Instance().LstBoxIron[1]);
}

}  // namespace
}  // namespace tess
