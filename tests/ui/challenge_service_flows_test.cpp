// The outside services at the end of a Challenge level, in the whole app: the interstitial before
// the win and the lose popups with every answer of the network, the level reached on the
// leaderboard, the share and leaderboard buttons of both popups, the rate popup after every tenth
// level, and the event log of a won and a lost level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/display_object.h"
#include "engine/log.h"
#include "menu_test_support.h"
#include "play/gameplay_control.h"
#include "play/map_infor_fields.h"
#include "play/quest_kinds.h"
#include "play/quest_steps.h"
#include "save/data_save_module.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "service_flow_support.h"
#include "services/admob_manager.h"
#include "services/event_log.h"
#include "services/gpg_leaderboard_manager.h"
#include "services/store_links.h"
#include "support/temp_folder.h"
#include "ui/rate_popup_control.h"
#include "ui/win_popup_control.h"

namespace tess {
namespace {

using testing::ScriptedAdProvider;

constexpr const char* kWinPopup = "PanelVictory/WinPopup";
constexpr const char* kLosePopup = "LosePopup";
// Both end sequences grey the placed blocks for about 3 s (the win waits 1.68 s more), then
// offer the interstitial.
constexpr float kToTheAd = 5.0f;

enum class End { Win, Lose };

// The app started at home with the record on Challenge level `level`, then the level played from
// the Challenge button, its tips tapped away and its set-up run.
class ChallengeFlow : public MenuFixture {
protected:
    void StartChallenge(int level) {
        DataSaveModule record;
        CreatDataNewModeClassic(record);
        record.Level = level;
        record.LevelMax = level;
        SaveRecord(prefs, record);
        StartAppAtHome();
        Tap("BtnChallenge");
        app.Seconds(1.5f);
        ASSERT_EQ(ActiveSceneName(), "scn_play");
        ASSERT_TRUE(Controller().IsModeChallenge());
        PlayFromTips();
    }
    // Taps the tips panel away and lets the level's set-up run.
    void PlayFromTips() {
        ASSERT_TRUE(IsShown(Controller().PanelTips));
        Tap("PanelTips");
        app.Seconds(3.2f);
    }
    GameplayControl& Controller() { return *GameplayControl::instance; }

