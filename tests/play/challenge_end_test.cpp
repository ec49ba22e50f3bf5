// The limits and the end of a Challenge level: the time and move counters with their warnings,
// the win and the loss, what a win stores, and that a level ends exactly once.
#include <gtest/gtest.h>

#include <string>

#include "cells/item_kind.h"
#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/sprite.h"
#include "play/quest_kinds.h"
#include "save/save_storage.h"
#include "services/admob_manager.h"
#include "support/challenge_fixture.h"
#include "ui/draw_order.h"
#include "ui/lose_popup_control.h"
#include "ui/notice_pill.h"
#include "ui/popup_back_action.h"
#include "ui/win_popup_control.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;

// A 10 x 10 level: `bottom` as its last row over empty rows, and `fields` besides.
MapInfor Level(const std::string& fields, const std::string& bottom = ". . . . . . . . . .") {
    // The nine empty rows each end in a comma and the bottom row closes the array. `fields` is
    // placed after another comma, so it must hold at least one JSON member and bring no braces of
    // its own.
    std::string board;
    for (int row = 0; row < 9; ++row) board += "\". . . . . . . . . .\", ";
    return LevelFrom("{\"board\": [" + board + "\"" + bottom + "\"], " + fields + "}");
}

// The row-9 gap that one single cell fills to clear a line.
constexpr const char* kNearlyFullRow = "B B B B B B . B B B";

std::string AnimatorStateOf(Node* counter) {
    // A missing counter or animator gives an empty name, so the caller's comparison fails with a
    // readable message instead of the test crashing.
    auto* animator = counter != nullptr ? counter->GetComponent<Animator>() : nullptr;
    return animator != nullptr ? animator->CurrentState() : "";
}

LosePopupControl& LosePopupOf(GameplayControl& controller) {
    // Neither pointer is checked, so call this only once the scene has built its lose popup.
    return *controller.LosePopup->GetComponent<LosePopupControl>();
}

// After a share the popup says so in the notice pill of the menu, drawn over every popup.
void ExpectShareNotice(const NoticePill* notice) {
    // An ASSERT in a helper leaves the helper alone, and the calling test goes on. It has to come
    // first because the lines after it follow the pointer.
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_EQ(notice->Text(), "Link copied!");
    EXPECT_EQ(notice->background->sprite, "counter_pill");
    EXPECT_GE(notice->background->sortingOrder, PlayPopupDepth::Notice);
    // The flag is static and outlives the scene, so leaving it set would carry over into later
    // tests.
    AdmobManager::IsOpenApp = false;  // set by the share, as leaving the app would
}

TEST(TimeLimitTest, WarnsAtTwentyTicksFromTenAndIsLostAtZeroWhilePausedToo) {
    ChallengeScene game({MapInfor{}, Level(R"("CountQuestBlock": 50, "MaxTimePlay": 21)")});
    // The countdown starts 2.3 s into the set-up and first ticks at 3.3 s. Stopping at 2.45 s puts
    // the later checks about 0.15 s past a tick or more, clear of the moment the number changes.
    GameplayControl& controller = game.Play(1, 2.45f);
    UITopControl& bar = game.TopBar();
    ASSERT_TRUE(IsShown(bar.InfoTime));
    EXPECT_FALSE(IsShown(bar.InfoMove));
    EXPECT_EQ(controller.TimePlay, 21);
    EXPECT_EQ(bar.TxtTime->text, "21");

    game.scene.app.Seconds(1.0f);
    EXPECT_EQ(controller.TimePlay, 20);
    EXPECT_EQ(AnimatorStateOf(bar.InfoTime), "Warning_TextTimeMove");
    game.scene.app.Seconds(2.2f);
    // Seven beeps, and one more when the counter's warning animation ends.
    EXPECT_EQ(game.Count("WarningMove"), 8);
    EXPECT_EQ(game.Count("TimeOver"), 0);

    // The countdown runs on under the pause menu.
    bar.ShowPauseMenu();
    ASSERT_TRUE(bar.IsPause);
    // Ticks fall at 3.3 s, 4.3 s and so on. These 9 s run from 5.65 s to 14.65 s and take in nine
    // ticks, from 18 down to 9, although the menu is open.
    game.scene.app.Seconds(9.0f);
    EXPECT_EQ(controller.TimePlay, 9);
    EXPECT_EQ(game.Count("TimeOver"), 2) << "at 10 and 9";
    bar.ButtonContinue();

    game.scene.app.Seconds(8.5f);
    EXPECT_EQ(controller.TimePlay, 1);
    // The sound plays on each tick from 10 down to 1, ten in total. The tick to 0 ends the level
    // and adds none.
    EXPECT_EQ(game.Count("TimeOver"), 10);
    EXPECT_FALSE(controller.IsFailed);
    game.scene.app.Seconds(1.0f);
    EXPECT_EQ(controller.TimePlay, 0);
    EXPECT_EQ(bar.TxtTime->text, "0");
    EXPECT_TRUE(controller.IsFailed);
    EXPECT_TRUE(controller._isLose);
    EXPECT_EQ(LosePopupOf(controller).LoseReason(), LosePopupControl::Reason::OutOfTime);
    EXPECT_EQ(LosePopupOf(controller).FocusPoss, bar.InfoTime);
    // The spotlight closes in on the time counter, then the lose popup opens.
    ASSERT_TRUE(IsShown(controller.FocusTus));
    // The focus has to sit over the counter that ran out, so the player sees why the level was
    // lost.
    EXPECT_NEAR(controller.FocusTus->Position().x, bar.InfoTime->Position().x, 1e-4);
    game.scene.app.Seconds(3.0f);
    EXPECT_FALSE(IsShown(controller.FocusTus));
    EXPECT_TRUE(IsShown(controller.LosePopup));
    EXPECT_EQ(game.Count("TimeOver"), 10) << "no tick after the end";
    EXPECT_EQ(game.Count("GameNoSpace"), 1);
}

