// The end of a Classic game: the last move by a drag, the board greying out, the game-over popup
// with its count-up, the best score, the wiped record, play again, the rate check, and the two
// popups that stand on top of it (rate, quit to the menu).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "play_ui_support.h"
#include "services/admob_manager.h"
#include "support/challenge_fixture.h"
#include "ui/lose_popup_classic_control.h"
#include "ui/notice_pill.h"
#include "ui/panel_quit_level_map.h"
#include "ui/popup_back_action.h"
#include "ui/rate_popup_control.h"

namespace tess {
namespace {

using testing::PlayUiScene;

constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=com.tessellia.game";

// Every cell is filled but for holes that touch no other hole, two per row and per column: a
// single cell still fits, a domino nowhere, and filling one hole completes no line.
bool IsHole(int x, int y) {
    return (x + 2 * y) % 5 == 0;
}

void FillAllButHoles(DataSaveModule& record) {
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            (*record.board)[static_cast<size_t>(x * 10 + y)] = IsHole(x, y) ? 0 : 1;
            (*record.boardColor)[static_cast<size_t>(x * 10 + y)] = (x + y) % 7;
        }
    }
}

PieceMatrix Domino() {
    return testing::Shape({".....", ".....", "..##.", ".....", "....."});
}

TrayShape Stored(const PieceMatrix& shape) {
    TrayShape cells(DataSaveModule::TrayShapeCells, 0);
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j)
            cells[static_cast<size_t>(i * kPieceSize + j)] = shape.IsFilled(i, j);
    }
    return cells;
}

LosePopupClassicControl& Popup(GameplayControl& controller) {
    return *controller.LosePopupClassic->GetComponent<LosePopupClassicControl>();
}

int GreyedCells(GameplayControl& controller) {
    return static_cast<int>(std::count_if(controller.ListAllGrids.begin(), controller.ListAllGrids.end(),
                                          [](Grid* grid) { return IsShown(grid->_loseGrid); }));
}

// A game continued from the record, brought to its end by one drag.
class GameOverTest : public ::testing::Test {
protected:
    GameplayControl& PlayToTheLastMove(int score, int best) {
        scene.record.CurrentScore = score;
        scene.record.HighScore = best;
        FillAllButHoles(scene.record);
        // The game comes back with a single cell, which still fits, and two dominoes, which do not.
        *scene.record.startIds = {Stored(testing::SingleCell()), Stored(Domino()), Stored(Domino())};
        *scene.record.startBlockColor = {1, 3, 5};
        *scene.record.startBlockVisible = {1, 1, 1};
        GameplayControl& controller = scene.Start();
        EXPECT_FALSE(controller.IsFailed);
        scene.app.audio().ClearHistory();
        scene.DragTo(0, 0, 0);  // the hole in the top-left corner
        return controller;
    }
    // Runs frames until the game-over popup shows; the seconds that took.
    float UntilPopup(GameplayControl& controller, float limit) {
        float waited = 0;
        while (!controller.LosePopupClassic->ActiveSelf() && waited < limit) {
            scene.app.Frames(1);
            waited += scene.app.step;
        }
        return waited;
    }

    PlayUiScene scene;
};