    // Every quest of the level met, as its raisers would do it: counters, win test, redraw.
    void WinTheLevel() {
        const auto targets = QuestTargetsOf(Controller().CurrentMap());
        for (const QuestRow& quest : kQuests) {
            const auto target = targets[static_cast<size_t>(quest.kind)];
            if (target > 0) RaiseQuest(Controller(), quest.kind, target);
        }
        RedrawQuests();
        ASSERT_TRUE(Controller()._isShowWin);
    }
    // No room for any tray piece.
    void LoseTheLevel() {
        Controller().TellLosePopupNoSpace();
        Controller().StartRoutine(Controller().LoseCoroutine());
    }
    // Wins or loses the level and lets its sequence run to the interstitial.
    void EndTheLevel(End end) {
        if (end == End::Win) {
            WinTheLevel();
        } else {
            LoseTheLevel();
        }
        app.Seconds(kToTheAd);
    }
    bool WinPopupShown() { return Shown(kWinPopup); }
    bool LosePopupShown() { return Shown(kLosePopup); }
    const std::vector<ScoreEntry>& ScoreBoard() { return games.Scores(GPG_LeaderboardManager::kScoreBoard); }
};

class ChallengeAdTest : public ChallengeFlow,
                        public ::testing::WithParamInterface<std::tuple<End, testing::NetworkAnswer>> {};

// From level 2 on, the end popup comes after the interstitial, whatever the network answers: at
// once when nothing shows, after the close when an ad is on screen. A win stores the level reached
// and reports it to the leaderboard only then.
TEST_P(ChallengeAdTest, TheEndPopupFollowsTheInterstitialWhateverTheNetworkDoes) {
    const auto& [end, answer] = GetParam();
    UseAllServices();
    ads.For(AdKind::Full) = answer.script;
    games.SignIn(nullptr);
    StartChallenge(3);
    const auto popupShown = [this, end = end] {
        return end == End::Win ? WinPopupShown() : LosePopupShown();
    };
    EndTheLevel(end);
    if (answer.playerCloses) {
        ASSERT_TRUE(ads.IsShowing(AdKind::Full));
        app.Seconds(1.0f);
        EXPECT_FALSE(popupShown()) << "the popup waits for the ad on screen";
        if (end == End::Win) {
            EXPECT_EQ(LoadSaveRecord(prefs).record.Level, 3) << "nothing is stored before the ad closes";
            EXPECT_TRUE(ScoreBoard().empty());
        }
        ads.Close(AdKind::Full);
    }
    app.Seconds(0.5f);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(ads.Shows(AdKind::Full), answer.script.fill == ScriptedAdProvider::Fill::Fills ? 1 : 0);
    if (end == End::Win) {
        EXPECT_EQ(LoadSaveRecord(prefs).record.Level, 4);
        EXPECT_EQ(LoadSaveRecord(prefs).record.LevelMax, 4);
        ASSERT_EQ(ScoreBoard().size(), 1u) << "the level reached goes to the score board";
        EXPECT_EQ(ScoreBoard().front().score, 4);
    } else {
        EXPECT_EQ(LoadSaveRecord(prefs).record.Level, 3);
        EXPECT_TRUE(ScoreBoard().empty());
    }
}

std::string AdTestName(const ::testing::TestParamInfo<ChallengeAdTest::ParamType>& info) {
    return std::string(std::get<0>(info.param) == End::Win ? "Win" : "Lose") + "_" +
           std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Ends, ChallengeAdTest,
                         ::testing::Combine(::testing::Values(End::Win, End::Lose),
                                            ::testing::ValuesIn(testing::kNetworkAnswers)),
                         AdTestName);

class ChallengeEndTest : public ChallengeFlow, public ::testing::WithParamInterface<End> {
protected:
    std::string Popup() const { return GetParam() == End::Win ? kWinPopup : kLosePopup; }
};

// Level 1 has no advertisement break and reports nothing to the leaderboard.
TEST_P(ChallengeEndTest, TheFirstLevelEndsWithoutAnAdOrALeaderboardReport) {
    UseAllServices();
    games.SignIn(nullptr);
    StartChallenge(1);
    EndTheLevel(GetParam());
    EXPECT_TRUE(Shown(Popup()));
    EXPECT_EQ(ads.Shows(AdKind::Full), 0);
    EXPECT_TRUE(ScoreBoard().empty());
}

// Both end popups share as their screen says, tell the ads manager that the player leaves (so the
// return from the share sheet shows no app-open ad, the next return does), and open the
// leaderboard over themselves.
TEST_P(ChallengeEndTest, TheEndPopupsShareAndOpenTheLeaderboard) {
    UseAllServices();
    StartChallenge(1);
    EndTheLevel(GetParam());
    const std::string popup = Popup();
    ASSERT_TRUE(Shown(popup));

    LogCapture log;
    AdmobManager::IsOpenApp = false;
    Tap(popup + "/Card/ButtonShare");
    const char* text = GetParam() == End::Win ? "Play now!" : "Play now";
    EXPECT_EQ(app.platform().clipboard,
              std::string(text) + " " + StorePageUrl(app.platform().ApplicationIdentifier()));
    EXPECT_TRUE(log.Contains("\"Tessellia Challenge\"")) << "the share sheet's title";
    EXPECT_TRUE(Shown(popup + "/ShareNotice"));
    EXPECT_TRUE(AdmobManager::IsOpenApp);
    app.Pause();
    app.Resume();
    app.Frames(2);
    EXPECT_EQ(ads.Shows(AdKind::OpenApp), 0) << "back from the share sheet";
    app.Pause();
    app.Resume();
    app.Frames(2);
    EXPECT_EQ(ads.Shows(AdKind::OpenApp), 1) << "the next return";
    ads.Close(AdKind::OpenApp);
    app.Frames(2);

    Tap(popup + "/Card/ButtonRate");
    app.Frames(1);
    EXPECT_TRUE(Shown("LeaderboardPanel"));
    EXPECT_TRUE(AdmobManager::IsOpenApp);
    Tap("LeaderboardPanel/Card/ButtonClose");
    EXPECT_FALSE(Shown("LeaderboardPanel"));
    EXPECT_TRUE(Shown(popup)) << "the leaderboard opened over the popup";
}

INSTANTIATE_TEST_SUITE_P(Ends, ChallengeEndTest, ::testing::Values(End::Win, End::Lose),
                         [](const ::testing::TestParamInfo<End>& info) {
                             return std::string(info.param == End::Win ? "Win" : "Lose");
                         });

struct RateCase {
    const char* name;
    int won;
    int spacingBeforeStart;  // every start of the app lowers it by one first
    bool asks;
};

class ChallengeRateTest : public ChallengeFlow, public ::testing::WithParamInterface<RateCase> {};

// A win whose new level ends in 1 (11, 21, ...) opens the rate popup over the win popup while
// the spacing preference is at 0 or below.
TEST_P(ChallengeRateTest, WinningEveryTenthLevelMayAskForARating) {
    const RateCase& c = GetParam();
    prefs.SetInt(RateControl::kPreference, c.spacingBeforeStart);
    StartChallenge(c.won);
    EndTheLevel(End::Win);
    ASSERT_TRUE(WinPopupShown());
    EXPECT_EQ(IsShown(Controller().RatePopup), c.asks);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChallengeRateTest,
                         ::testing::Values(RateCase{"Level10ThisStartBringsItTo0", 10, 1, true},
                                           RateCase{"Level10OneStartToGo", 10, 2, false},
                                           RateCase{"Level9NewLevelIs10", 9, 0, false},
                                           RateCase{"Level20TheLastShipped", 20, -5, true},
                                           RateCase{"Level11NewLevelIs12", 11, -1, false}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             return std::string(info.param.name);
                         });

// A run of levels in one play scene: every win shows the win popup again, its card in place,
// with its event.
TEST_F(ChallengeFlow, EveryWinOfARunShowsTheWinPopup) {
    StartChallenge(1);
    const Vec3 card = Named(std::string(kWinPopup) + "/Card")->localPosition;
    for (const int won : {1, 2, 3}) {
        SCOPED_TRACE(won);
        ASSERT_EQ(Controller().Level, won);
        EndTheLevel(End::Win);
        ASSERT_TRUE(WinPopupShown());
        EXPECT_NEAR(Named(std::string(kWinPopup) + "/Card")->localPosition.y, card.y, 1e-4);
        EXPECT_EQ(analytics.Count("analytics", "Level_Complete"), won);
        Tap(std::string(kWinPopup) + "/Card/bNext");
        app.Seconds(1.0f);
        PlayFromTips();
    }
}

// Won, then lost, written to the event log file: the level played and completed when the win
// popup shows, the level-up of its next button, and for the lost level only what its
// interstitial reports.
TEST_F(ChallengeFlow, AWonAndALostLevelWriteTheirEventsToTheLog) {
    TempFolder folder;
    EventLog log(folder.Path(), GameServiceClock::Shared());
    ads.For(AdKind::Full).closedEarly = true;
    ads.For(AdKind::Full).paid = AdValue{1200, "EUR", AdPrecision::Estimated, "HouseAdapter"};
    UseServices(ServiceHost{&ads, &log, &log, nullptr, nullptr});
    StartChallenge(1);
    EndTheLevel(End::Win);
    ASSERT_TRUE(WinPopupShown());
    Tap(std::string(kWinPopup) + "/Card/bNext");
    app.Seconds(1.0f);
    PlayFromTips();
    ASSERT_EQ(Controller().Level, 2);
    EndTheLevel(End::Lose);
    ASSERT_TRUE(LosePopupShown());
    Tap(std::string(kLosePopup) + "/Card/bPlayClick");
    app.Seconds(1.0f);

    EXPECT_EQ(testing::LoggedEvents(log.FilePath()),
              (std::vector<std::string>{"analytics login", "analytics Challenge", "attribution Challenge",
                                        "analytics LevelPlay", "analytics Level_Complete",
                                        "attribution Level_Complete", "analytics Level_Up_2",
                                        "attribution Level_Up_2", "analytics paid_ad_impression"}));
    const auto lines = testing::ReadJsonLines(log.FilePath());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3]["parameters"], nlohmann::json({{"LevelPlay", "2"}})) << "the new level, as text";
    EXPECT_EQ(lines[4]["parameters"], nlohmann::json({{"level", 2}}));
    EXPECT_EQ(lines[5]["values"], nlohmann::json({{"level", "2"}}));
    EXPECT_EQ(lines[6]["parameters"], nlohmann::json({{"Level_Up_2", 2}}));
    EXPECT_EQ(lines[8]["parameters"]["adunitid"], "Full");
}

}  // namespace
}  // namespace tess
