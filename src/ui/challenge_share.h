#pragma once

#include "services/share_sheet.h"

namespace tess {

class NoticePill;

// What the share, leaderboard and home buttons of the Challenge end popups do: sharing and the
// leaderboard first tell the ads manager that leaving the app is the player's choice. Sharing
// hands the popup's message to the share sheet (the clipboard on the desktop) and shows `notice`.
void ShareChallenge(ShareFrom from, NoticePill* notice);
void ShowChallengeLeaderboard();
void AskQuitToMenu();

}  // namespace tess
