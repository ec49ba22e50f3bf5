// The end of a Challenge level: the win sequence (the board greys, the level reached is stored,
// an advertisement break from level 2 on, the victory panel) and the lose sequence (the board
// greys when it is full, or a spotlight closes in on the spent counter; then the lose popup).
// A level ends exactly once: a lose that has begun keeps the win from starting, and a win that
// has begun keeps every lose away.
#include <algorithm>
#include <string>

#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/api.h"
#include "services/gpg_leaderboard_manager.h"
#include "ui/focus_spotlight.h"
#include "ui/lose_popup_control.h"
#include "ui/top_audio_sources.h"

namespace tess {
namespace {

constexpr float kAfterGreySeconds = 1.68f;
// From this level on an advertisement comes before the end popups.
constexpr int kFirstLevelWithAds = 2;
// The spotlight: shown at 5000 canvas units, then from 3000 down by 20 a frame to 200.
constexpr float kSpotlightShown = 5000;
constexpr float kSpotlightStart = 3000;
constexpr float kSpotlightStep = 20;
constexpr float kSpotlightEnd = 200;
constexpr float kSpotlightHoldSeconds = 1.5f;

// The level reached is stored before any popup shows, so leaving from one keeps it.
void StoreWin(GameplayControl& controller, int won) {
    controller.Level = won + 1;
    DataSaveModule& record = controller.dataSave();
    record.LevelMax = std::max(record.LevelMax, controller.Level);
    // A replayed level sends the player on to the highest open level, never back.
    record.Level = std::max(controller.Level, record.LevelMax);
    controller.SaveData();
    if (API* api = API::Instance) api->LogLevelPlay(controller.Level);
}

}  // namespace

Routine GameplayControl::WinCoroutine() {
    IsFailed = true;
    if (moveBlock != nullptr) moveBlock->node().SetActive(false);
    SetShown(LosePopup, false);
    PlaySound("PopupClear");
    ShuffleList(ListAllGrids, Engine::Get().random);
    co_await GreyBoard();
    co_await WaitRealSeconds(kAfterGreySeconds);

    const int won = Level;
    if (won < kFirstLevelWithAds) {
        StoreWin(*this, won);
        StartRoutine(OutAnimation(EndOutAnimationType::EOT_SHOW_WIN_POPUP));
        co_return;
    }
    ShowFullOrContinue([won] {
        // A late advertisement may close after the scene has gone: then there is nothing to store
        // the level in and no popup to open.
        GameplayControl* controller = instance;
        if (controller == nullptr) return;
        StoreWin(*controller, won);
        // The highest level reached goes to the same board as the Classic best score.
        ReportScoreToLeaderboard(controller->dataSave().LevelMax);
        controller->StartRoutine(controller->OutAnimation(EndOutAnimationType::EOT_SHOW_WIN_POPUP));
    });
}

Routine GameplayControl::LoseCoroutine() {
    // A level ends once: not after a win, and not a second time.
    if (_isWin || _isShowWin || _isLose) co_return;
    _isLose = true;
    IsFailed = true;
    StopPlaySources();
    CancelInvoke(kTimeCountdown);
    SetShown(RatePopup, false);
    PlaySound("GameNoSpace");
    auto* popup = LosePopup != nullptr ? LosePopup->GetComponent<LosePopupControl>() : nullptr;
    if (popup != nullptr && popup->IsLoseTimeMove) {
        co_await FocusSpentLimit(popup->FocusPoss);
    } else {
        ShuffleList(ListAllGrids, Engine::Get().random);
        co_await GreyBoard();
    }
    if (Level < kFirstLevelWithAds) {
        StartRoutine(OutAnimation(EndOutAnimationType::EOT_SHOW_LOSE_POPUP));
        co_return;
    }
    ShowFullOrContinue([] {
        if (GameplayControl* controller = instance)
            controller->StartRoutine(controller->OutAnimation(EndOutAnimationType::EOT_SHOW_LOSE_POPUP));
    });
}

Routine GameplayControl::FocusSpentLimit(Node* focus) {
    auto* spotlight = FocusTus != nullptr ? FocusTus->GetComponent<FocusSpotlight>() : nullptr;
    if (spotlight == nullptr) co_return;
    if (focus != nullptr) FocusTus->SetPosition(focus->Position());
    spotlight->SetSize(kSpotlightShown, kSpotlightShown);
    FocusTus->SetActive(true);
    for (float size = kSpotlightStart; size > kSpotlightEnd;) {
        size -= kSpotlightStep;
        spotlight->SetSize(size, size);
        co_await NextFrame();
    }
    co_await WaitRealSeconds(kSpotlightHoldSeconds);
    FocusTus->SetActive(false);
}

void GameplayControl::TellLosePopupNoSpace() {
    if (auto* popup = LosePopup != nullptr ? LosePopup->GetComponent<LosePopupControl>() : nullptr)
        popup->InitLoseNoSpace();
}

}  // namespace tess
