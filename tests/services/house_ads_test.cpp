// The desktop's house ads on their own: what they answer and when they may be closed.
#include "services/house_ads.h"

#include <gtest/gtest.h>

#include "platform/headless.h"

namespace tess {
namespace {

using Card = HouseAdProvider::Card;

struct Answers {
    int loaded = 0, opened = 0, closed = 0, failedToShow = 0;
    AdHandlers Handlers() {
        AdHandlers handlers;
        handlers.loaded = [this] { ++loaded; };
        handlers.opening = [this] { ++opened; };
        handlers.closed = [this] { ++closed; };
        handlers.failedToShow = [this](const std::string&) { ++failedToShow; };
        return handlers;
    }
};

TEST(HouseAdsTest, AnInterstitialClosesOnlyAfterItsFirstSecondsAndOneCardShowsAtATime) {
    HeadlessApp app;
    ManualServiceClock clock;
    HouseAdProvider provider(clock);
    Answers full, reward;
    auto interstitial = provider.CreateInterstitial("house-full", full.Handlers());
    auto rewarded = provider.CreateRewarded("house-video", reward.Handlers());
    interstitial->Load();
    rewarded->Load();
    EXPECT_EQ(full.loaded, 0) << "answers come at the next update";
    provider.Update();
    EXPECT_EQ(full.loaded, 1);
    ASSERT_TRUE(interstitial->IsLoaded());

    interstitial->Show();
    provider.Update();
    EXPECT_EQ(full.opened, 1);
    EXPECT_EQ(provider.Showing(), Card::Interstitial);
    EXPECT_FALSE(interstitial->IsLoaded()) << "an ad shows once";
    rewarded->Show();
    provider.Update();
    EXPECT_EQ(reward.failedToShow, 1) << "one card at a time";

    clock.Advance(2.9);
    EXPECT_FALSE(provider.CanClose());
    provider.CloseCard();
    EXPECT_EQ(provider.Showing(), Card::Interstitial);
    clock.Advance(0.1);
    ASSERT_TRUE(provider.CanClose());
    provider.CloseCard();
    provider.Update();
    EXPECT_EQ(full.closed, 1);
    EXPECT_EQ(provider.Showing(), Card::None);

    // The rewarded card may be closed at once; its countdown runs on the clock.
    rewarded->Show();
    EXPECT_TRUE(provider.CanClose());
    clock.Advance(2.0);
    EXPECT_DOUBLE_EQ(provider.RewardSecondsLeft(), 3.0);
    // An ad object that goes while its card is up takes the card with it, and says nothing more.
    rewarded.reset();
    EXPECT_EQ(provider.Showing(), Card::None);
    provider.Update();
    EXPECT_EQ(reward.opened, 0);
}

// The banner is 50 points tall on a portrait screen 360 points wide; a landscape window counts by
// its height, so the banner stays a strip.
TEST(HouseAdsTest, TheBannerIsFiftyPointsOfAPortraitScreen) {
    struct Case {
        int width, height;
        float pixels;
    };
    for (const Case& c :
         {Case{540, 960, 75}, Case{1080, 1920, 150}, Case{1080, 2400, 150}, Case{1920, 1080, 84.375f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        HeadlessApp app;
        app.engine().screen.Resize(c.width, c.height);
        HouseAdProvider provider(GameServiceClock::Shared());
        auto banner = provider.CreateBanner({"house-banner", 360, BannerPosition::Bottom}, {});
        EXPECT_FLOAT_EQ(banner->HeightPixels(), c.pixels);
        EXPECT_FALSE(provider.IsBannerShown());
        banner->Show();
        EXPECT_TRUE(provider.IsBannerShown());
        banner->Hide();
        EXPECT_FALSE(provider.IsBannerShown());
    }
}

}  // namespace
}  // namespace tess
