// The tips panel that opens every Challenge level: which tip each level shows, that every tip
// plays to its end and starts the level exactly once, and that a tip that never ends cannot
// keep the player waiting.
#include "tutorial/tips_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/animator.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "support/challenge_fixture.h"
#include "tutorial/tip_stories.h"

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

// A Challenge scene of `levelCount` plain levels whose controller counts its starts; the tips
// panel is left open.
struct TipsScene {
    explicit TipsScene(int levelCount = 3) : game(Levels(levelCount)) {
        game.scene.options.addController = [this](Node& node) -> GameplayControl& {
            control = &node.AddComponent<StartCountingControl>();
            return *control;
        };
    }
    static std::vector<MapInfor> Levels(int count) {
        std::vector<MapInfor> levels{MapInfor{}};
        for (int k = 1; k < count; ++k)
            levels.push_back(LevelFrom(R"({"board": [". ."], "CountQuestBlock": 2})"));
        return levels;
    }
    TipsController& Open(int level) {
        game.scene.record.Level = level;
        game.scene.Start(0);
        return Tips();
    }
    // Shows the panel again with only `clip` to choose from, as a retry does.
    void Reopen(const std::string& clip) {
        Tips().ClipTips = {clip};
        Panel()->SetActive(false);
        Panel()->SetActive(true);
    }
    Node* Panel() { return control->PanelTips; }
    TipsController& Tips() { return *Panel()->GetComponent<TipsController>(); }

    ChallengeScene game;
    StartCountingControl* control = nullptr;
};

TEST(TipsControllerTest, LevelsThatIntroduceSomethingAlwaysShowTheirTip) {
    const std::pair<int, int> fixed[] = {{10, 1},   {11, 2},   {12, 3},   {16, 4},  {17, 5},   {69, 0},
                                         {106, 0},  {116, 11}, {150, 8},  {171, 9}, {174, 10}, {234, 12},
                                         {316, 12}, {317, 15}, {386, 16}, {392, 16}};
    Random random(7);
    for (const auto& [level, tip] : fixed) {
        EXPECT_EQ(TipsController::TipIndexForLevel(level, kTipCount, random), tip) << "level " << level;
    }
}

TEST(TipsControllerTest, OtherLevelsShowEveryTipAtRandom) {
    Random random(3);
    std::set<int> seen;
    for (int draw = 0; draw < 400; ++draw) {
        const int tip = TipsController::TipIndexForLevel(13, kTipCount, random);
        ASSERT_GE(tip, 0);
        ASSERT_LT(tip, kTipCount);
        seen.insert(tip);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kTipCount)) << "level 13 has no fixed tip";
    // A table shorter than the fixed index draws at random rather than reading past it.
    EXPECT_LT(TipsController::TipIndexForLevel(386, 4, random), 4);
    EXPECT_EQ(TipsController::TipIndexForLevel(386, 0, random), -1) << "no tip at all";
}

TEST(TipsControllerTest, TheScenePlaysTheLevelsTipAndStartsTheLevelWhenItEnds) {
    TipsScene scene(14);
    TipsController& tips = scene.Open(12);
    ASSERT_TRUE(IsShown(scene.Panel()));
    EXPECT_EQ(tips.ChosenTip(), 3);
    EXPECT_EQ(tips.AnimatorTip->CurrentState(), tips.ClipTips[3]);
    EXPECT_EQ(scene.control->starts, 0) << "the level waits for its tip";
    scene.game.scene.app.Seconds(4.0f);
    EXPECT_FALSE(IsShown(scene.Panel()));
    EXPECT_EQ(scene.control->starts, 1);
    // Nothing later starts it again: not the timeout, not a stray tap.
    scene.game.scene.app.Seconds(TipsController::kTimeoutSeconds);
    tips.ButtonSkip();
    EXPECT_EQ(scene.control->starts, 1);
}

TEST(TipsControllerTest, ATapStartsTheLevelAtOnce) {
    TipsScene scene;
    scene.Open(2);
    scene.game.TapTips();
    EXPECT_FALSE(IsShown(scene.Panel()));
    scene.game.scene.app.Seconds(0.5f);
    EXPECT_EQ(scene.control->starts, 1);
    scene.game.scene.app.Seconds(TipsController::kTimeoutSeconds + 1);
    EXPECT_EQ(scene.control->starts, 1);
}