TEST_F(GameOverTest, TheLastMoveGreysTheBoardInAboutThreeSecondsThenOpensThePopupOnAWipedRecord) {
    GameplayControl& controller = PlayToTheLastMove(800, 50);
    EXPECT_TRUE(scene.Cell(0, 0).haveBlockCell);
    const int blocks = 81;
    const int savesBefore = scene.saves;
    scene.app.Seconds(0.5f);
    EXPECT_TRUE(controller.IsFailed);
    EXPECT_TRUE(scene.app.audio().HasPlayed("GameNoSpace"));
    // The new best is stored as the game is lost, not seconds later by the popup, so closing
    // the app during the grey-out keeps it.
    EXPECT_EQ(scene.record.HighScore, controller.Score());
    EXPECT_GT(scene.saves, savesBefore);
    // The bar behind the greying board and the popup already shows the final score and its best.
    EXPECT_EQ(scene.TopBar().TxtScoreOutLine->text, std::to_string(controller.Score()));
    EXPECT_EQ(scene.TopBar().TxtHighScoreOutLine->text, std::to_string(controller.Score()));

    // Halfway through, about half the board is grey; restart and home stay away meanwhile.
    scene.app.Seconds(1.5f);
    const int halfway = GreyedCells(controller);
    EXPECT_GT(halfway, blocks / 4);
    EXPECT_LT(halfway, blocks * 3 / 4);
    // Each grey lies over one placed block, drawn at the block's own size, so the gutters between
    // the greyed blocks stay as they were.
    for (Grid* grid : controller.ListAllGrids) {
        if (!IsShown(grid->_loseGrid)) continue;
        EXPECT_TRUE(grid->haveBlockCell && IsShown(grid->subRender)) << grid->X << ", " << grid->Y;
        const auto* grey = grid->_loseGrid->GetComponent<SpriteRenderer>();
        const auto* block = grid->subRender->GetComponent<SpriteRenderer>();
        EXPECT_EQ(grey->size.x, block->size.x);
        EXPECT_EQ(grey->size.y, block->size.y);
        EXPECT_GT(grey->sortingOrder, block->sortingOrder);
    }
    scene.TopBar().ButtonRestart();
    scene.TopBar().ButtonHome();
    EXPECT_FALSE(scene.Shown("PanelQuitLevelMap"));
    EXPECT_FALSE(controller.LosePopupClassic->ActiveSelf());

    const float waited = UntilPopup(controller, 3.0f);
    EXPECT_NEAR(2.0f + waited, 0.45f + 3.0f, 0.1f) << "from the release to the popup";
    LosePopupClassicControl& popup = Popup(controller);
    EXPECT_TRUE(scene.app.audio().HasPlayed("GameOverAndWinIn"));
    EXPECT_FALSE(popup.canReplay);
    EXPECT_FALSE(popup.ButtonPlay->ActiveSelf());
    EXPECT_FALSE(popup.ConfettiFx->ActiveSelf());
    EXPECT_EQ(popup.tScore->text, "0");
    EXPECT_EQ(popup.tBest->text, "50") << "the popup still counts from the best before this game";

    // The lost game is gone from the record and from the board: a fresh game waits there.
    EXPECT_EQ(scene.record.CurrentScore, 0);
    EXPECT_TRUE(
        std::all_of(scene.record.board->begin(), scene.record.board->end(), [](int v) { return v == 0; }));
    EXPECT_EQ(*scene.record.startBlockColor, (std::vector<std::int32_t>{-1, -1, -1}));
    EXPECT_EQ(GreyedCells(controller), 0);
    for (Grid* grid : controller.ListAllGrids) EXPECT_FALSE(grid->haveBlockCell);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(scene.Tray(slot).node().ActiveSelf()) << slot;
}

TEST_F(GameOverTest, TheScoreCountsUpToTheFinalScoreThenANewBestIsStoredAndPlayAgainStartsAFreshGame) {
    GameplayControl& controller = PlayToTheLastMove(800, 50);
    UntilPopup(controller, 5.0f);
    const int finalScore = controller.Score();
    ASSERT_GE(finalScore, 801);
    LosePopupClassicControl& popup = Popup(controller);
    const int savesAtOpen = scene.saves;

    // A tap on play while counting does nothing.
    popup.bPlayClick();
    EXPECT_TRUE(controller.LosePopupClassic->ActiveSelf());

    scene.app.Seconds(0.95f);
    EXPECT_FALSE(scene.app.audio().HasPlayed("ScoreRun"));
    scene.app.Seconds(0.1f);
    EXPECT_TRUE(scene.app.audio().HasPlayed("ScoreRun"));
    int shown = 0;
    bool rising = true;
    for (int frame = 0; frame < 200 && !popup.canReplay; ++frame) {
        scene.app.Frames(1);
        const int now = std::stoi(popup.tScore->text);
        rising = rising && now >= shown && now <= finalScore;
        shown = now;
        if (!popup.canReplay) {
            EXPECT_FALSE(popup.ButtonPlay->ActiveSelf());
        }
    }
    EXPECT_TRUE(rising) << "the count climbs and never passes the final score";
    EXPECT_TRUE(popup.canReplay);
    EXPECT_EQ(popup.tScore->text, std::to_string(finalScore));
    EXPECT_EQ(scene.record.HighScore, finalScore);
    EXPECT_EQ(scene.saves, savesAtOpen + 1);
    EXPECT_EQ(popup.tBest->text, std::to_string(finalScore));
    EXPECT_TRUE(scene.app.audio().HasPlayed("BestScore"));
    EXPECT_TRUE(popup.ConfettiFx->ActiveSelf());
    EXPECT_TRUE(popup.ButtonPlay->ActiveSelf());

    scene.app.Seconds(0.5f);
    scene.app.audio().ClearHistory();
    scene.Tap("LosePopupClassic/Card/ButtonPlay");
    EXPECT_FALSE(controller.LosePopupClassic->ActiveSelf());
    EXPECT_TRUE(scene.app.audio().HasPlayed("Tap"));
    scene.app.Seconds(0.6f);
    EXPECT_FALSE(controller.IsFailed);
    EXPECT_EQ(controller.Score(), 0);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(scene.Tray(slot).node().ActiveSelf()) << slot;
}