// Eleven moves are spent as one, nine and one: the first brings the counter to the warning at 10,
// the next nine bring it to 1, and the last fills the gap at [6, 9]. Both cases must be lost,
// including the one whose block quest is met by that last clear.
TEST(MoveLimitTest, WarnsAtTenAtTheMoveCounterAndIsLostAtZeroEvenWhenTheLastMoveClearsLines) {
    struct Case {
        const char* what;
        int blockTarget;  // the last move's clear of 9 blocks meets a target of 9
    };
    for (const Case& c : {Case{"the quest stays open", 30}, Case{"the last clear meets the quest", 9}}) {
        SCOPED_TRACE(c.what);
        ChallengeScene game({MapInfor{}, Level("\"CountQuestBlock\": " + std::to_string(c.blockTarget) +
                                                   ", \"MaxMovePlay\": 11",
                                               kNearlyFullRow)});
        GameplayControl& controller = game.Play(1);
        UITopControl& bar = game.TopBar();
        ASSERT_TRUE(IsShown(bar.InfoMove));
        EXPECT_FALSE(IsShown(bar.InfoTime));
        EXPECT_EQ(controller.MovePlay, 11);

        game.PlaceSingle(0, 0);
        EXPECT_EQ(controller.MovePlay, 10);
        EXPECT_EQ(bar.TxtMove->text, "10");
        EXPECT_EQ(AnimatorStateOf(bar.InfoMove), "Warning_TextTimeMove");
        // The warning's effect is on the counter the player watches.
        bool effectOnMoves = false;
        for (const auto& child : bar.InfoMove->Children())
            effectOnMoves |= child->name == "FxWarningTimeMoveEnd";
        EXPECT_TRUE(effectOnMoves);
        // Nine cells of a row of ten, so the row stays incomplete and no line clears before the
        // last move.
        for (int x = 0; x < 9; ++x) game.PlaceSingle(x, 2);
        EXPECT_EQ(controller.MovePlay, 1);
        EXPECT_FALSE(controller.IsFailed);

        game.PlaceSingle(6, 9);
        EXPECT_EQ(controller.MovePlay, 0);
        EXPECT_TRUE(controller._isLose);
        EXPECT_EQ(controller.ComboMatchCount, 1) << "the last move did clear its line";
        EXPECT_EQ(LosePopupOf(controller).LoseReason(), LosePopupControl::Reason::OutOfMoves);
        EXPECT_EQ(LosePopupOf(controller).FocusPoss, bar.InfoMove);
        game.scene.app.Seconds(3.5f);
        EXPECT_TRUE(IsShown(controller.LosePopup));
        EXPECT_FALSE(IsShown(controller.PanelVictory)) << "a level lost is not won as well";
        EXPECT_FALSE(controller._isShowWin);
        // A loss leaves the record where it was, so the player meets the same level again.
        EXPECT_EQ(game.scene.record.Level, 1);
    }
}

