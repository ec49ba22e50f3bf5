// The service front's events and its play-time tracking, against recording analytics.
#include <gtest/gtest.h>

#include <limits>

#include "engine/log.h"
#include "service_scene.h"

namespace tess {
namespace {

class EventsTest : public testing::ServiceScene {
protected:
    std::vector<std::string> AnalyticsNames() { return analytics.Names("analytics"); }
};

// Every start sends the sign-in event; once the analytics check passes, the start is counted
// and the second and third starts send their milestones.
TEST_F(EventsTest, StartsAreCountedOnlyWhenAnalyticsStartsAndTheSecondAndThirdAreReported) {
    const std::vector<std::vector<std::string>> expected = {
        {"login"}, {"login", "Play_2_Times"}, {"login", "Play_3_Times"}, {"login"}};
    for (size_t start = 0; start < expected.size(); ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        analytics.events.clear();
        Restart();
        EXPECT_TRUE(Api().fireBaseInitDone);
        EXPECT_EQ(Api().dependencyStatus, "Available");
        EXPECT_EQ(prefs.GetInt("Play_App_Times"), static_cast<int>(start) + 1);
        EXPECT_EQ(AnalyticsNames(), expected[start]);
        if (start == 2) {
            ASSERT_NE(analytics.Last("attribution", "Play_3_Times"), nullptr);
            EXPECT_EQ(analytics.Last("attribution", "Play_3_Times")->values.at("Play_3_Times"), "3");
        }
    }
}

// An analytics service that fails its check stays off for the run: its events are dropped and
// nothing is counted, but attribution and the level-play event still go out.
TEST_F(EventsTest, AFailedAnalyticsStartDropsAnalyticsButNotAttributionOrLevelPlay) {
    analytics.available = false;
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: UnavailableOther"));
    EXPECT_FALSE(Api().fireBaseInitDone);
    Api().Log_Play_Classic();
    Api().LogEventComplete(4);
    Api().LogLevelPlay(5);
    Wait(2000);
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"login", "LevelPlay"}));
    EXPECT_EQ(analytics.Names("attribution"), (std::vector<std::string>{"Classic", "Level_Complete"}));
    EXPECT_EQ(prefs.GetInt("Play_App_Times"), 0);
    EXPECT_EQ(prefs.GetInt("D0_8_Minutes"), 0) << "a milestone that was not sent is not marked";
    Restart();
    EXPECT_EQ(prefs.GetInt("Play_App_Times"), 0);
}

// A check that answers late: nothing is sent as analytics before it.
TEST_F(EventsTest, AnalyticsEventsWaitForTheCheckToPass) {
    analytics.answerLater = true;
    Start();
    Api().Log_Play_Challenger();
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"login"});
    analytics.Answer();
    Api().Log_Play_Challenger();
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"login", "Challenge"}));
    // The attribution map of the Challenge choice says 2, its analytics parameter 1.
    EXPECT_EQ(analytics.Last("attribution", "Challenge")->values.at("Challenge"), "2");
    EXPECT_EQ(std::get<int64_t>(analytics.Last("analytics", "Challenge")->parameters[0].value), 1);
}

TEST_F(EventsTest, ThePreferenceTurnsEveryEventOff) {
    prefs.SetInt(API::kAnalyticsOffPreference, 1);
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Analytics is off: the preference \"analyticsOff\" is set"));
    Api().Log_Play_Classic();
    Api().LogLevelPlay(3);
    Wait(2000);
    EXPECT_TRUE(analytics.events.empty());
}

// The events of the game with their parameters, as the event table gives them.
TEST_F(EventsTest, EachEventCarriesItsParameters) {
    Start();
    analytics.events.clear();
    Api().LogEventComplete(7);
    Api().LogLevelPlay(8);
    Api().LogEventReplay(3, 2);
    Api().LogShow_PurchaseIAP(4);
    Api().LogShow_LevelUp_20();
    Api().LogEventOpenFromNotification("daily");
    const auto number = [](const testing::RecordingAnalytics::Event* event, size_t k) {
        return std::get<int64_t>(event->parameters.at(k).value);
    };
    const auto text = [](const testing::RecordingAnalytics::Event* event, size_t k) {
        return std::get<std::string>(event->parameters.at(k).value);
    };
    EXPECT_EQ(number(analytics.Last("analytics", "Level_Complete"), 0), 7);
    EXPECT_EQ(analytics.Last("attribution", "Level_Complete")->values.at("level"), "7");
    EXPECT_EQ(text(analytics.Last("analytics", "LevelPlay"), 0), "8") << "a text, not a number";
    EXPECT_EQ(analytics.Last("attribution", "LevelPlay"), nullptr);
    EXPECT_EQ(number(analytics.Last("analytics", "Replay_Level"), 1), 2);
    EXPECT_EQ(number(analytics.Last("analytics", "Purchase_IAP"), 0), 5) << "the next level";
    EXPECT_EQ(number(analytics.Last("analytics", "Level_Up_20"), 0), 20);
    EXPECT_EQ(analytics.Last("attribution", "Level_Up_20")->values.at("Level_Up_20"), "Level_Up_20");
    const auto* notification = analytics.Last("analytics", "Open_From_Notification");
    EXPECT_EQ(text(notification, 0), "daily");
    EXPECT_EQ(notification->parameters.at(1).name, "time");
    EXPECT_EQ(text(notification, 1).size(), std::string("2024-01-01 00:00:00").size());

    // The win popup's next button reports only some new levels.
    analytics.events.clear();
    for (int level = 1; level <= 13; ++level) Api().LogLevelUpFor(level);
    EXPECT_EQ(AnalyticsNames(),
              (std::vector<std::string>{"Level_Up_2", "Level_Up_4", "Level_Up_5", "Level_Up_6", "Level_Up_8",
                                        "Level_Up_9", "Level_Up_10", "Level_Up_12"}));
}