// The bar's best is the stored best until the running count passes it, and from then on the
// count itself; only the game over stores it. A game restored with a score above the best
// shows that score as the best from the start.
TEST(ClassicTopBarTest, TheBestShowsANewBestAsTheCountReachesIt) {
    {
        PlayUiScene scene;
        scene.record.CurrentScore = 60;
        scene.record.HighScore = 50;
        scene.Start();
        EXPECT_EQ(scene.TopBar().TxtScoreOutLine->text, "60");
        EXPECT_EQ(scene.TopBar().TxtHighScoreOutLine->text, "60");
    }
    PlayUiScene scene;
    scene.record.CurrentScore = 45;
    scene.record.HighScore = 50;
    GameplayControl& controller = scene.Start();
    EXPECT_EQ(scene.TopBar().TxtHighScoreOutLine->text, "50");
    for (int x = 0; x < 9; ++x) scene.PlaceBlock(x, 9);
    scene.Deal(0, testing::SingleCell());
    scene.DragTo(0, 9, 9);  // completes row 9: 10 for the line and 1 for the cell
    ASSERT_EQ(controller.Score(), 56);
    int lastShown = 45;
    for (int frame = 0; frame < 240; ++frame) {
        scene.app.Frames(1);
        const int shown = std::stoi(scene.TopBar().TxtScoreOutLine->text);
        EXPECT_GE(shown, lastShown);
        lastShown = shown;
        EXPECT_EQ(scene.TopBar().TxtHighScoreOutLine->text, std::to_string(std::max(shown, 50))) << shown;
    }
    EXPECT_EQ(lastShown, 56);
    EXPECT_EQ(scene.record.HighScore, 50) << "the game over stores the best, not the bar";
}

// Shows the popup over a lost game of `finalScore`, as the lose sequence does, and waits for
// the count-up to end.
void EndWithPopup(PlayUiScene& scene, GameplayControl& controller, int finalScore) {
    controller.SetScore(finalScore);
    controller.IsFailed = true;
    SetShown(controller.LosePopupClassic, true);
    scene.app.Seconds(2.6f);
    ASSERT_TRUE(Popup(controller).canReplay);
}

TEST(GameOverBestTest, OnlyAScoreAboveTheOldBestIsCelebrated) {
    struct Case {
        int best, score;
        bool newBest;
    };
    for (const Case& c :
         {Case{500, 500, false}, Case{500, 501, true}, Case{700, 100, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.best) + " then " + std::to_string(c.score));
        PlayUiScene scene;
        scene.record.HighScore = c.best;
        GameplayControl& controller = scene.Start();
        scene.app.audio().ClearHistory();
        EndWithPopup(scene, controller, c.score);
        EXPECT_EQ(scene.record.HighScore, c.newBest ? c.score : c.best);
        EXPECT_EQ(scene.app.audio().HasPlayed("BestScore"), c.newBest);
        EXPECT_EQ(Popup(controller).ConfettiFx->ActiveSelf(), c.newBest);
        EXPECT_EQ(Popup(controller).tBest->text, std::to_string(std::max(c.best, c.score)));
        EXPECT_EQ(Popup(controller).tScore->text, std::to_string(c.score));
    }
}