TEST(TipsControllerTest, ATipThatNeverEndsStillStartsItsLevel) {
    for (const char* clip : {"NoSuchTip", "Looping"}) {
        SCOPED_TRACE(clip);
        TipsScene scene;
        LogCapture log;
        TipsController& tips = scene.Open(2);
        // A state that loops and never reaches an end event.
        AnimatorState looping;
        looping.name = "Looping";
        looping.length = 1;
        looping.loop = true;
        tips.AnimatorTip->AddState(looping);
        scene.Reopen(clip);
        scene.game.scene.app.Seconds(TipsController::kTimeoutSeconds - 0.5f);
        EXPECT_TRUE(IsShown(scene.Panel())) << "a slow tip is not cut short";
        EXPECT_EQ(scene.control->starts, 0);
        scene.game.scene.app.Seconds(1.0f);
        EXPECT_FALSE(IsShown(scene.Panel()));
        EXPECT_EQ(scene.control->starts, 1);
        EXPECT_TRUE(log.Contains("sent no end"));
    }
}

// Every shipped story runs from its set-up through its actions to its end event: the level
// starts once, the story's objects end as the tip leaves them, and nothing is logged as wrong.
TEST(TipsControllerTest, EveryTipPlaysToItsEndAndStartsTheLevel) {
    for (const TipStory& story : TipStories()) {
        const std::string clip = TipStateName(story.number);
        SCOPED_TRACE(clip);
        TipsScene scene;
        TipsController& tips = scene.Open(2);
        ASSERT_TRUE(tips.AnimatorTip->HasState(clip));
        LogCapture log;
        scene.Reopen(clip);
        scene.game.scene.app.Seconds(story.end - 0.2f);
        EXPECT_TRUE(IsShown(scene.Panel()));
        EXPECT_EQ(scene.control->starts, 0);
        scene.game.scene.app.Seconds(0.5f);
        EXPECT_FALSE(IsShown(scene.Panel()));
        EXPECT_EQ(scene.control->starts, 1);
        EXPECT_FALSE(log.Contains("sent no end"));
        EXPECT_FALSE(log.Contains("has no state"));
    }
}

TEST(TipsControllerTest, TheSetUpShowsTheTipsObjectsAndTheActionTakesThemAway) {
    TipsScene scene;
    TipsController& tips = scene.Open(2);
    tips.SetInfoTips12();
    EXPECT_TRUE(IsShown(tips.BrickTips12));
    tips.Tip12Action();
    EXPECT_FALSE(IsShown(tips.BrickTips12));

    ASSERT_FALSE(tips.DogTips6.empty());
    tips.SetInfoTips6();
    EXPECT_EQ(tips.TextTips->text, "Detroy line to save baby cats") << "the table's text as it stands";
    for (Node* cat : tips.DogTips6) EXPECT_TRUE(IsShown(cat));
    tips.Tip6Action();
    for (Node* cat : tips.DogTips6) EXPECT_FALSE(IsShown(cat));

    const auto& bubbles = BlockColorDefine::Instance().LstBubbleBig;
    ASSERT_GE(bubbles.size(), 2u);
    tips.SetInfoTips18();
    EXPECT_EQ(tips.BubbleBigLv2Tips18->sprite, bubbles[1]);
    tips.Tip18Action();
    EXPECT_EQ(tips.BubbleBigLv2Tips18->sprite, bubbles[0]) << "the bubble lost one level";
    EXPECT_TRUE(IsShown(&tips.BubbleBigLv2Tips18->node()));
}

// A retry opens the panel again: whatever the last tip showed is hidden before the next starts,
// and its sentence does not linger under a tip without one. (The next tip is one the panel lacks,
// so no pose of a story shows its own piece again.)
TEST(TipsControllerTest, OpeningThePanelAgainResetsEveryTipObject) {
    TipsScene scene;
    TipsController& tips = scene.Open(2);
    tips.SetInfoTips6();
    tips.SetInfoTips9();
    tips.SetInfoTips10();
    tips.SetInfoTips11();
    tips.SetInfoTips12();
    tips.SetInfoTips13();
    tips.SetInfoTips14();
    tips.SetInfoTips15();
    tips.SetInfoTips18();
    scene.Reopen("NoSuchTip");
    for (const std::vector<Node*>* objects :
         {&tips.DogTips6, &tips.BubbleBigTips9, &tips.ObjectTips11, &tips.ObjectTips15, &tips.BlockMove}) {
        for (Node* object : *objects) EXPECT_FALSE(IsShown(object)) << object->name;
    }
    for (Node* object : {&tips.CakeCreamTips10->node(), tips.BrickTips12, tips.Chocolate1Tips13,
                         tips.ChainIronTips14, &tips.BubbleBigLv2Tips18->node()})
        EXPECT_FALSE(IsShown(object)) << object->name;
    EXPECT_EQ(tips.TextTips->text, "");
}

}  // namespace
}  // namespace tess
