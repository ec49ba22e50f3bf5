/*
 * Taps the buttons of the home panel in a headless app and reads the results from the fake
 * platform's clipboard, opened pages and quit request, from the audio history and from the stored
 * prefs. The departure tests follow the static flag AdmobManager::IsOpenApp, which a button sets
 * and the next return to the foreground uses up. The popup tests lead to the same places by tap
 * and by HandleBackAction. Tests that need the home panel must first let the loading time pass.
 */
#include <gtest/gtest.h>

#include <functional>

#include "menu_test_support.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "services/admob_manager.h"
#include "ui/game_scenes.h"

namespace tess {
namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.tessellia.game";

using HomeButtonsTest = MenuFixture;

// Each of these sends the player out of the app, so each first tells the ads manager not to
// greet the return with an app-open ad.
TEST_F(HomeButtonsTest, ShareRateAndPolicyMarkTheDepartureThenDoTheirWork) {
    struct Case {
        const char* button;
        // The check gets the fixture as an argument, because a lambda in this table captures
        // nothing of the running test.
        std::function<void(MenuFixture&)> check;
    };
    const Case cases[] = {
        {"ButtonShare",
         [](MenuFixture& f) {
             EXPECT_EQ(f.app.platform().clipboard, std::string("Play now! ") + kStorePage);
             EXPECT_TRUE(f.app.platform().openedUrls.empty());
             EXPECT_TRUE(f.Shown("ToastPill"));
         }},
        {"ButtonRate",
         [](MenuFixture& f) {
             EXPECT_EQ(f.app.platform().openedUrls, std::vector<std::string>{kStorePage});
             EXPECT_EQ(f.prefs.GetInt("ratePopupActive"), 1000);
             // The value reached storage with the record's save.
             ASSERT_FALSE(f.prefs.flushedRecords.empty());
             EXPECT_TRUE(f.app.platform().clipboard.empty());
         }},
        {"ButtonPolicy",
         [](MenuFixture& f) {
             ASSERT_EQ(f.app.platform().openedUrls.size(), 1u);
             // Finding the scheme at position 0 means that the address starts with it; the exact
             // page is left open, apart from not being the store's.
             EXPECT_EQ(f.app.platform().openedUrls[0].rfind("https://", 0), 0u);
             EXPECT_NE(f.app.platform().openedUrls[0], kStorePage);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StartAppAtHome();
        // The same fixture serves all three rows, so what an earlier row or the start left behind
        // is cleared. The exact comparisons below then see this tap alone.
        app.platform().openedUrls.clear();
        app.platform().clipboard.clear();
        app.audio().ClearHistory();
        prefs.flushedRecords.clear();
        EXPECT_FALSE(AdmobManager::IsOpenApp);
        Tap(c.button);
        EXPECT_TRUE(AdmobManager::IsOpenApp);
        EXPECT_EQ(app.audio().Clips(), std::vector<std::string>{"Tap"});
        c.check(*this);
        EXPECT_EQ(ActiveSceneName(), "main_menu");
        // The flag is static and would carry over to the next row, whose first check expects it to
        // be false.
        AdmobManager::IsOpenApp = false;
    }
}

TEST_F(HomeButtonsTest, TheShareNoticeSaysWhatHappenedAndGoesAway) {
    StartAppAtHome();
    Tap("ButtonShare");
    Node* text = Named("ToastPill")->Find("Text");
    EXPECT_NE(text->GetComponent<TextLabel>()->text.find("copied"), std::string::npos);
    app.Seconds(2.0f);
    EXPECT_FALSE(Shown("ToastPill"));
}

TEST_F(HomeButtonsTest, ReturningToTheForegroundAfterADepartureShowsNoAdOnceThenAgainMayShow) {
    StartAppAtHome();
    Tap("ButtonRate");
    ASSERT_TRUE(AdmobManager::IsOpenApp);
    auto* ads = Named("API")->GetComponent<AdmobManager>();
    // Drives the manager directly, with false for leaving and true for coming back; just the
    // second call may clear the flag.
    ads->OnAppStateChanged(false);
    EXPECT_TRUE(AdmobManager::IsOpenApp) << "leaving does not use the flag up";
    ads->OnAppStateChanged(true);
    EXPECT_FALSE(AdmobManager::IsOpenApp);
}

using QuitPopupTest = MenuFixture;

TEST_F(QuitPopupTest, TheQuitButtonOpensThePopupWithItsSoundAndNoClosesItLeavingTheMenuAsItWas) {
    StartAppAtHome();
    app.audio().ClearHistory();
    Tap("ButtonQuit");
    EXPECT_TRUE(Shown("PanelQuitGame"));
    // The order counts: the tap sounds first, then the popup.
    EXPECT_EQ(app.audio().Clips(), (std::vector<std::string>{"Tap", "AC_Popup_Open_Close"}));

    // The shade takes presses meant for the home panel under it.
    Tap("BtnClassic");
    // The tap is aimed at the place of BtnClassic, and the count would have risen if the press had
    // got through to it.
    EXPECT_EQ(GameManager::dataSave->CountOpenModeClassic, 0);

    app.audio().ClearHistory();
    Tap("BNo");
    EXPECT_FALSE(Shown("PanelQuitGame"));
    EXPECT_EQ(app.audio().Clips(), std::vector<std::string>{"Tap_back"});
    EXPECT_FALSE(app.platform().QuitRequested());
    EXPECT_TRUE(Shown("PanelHome"));
}

TEST_F(QuitPopupTest, YesPlaysTheTapAndAsksThePlatformToQuit) {
    StartAppAtHome();
    // Opens, declines and opens again, so that Yes is tried on a popup that has already been
    // closed once.
    Tap("ButtonQuit");
    Tap("BNo");
    Tap("ButtonQuit");
    app.audio().ClearHistory();
    Tap("BYes");
    EXPECT_EQ(app.audio().Clips(), std::vector<std::string>{"Tap"});
    EXPECT_TRUE(app.platform().QuitRequested());
}

TEST_F(QuitPopupTest, TheBackActionOpensThePopupOnTheHomePanelAndDeclinesItWhenOpen) {
    StartApp();
    app.Frames(1);
    // One frame after the start the app is still loading. False means that nobody took the action,
    // and no popup may be left behind for later.
    EXPECT_FALSE(HandleBackAction(app.engine())) << "nothing to go back to while loading";
    EXPECT_FALSE(Shown("PanelQuitGame"));
    app.Seconds(kLoadingSeconds);

    EXPECT_TRUE(HandleBackAction(app.engine()));
    EXPECT_TRUE(Shown("PanelQuitGame"));
    // With the popup open, the same action counts as No: it closes the popup and requests no quit.
    EXPECT_TRUE(HandleBackAction(app.engine()));
    EXPECT_FALSE(Shown("PanelQuitGame"));
    EXPECT_FALSE(app.platform().QuitRequested());

    Tap("BtnClassic");
    app.Seconds(0.2f);
    ASSERT_EQ(ActiveSceneName(), "scn_play");
    EXPECT_FALSE(HandleBackAction(app.engine())) << "the play scene answers its own back action";
}

TEST_F(QuitPopupTest, TheStandInPlaySceneLeadsBackToTheMenuByItsButtonAndByTheBackAction) {
    // Registered before the menu starts, so that BtnClassic finds this scene under the name
    // scn_play.
    RegisterPlaceholderPlayScene(app.engine());
    StartAppAtHome();
    Tap("BtnClassic");
    app.Seconds(0.2f);
    ASSERT_EQ(ActiveSceneName(), "scn_play");
    ASSERT_NE(Named("ButtonBackToMenu"), nullptr);
    EXPECT_TRUE(HandleBackAction(app.engine()));
    app.Frames(1);
    EXPECT_EQ(ActiveSceneName(), "main_menu");

    // The menu loads anew after coming back, so the loading time must pass before its buttons can
    // be tapped again.
    app.Seconds(kLoadingSeconds);
    Tap("BtnClassic");
    app.Seconds(0.2f);
    ASSERT_EQ(ActiveSceneName(), "scn_play");
    Tap("ButtonBackToMenu");
    EXPECT_EQ(ActiveSceneName(), "main_menu");
}

}  // namespace
}  // namespace tess
