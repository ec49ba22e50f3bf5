// The top bar of a Classic game, pressed where it is drawn: the pause menu and its buttons, the
// two sound switches, the rotation booster and the quest counters.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "play_ui_support.h"
#include "ui/top_adsbar.h"

namespace tess {
namespace {

using testing::PlayUiScene;
using testing::StepTutorial;

// Slash-separated node paths. The tests pass them to Tap as press targets and to Named for direct
// access, so a node renamed in the scene breaks them here.
constexpr const char* kPause = "TopBar/Content/ButtonPause";
constexpr const char* kContinue = "PanelPause/Card/ButtonContinue";
constexpr const char* kRestart = "PanelPause/Card/ButtonRestart";
constexpr const char* kHome = "PanelPause/Card/ButtonHome";
constexpr const char* kAudio = "PanelPause/Card/BtnAudio";
constexpr const char* kMusic = "PanelPause/Card/BtnMusic";
constexpr const char* kSpell = "TopAdsBar/ButtonSpell";

// How a sound or music switch reads as a whole: its "off" mark, its face and its icon agree.
enum class SwitchReads { On, Off, Mixed };

// Compares three independent signs, so a switch that updated only some of them reads Mixed: a grey
// face with its mark still hidden is neither On nor Off. The button needs a first child carrying a
// SpriteRenderer, because nothing here checks for null. ActiveSelf looks at the mark's own flag,
// which lets this work while the pause panel is closed.
SwitchReads Reading(Node* button) {
    Node* mark = UITopControl::OffMark(button);
    const auto* face = button->GetComponent<SpriteRenderer>();
    const auto* icon = button->Children()[0]->GetComponent<SpriteRenderer>();
    const bool markOff = mark->ActiveSelf();
    const bool faceOff = face->sprite == "button_round_grey";
    // Only the icon's fading is tested, not an exact alpha: 0.5 and 0.99 both count as off.
    const bool iconOff = icon->color.a < 1;
    if (markOff && faceOff && iconOff) return SwitchReads::Off;
    // On also demands the green face by name; any third sprite falls through to Mixed.
    if (!markOff && !faceOff && !iconOff && face->sprite == "button_round_green") return SwitchReads::On;
    return SwitchReads::Mixed;
}

// Searches from the newest entry back, so a clip played twice gives the volume of its latest play.
// A clip never played records a failure without ending the test, and -1 cannot pass for either
// expected volume, 0 or 1.
float LastVolumeOf(const RecordingAudio& audio, const std::string& clip) {
    for (auto it = audio.History().rbegin(); it != audio.History().rend(); ++it) {
        if (it->clip == clip) return it->volume;
    }
    ADD_FAILURE() << clip << " was not played";
    return -1;
}

TEST(PlayTopBarTest, ThePauseButtonOpensTheMenuAndContinueClosesItSoTheNextTapOpensItAgain) {
    PlayUiScene scene;
    scene.Start();
    EXPECT_FALSE(scene.Shown("PanelPause"));
    // Drops whatever the start played, because the comparison below expects the tap's click and
    // nothing else.
    scene.app.audio().ClearHistory();
    scene.Tap(kPause);
    EXPECT_TRUE(scene.TopBar().IsPause);
    EXPECT_TRUE(scene.Shown("PanelPause"));
    EXPECT_EQ(scene.app.audio().Clips(), std::vector<std::string>{"Tap"});

    scene.app.Seconds(0.3f);
    scene.Tap(kContinue);
    EXPECT_TRUE(scene.app.audio().HasPlayed("Tap_back"));
    // The closing state and the cleared flag are due at once with the tap; the panel itself is
    // checked only after the next 0.3 s.
    EXPECT_EQ(scene.TopBar().Ani->CurrentState(), UITopControl::kPanelPauseIn);
    EXPECT_FALSE(scene.TopBar().IsPause);
    scene.app.Seconds(0.3f);
    EXPECT_FALSE(scene.Shown("PanelPause"));

    scene.Tap(kPause);
    EXPECT_TRUE(scene.Shown("PanelPause")) << "one tap opens the menu again";
    // Taking a piece from the tray clears the flag too, and the menu follows it.
    scene.TopBar().IsPause = false;
    // No button was pressed here, so the menu has to notice the cleared flag while time runs.
    scene.app.Seconds(0.3f);
    EXPECT_FALSE(scene.Shown("PanelPause"));
}

// Restart and home stay away from a game that is being closed and from a running tutorial; the
// pause menu itself does not open then.
TEST(PlayTopBarTest, RestartHomeAndPauseAreIgnoredWhileTheGameIsLostOrATutorialRuns) {
    struct Case {
        const char* name;
        bool failed;
        bool tutorial;
    };
    // Each case raises just one of the two flags, so a guard that forgets either condition fails
    // under that case's name.
    for (const Case& c : {Case{"lost", true, false}, Case{"tutorial", false, true}}) {
        SCOPED_TRACE(c.name);
        PlayUiScene scene;
        StepTutorial tutorial;
        scene.options.tutorial = &tutorial;
        // The saved score and the block in the first cell must be set before Start. They give a
        // wrongly accepted restart something visible to wipe out.
        scene.record.CurrentScore = 40;
        (*scene.record.board)[0] = 1;
        GameplayControl& controller = scene.Start();
        UITopControl& top = scene.TopBar();
        // The flags go up only after Start, so the scene first comes up as an ordinary continued
        // game.
        controller.IsFailed = c.failed;
        tutorial.showing = c.tutorial;
        scene.app.audio().ClearHistory();

        scene.Tap(kPause);
        EXPECT_FALSE(top.IsPause);
        EXPECT_FALSE(scene.Shown("PanelPause"));
        // The menu's buttons, called as a press on them would.
        top.ButtonRestart();
        top.ButtonHome();
        // Leaves time for a delayed reaction; checking at once could miss a restart or a panel
        // that was merely slow.
        scene.app.Seconds(0.5f);
        // Covers the pause tap and both direct calls, as the history was cleared before the first
        // of them.
        EXPECT_TRUE(scene.app.audio().Clips().empty());
        EXPECT_FALSE(scene.Shown("PanelQuitLevelMap"));
        EXPECT_EQ(controller.Score(), 40) << "no new game";
        EXPECT_TRUE(scene.Cell(0, 0).haveBlockCell);
    }
}

TEST(PlayTopBarTest, RestartStartsANewGameAndHomeAsksBeforeLeaving) {
    PlayUiScene scene;
    scene.record.CurrentScore = 40;
    (*scene.record.board)[0] = 1;
    GameplayControl& controller = scene.Start();
    scene.Tap(kPause);
    scene.app.Seconds(0.3f);
    scene.app.audio().ClearHistory();
    scene.Tap(kRestart);
    EXPECT_FALSE(scene.app.audio().HasPlayed("Tap")) << "restart has no click of its own";
    // The new game does not have to be there at once: score, board and menu are judged after 0.6
    // s.
    scene.app.Seconds(0.6f);
    EXPECT_EQ(controller.Score(), 0);
    EXPECT_FALSE(scene.Cell(0, 0).haveBlockCell);
    EXPECT_FALSE(scene.TopBar().IsPause);
    EXPECT_FALSE(scene.Shown("PanelPause")) << "a new game closes the menu";

    scene.Tap(kPause);
    scene.app.Seconds(0.3f);
    // The pause tap plays "Tap" as well, so it is cleared away before the home button's own click
    // is counted.
    scene.app.audio().ClearHistory();
    scene.Tap(kHome);
    EXPECT_EQ(scene.app.audio().Clips(), std::vector<std::string>{"Tap"});
    EXPECT_TRUE(scene.Shown("PanelQuitLevelMap"));
}

// The sound switch is stored at once and heard at once: off, its click is silent and the
// effects source is muted; on again, the click sounds and the mark goes.
TEST(PlayTopBarTest, TheSoundSwitchSavesTheSettingAndMutesOrUnmutesTheEffectsAtOnce) {
    PlayUiScene scene;
    scene.Start();
    // Named finds the switch although its panel has not been opened yet, and the same node is read
    // again after each tap.
    Node* audio = scene.Named(kAudio);
    ASSERT_NE(UITopControl::OffMark(audio), nullptr);
    EXPECT_EQ(Reading(audio), SwitchReads::On);
    scene.Tap(kPause);
    scene.app.Seconds(0.3f);

    // Saves are counted from here, so those made during the start do not matter: one tap must add
    // exactly one.
    const int savesBefore = scene.saves;
    scene.Tap(kAudio);
    EXPECT_FALSE(scene.record.isSoundOn);
    EXPECT_EQ(scene.saves, savesBefore + 1);
    EXPECT_EQ(Reading(audio), SwitchReads::Off);
    EXPECT_FLOAT_EQ(scene.Effects().Volume(), 0);
    // A muted click is still played and recorded, only at volume 0. Skipping the play altogether
    // would fail inside LastVolumeOf.
    EXPECT_FLOAT_EQ(LastVolumeOf(scene.app.audio(), "Common_click"), 0);

    scene.Tap(kAudio);
    EXPECT_TRUE(scene.record.isSoundOn);
    EXPECT_EQ(scene.saves, savesBefore + 2);
    EXPECT_EQ(Reading(audio), SwitchReads::On);
    EXPECT_FLOAT_EQ(scene.Effects().Volume(), 1);
    // The history now holds two clicks, at 0 and then at 1; the backward search picks the second.
    EXPECT_FLOAT_EQ(LastVolumeOf(scene.app.audio(), "Common_click"), 1);
}

TEST(PlayTopBarTest, AStoredSoundOffIsMarkedAndSilentFromTheStart) {
    PlayUiScene scene;
    scene.record.isSoundOn = false;
    scene.Start();
    // The menu stays closed throughout, so the stored setting must reach the switch during Start
    // and not when the panel opens.
    EXPECT_EQ(Reading(scene.Named(kAudio)), SwitchReads::Off);
    EXPECT_FLOAT_EQ(scene.Effects().Volume(), 0);
}

// Music is silent at every entry into the scene; its switch is never stored.
TEST(PlayTopBarTest, MusicStartsSilentAndItsSwitchTurnsItOnAndOffWithoutSaving) {
    PlayUiScene scene;
    scene.Start();
    Node* music = scene.Named(kMusic);
    EXPECT_EQ(Reading(music), SwitchReads::Off);
    EXPECT_FLOAT_EQ(scene.Music().Volume(), 0);
    scene.Tap(kPause);
    scene.app.Seconds(0.3f);
    const int saves = scene.saves;

    scene.Tap(kMusic);
    EXPECT_TRUE(scene.TopBar().isMusic);
    EXPECT_EQ(Reading(music), SwitchReads::On);
    EXPECT_FLOAT_EQ(scene.Music().Volume(), 1);
    // Volume alone proves little, since a stopped source at volume 1 is silent too.
    EXPECT_TRUE(scene.Music().IsPlaying());
    EXPECT_TRUE(scene.app.audio().HasPlayed("Common_click"));

    scene.Tap(kMusic);
    EXPECT_FALSE(scene.TopBar().isMusic);
    EXPECT_EQ(Reading(music), SwitchReads::Off);
    EXPECT_FLOAT_EQ(scene.Music().Volume(), 0);
    // Compared after both taps, so neither turning on nor turning off may save.
    EXPECT_EQ(scene.saves, saves);
}

TEST(PlayTopBarTest, TheBoosterArmsOverThePiecesInTheTrayAndAPlacementMakesItReadyAgain) {
    PlayUiScene scene;
    GameplayControl& controller = scene.Start();
    TopAdsbar& booster = *controller.TopAdsBar;
    scene.Tray(1).node().SetActive(false);  // slot 1 was played already
    // A single-cell piece fits the empty cell at 4, 4 whichever way it is turned.
    scene.Deal(0, testing::SingleCell());
    const int saves = scene.saves;

    scene.Tap(kSpell);
    EXPECT_TRUE(controller.IsBoosterRotation);
    // The button locks while armed, which is what makes the second tap below harmless.
    EXPECT_FALSE(booster.ButtonSpell->interactable);
    EXPECT_TRUE(booster.LstFxHammerRotation[0]->ActiveSelf());
    EXPECT_FALSE(booster.LstFxHammerRotation[1]->ActiveSelf()) << "no effect over an empty slot";
    EXPECT_TRUE(booster.LstFxHammerRotation[2]->ActiveSelf());
    // The first arming sets this flag in the record and accounts for the one extra save.
    EXPECT_TRUE(scene.record.IsFirstRotationBlock);
    EXPECT_EQ(scene.saves, saves + 1);
    for (Node* gift : booster.Gits) EXPECT_FALSE(gift->ActiveSelf());
    EXPECT_TRUE(scene.app.audio().HasPlayed("Tap"));

    // A second tap on the armed button does nothing.
    scene.Tap(kSpell);
    EXPECT_EQ(scene.saves, saves + 1);

    // Held long enough, the piece is dragged instead of turned; its placement resets the booster.
    scene.HoldThenDragTo(0, 4, 4);
    scene.app.Seconds(0.6f);
    EXPECT_TRUE(scene.Cell(4, 4).haveBlockCell);
    EXPECT_TRUE(booster.ButtonSpell->interactable);
    for (Node* effect : booster.LstFxHammerRotation) EXPECT_FALSE(effect->ActiveSelf());

    // Armed again later: the first-arm note is already stored.
    const int savesAfter = scene.saves;
    scene.Tap(kSpell);
    EXPECT_TRUE(controller.IsBoosterRotation);
    // Counted from after the placement, so a save made by the placement is not mistaken for one
    // made by arming.
    EXPECT_EQ(scene.saves, savesAfter);
}

// The tutorial step and the arming are separate effects of one tap. While playing, the count
// becomes 1, the booster arms and its button locks; in a lost game the count still becomes 1, but
// the booster stays off and the button stays usable.
TEST(PlayTopBarTest, TheBoosterStaysOffInALostGameButStillAdvancesTheRotationTutorial) {
    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "lost" : "playing");
        PlayUiScene scene;
        StepTutorial tutorial;
        scene.options.tutorial = &tutorial;
        GameplayControl& controller = scene.Start();
        tutorial.showing = true;
        controller.IsFailed = failed;
        scene.Tap(kSpell);
        EXPECT_EQ(tutorial.count, 1);
        EXPECT_EQ(controller.IsBoosterRotation, !failed);
        EXPECT_EQ(controller.TopAdsBar->ButtonSpell->interactable, failed);
    }
}

