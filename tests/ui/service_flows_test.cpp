// The outside services as a player meets them in the whole app: each advertisement moment with
// every answer of the network, the house ads on screen, the leaderboard screen from the home
// panel and the game-over popup, and the event log of a whole Classic game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/display_object.h"
#include "menu_test_support.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "save/data_save_module.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "service_flow_support.h"
#include "services/admob_manager.h"
#include "services/api.h"
#include "services/event_log.h"
#include "services/gpg_leaderboard_manager.h"
#include "support/temp_folder.h"
#include "ui/lose_popup_classic_control.h"
#include "ui/ui_manager.h"

namespace tess {
namespace {

using testing::ScriptedAdProvider;
using Fill = ScriptedAdProvider::Fill;

constexpr const char* kPause = "TopBar/Content/ButtonPause";
constexpr const char* kRestart = "PanelPause/Card/ButtonRestart";
constexpr const char* kHome = "PanelPause/Card/ButtonHome";
constexpr const char* kQuitYes = "PanelQuitLevelMap/Card/BYes";
constexpr const char* kGameOverPlay = "LosePopupClassic/Card/ButtonPlay";
constexpr const char* kGameOverLeaderboard = "LosePopupClassic/Card/ButtonRate";

// The app started on a continued Classic game with a score and a best, on its home panel.
class ServiceFlow : public MenuFixture {
protected:
    void StartClassic(int score = 40, int best = 700, int levelMax = 1) {
        DataSaveModule record;
        CreatDataNewModeClassic(record);
        record.CurrentScore = score;
        record.HighScore = best;
        record.LevelMax = levelMax;
        record.IsShowTutorialClassic = true;
        SaveRecord(prefs, record);
        StartAppAtHome();
        Tap("BtnClassic");
        app.Seconds(1.5f);
        ASSERT_EQ(ActiveSceneName(), "scn_play");
    }
    GameplayControl& Controller() { return *GameplayControl::instance; }
    // The real end of a Classic game: the grey-out, the interstitial, the popup.
    void LoseTheGame() {
        Controller().StartRoutine(Controller().LoseCoroutineModeClassic());
        app.Seconds(4.0f);
    }
    bool GameOverShown() { return Controller().LosePopupClassic->ActiveSelf(); }
};

enum class Moment { GameOver, Restart, QuitToMenu };

class AdMomentTest : public ServiceFlow,
                     public ::testing::WithParamInterface<std::tuple<Moment, testing::NetworkAnswer>> {};

// Each moment that offers an interstitial goes on after it, whatever the network answers: at
// once when nothing shows, after the close when an ad is on screen.
TEST_P(AdMomentTest, TheGameGoesOnAfterTheInterstitialWhateverTheNetworkDoes) {
    const auto& [moment, answer] = GetParam();
    UseAllServices();
    ads.For(AdKind::Full) = answer.script;
    StartClassic();
    std::function<bool()> wentOn;
    switch (moment) {
        case Moment::GameOver:
            LoseTheGame();
            wentOn = [this] { return GameOverShown(); };
            break;
        case Moment::Restart:
            Tap(kPause);
            Tap(kRestart);
            wentOn = [this] { return Controller().Score() == 0; };
            break;
        case Moment::QuitToMenu:
            Tap(kPause);
            Tap(kHome);
            Tap(kQuitYes);
            wentOn = [this] { return ActiveSceneName() == "main_menu"; };
            break;
    }
    if (answer.playerCloses) {
        app.Seconds(1.0f);
        EXPECT_FALSE(wentOn()) << "the game waits for the ad on screen";
        ASSERT_TRUE(ads.IsShowing(AdKind::Full));
        ads.Close(AdKind::Full);
    }
    app.Seconds(0.5f);
    EXPECT_TRUE(wentOn());
    EXPECT_EQ(ads.Shows(AdKind::Full), answer.script.fill == Fill::Fills ? 1 : 0);
}

std::string MomentName(const ::testing::TestParamInfo<AdMomentTest::ParamType>& info) {
    static const char* const kMoments[] = {"GameOver", "Restart", "QuitToMenu"};
    return std::string(kMoments[static_cast<int>(std::get<0>(info.param))]) + "_" +
           std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Moments, AdMomentTest,
                         ::testing::Combine(::testing::Values(Moment::GameOver, Moment::Restart,
                                                              Moment::QuitToMenu),
                                            ::testing::ValuesIn(testing::kNetworkAnswers)),
                         MomentName);

// The house ads in the real window's place: the banner below the play view, an interstitial
// card that takes every press and lets the player go only after 3 s, and an app-open card when
// the player comes back to the game.
TEST_F(ServiceFlow, HouseAdsCoverTheGameAndLetThePlayerGoAsTheyPromise) {
    UseHouseAds();
    StartClassic();
    ASSERT_TRUE(Shown("HouseAdBanner"));
    const Vec3 strip = Named("HouseAdBanner")->Position();
    const float stripTop = strip.y + Named("HouseAdBanner/Strip")->GetComponent<SpriteRenderer>()->size.y / 2;
    ASSERT_NE(UiManager::instance, nullptr);
    EXPECT_GE(UiManager::instance->ViewBottom(), stripTop - 1e-3f) << "the play view stands above the banner";

    Tap(kPause);
    Tap(kRestart);
    app.Frames(2);
    ASSERT_TRUE(Shown("HouseAdInterstitial"));
    EXPECT_FALSE(Shown("HouseAdInterstitial/CloseCorner")) << "no way out in the first seconds";
    EXPECT_EQ(Controller().Score(), 40) << "the restart waits for the ad";
    EXPECT_TRUE(HandleBackAction(app.engine())) << "the back key does not reach the game";
    EXPECT_TRUE(Shown("HouseAdInterstitial"));
    // A press on a tray piece under the card lifts nothing.
    Block* piece = Controller().listStartBlock[0];
    app.PressAt(piece->node().Position());
    app.Frames(3);
    app.Release();
    app.Frames(1);
    EXPECT_FALSE(Controller().moveBlock->node().ActiveSelf());

    app.Seconds(3.0f);
    ASSERT_TRUE(Shown("HouseAdInterstitial/CloseCorner"));
    Tap("HouseAdInterstitial/CloseCorner/ButtonClose");
    EXPECT_FALSE(Shown("HouseAdInterstitial"));
    app.Seconds(0.5f);
    EXPECT_EQ(Controller().Score(), 0) << "the restart came after the ad";
    EXPECT_TRUE(AdmobManager::IsOpenApp) << "an interstitial counts as leaving";

    // Coming back from the ad shows nothing; the next return shows the app-open card.
    app.Pause();
    app.Resume();
    app.Frames(2);
    EXPECT_FALSE(Shown("HouseAdAppOpen"));
    app.Pause();
    app.Resume();
    app.Frames(2);
    ASSERT_TRUE(Shown("HouseAdAppOpen"));
    Tap("HouseAdAppOpen/ButtonContinue");
    EXPECT_FALSE(Shown("HouseAdAppOpen"));
}

// The rewarded card counts down with a close button from the start; closed early or watched,
// the reward follows.
TEST_F(ServiceFlow, TheRewardedCardGrantsWhenClosedWatchedOrNot) {
    UseHouseAds();
    StartAppAtHome();
    for (const float watched : {0.5f, 5.5f}) {
        SCOPED_TRACE(watched);
        int granted = 0;
        ShowVideoOrContinue([&] { ++granted; });
        app.Frames(2);
        ASSERT_TRUE(Shown("HouseAdRewarded"));
        EXPECT_TRUE(Shown("HouseAdRewarded/CloseCorner"));
        app.Seconds(watched);
        EXPECT_EQ(Shown("HouseAdRewarded/ButtonContinue"), watched > 5);
        EXPECT_EQ(granted, 0);
        Tap("HouseAdRewarded/CloseCorner/ButtonClose");
        app.Frames(3);
        EXPECT_FALSE(Shown("HouseAdRewarded"));
        EXPECT_EQ(granted, 1);
    }
}

std::string RowScore(MenuFixture& fixture, int row) {
    Node* score = fixture.Named("LeaderboardPanel/Card/Row" + std::to_string(row) + "/Score");
    return score != nullptr && score->ActiveInHierarchy() ? score->GetComponent<TextLabel>()->text : "";
}

// The home panel's leaderboard button signs in, reports the best score and the level reached,
// and opens the screen; its button and the back key close it.
TEST_F(ServiceFlow, TheLeaderboardOpensFromTheHomePanelWithTheBestScore) {
    UseAllServices();
    DataSaveModule record;
    CreatDataNewModeClassic(record);
    record.HighScore = 1520;
    record.LevelMax = 3;
    SaveRecord(prefs, record);
    StartAppAtHome();
    EXPECT_FALSE(Shown("LeaderboardPanel"));
    Tap("ButtonLeaderboard");
    app.Frames(1);
    ASSERT_TRUE(Shown("LeaderboardPanel"));
    EXPECT_EQ(RowScore(*this, 1), "1520");
    EXPECT_EQ(RowScore(*this, 2), "3") << "the level reached goes to the score board too";
    EXPECT_EQ(RowScore(*this, 3), "-") << "the ranks below wait for scores";
    EXPECT_EQ(Named("LeaderboardPanel/Card/Best/Value")->GetComponent<TextLabel>()->text, "1520");
    EXPECT_FALSE(Shown("LeaderboardPanel/Card/Level")) << "nothing was reported to the level board";
    EXPECT_TRUE(AdmobManager::IsOpenApp);
    Tap("LeaderboardPanel/Card/ButtonClose");
    EXPECT_FALSE(Shown("LeaderboardPanel"));
    Tap("ButtonLeaderboard");
    app.Frames(1);
    EXPECT_TRUE(HandleBackAction(app.engine()));
    EXPECT_FALSE(Shown("LeaderboardPanel"));
    EXPECT_TRUE(Shown("PanelHome")) << "the back key closed only the leaderboard";
}

// From the game-over popup: the leaderboard opens over it, and once signed in a new best is
// reported as the popup stores it.
TEST_F(ServiceFlow, TheGameOverPopupOpensTheLeaderboardAndReportsANewBest) {
    UseAllServices();
    ads.For(AdKind::Full).closedEarly = true;
    StartClassic(900, 700);
    LoseTheGame();
    ASSERT_TRUE(GameOverShown());
    Tap(kGameOverLeaderboard);
    app.Frames(1);
    ASSERT_TRUE(Shown("LeaderboardPanel"));
    EXPECT_EQ(RowScore(*this, 1), "900") << "the lose sequence had already stored the new best";
    Tap("LeaderboardPanel/Card/ButtonClose");
    app.Seconds(3.0f);
    Tap(kGameOverPlay);

    // The next game beats it: the popup reports the new best without opening the screen.
    app.Seconds(1.0f);
    Controller().SetScore(1200);
    LoseTheGame();
    app.Seconds(3.0f);
    EXPECT_FALSE(Shown("LeaderboardPanel"));
    ASSERT_FALSE(games.Scores(GPG_LeaderboardManager::kScoreBoard).empty());
    EXPECT_EQ(games.Scores(GPG_LeaderboardManager::kScoreBoard).front().score, 1200);
}

// A whole Classic game, from the menu to play again, written to the event log file.
TEST_F(ServiceFlow, AWholeClassicGameWritesItsEventsToTheLog) {
    TempFolder folder;
    EventLog log(folder.Path(), GameServiceClock::Shared());
    UseServices(ServiceHost{nullptr, &log, &log, nullptr, nullptr});
    StartClassic();
    LoseTheGame();
    app.Seconds(3.0f);
    Tap(kGameOverPlay);
    app.Seconds(1.0f);

    const auto lines = testing::ReadJsonLines(log.FilePath());
    EXPECT_EQ(testing::LoggedEvents(log.FilePath()),
              (std::vector<std::string>{"analytics login", "analytics Classic", "attribution Classic"}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json({{"Classic", 1}}));
    EXPECT_EQ(lines[2]["values"], nlohmann::json({{"Classic", "1"}}));
    EXPECT_EQ(prefs.GetInt("Play_App_Times"), 1);
}

}  // namespace
}  // namespace tess