// The rate popup follows a game over only when all three hold: the spacing preference is at most
// 0, the app was started three times, and the best score (a new one counts) is 600 or more.
TEST(GameOverRateTest, TheRatePopupNeedsTheSpacingThreeStartsAndABestOf600) {
    struct Case {
        const char* name;
        int preference, starts, best, score;
        bool opens;
    };
    const Case cases[] = {
        {"all three", 0, 3, 0, 600, true},
        {"spacing below zero", -4, 5, 900, 10, true},
        {"spacing still running", 1, 3, 900, 10, false},
        {"two starts only", 0, 2, 900, 10, false},
        {"best just short", 0, 3, 0, 599, false},
        {"a new best reaches 600", 0, 3, 550, 650, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayUiScene scene;
        scene.app.prefs().SetInt(RateControl::kPreference, c.preference);
        scene.record.CountOpenApp = c.starts;
        scene.record.HighScore = c.best;
        GameplayControl& controller = scene.Start();
        EndWithPopup(scene, controller, c.score);
        EXPECT_EQ(controller.RatePopup->ActiveSelf(), c.opens);
    }
}

TEST(RatePopupTest, EachAnswerSpacesThePopupAndRatingOpensTheStorePage) {
    struct Case {
        const char* button;
        int spacing;
        bool store;
        const char* sound;
    };
    const Case cases[] = {
        {"ButtonRate", RateControl::kAfterRate, true, "Tap"},
        {"ButtonLater", RateControl::kAfterLater, true, "Tap"},
        {"ButtonClose", RateControl::kAfterClose, false, "Tap_back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PlayUiScene scene;
        GameplayControl& controller = scene.Start();
        SetShown(controller.RatePopup, true);
        scene.app.Seconds(0.3f);
        scene.app.audio().ClearHistory();
        scene.Tap(std::string("RatePopup/Card/") + c.button);
        EXPECT_FALSE(controller.RatePopup->ActiveSelf());
        EXPECT_EQ(scene.app.prefs().GetInt(RateControl::kPreference), c.spacing);
        EXPECT_EQ(scene.app.platform().openedUrls,
                  c.store ? std::vector<std::string>{kStoreAddress} : std::vector<std::string>{});
        EXPECT_EQ(AdmobManager::IsOpenApp, c.store);
        EXPECT_EQ(scene.app.audio().Clips(), std::vector<std::string>{c.sound});
        AdmobManager::IsOpenApp = false;
    }
}

TEST(QuitLevelMapTest, NoLeavesTheGameAsItWasAndYesStopsTheMusicAndLoadsTheMenu) {
    PlayUiScene scene;
    scene.app.engine().RegisterScene("main_menu", [](Scene& menu) { menu.CreateRoot("MenuStandIn"); });
    scene.record.CurrentScore = 30;
    GameplayControl& controller = scene.Start();
    scene.TopBar().ButtonMusic();
    ASSERT_TRUE(scene.Music().IsPlaying());

    SetShown(controller.PanelQuitLevelMap, true);
    scene.app.Seconds(0.3f);
    scene.app.audio().ClearHistory();
    scene.Tap("PanelQuitLevelMap/Card/BNo");
    EXPECT_FALSE(controller.PanelQuitLevelMap->ActiveSelf());
    EXPECT_EQ(scene.app.audio().Clips(), std::vector<std::string>{"Tap_back"});
    EXPECT_EQ(controller.Score(), 30);
    EXPECT_TRUE(scene.Music().IsPlaying());

    SetShown(controller.PanelQuitLevelMap, true);
    scene.app.Seconds(0.3f);
    controller.PanelQuitLevelMap->GetComponent<PanelQuitLevelMap>()->BYes();
    EXPECT_FALSE(scene.Music().IsPlaying());
    EXPECT_TRUE(scene.app.audio().HasPlayed("Tap"));
    scene.app.Frames(1);
    EXPECT_EQ(scene.app.engine().ActiveScene().Name(), "main_menu");
}

// The line under the quit question says what leaving costs: nothing in Classic (the game is
// stored after every move, the best score always), the level in the middle of a Challenge level,
// nothing once a level is won or lost.
TEST(QuitLevelMapTest, TheQuestionSaysWhatLeavingCostsInEachModeAndMoment) {
    enum class Moment { Playing, Won, Lost };
    struct Case {
        bool challenge;
        Moment moment;
        const char* note;
    };
    const Case cases[] = {
        {false, Moment::Playing, "Your game is saved for later."},
        {false, Moment::Lost, "Your best score is kept."},
        {true, Moment::Playing, "This level's progress will be lost."},
        {true, Moment::Won, "Your progress is saved."},
        {true, Moment::Lost, "You can play this level again later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        testing::ChallengeScene game({testing::LevelOfRows({}, "\"CountQuestBlock\": 30")});
        game.scene.record.ModeGame = c.challenge ? 2 : 1;
        GameplayControl& controller = game.Play(1);
        if (c.moment == Moment::Lost) controller.IsFailed = true;
        if (c.moment == Moment::Won) SetShown(controller.PanelVictory, true);
        SetShown(controller.PanelQuitLevelMap, true);
        const Node* note = controller.PanelQuitLevelMap->Find("Card/Reassurance");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetComponent<TextLabel>()->text, c.note);
    }
}

