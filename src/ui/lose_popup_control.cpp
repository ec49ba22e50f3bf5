/*
 * Shows why a Challenge level was lost and which goals were met, then leads back to the tips panel
 * for another try. One of the InitLose methods has to store the reason before the popup is shown,
 * because OnEnable turns it into text. InitInfoGoal fills in the goals separately, comparing the
 * level's counts with the controller's counters.
 */
#include "ui/lose_popup_control.h"

#include <string>

#include "engine/audio_source.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/quest_kinds.h"
#include "ui/challenge_share.h"
#include "ui/notice_pill.h"
#include "ui/quest_icons.h"
#include "ui/top_audio_sources.h"

namespace tess {

const char* LosePopupControl::ReasonText(Reason reason) {
    switch (reason) {
        case Reason::OutOfMoves:
            return "Out of moves!";
        case Reason::OutOfTime:
            return "Time's up!";
        // Leaves the switch for the shared return below, which also gives any value outside the
        // enum a text.
        case Reason::NoSpace:
            break;
    }
    return "No more space!";
}

void LosePopupControl::Awake() {
    BindOperation("EndAnimationIn", [this] { EndAnimationIn(); });
    BindOperation("EndAnimationOut", [this] { EndAnimationOut(); });
}

void LosePopupControl::OnEnable() {
    PlaySound("GameOverAndWinIn");
    if (reasonText != nullptr) reasonText->text = ReasonText(reason_);
    if (shareNotice != nullptr) shareNotice->Hide();
}

// FocusPoss keeps its former value here, so read it only while IsLoseTimeMove is true.
void LosePopupControl::InitLoseNoSpace() {
    IsLoseTimeMove = false;
    reason_ = Reason::NoSpace;
}

void LosePopupControl::InitLoseOutMove(Node* focus) {
    FocusPoss = focus;
    IsLoseTimeMove = true;
    reason_ = Reason::OutOfMoves;
}

void LosePopupControl::InitLoseOutTime(Node* focus) {
    FocusPoss = focus;
    IsLoseTimeMove = true;
    reason_ = Reason::OutOfTime;
}

// `counts` is indexed by quest kind, and 0 means the level does not ask for that kind.
void LosePopupControl::InitInfoGoal(const QuestCounts& counts) {
    ShowQuestGoals(goals, counts);
    for (size_t k = 0; k < Quests.size(); ++k) SetShown(Quests[k], counts[k] > 0);
    if (TxtQuestScore != nullptr && counts[kScoreQuestIndex] >= 1)
        TxtQuestScore->text = std::to_string(counts[kScoreQuestIndex]);
    // The goals the player did reach are ticked, so the popup shows what was missing.
    std::array<bool, 18> met{};
    if (const GameplayControl* controller = GameplayControl::instance) {
        for (const QuestRow& quest : kQuests) {
            const auto k = static_cast<size_t>(quest.kind);
            // Without the first test, a kind that is not a goal would pass as met, since 0 >= 0.
            // With 12 asked for, a counter of 12 is ticked and 11 is not.
            met[k] = counts[k] > 0 && controller->*quest.counter >= counts[k];
        }
    }
    ShowQuestChecks(goals, met);
}

void LosePopupControl::bPlayClick() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr) controller->ResetGridBoard();
    // Stopped before the tap is played, so that the stop cannot cut the tap off.
    if (AudioSource* effects = PlayEffectsSource()) effects->Stop();
    PlaySound("Tap");
    node().SetActive(false);
    if (controller != nullptr) SetShown(controller->PanelTips, true);
}

void LosePopupControl::ButtonShare() {
    ShareChallenge(ShareFrom::ChallengeLose, shareNotice);
}

void LosePopupControl::ButtonRate() {
    ShowChallengeLeaderboard();
}

void LosePopupControl::ButtonHome() {
    AskQuitToMenu();
}

// Awake binds this by name, so it has to exist although nothing is left to do at that moment.
void LosePopupControl::EndAnimationIn() {}

// Ends on the tips panel as bPlayClick does, but neither resets the board nor plays a sound.
void LosePopupControl::EndAnimationOut() {
    node().SetActive(false);
    if (GameplayControl* controller = GameplayControl::instance) SetShown(controller->PanelTips, true);
}

}  // namespace tess
