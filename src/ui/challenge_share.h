#pragma once

#include <string>

namespace tess {

class TextLabel;

// What the share, leaderboard and home buttons of the Challenge end popups do: each first tells
// the ads manager that leaving the app is the player's choice. Sharing puts the message on the
// clipboard (the desktop has no share sheet) and shows `notice`.
void ShareChallenge(const std::string& text, TextLabel* notice);
void ShowChallengeLeaderboard();
void AskQuitToMenu();

}  // namespace tess