TEST(ChallengeWinTest, ThePlacementThatReachesTheScoreQuestWinsAndNoLoseFollows) {
    // One move only: the placement that meets the quest also spends the last move.
    ChallengeScene game({MapInfor{}, Level(R"("CountQuestScore": 100, "MaxMovePlay": 1)", kNearlyFullRow)});
    GameplayControl& controller = game.Play(1);
    // Starts five points short of the target of 100, so the single placement below both reaches
    // the quest and uses up the only move.
    controller.QuestScore = 95;
    game.PlaceSingle(6, 9);
    EXPECT_TRUE(controller._isWin);
    EXPECT_TRUE(controller._isShowWin);
    EXPECT_EQ(controller.MovePlay, 0);
    // The moves are at 0 here as in the loss test above, but a score quest met by the placement
    // counts first, so the level is won and the loss must not be raised.
    EXPECT_FALSE(controller._isLose);
    EXPECT_EQ(game.Count("QuestTheEnd"), 1);
    game.scene.app.Seconds(5.5f);
    EXPECT_TRUE(IsShown(controller.PanelVictory));
    EXPECT_FALSE(IsShown(controller.LosePopup));
    EXPECT_EQ(game.TopBar().TxtQuestScore->text, "0") << "a counter past its target shows nothing left";
}

// With `won` the level played, the next level in play is won + 1. The record's highest level
// becomes the larger of that and the old highest, and its Level is set to the same number.
// Replaying level 1 with 3 open therefore goes on to level 2 in play but stores 3.
TEST(ChallengeWinTest, AWinStoresTheNextLevelAndTheHighestReachedBeforeThePopup) {
    struct Case {
        const char* what;
        int won, levelMax;
        int storedLevel, storedLevelMax, next;
    };
    const Case cases[] = {
        {"the highest open level", 1, 1, 2, 2, 2},
        {"a level from 2 on, after its advertisement", 2, 2, 3, 3, 3},
        {"a replay from the map leads back to the highest open level", 1, 3, 3, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MapInfor level = Level(R"("CountQuestScore": 5)", kNearlyFullRow);
        // The same layout stands at places 1 to 3, so a win on level 2 still has a level after it.
        ChallengeScene game({MapInfor{}, level, level, level});
        game.scene.record.LevelMax = c.levelMax;
        GameplayControl& controller = game.Play(c.won);
        game.PlaceSingle(6, 9);
        ASSERT_TRUE(controller._isShowWin);
        // The wait is split to catch both sides of the store: after 1 s the record is untouched,
        // and after 3.5 s it is written and the popup is up.
        game.scene.app.Seconds(1.0f);
        EXPECT_EQ(game.scene.record.Level, c.won) << "nothing is stored while the board greys";
        game.scene.app.Seconds(2.5f);
        EXPECT_EQ(controller.Level, c.next);
        EXPECT_EQ(game.scene.record.Level, c.storedLevel);
        EXPECT_EQ(game.scene.record.LevelMax, c.storedLevelMax);
        EXPECT_GE(game.scene.saves, 1);
        EXPECT_TRUE(IsShown(controller.PanelVictory));

        // What was stored is what the next start of the app reads.
        MemoryPreferences store;
        // A round trip through a store in memory shows that both numbers survive saving and
        // loading, and not just that the record in memory changed.
        SaveRecord(store, game.scene.record);
        const DataSaveModule loaded = LoadSaveRecord(store).record;
        EXPECT_EQ(loaded.Level, c.storedLevel);
        EXPECT_EQ(loaded.LevelMax, c.storedLevelMax);
    }
}

TEST(WinPopupTest, NextPlaysTheNextLevelAndAfterTheLastOneOnlySaysUpdating) {
    const MapInfor level = Level(R"("CountQuestScore": 5)", kNearlyFullRow);
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last level" : "a level with one after it");
        // Two playable levels: winning level 1 leaves one to go on to, winning level 2 leaves
        // none.
        ChallengeScene game({MapInfor{}, level, level});
        GameplayControl& controller = game.Play(last ? 2 : 1);
        game.PlaceSingle(6, 9);
        game.scene.app.Seconds(5.0f);
        // The popup is reached through its static pointer, read only after the 5 s in which it
        // opens.
        WinPopupControl& win = *WinPopupControl::Ins;
        ASSERT_TRUE(win.node().ActiveInHierarchy());
        win.ButtonShare();
        ExpectShareNotice(win.shareNotice);
        win.bNext();
        game.scene.app.Seconds(0.5f);
        if (last) {
            EXPECT_TRUE(IsShown(win.PanelUpdating));
            EXPECT_TRUE(win.node().ActiveInHierarchy()) << "the player stays on the win popup";
            EXPECT_FALSE(IsShown(controller.PanelTips));
            win.ButtonClosePanelUpdating();
            EXPECT_FALSE(IsShown(win.PanelUpdating));
            // There is no next level to enter after the last one, so the tips and set-up checks
            // below are for the other case.
            continue;
        }
        EXPECT_TRUE(IsShown(controller.PanelTips));
        // The next level waits behind its tips: its set-up runs only after the tap, which is why
        // the wait for the set-up comes next.
        game.TapTips();
        EXPECT_FALSE(IsShown(controller.PanelVictory));
        game.scene.app.Seconds(ChallengeScene::kSetUpSeconds);
        EXPECT_EQ(controller.Level, 2);
        EXPECT_FALSE(controller.IsFailed);
        EXPECT_TRUE(game.scene.Tray(0).node().ActiveSelf());
    }
}