// The quit question opens over the game-over popup and takes the presses meant for it.
TEST(QuitLevelMapTest, HomeOnTheGameOverPopupAsksOverItAndNoReturnsToIt) {
    PlayUiScene scene;
    GameplayControl& controller = scene.Start();
    EndWithPopup(scene, controller, 120);
    scene.Tap("LosePopupClassic/Card/ButtonHome");
    EXPECT_TRUE(controller.PanelQuitLevelMap->ActiveSelf());
    scene.app.Seconds(0.3f);
    // A press where the play button lies lands on the question's shade, not on the button.
    scene.Tap("LosePopupClassic/Card/ButtonPlay");
    EXPECT_TRUE(controller.LosePopupClassic->ActiveSelf());
    scene.Tap("PanelQuitLevelMap/Card/BNo");
    EXPECT_FALSE(controller.PanelQuitLevelMap->ActiveSelf());
    EXPECT_TRUE(controller.LosePopupClassic->ActiveSelf());
    // Leaving from here leaves a fresh game in the record, never the lost board.
    EXPECT_EQ(scene.record.CurrentScore, 0);
}

// The share notice is the menu's pill, over the popup and the dimmed tray, and goes by itself.
TEST(GameOverShareTest, ShareSaysLinkCopiedInAPillThatGoesAway) {
    PlayUiScene scene;
    GameplayControl& controller = scene.Start();
    EndWithPopup(scene, controller, 40);
    EXPECT_FALSE(scene.Shown("LosePopupClassic/ShareNotice/ShareNoticePill"));
    scene.Tap("LosePopupClassic/Card/ButtonShare");
    ASSERT_TRUE(scene.Shown("LosePopupClassic/ShareNotice/ShareNoticePill"));
    Node* pill = scene.Named("LosePopupClassic/ShareNotice/ShareNoticePill");
    EXPECT_EQ(pill->Find("Text")->GetComponent<TextLabel>()->text, LosePopupClassicControl::kShareNotice);
    const auto* background = pill->Find("Background")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(background->sprite, "counter_pill");
    EXPECT_GT(background->sortingOrder, PlayPopupDepth::GameOver.Top()) << "drawn over the popup";
    scene.app.Seconds(NoticePill::kShowSeconds + 0.1f);
    EXPECT_FALSE(scene.Shown("LosePopupClassic/ShareNotice/ShareNoticePill"));
    AdmobManager::IsOpenApp = false;  // set by the share, as leaving the app would
}

// The popup titles a player can see: the ribbons of the shown popups' cards.
std::vector<std::string> VisibleTitles(PlayUiScene& scene) {
    std::vector<std::string> titles;
    for (const char* popup : {"PanelPause", "LosePopupClassic", "RatePopup", "PanelQuitLevelMap"}) {
        Node* title = scene.Named(std::string(popup) + "/Card/Ribbon/Title");
        if (title != nullptr && title->ActiveInHierarchy())
            titles.push_back(title->GetComponent<TextLabel>()->text);
    }
    return titles;
}

