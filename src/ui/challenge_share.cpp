/*
 * Carries out the presses of the end popups' small buttons: each plays the tap sound, then hands
 * over to the share sheet, the leaderboard or the play scene's quit panel.
 */
#include "ui/challenge_share.h"

#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/admob_manager.h"
#include "services/gpg_leaderboard_manager.h"
#include "services/share_sheet.h"
#include "ui/notice_pill.h"

namespace tess {
namespace {

constexpr const char* kShareNotice = "Link copied!";

}  // namespace

void ShareChallenge(ShareFrom from, NoticePill* notice) {
    PlaySound("Tap");
    ShareGame(from);
    if (notice != nullptr) notice->Show(kShareNotice);
}

void ShowChallengeLeaderboard() {
    AdmobManager::IsOpenApp = true;
    PlaySound("Tap");
    ShowLeaderboardFromButton();
}

void AskQuitToMenu() {
    PlaySound("Tap");
    // Without a play controller there is no panel to show, and the press only makes its sound.
    if (GameplayControl* controller = GameplayControl::instance)
        SetShown(controller->PanelQuitLevelMap, true);
}

}  // namespace tess
