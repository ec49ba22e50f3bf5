// The two offers in the whole app: the booster offer of a gift icon, through an interstitial,
// and the continue offer, through a rewarded ad, each with every answer the ad network can give;
// the gift icon of a played slot; the continue offer's countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "menu_test_support.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "save/data_save_module.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "services/ad_provider.h"
#include "ui/popup_show_video_ads.h"
#include "ui/popup_show_video_ads_continue_game.h"
#include "ui/top_adsbar.h"

namespace tess {
namespace {

using testing::ScriptedAdProvider;

constexpr const char* kBoosterOffer = "PanelShowVideoAds/PopupShowVideoAds";
constexpr const char* kContinueOffer = "ShowVideoAdsContinueGame/PopupShowVideoAdsContinueGame";
// The offers' hide animation and the callback's frame, with room to spare.
constexpr float kToSettle = 0.5f;

// A Classic game continued from the record, with the ad network the test scripts.
class OfferFlow : public MenuFixture {
protected:
    void SetUp() override {
        SetSoundPlayer([this](const std::string& clip, float) { sounds.push_back(clip); });
    }
    void TearDown() override { SetSoundPlayer(nullptr); }

    void StartClassic() {
        UseAllServices();
        DataSaveModule record;
        CreatDataNewModeClassic(record);
        // A player past the first-game tutorial.
        record.IsShowTutorialClassic = true;
        SaveRecord(prefs, record);
        StartAppAtHome();
        Tap("BtnClassic");
        app.Seconds(1.5f);
        ASSERT_EQ(ActiveSceneName(), "scn_play");
        ASSERT_TRUE(AllTrayPiecesShown());
    }
    GameplayControl& Controller() { return *GameplayControl::instance; }
    TopAdsbar& Bar() { return *Controller().TopAdsBar; }
    Block& Piece(size_t slot) { return *Controller().listStartBlock[slot]; }
    bool AllTrayPiecesShown() {
        const auto& tray = GameplayControl::instance->listStartBlock;
        return std::all_of(tray.begin(), tray.end(), [](const Block* b) { return b->node().ActiveSelf(); });
    }
    bool GiftShown(size_t slot) { return Bar().Gits[slot]->ActiveSelf(); }
    int Played(const std::string& clip) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip));
    }
    std::vector<std::string> sounds;
};

// How the player's ad ends once it is on screen.
enum class OnScreen { Closes, Fails, Nothing };

struct OfferCase {
    const char* name;
    ScriptedAdProvider::Script script;
    OnScreen onScreen;
    bool boosterGranted;   // the interstitial's callback runs once, whatever happened
    bool continueGranted;  // a rewarded ad grants only when it opened and closed, or never loaded
};

const OfferCase kOfferCases[] = {
    {"Watched",
     {ScriptedAdProvider::Fill::Fills, ScriptedAdProvider::Show::Opens, false, {}},
     OnScreen::Closes,
     true,
     true},
    {"ClosedEarly",
     {ScriptedAdProvider::Fill::Fills, ScriptedAdProvider::Show::Opens, true, {}},
     OnScreen::Nothing,
     true,
     true},
    {"NeverLoaded",
     {ScriptedAdProvider::Fill::FailsToLoad, ScriptedAdProvider::Show::Opens, false, {}},
     OnScreen::Nothing,
     true,
     true},
    {"FailsOnScreen",
     {ScriptedAdProvider::Fill::Fills, ScriptedAdProvider::Show::Opens, false, {}},
     OnScreen::Fails,
     true,
     false},
};

class OfferAdTest : public OfferFlow, public ::testing::WithParamInterface<OfferCase> {
protected:
    void EndTheAd(AdKind kind) {
        const OfferCase& c = GetParam();
        if (c.onScreen == OnScreen::Nothing) return;
        ASSERT_TRUE(ads.IsShowing(kind));
        app.Seconds(1.0f);
        if (c.onScreen == OnScreen::Closes) {
            ads.Close(kind);
        } else {
            ads.FailOnScreen(kind);
        }
    }
};

// A gift icon opens the booster offer for its slot; after the interstitial (or at once, when
// none shows) the slot's piece becomes a clear-block piece and its icon stays hidden.
TEST_P(OfferAdTest, TheBoosterOfferGivesItsSlotAClearBlockPiece) {
    ads.For(AdKind::Full) = GetParam().script;
    StartClassic();
    ASSERT_TRUE(GiftShown(1));
    Tap("Gift1");
    ASSERT_TRUE(Shown(kBoosterOffer));
    EXPECT_FALSE(GiftShown(1));
    app.Seconds(0.5f);
    Tap(std::string(kBoosterOffer) + "/Card/ButtonWatchVideo");
    if (GetParam().onScreen != OnScreen::Nothing) {
        ASSERT_TRUE(ads.IsShowing(AdKind::Full));
        app.Seconds(1.0f);
        EXPECT_TRUE(Shown(kBoosterOffer)) << "the offer waits for the ad on screen";
        EXPECT_FALSE(Piece(1).IsBlockClear());
    }
    EndTheAd(AdKind::Full);
    app.Seconds(kToSettle);
    EXPECT_FALSE(Shown("PanelShowVideoAds"));
    EXPECT_EQ(Piece(1).IsBlockClear(), GetParam().boosterGranted);
    EXPECT_FALSE(Piece(0).IsBlockClear());
    EXPECT_FALSE(Piece(2).IsBlockClear());
    EXPECT_EQ(GiftShown(1), !GetParam().boosterGranted);
    EXPECT_TRUE(GiftShown(0));
}

