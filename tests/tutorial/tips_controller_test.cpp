// The tips panel that opens every Challenge level: what it shows, and that it starts the level
// once, whether the player taps it or waits.
#include "tutorial/tips_controller.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "support/challenge_fixture.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;

// Counts the games started.
class StartCountingControl : public GameplayControl {
public:
    int starts = 0;
    void InitNewGameModeChallenger() override {
        ++starts;
        GameplayControl::InitNewGameModeChallenger();
    }
};

TEST(TipsControllerTest, ThePanelNamesTheLevelAndStartsItOnceByTapOrByTime) {
    for (const bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "tapped" : "waited for");
        ChallengeScene game({MapInfor{}, LevelFrom(R"({"board": [". X", ". ."], "CountQuestBlock": 2})"),
                             LevelFrom(R"({"board": [". ."], "CountQuestBlock": 2, "MaxMovePlay": 9})")});
        StartCountingControl* control = nullptr;
        game.scene.options.addController = [&control](Node& node) -> GameplayControl& {
            control = &node.AddComponent<StartCountingControl>();
            return *control;
        };
        game.scene.record.Level = 2;
        game.scene.Start(0);
        Node* panel = control->PanelTips;
        ASSERT_TRUE(IsShown(panel));
        auto* tips = panel->GetComponent<TipsController>();
        EXPECT_EQ(tips->TextLevel->text, "Level 2");
        EXPECT_EQ(tips->TextTips->text.rfind("Every piece counts", 0), 0u) << "the advice of a move limit";
        EXPECT_EQ(control->starts, 0) << "the level waits for the panel";
        if (tap) {
            game.TapTips();
            EXPECT_FALSE(IsShown(panel));
        }
        game.scene.app.Seconds(TipsController::kShowSeconds + 0.5f);
        EXPECT_FALSE(IsShown(panel));
        EXPECT_EQ(control->starts, 1);
    }
}

TEST(TipsControllerTest, TheLineSpeaksOfWhatTheLevelAsksFor) {
    struct Case {
        const char* level;
        const char* tip;
    };
    const Case cases[] = {
        {R"({"board": [". ."], "CountQuestBlock": 1, "MaxTimePlay": 60})",
         "The clock is ticking: clear lines quickly"},
        {R"({"board": [". X"], "CountQuestBlock": 1})", "Stones never break: build your lines around them"},
        {R"({"board": [". _"], "CountQuestBlock": 1})",
         "Lines across the gaps clear as soon as their cells are full"},
        {R"({"board": [". B"], "CountQuestBlock": 1})", "Finish the lines already on the board first"},
        {R"({"board": [". ."], "CountQuestScore": 10})", "Clear several lines at once for a big bonus"},
        {R"({"board": [". ."], "CountQuestBlock": 1})", "Fill a row or a column to clear it"},
    };
    for (const Case& c : cases) EXPECT_STREQ(TipsController::TipFor(LevelFrom(c.level)), c.tip) << c.level;
}

}  // namespace
}  // namespace tess
