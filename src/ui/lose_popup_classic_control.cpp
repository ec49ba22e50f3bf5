/*
 * Runs the end of a Classic game, from the lost score to the next start. OnEnable resets the popup
 * and starts IncreaseScore, which copies the final score, wipes the game, waits, counts up,
 * settles the best score and only then sets `canReplay`. That flag is the gate for bPlayClick,
 * which hides the popup and starts a new game. The game's state lives in the GameplayControl
 * instance, and each use checks that it exists.
 */
#include "ui/lose_popup_classic_control.h"

#include <algorithm>
#include <cmath>

#include "cells/grid.h"
#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/admob_manager.h"
#include "services/gpg_leaderboard_manager.h"
#include "services/share_sheet.h"
#include "ui/notice_pill.h"
#include "ui/rate_popup_control.h"

namespace tess {
namespace {

// Rounds to the nearest whole number, so the fractional steps of the count never show: 12.4 reads
// "12" and 12.5 reads "13".
std::string Decimal(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

void LosePopupClassicControl::OnEnable() {
    PlaySound("GameOverAndWinIn");
    SetShown(ButtonPlay, false);
    GameplayControl* controller = GameplayControl::instance;
    // The lose sequence may already have stored a new best: celebrate against the best before.
    if (controller != nullptr) {
        _bestScoreOld =
            static_cast<float>(controller->HighScoreBeforeLoss.value_or(controller->dataSave().HighScore));
        // The value is used up here, so a later game over cannot be compared with this game's old
        // best.
        controller->HighScoreBeforeLoss.reset();
    } else {
        _bestScoreOld = 0;
    }
    if (tBest != nullptr) tBest->text = Decimal(_bestScoreOld);
    canReplay = false;
    score = 0;
    if (tScore != nullptr) tScore->text = Decimal(score);
    if (shareNotice != nullptr) shareNotice->Hide();
    StartRoutine(IncreaseScore());
    SetShown(ConfettiFx, false);
}

Routine LosePopupClassicControl::IncreaseScore() {
    GameplayControl* controller = GameplayControl::instance;
    // Copied ahead of ClearGameData, so the count and the best-score check do not depend on what
    // the wipe leaves in the controller.
    const int finalScore = controller != nullptr ? controller->Score() : 0;
    ClearGameData();
    co_await WaitSeconds(kCountDelaySeconds);

    PlaySound("ScoreRun");
    // A final score of 700 gives steps of 5. At 100 frames a second the 1.4 s bring about 140
    // steps and reach 700; at 60 they bring about 84 and reach 420, and the assignment after the
    // loop sets the rest.
    const float step = static_cast<float>(finalScore) / kCountSteps;
    float elapsed = 0;
    do {
        elapsed += Engine::Get().time.deltaTime;
        // The count never reads more than the final score: at high frame rates the steps would
        // otherwise run past it and the number would drop back at the end.
        score = std::min(score + step, static_cast<float>(finalScore));
        if (tScore != nullptr) tScore->text = Decimal(score);
        co_await NextFrame();
    } while (elapsed <= kCountSeconds);

    score = static_cast<float>(finalScore);
    if (tScore != nullptr) tScore->text = std::to_string(finalScore);
    // The play button comes in with its animation; it is shown below, once the best is settled.
    if (ButtonPlay != nullptr) {
        if (auto* animator = ButtonPlay->GetComponent<Animator>(); animator != nullptr) {
            if (animator->HasState(kBestScoreIconShow)) animator->Play(kBestScoreIconShow, 0);
        }
    }
    // Fetched again because frames have passed since the first look. Without a controller the
    // routine ends here, with the play button still hidden and `canReplay` false.
    controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    DataSaveModule& record = controller->dataSave();
    // Strictly less: a score that only equals the old best brings no sound, save or confetti.
    if (_bestScoreOld < static_cast<float>(finalScore)) {
        PlaySound("BestScore");
        // The record may already hold this score or a higher one, so the maximum keeps it from
        // being lowered.
        record.HighScore = std::max(record.HighScore, finalScore);
        controller->SaveData();
        if (tBest != nullptr) tBest->text = std::to_string(record.HighScore);
        // OnEnable hid this node, so showing it now starts the shower afresh.
        SetShown(ConfettiFx, true);
        ReportScoreToLeaderboard(record.HighScore);
    }
    if (RateControl::OpensAfterClassicGame(Engine::Get().Prefs(), record))
        SetShown(controller->RatePopup, true);
    // The button and the flag change together, which keeps the popup in one of its two states.
    SetShown(ButtonPlay, true);
    canReplay = true;
}

void LosePopupClassicControl::ClearGameData() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    GameplayControl& c = *controller;
    for (size_t slot = 0; slot < c.listStartBlock.size() && slot < 3; ++slot) {
        Block* piece = c.listStartBlock[slot];
        if (piece == nullptr) continue;
        piece->InitBlock(c.ShapeById(c.GetRandomBlockId()));
        // Slots 0, 1 and 2 take the first three colours and wrap round if the list is shorter. The
        // list must not be empty, as its size is the divisor.
        piece->SetBlockColor(c.ListColorBlock[slot % c.ListColorBlock.size()]);
        piece->SetHaveMatchPos(true);
        piece->node().SetActive(true);
        // Recentred like every dealt piece, so the fresh tray does not sit askew under the popup.
        piece->SetPossBlock();
        piece->NewBlockEffect();
    }
    for (int x = 0; x < GameplayControl::kClassicBoardSize; ++x) {
        for (int y = 0; y < GameplayControl::kClassicBoardSize; ++y) {
            if (Grid* grid = c.grids.At(x, y)) grid->ResetGrid();
        }
    }
    // Comes last, so that the new tray and the emptied board are in place when the game is stored.
    c.InitDataAndSave();
}

void LosePopupClassicControl::bPlayClick() {
    if (!canReplay) return;
    PlaySound("Tap");
    node().SetActive(false);
    if (GameplayControl* controller = GameplayControl::instance) controller->StartNewGame();
}

void LosePopupClassicControl::ButtonShare() {
    AdmobManager::IsOpenApp = true;
    PlaySound("Tap");
    ShareGame(ShareFrom::ClassicGameOver);
    if (shareNotice != nullptr) shareNotice->Show(kShareNotice);
}

void LosePopupClassicControl::ButtonRate() {
    AdmobManager::IsOpenApp = true;
    PlaySound("Tap");
    ShowLeaderboardFromButton();
}

// Does not check `canReplay`, so it works during the count too. The popup stays open while the
// quit panel is shown.
void LosePopupClassicControl::ButtonHome() {
    PlaySound("Tap");
    if (GameplayControl* controller = GameplayControl::instance)
        SetShown(controller->PanelQuitLevelMap, true);
}

}  // namespace tess