// The continue offer's rewarded ad deals the supply list's first shape into every slot, unless
// the ad failed on screen: then nothing answers and the countdown declines for the player.
TEST_P(OfferAdTest, TheContinueOfferDealsTheFirstShapeOrItsCountdownDeclines) {
    ads.For(AdKind::Rewarded) = GetParam().script;
    StartClassic();
    // One slot already played, and the game already lost: the deal changes neither.
    Piece(2).node().SetActive(false);
    Controller().IsFailed = true;
    const PieceMatrix before = Piece(0).MatrixMoveBlock;
    ASSERT_TRUE(Controller().CallOperation("ShowVideoAdsContinueGame"));
    app.Frames(1);
    ASSERT_TRUE(Shown(kContinueOffer));
    app.Seconds(1.0f);
    Tap(std::string(kContinueOffer) + "/Card/ButtonWatchVideo");
    EndTheAd(AdKind::Rewarded);
    const bool granted = GetParam().continueGranted;
    // Granted: the hide animation and the deal (1.5 s). Declined: the countdown's end at 9 s.
    app.Seconds(granted ? kToSettle + 1.6f : 9.0f);
    EXPECT_FALSE(Shown("ShowVideoAdsContinueGame"));
    const PieceMatrix& first = Controller().ShapeById(0);
    EXPECT_EQ(Piece(0).MatrixMoveBlock == first, granted);
    EXPECT_EQ(Piece(1).MatrixMoveBlock == first, granted);
    if (!granted) {
        EXPECT_EQ(Piece(0).MatrixMoveBlock, before);
    }
    EXPECT_FALSE(Piece(2).node().ActiveSelf()) << "a played slot stays empty";
    EXPECT_TRUE(Controller().IsFailed);
    EXPECT_EQ(Played("AC_MATCH_6"), granted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, OfferAdTest, ::testing::ValuesIn(kOfferCases),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

// Declining keeps the piece as it was and gives the slot its gift icon back.
TEST_F(OfferFlow, DecliningTheBoosterOfferShowsTheGiftAgain) {
    StartClassic();
    Tap("Gift0");
    app.Seconds(0.5f);
    Tap(std::string(kBoosterOffer) + "/Card/ButtonNoThank");
    app.Seconds(kToSettle);
    EXPECT_FALSE(Shown("PanelShowVideoAds"));
    EXPECT_FALSE(Piece(0).IsBlockClear());
    EXPECT_TRUE(GiftShown(0));
    EXPECT_EQ(ads.Shows(AdKind::Full), 0);
    EXPECT_EQ(Played("Tap_back"), 1);
    EXPECT_GE(Played("PopupQuest"), 2) << "as the offer opens and as it goes";
}

// A slot whose piece was played has nothing a booster could stay on: its gift icon is dimmed
// and does nothing, and so does every gift icon of a lost game.
TEST_F(OfferFlow, AGiftIconOfAnEmptySlotOrALostGameDoesNothing) {
    StartClassic();
    Piece(0).node().SetActive(false);
    app.Frames(1);
    EXPECT_FALSE(Bar().Gits[0]->GetComponent<Button>()->interactable);
    Bar().ButtonGif(0);
    EXPECT_FALSE(Shown("PanelShowVideoAds"));
    EXPECT_TRUE(GiftShown(0)) << "kept for nothing lost";

    Controller().IsFailed = true;
    Bar().ButtonGif(1);
    EXPECT_FALSE(Shown("PanelShowVideoAds"));
    EXPECT_TRUE(GiftShown(1));
}

// The offer grants one booster per opening: a second tap on its button asks for no second ad.
TEST_F(OfferFlow, TheBoosterOfferAsksForOneAdPerOpening) {
    StartClassic();
    Tap("Gift2");
    app.Seconds(0.5f);
    const std::string watch = std::string(kBoosterOffer) + "/Card/ButtonWatchVideo";
    Tap(watch);
    ASSERT_TRUE(ads.IsShowing(AdKind::Full));
    Named(kBoosterOffer)->GetComponent<PopupShowVideoAds>()->ButtonWatchVideo();
    Named(kBoosterOffer)->GetComponent<PopupShowVideoAds>()->ButtonNoThank();
    ads.Close(AdKind::Full);
    app.Seconds(kToSettle);
    EXPECT_EQ(ads.Shows(AdKind::Full), 1);
    EXPECT_TRUE(Piece(2).IsBlockClear());
}

// The continue offer counts 8 down to 0 a second at a time, ticking as it opens and at 4, and
// declines by itself 9 s after it opened.
TEST_F(OfferFlow, TheContinueOfferCountsDownAndDeclinesByItself) {
    StartClassic();
    sounds.clear();
    ASSERT_TRUE(Controller().CallOperation("ShowVideoAdsContinueGame"));
    auto* offer = Named(kContinueOffer)->GetComponent<PopupShowVideoAdsContinueGame>();
    std::vector<std::string> shown;
    for (int second = 0; second <= 8; ++second) {
        shown.push_back(offer->TextCountDown->text);
        app.Seconds(1.0f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(Played("ticking_timer"), 2);
    app.Seconds(0.2f);
    EXPECT_EQ(Played("Tap_back"), 1) << "the countdown acts as the decline";
    app.Seconds(kToSettle);
    EXPECT_FALSE(Shown("ShowVideoAdsContinueGame"));
    EXPECT_EQ(Played("AC_MATCH_6"), 0);
}

}  // namespace
}  // namespace tess