TEST(LosePopupTest, AFullBoardGreysAndPlayAgainRetriesTheSameLevel) {
    // A board with room for nothing but single cells, and a tray of a long bar.
    ChallengeScene game(
        {MapInfor{}, LevelFrom(R"({"board": ["B B B", "B . B", "B B B"], "CountQuestBlock": 20})")});
    GameplayControl& controller = game.Play(1, 0);
    game.scene.app.Seconds(ChallengeScene::kSetUpSeconds);
    // The tray dealt at random might hold a piece that fits, so it is replaced by a known bar of
    // three cells. The one free cell, [1, 1], can't take it.
    game.scene.HideTray();
    game.scene.Deal(0, testing::Shape({".....", ".....", ".###.", ".....", "....."}));
    // The tray was changed by hand and no placement follows, so the test itself runs the match
    // check and then the check for a loss.
    controller.CheckHaveStartBlockMatch();
    controller.CheckLose();
    EXPECT_TRUE(controller._isLose);
    EXPECT_EQ(LosePopupOf(controller).LoseReason(), LosePopupControl::Reason::NoSpace);
    EXPECT_FALSE(LosePopupOf(controller).IsLoseTimeMove);
    game.scene.app.Seconds(3.5f);
    // A loss for want of space has no counter to point at, so the board greys instead of the
    // spotlight closing in.
    EXPECT_FALSE(IsShown(controller.FocusTus));
    EXPECT_TRUE(IsShown(game.Cell(0, 0)._loseGrid)) << "the board greyed";
    ASSERT_TRUE(IsShown(controller.LosePopup));
    EXPECT_EQ(LosePopupOf(controller).reasonText->text, "No more space!");
    LosePopupOf(controller).ButtonShare();
    ExpectShareNotice(LosePopupOf(controller).shareNotice);

    // The back key asks whether to leave, over the popup.
    EXPECT_TRUE(HandlePlayBackAction());
    EXPECT_TRUE(IsShown(controller.PanelQuitLevelMap));
    EXPECT_TRUE(HandlePlayBackAction()) << "and the second one says no";
    EXPECT_FALSE(IsShown(controller.PanelQuitLevelMap));
    EXPECT_TRUE(IsShown(controller.LosePopup));

    // The retry deals at random: a level with room for any tray this time.
    controller.ListMap[1] = Level(R"("CountQuestBlock": 20)", "B . . . . . . . . .");
    LosePopupOf(controller).bPlayClick();
    EXPECT_FALSE(IsShown(controller.LosePopup));
    EXPECT_TRUE(IsShown(controller.PanelTips));
    game.TapTips();
    game.scene.app.Seconds(ChallengeScene::kSetUpSeconds);
    EXPECT_EQ(controller.Level, 1);
    EXPECT_FALSE(controller.IsFailed);
    EXPECT_FALSE(controller._isLose);
    // The lost board was three cells wide and its replacement is ten, so this width can't be left
    // over from before.
    EXPECT_EQ(controller.SizeMatrixX, 10) << "the level is laid out afresh";
    EXPECT_EQ(game.Cell(0, 9).TypeId, ItemKind::Block);
    // This cell greyed in the loss above, so the retry must also clear that cover.
    EXPECT_FALSE(IsShown(game.Cell(0, 0)._loseGrid));
}

}  // namespace
}  // namespace tess
