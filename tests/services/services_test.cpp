/*
 * Checks the service front without an ad network, together with the store address and the desktop
 * share text. The fixture loads a scene holding API and AdmobManager, and the tests reach them
 * through API::Instance, which outlives a scene load and is cleared when the app ends.
 * API::Instance and AdmobManager::IsOpenApp are static and so shared by all tests in the process,
 * which makes their clearing part of what is tested. The link and share tests need no scene.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/headless.h"
#include "services/admob_manager.h"
#include "services/api.h"
#include "services/share_sheet.h"
#include "services/store_links.h"

namespace tess {
namespace {

// The service front on its own, as the menu creates it.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.engine().RegisterScene("services", [](Scene& scene) {
            Node& node = scene.CreateRoot("API");
            node.AddComponent<API>();
            node.AddComponent<AdmobManager>();
        });
        app.engine().LoadSceneNow("services");
        app.Frames(1);
    }
    HeadlessApp app;
};

TEST_F(ServicesTest, WithoutAdvertisementsEveryShowRunsItsCallbackAtOnceAndExactlyOnce) {
    ASSERT_NE(API::Instance, nullptr);
    API& api = *API::Instance;
    int closed = 0;
    api.ShowFull([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    api.ShowFull([&] { ++closed; });
    EXPECT_EQ(closed, 2) << "no 40 s wait where no ad can show";
    // An empty callback has to be accepted, since a caller may have nothing to continue with.
    api.ShowFull({});
    int rewarded = 0;
    api.ShowVideo([&] { ++rewarded; });
    EXPECT_EQ(rewarded, 1);
    // A callback queued for a later frame would run during these frames and raise the counts a
    // second time.
    app.Frames(3);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_FLOAT_EQ(api.GetBannerHeight(), 0.0f);
}

TEST(ShowFullOrContinueTest, WithoutTheServiceFrontTheCallbackStillRunsOnce) {
    HeadlessApp app;
    ASSERT_EQ(API::Instance, nullptr);
    int closed = 0;
    ShowFullOrContinue([&] { ++closed; });
    EXPECT_EQ(closed, 1);
}

TEST_F(ServicesTest, CountersKeepTheirValuesAndTheirMilestonesReachOnlyTheLog) {
    LogCapture log;
    API& api = *API::Instance;
    // Five rewarded ads pass the milestones at 3 and 5, and ten full ads reach the one at 10. That
    // makes the three log lines counted below, so the full ads must log nothing at 3 or 5.
    for (int i = 0; i < 5; ++i) api.LogShow_10Ads_Rewarded();
    for (int i = 0; i < 10; ++i) api.LogShow_10Ads_Full();
    EXPECT_EQ(app.prefs().GetInt("Ads_Rewarded"), 5);
    EXPECT_EQ(app.prefs().GetInt("10Ads_Ful"), 10);
    // The attribution name carries the count a second time.
    EXPECT_TRUE(log.Contains("Attribution event Rewarded_33 Rewarded_3=3"));
    EXPECT_TRUE(log.Contains("Attribution event Rewarded_55 Rewarded_5=5"));
    EXPECT_TRUE(log.Contains("Attribution event Interstitial_10 Interstitial_10=10"));
    EXPECT_EQ(log.Lines().size(), 3u);
    // Analytics never started, so its play-time milestones are neither sent nor marked.
    api.Log_D0_Time_Minutes(2000);
    EXPECT_EQ(app.prefs().GetInt("D0_8_Minutes"), 0);
}

// The second load creates another API while the first is still alive. The duplicate's teardown
// must not clear the shared flag, which only the end of the real front may do.
TEST_F(ServicesTest, ADuplicateServiceFrontRemovesItselfAndLeavesTheDepartureFlagAlone) {
    API* first = API::Instance;
    AdmobManager::IsOpenApp = true;
    app.engine().LoadSceneNow("services");
    app.Frames(1);
    EXPECT_EQ(API::Instance, first);
    EXPECT_TRUE(AdmobManager::IsOpenApp);
}

TEST(ServicesLifetimeTest, TheDepartureFlagIsClearedWithTheServiceFront) {
    {
        // The inner scope ends the app, and the front with it, before the static members are
        // checked.
        HeadlessApp app;
        app.engine().RegisterScene("services",
                                   [](Scene& scene) { scene.CreateRoot("API").AddComponent<API>(); });
        app.engine().LoadSceneNow("services");
        ASSERT_NE(API::Instance, nullptr);
        EXPECT_NE(API::Instance->Admob, nullptr)
            << "the front brings its ads manager when the scene has none";
        AdmobManager::IsOpenApp = true;
    }
    EXPECT_EQ(API::Instance, nullptr);
    EXPECT_FALSE(AdmobManager::IsOpenApp);
}

TEST(StoreLinksTest, TheApplicationIdentifierStaysOneParameterWhateverItHolds) {
    struct Case {
        const char* identifier;
        const char* expectedSuffix;
    };
    // Reserved characters are percent-encoded so that none can start a new parameter or a
    // fragment, while the dot stays as it is. A character outside ASCII is encoded byte by byte,
    // so the two bytes C3 A9 become %C3%A9.
    const Case cases[] = {
        {"com.tessellia.game", "?id=com.tessellia.game"},
        {"a&b=c d", "?id=a%26b%3Dc%20d"},
        {"x#frag/../y?z", "?id=x%23frag%2F..%2Fy%3Fz"},
        {"\xC3\xA9", "?id=%C3%A9"},
        {"", "?id="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const std::string url = StorePageUrl(c.identifier);
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(url.rfind("https://play.google.com/store/apps/details", 0), 0u);
        EXPECT_EQ(url.substr(url.size() - std::string(c.expectedSuffix).size()), c.expectedSuffix);
    }
    EXPECT_EQ(PrivacyPolicyUrl().rfind("https://", 0), 0u);
}

TEST(ShareSheetTest, TheDesktopShareCopiesTheTextAndTheAddress) {
    RecordingPlatform platform;
    // The returned string is the text, a space and the address, exactly as placed on the
    // clipboard.
    const std::string copied = ShareThroughClipboard(platform, HomeShareMessage("com.tessellia.game"));
    EXPECT_EQ(copied, "Play now! https://play.google.com/store/apps/details?id=com.tessellia.game");
    EXPECT_EQ(platform.clipboard, copied);
    EXPECT_EQ(HomeShareMessage("x").title, "Tessellia Challenge");
}

}  // namespace
}  // namespace tess
