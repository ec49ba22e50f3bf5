/*
 * Runs the win popup from its entry to the handover to the tips panel. Enabling the node starts
 * the entry animation, and bNext either shows the updating notice or clears the board and starts
 * the exit. EndAnimationOut completes the exit, called by the animation event bound in Awake or
 * directly by bNext when there is no exit state.
 */
#include "ui/win_popup_control.h"

#include <string>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/api.h"
#include "ui/challenge_share.h"
#include "ui/notice_pill.h"
#include "ui/quest_icons.h"
#include "ui/top_audio_sources.h"

namespace tess {
namespace {

void StopEffects() {
    if (AudioSource* effects = PlayEffectsSource()) effects->Stop();
}

}  // namespace

void WinPopupControl::Awake() {
    Ins = this;
    SetShown(PanelUpdating, false);
    BindOperation("EndAnimationIn", [this] { EndAnimationIn(); });
    BindOperation("EndAnimationOut", [this] { EndAnimationOut(); });
}

void WinPopupControl::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void WinPopupControl::OnEnable() {
    // The same popup is shown again after later wins, so the flag from the last exit must be
    // cleared or Next would stay dead.
    leaving_ = false;
    PlaySound("GameOverAndWinIn");
    if (shareNotice != nullptr) shareNotice->Hide();
    if (GameplayControl* controller = GameplayControl::instance) {
        if (API* api = API::Instance) api->LogEventComplete(controller->Level);
    }
    if (AnimatorPanel != nullptr && AnimatorPanel->HasState(kInState)) AnimatorPanel->Play(kInState, 0);
}

void WinPopupControl::InitInfoGoal(const QuestCounts& counts) {
    ShowQuestGoals(goals, counts);
    // Every goal is ticked without checking progress, since this popup is only for a won level.
    std::array<bool, 18> met{};
    met.fill(true);
    ShowQuestChecks(goals, met);
    for (size_t k = 0; k < Quests.size(); ++k) SetShown(Quests[k], counts[k] > 0);
    if (TxtQuestScore != nullptr && counts[kScoreQuestIndex] >= 1)
        TxtQuestScore->text = std::to_string(counts[kScoreQuestIndex]);
}

void WinPopupControl::bNext() {
    GameplayControl* controller = GameplayControl::instance;
    // Further taps during the exit animation are ignored, so the board is reset once per win.
    if (leaving_ || controller == nullptr) return;
    StopEffects();
    PlaySound("Tap");
    // With 50 maps, Level 49 goes on while 50 stops here. This path returns before leaving_ is
    // set, so Next still responds after the notice is closed.
    if (controller->Level >= static_cast<int>(controller->ListMap.size())) {
        SetShown(PanelUpdating, true);
        return;
    }
    leaving_ = true;
    controller->ResetGridBoard();
    Engine& engine = Engine::Get();
    // Tweens end before the pooled objects they may be moving are taken back.
    engine.tweens.KillAll();
    engine.pool.DespawnAll();
    if (AnimatorPanel != nullptr && AnimatorPanel->HasState(kOutState)) {
        AnimatorPanel->Play(kOutState, 0);
    } else {
        // Without an exit state no event would arrive, and the popup would stay up with Next
        // blocked.
        EndAnimationOut();
    }
    if (API* api = API::Instance) api->LogLevelUpFor(controller->Level);
}

void WinPopupControl::ButtonShare() {
    ShareChallenge(ShareFrom::Win, shareNotice);
}

void WinPopupControl::ButtonRate() {
    ShowChallengeLeaderboard();
}

void WinPopupControl::ButtonHome() {
    AskQuitToMenu();
}

void WinPopupControl::ButtonClosePanelUpdating() {
    PlaySound("Tap");
    SetShown(PanelUpdating, false);
}

// Nothing is left to do after the entry, but Awake binds this event.
void WinPopupControl::EndAnimationIn() {}

void WinPopupControl::EndAnimationOut() {
    node().SetActive(false);
    if (GameplayControl* controller = GameplayControl::instance) SetShown(controller->PanelTips, true);
}

}  // namespace tess