// A popup over another hides the card below, so its title never peeks out behind the one on
// top; closing the top one brings the card below back.
TEST(PopupStackTest, OnlyThePopupOnTopShowsItsTitle) {
    struct Case {
        const char* name;
        std::function<void(PlayUiScene&, GameplayControl&)> openBelow;
        std::function<void(PlayUiScene&, GameplayControl&)> openOver, closeOver;
        std::vector<std::string> below, over;
    };
    const auto showQuit = [](PlayUiScene& s, GameplayControl&) { s.Tap("PanelPause/Card/ButtonHome"); };
    const auto answerNo = [](PlayUiScene& s, GameplayControl&) { s.Tap("PanelQuitLevelMap/Card/BNo"); };
    const Case cases[] = {
        {"quit over pause",
         [](PlayUiScene& s, GameplayControl&) { s.Tap("TopBar/Content/ButtonPause"); },
         showQuit,
         answerNo,
         {"Paused"},
         {"Leave game?"}},
        {"quit over game over",
         [](PlayUiScene& s, GameplayControl& c) { EndWithPopup(s, c, 40); },
         [](PlayUiScene& s, GameplayControl&) { s.Tap("LosePopupClassic/Card/ButtonHome"); },
         answerNo,
         {"Game Over"},
         {"Leave game?"}},
        {"rate over game over",
         [](PlayUiScene& s, GameplayControl& c) { EndWithPopup(s, c, 40); },
         [](PlayUiScene&, GameplayControl& c) { SetShown(c.RatePopup, true); },
         [](PlayUiScene& s, GameplayControl&) { s.Tap("RatePopup/Card/ButtonLater"); },
         {"Game Over"},
         {"Rate us"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayUiScene scene;
        GameplayControl& controller = scene.Start();
        c.openBelow(scene, controller);
        scene.app.Seconds(0.3f);
        EXPECT_EQ(VisibleTitles(scene), c.below);
        c.openOver(scene, controller);
        scene.app.Seconds(0.3f);
        EXPECT_EQ(VisibleTitles(scene), c.over);
        c.closeOver(scene, controller);
        scene.app.Seconds(0.3f);
        EXPECT_EQ(VisibleTitles(scene), c.below) << "the popup below is whole again";
    }
}

}  // namespace
}  // namespace tess

namespace tess {
namespace {

// The back key answers whatever is on top, as that popup's closing button would.
TEST(PlayBackActionTest, TheBackKeyAnswersThePopupOnTopOrAsksBeforeLeaving) {
    struct Case {
        const char* name;
        std::function<void(PlayUiScene&, GameplayControl&)> before;
        std::function<void(PlayUiScene&, GameplayControl&)> check;
    };
    const Case cases[] = {
        {"playing", [](PlayUiScene&, GameplayControl&) {},
         [](PlayUiScene&, GameplayControl& c) { EXPECT_TRUE(c.PanelQuitLevelMap->ActiveSelf()); }},
        {"quit question", [](PlayUiScene&, GameplayControl& c) { SetShown(c.PanelQuitLevelMap, true); },
         [](PlayUiScene&, GameplayControl& c) { EXPECT_FALSE(c.PanelQuitLevelMap->ActiveSelf()); }},
        {"pause menu", [](PlayUiScene& s, GameplayControl&) { s.TopBar().ShowPauseMenu(); },
         [](PlayUiScene& s, GameplayControl& c) {
             EXPECT_FALSE(s.TopBar().IsPause);
             EXPECT_FALSE(c.PanelQuitLevelMap->ActiveSelf());
         }},
        {"rate popup", [](PlayUiScene&, GameplayControl& c) { SetShown(c.RatePopup, true); },
         [](PlayUiScene& s, GameplayControl& c) {
             EXPECT_FALSE(c.RatePopup->ActiveSelf());
             EXPECT_EQ(s.app.prefs().GetInt(RateControl::kPreference), RateControl::kAfterClose);
         }},
        {"game over", [](PlayUiScene& s, GameplayControl& c) { EndWithPopup(s, c, 40); },
         [](PlayUiScene&, GameplayControl& c) {
             EXPECT_TRUE(c.PanelQuitLevelMap->ActiveSelf());
             EXPECT_TRUE(c.LosePopupClassic->ActiveSelf());
         }},
        {"board greying", [](PlayUiScene&, GameplayControl& c) { c.IsFailed = true; },
         [](PlayUiScene&, GameplayControl& c) { EXPECT_FALSE(c.PanelQuitLevelMap->ActiveSelf()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayUiScene scene;
        GameplayControl& controller = scene.Start();
        c.before(scene, controller);
        scene.app.Seconds(0.3f);
        EXPECT_TRUE(HandlePlayBackAction());
        scene.app.Frames(1);
        c.check(scene, controller);
    }
}

}  // namespace
}  // namespace tess
