// The advertisement manager and the service front's ad calls, against a scripted network:
// every show runs its callback as the game relies on, whatever the network does.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "service_scene.h"

namespace tess {
namespace {

using testing::ScriptedAdProvider;
using Fill = ScriptedAdProvider::Fill;
using Show = ScriptedAdProvider::Show;

class AdsTest : public testing::ServiceScene {};

// An interstitial moment for each answer of the network. The callback runs exactly once: one
// frame after the ad has gone (closed, closed at once, or failed to show), or within the call
// when nothing is loaded; and a new interstitial is asked for whenever one can be.
TEST_F(AdsTest, EveryInterstitialMomentRunsItsCallbackExactlyOnce) {
    struct Case {
        const char* name;
        ScriptedAdProvider::Script script;
        bool playerCloses;
        bool runsInTheCall;
        int loadsAfter;
        int interstitialsCounted;
    };
    const Case cases[] = {
        {"watched and closed", {Fill::Fills, Show::Opens, false, {}}, true, false, 2, 1},
        {"closed early", {Fill::Fills, Show::Opens, true, {}}, false, false, 2, 1},
        {"fails to show", {Fill::Fills, Show::FailsToShow, false, {}}, false, false, 2, 0},
        {"fails to load", {Fill::FailsToLoad, Show::Opens, false, {}}, false, true, 2, 0},
        {"never answers", {Fill::NeverAnswers, Show::Opens, false, {}}, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.For(AdKind::Full) = c.script;
        Restart();
        Frames(2);  // the first load answers
        int closed = 0;
        Api().ShowFull([&] { ++closed; });
        EXPECT_EQ(closed, c.runsInTheCall ? 1 : 0);
        Frames(3);
        if (c.playerCloses) {
            EXPECT_EQ(closed, 0) << "the game waits while the ad is on screen";
            EXPECT_TRUE(ads.IsShowing(AdKind::Full));
            ads.Close(AdKind::Full);
            Frames(1);  // the close reaches the manager
            EXPECT_EQ(closed, 0) << "the callback comes one frame after the close";
            Frames(1);
        }
        Frames(3);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(ads.Loads(AdKind::Full), c.loadsAfter);
        EXPECT_EQ(prefs.GetInt("10Ads_Ful"), c.interstitialsCounted);
        EXPECT_EQ(AdmobManager::IsOpenApp, c.interstitialsCounted > 0) << "an opened ad counts as leaving";
        AdmobManager::IsOpenApp = false;
        prefs.DeleteAll();
    }
}

// The 40 s rule on the monotonic clock: the first moment may show an ad at once; a second one
// within 40 s gets none; every attempt restarts the 40 s, also one that found no ad loaded.
TEST_F(AdsTest, InterstitialsAreAttemptedAtMostOncePer40SecondsFromTheLastAttempt) {
    ads.For(AdKind::Full).closedEarly = true;
    Start();
    Frames(2);
    int callbacks = 0;
    const auto moment = [&] { Api().ShowFull([&] { ++callbacks; }); };

    moment();  // right after the start
    EXPECT_EQ(ads.Shows(AdKind::Full), 1) << "the first may show at once";
    ads.For(AdKind::Full).fill = Fill::FailsToLoad;
    Frames(4);  // it closes, and the next one fails to load
    EXPECT_EQ(callbacks, 1);
    Wait(39.5);
    moment();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(ads.Shows(AdKind::Full), 1) << "39.5 s later: no ad";

    // 40 s after the first attempt, with nothing loaded: the attempt still counts and loads anew.
    Wait(0.5);
    const int loads = ads.Loads(AdKind::Full);
    moment();
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(ads.Loads(AdKind::Full), loads + 1);
    ads.For(AdKind::Full).fill = Fill::Fills;
    Wait(39.0);
    moment();
    EXPECT_EQ(callbacks, 4);
    EXPECT_EQ(ads.Loads(AdKind::Full), loads + 1) << "the empty attempt restarted the 40 s";
    Wait(1.5);
    moment();  // nothing loaded since the failure: at once, and a new load
    EXPECT_EQ(callbacks, 5);
    EXPECT_EQ(ads.Loads(AdKind::Full), loads + 2);
    Frames(2);
    Wait(40.0);
    moment();
    EXPECT_EQ(ads.Shows(AdKind::Full), 2);
    Frames(4);
    EXPECT_EQ(callbacks, 6);
}

// Rewarded ads: the benefit follows an ad that opened and closed, watched or not, or comes at
// once when none is loaded. One that fails on screen runs nothing, as the game has it.
TEST_F(AdsTest, ARewardedAdGrantsAfterItClosesOrAtOnceWhenNoneIsLoaded) {
    struct Case {
        const char* name;
        ScriptedAdProvider::Script script;
        bool playerCloses;
        bool failsOnScreen;
        int grants;
        bool runsInTheCall;
    };
    const Case cases[] = {
        {"watched and closed", {Fill::Fills, Show::Opens, false, {}}, true, false, 1, false},
        {"closed early", {Fill::Fills, Show::Opens, true, {}}, false, false, 1, false},
        {"fails to load", {Fill::FailsToLoad, Show::Opens, false, {}}, false, false, 1, true},
        {"fails to show", {Fill::Fills, Show::FailsToShow, false, {}}, false, false, 0, false},
        {"fails on screen", {Fill::Fills, Show::Opens, false, {}}, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.For(AdKind::Rewarded) = c.script;
        Restart();
        Frames(2);
        int granted = 0;
        Api().ShowVideo([&] { ++granted; });
        EXPECT_EQ(granted, c.runsInTheCall ? 1 : 0);
        Frames(2);
        if (c.playerCloses) {
            EXPECT_EQ(granted, 0);
            ads.Close(AdKind::Rewarded);
        }
        if (c.failsOnScreen) ads.FailOnScreen(AdKind::Rewarded);
        Frames(4);
        EXPECT_EQ(granted, c.grants);
        // No 40 s rule: the next offer is answered too, and it replaces a stranded callback.
        if (c.grants == 0) {
            int next = 0;
            ads.For(AdKind::Rewarded) = {Fill::Fills, Show::Opens, true, {}};
            Api().ShowVideo([&] { ++next; });
            Frames(4);
            EXPECT_EQ(next, 1);
            EXPECT_EQ(granted, 0) << "the stranded callback never runs";
        }
    }
}

TEST_F(AdsTest, TheThirdAndFifthRewardedAdsSendTheirMilestones) {
    ads.For(AdKind::Rewarded).closedEarly = true;
    Start();
    Frames(2);
    for (int k = 0; k < 5; ++k) {
        Api().ShowVideo({});
        Frames(4);
    }
    EXPECT_EQ(prefs.GetInt("Ads_Rewarded"), 5);
    // The attribution name carries the count a second time.
    EXPECT_EQ(analytics.Names("attribution"), (std::vector<std::string>{"Rewarded_33", "Rewarded_55"}));
    ASSERT_NE(analytics.Last("attribution", "Rewarded_33"), nullptr);
    EXPECT_EQ(analytics.Last("attribution", "Rewarded_33")->values.at("Rewarded_3"), "3");
    EXPECT_EQ(analytics.Count("analytics", "Rewarded_3"), 1);
    EXPECT_EQ(analytics.Count("analytics", "Rewarded_5"), 1);
}

// The banner: requested for the safe area's width in points as soon as the network is ready,
// its height known from then on, so the layout that reads it once finds it.
TEST_F(AdsTest, TheBannerExistsWithItsHeightOnceTheNetworkIsReady) {
    ads.initializeAtOnce = false;
    ads.deviceScale = 2.5f;
    Start();
    EXPECT_FLOAT_EQ(Api().GetBannerHeight(), 0.0f) << "no banner before the network is ready";
    Api().ShowBanner();  // nothing happens without a banner
    LogCapture log;
    ads.CompleteInitialize();
    ASSERT_TRUE(ads.lastBanner.has_value());
    EXPECT_EQ(ads.lastBanner->widthPoints, static_cast<int>(1080 / 2.5f));
    EXPECT_TRUE(log.Contains("requesting width: 432"));
    EXPECT_FLOAT_EQ(Api().GetBannerHeight(), 50 * 2.5f);
    Frames(1);
    EXPECT_TRUE(Ads().IsLoadedBanner);
    EXPECT_TRUE(log.Contains("HandleAdLoaded event received"));
    EXPECT_TRUE(log.Contains("Ad Height: 125, width: 800"));

    // A banner that cannot load keeps its place; it is not asked for again.
    ads.For(AdKind::Banner).fill = Fill::FailsToLoad;
    ads.initializeAtOnce = true;
    Restart();
    Frames(2);
    EXPECT_FALSE(Ads().IsLoadedBanner);
    EXPECT_GT(Api().GetBannerHeight(), 0.0f);
    Frames(10);
    EXPECT_EQ(ads.Loads(AdKind::Banner), 1);
    // A tap on the banner sends the player out.
    ads.TapBanner();
    Frames(1);
    EXPECT_TRUE(AdmobManager::IsOpenApp);
}

// Without a network, or with advertisements turned off in the preferences, nothing is shown,
// the banner has no height and every callback runs at once, exactly once.
TEST_F(AdsTest, WithoutAdvertisementsEveryShowRunsItsCallbackAtOnce) {
    for (const bool turnedOff : {false, true}) {
        SCOPED_TRACE(turnedOff ? "turned off" : "no network");
        std::optional<ScopedServiceHost> none;
        if (turnedOff) {
            prefs.SetInt(API::kAdsOffPreference, 1);
        } else {
            none.emplace(ServiceHost{});
        }
        Restart();
        int closed = 0;
        int granted = 0;
        Api().ShowFull([&] { ++closed; });
        Api().ShowFull([&] { ++closed; });
        Api().ShowVideo([&] { ++granted; });
        EXPECT_EQ(closed, 2);
        EXPECT_EQ(granted, 1);
        Frames(3);
        EXPECT_EQ(closed, 2);
        EXPECT_FLOAT_EQ(Api().GetBannerHeight(), 0.0f);
        EXPECT_EQ(ads.Objects(AdKind::Full) + ads.Objects(AdKind::Banner), 0);
        prefs.DeleteAll();
    }
}

// App-open ads: a return to the game shows one, unless the game sent the player out itself (the
// share sheet, the store, an ad); then the following return does. One older than 4 hours is
// neither shown nor replaced; a failed load is not retried.
TEST_F(AdsTest, AReturnToTheGameShowsAnAppOpenAdUnlessTheGameSentThePlayerOut) {
    Start();
    Frames(2);
    ASSERT_TRUE(Ads().IsAdAvailable());
    app->Pause();
    app->Resume();
    Frames(1);
    EXPECT_EQ(ads.Shows(AdKind::OpenApp), 1);
    EXPECT_TRUE(Ads().isShowingAd);
    ads.Close(AdKind::OpenApp);
    Frames(2);
    EXPECT_FALSE(Ads().isShowingAd);
    EXPECT_EQ(ads.Loads(AdKind::OpenApp), 2) << "the next one is loaded after a show";

    AdmobManager::IsOpenApp = true;  // a share button
    app->Pause();
    app->Resume();
    Frames(1);
    EXPECT_EQ(ads.Shows(AdKind::OpenApp), 1);
    EXPECT_FALSE(AdmobManager::IsOpenApp) << "the return used the flag up";
    app->Pause();
    app->Resume();
    EXPECT_EQ(ads.Shows(AdKind::OpenApp), 2);
    ads.Close(AdKind::OpenApp);
    Frames(2);

    clock.Advance(4 * 60 * 60 + 1);
    EXPECT_FALSE(Ads().IsAdAvailable());
    app->Pause();
    app->Resume();
    Frames(2);
    EXPECT_EQ(ads.Shows(AdKind::OpenApp), 2);
    EXPECT_EQ(ads.Loads(AdKind::OpenApp), 3) << "an old ad is not replaced";

    ads.For(AdKind::OpenApp).fill = Fill::FailsToLoad;
    LogCapture log;
    Restart();
    Frames(5);
    EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: no fill)"));
    EXPECT_EQ(ads.Loads(AdKind::OpenApp), 1);
    app->Pause();
    app->Resume();
    EXPECT_EQ(ads.Shows(AdKind::OpenApp), 0);
}

// Each paid event of an ad is reported one frame later, with its four parameters, once
// analytics is ready; before that it is dropped.
TEST_F(AdsTest, APaidImpressionIsReportedWithItsValueOnceAnalyticsIsReady) {
    const AdValue value{12345, "EUR", AdPrecision::Precise, "AdMobAdapter"};
    ads.For(AdKind::Full) = {Fill::Fills, Show::Opens, true, value};
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "analytics ready" : "analytics not ready");
        analytics.available = ready;
        analytics.events.clear();
        Restart();
        Frames(2);
        Api().ShowFull({});
        Frames(1);
        EXPECT_EQ(analytics.Count("analytics", "paid_ad_impression"), 0) << "not in the frame of the event";
        Frames(2);
        const auto* event = analytics.Last("analytics", "paid_ad_impression");
        ASSERT_EQ(event != nullptr, ready);
        if (!ready) continue;
        ASSERT_EQ(event->parameters.size(), 4u);
        EXPECT_EQ(event->parameters[0].name, "valuemicros");
        EXPECT_EQ(std::get<int64_t>(event->parameters[0].value), 12345);
        EXPECT_EQ(std::get<std::string>(event->parameters[1].value), "Precise");
        EXPECT_EQ(std::get<std::string>(event->parameters[2].value), "Full");
        EXPECT_EQ(std::get<std::string>(event->parameters[3].value), "AdMobAdapter");
    }
}

TEST(ShowFullOrContinueTest, WithoutTheServiceFrontTheCallbacksStillRunOnce) {
    HeadlessApp app;
    ASSERT_EQ(API::Instance, nullptr);
    int closed = 0;
    ShowFullOrContinue([&] { ++closed; });
    ShowVideoOrContinue([&] { ++closed; });
    EXPECT_EQ(closed, 2);
}

TEST_F(AdsTest, ADuplicateServiceFrontRemovesItselfAndLeavesTheDepartureFlagAlone) {
    Start();
    API* first = API::Instance;
    AdmobManager::IsOpenApp = true;
    app->engine().LoadSceneNow("services");
    Frames(1);
    EXPECT_EQ(API::Instance, first);
    EXPECT_TRUE(AdmobManager::IsOpenApp);
    app.reset();
    EXPECT_EQ(API::Instance, nullptr);
    EXPECT_FALSE(AdmobManager::IsOpenApp) << "cleared with the service front";
}

}  // namespace
}  // namespace tess
