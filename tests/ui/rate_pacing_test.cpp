// The rate popup's spacing over many starts of the app: every start lowers the preference by
// one, and each answer of the popup sets how many starts it stays away.
#include <gtest/gtest.h>

#include "engine/memory_preferences.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "save/data_save_module.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "support/scene_taps.h"
#include "ui/game_scenes.h"
#include "ui/rate_popup_control.h"

namespace tess {
namespace {

class RatePacingTest : public ::testing::Test {
protected:
    // One run of the app: its start, a Classic game lost at once, and whether the game-over
    // brought the rate popup. With `answer`, the popup's button of that name is pressed.
    bool PlayOneRun(const char* answer = nullptr) {
        HeadlessApp app(1, &prefs);
        RegisterGameScenes(app.engine());
        app.engine().LoadSceneNow("main_menu");
        app.Seconds(2.1f);
        testing::TapNamed(app, "BtnClassic");
        app.Seconds(1.5f);
        GameplayControl& controller = *GameplayControl::instance;
        controller.StartRoutine(controller.LoseCoroutineModeClassic());
        app.Seconds(8.0f);  // the grey-out, the popup and its count-up
        const bool opened = controller.RatePopup->ActiveSelf();
        if (opened && answer != nullptr) testing::TapNamed(app, std::string("RatePopup/Card/") + answer);
        return opened;
    }
    int Spacing() const { return prefs.GetInt(RateControl::kPreference); }

    MemoryPreferences prefs;
};

TEST_F(RatePacingTest, ThePopupWaitsForTheThirdStartAndEachAnswerSpacesItByStarts) {
    DataSaveModule record;
    CreatDataNewModeClassic(record);
    record.HighScore = 650;
    SaveRecord(prefs, record);

    // The first two starts: the best is high enough, but the app was not started three times.
    EXPECT_FALSE(PlayOneRun());
    EXPECT_EQ(Spacing(), -1);
    EXPECT_FALSE(PlayOneRun());
    EXPECT_TRUE(PlayOneRun("ButtonClose"));
    EXPECT_EQ(Spacing(), RateControl::kAfterClose);

    // Closed: ten more starts bring the spacing back to 0, and the popup with it.
    for (int start = 1; start < 10; ++start) {
        SCOPED_TRACE(start);
        EXPECT_FALSE(PlayOneRun());
        EXPECT_EQ(Spacing(), RateControl::kAfterClose - start);
    }
    EXPECT_TRUE(PlayOneRun("ButtonLater"));
    EXPECT_EQ(Spacing(), RateControl::kAfterLater);
    EXPECT_FALSE(PlayOneRun());
    EXPECT_EQ(Spacing(), RateControl::kAfterLater - 1);
}

}  // namespace
}  // namespace tess