// Play time: the milestones come in order, once each, each at its threshold; time away from the
// app is not counted; the time played survives a restart; tracking ends after a day of play.
TEST_F(EventsTest, PlayTimeMilestonesComeOnceEachAtTheirThresholdsAndTimeAwayIsNotCounted) {
    Start();
    analytics.events.clear();
    const std::pair<double, const char*> milestones[] = {
        {480, "D0_8_Minutes"}, {600, "D0_10_Minutes"}, {900, "D0_15_Minutes"}, {1800, "D0_30_Minutes"}};
    double played = 0;
    std::vector<std::string> sent;
    for (const auto& [threshold, key] : milestones) {
        Wait(threshold - 0.5 - played);
        EXPECT_EQ(AnalyticsNames(), sent) << "just before " << key;
        // Away for an hour: nothing counts, and the time so far is stored.
        app->Pause();
        EXPECT_EQ(prefs.GetInt("D0_Time_Minutes"), static_cast<int>(threshold) - 1);
        Wait(3600);
        app->Resume();
        // Whole seconds are counted from the resume.
        Wait(1.0);
        sent.push_back(key);
        EXPECT_EQ(AnalyticsNames(), sent) << "at " << key;
        EXPECT_EQ(prefs.GetInt(key), 1);
        played = threshold;
    }
    EXPECT_EQ(analytics.Last("analytics", "D0_15_Minutes")->parameters[0].name, "D0_15_Minutes");
    EXPECT_EQ(analytics.Last("attribution", "D0_15_Minutes")->values.at("D0_15_Minutes"), "D0_15_Minutes");

    // Quitting stores the time; the next run goes on from it and sends nothing again.
    Wait(10);
    app->Pause();
    const int stored = prefs.GetInt("D0_Time_Minutes");
    EXPECT_GE(stored, 1808);
    EXPECT_LE(stored, 1810);
    Restart();
    analytics.events.clear();
    Wait(5);
    EXPECT_EQ(Api().timeGamePlay, stored + 5);
    EXPECT_EQ(analytics.Count("analytics", "D0_30_Minutes"), 0);

    prefs.SetInt("D0_Time_Minutes", API::kPlayTimeLimitSeconds + 1);
    Wait(5);
    EXPECT_EQ(Api().timeGamePlay, stored + 5) << "no tracking after a day of play";
}

// The play time is counted once a second, but a milestone already reached when analytics comes
// on late goes out on that very frame, not at the next whole second.
TEST_F(EventsTest, AMilestoneReachedBeforeAnalyticsStartsGoesOutOnTheFrameItStarts) {
    prefs.SetInt("D0_Time_Minutes", 500);
    analytics.answerLater = true;
    Start();
    Wait(0.1);
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"login"});
    analytics.Answer();
    app->Frames(1);
    EXPECT_EQ(prefs.GetInt("D0_8_Minutes"), 1);
    EXPECT_EQ(analytics.Count("analytics", "D0_8_Minutes"), 1);
}

// The counters kept in the preferences stay at the top of their type instead of wrapping round
// to a negative count, and send no milestone there.
TEST_F(EventsTest, CountersInThePreferencesStopAtTheirLimit) {
    struct Case {
        const char* key;
        void (*count)(API&);
    };
    const Case cases[] = {
        {"10Ads_Ful", [](API& api) { api.LogShow_10Ads_Full(); }},
        {"Ads_Rewarded", [](API& api) { api.LogShow_10Ads_Rewarded(); }},
        {"Play_App_Times", [](API&) {}},  // counted by the start itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        prefs.DeleteAll();
        prefs.SetInt(c.key, std::numeric_limits<int>::max());
        analytics.events.clear();
        Restart();
        c.count(Api());
        c.count(Api());
        EXPECT_EQ(prefs.GetInt(c.key), std::numeric_limits<int>::max());
        EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"login"}));
        EXPECT_TRUE(analytics.Names("attribution").empty());
    }
}

// A pause before the first frame stores back what was stored, never a 0.
TEST_F(EventsTest, APauseBeforeTheFirstFrameKeepsTheStoredPlayTime) {
    prefs.SetInt("D0_Time_Minutes", 700);
    app.emplace(1, &prefs);
    app->engine().RegisterScene("services",
                                [](Scene& scene) { scene.CreateRoot("API").AddComponent<API>(); });
    app->engine().LoadSceneNow("services");
    app->Pause();
    EXPECT_EQ(prefs.GetInt("D0_Time_Minutes"), 700);
}

}  // namespace
}  // namespace tess