// Ice has a target of 5 and a counter of 7, so the label shows 0 instead of -2 and the counter
// drops to 5. Score has 300 - 120 = 180 left, and its counter, being below the target, stays as it
// is.
TEST(PlayTopBarTest, QuestCountersShowWhatIsLeftAndACounterAboveItsTargetIsLoweredToIt) {
    PlayUiScene scene;
    MapInfor level;
    level.CountQuestIce = 5;
    level.CountQuestScore = 300;
    scene.options.levels = {level};
    GameplayControl& controller = scene.Start();
    UITopControl& top = scene.TopBar();
    // The labels are built by hand under a root of the active scene, and the top bar only receives
    // pointers to them.
    Node& texts = scene.app.engine().ActiveScene().CreateRoot("QuestTexts");
    top.TxtQuestIceNormal = &texts.CreateChild("Ice").AddComponent<TextLabel>();
    top.TxtQuestScore = &texts.CreateChild("Score").AddComponent<TextLabel>();
    top.TxtQuestBrick = &texts.CreateChild("Brick").AddComponent<TextLabel>();
    controller.QuestIce = 7;
    controller.QuestScore = 120;
    // Called directly after the counters were set by hand, so the labels show these values without
    // any play.
    top.UpdateQuestController();
    EXPECT_EQ(top.TxtQuestIceNormal->text, "0");
    EXPECT_EQ(controller.QuestIce, 5);
    EXPECT_EQ(top.TxtQuestScore->text, "180");
    EXPECT_EQ(controller.QuestScore, 120);
    EXPECT_EQ(top.TxtQuestBrick->text, "0") << "a kind the level does not have";
}

}  // namespace
}  // namespace tess
