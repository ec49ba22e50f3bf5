// Hooks of the controller that the level, spawning, limits and win-lose features complete. Each
// does the least that keeps a game going until its feature lands.
#include "cells/grid.h"
#include "engine/log.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {

// Builds the Challenge board from the level asset; the level feature fills it in.
void GameplayControl::InitNewGameModeChallenger() {
    LogLine("GameplayControl: Challenge levels are not built yet, level " + std::to_string(Level));
    IsFailed = false;
    IsBoosterRotation = false;
    _isWin = false;
    _isShowWin = false;
    _sound = 0;
}

// Rebuilds the cells rockets may aim at; the level feature fills it in.
void GameplayControl::LoadListGridTargetRocket() {}

// The obstacle steps of a move without lines. Ghosts, spreading and spawns come with the spawning
// feature; the combo reset and the move ticks are already what every mode needs.
void GameplayControl::NoLineSteps() {
    ComboMatchCount = 0;
    ActionBlockTime.Raise();
    ActionTimeBombIce.Raise();
    ActionTimeEmptyBall.Raise();
    ActionTimeBlockGrey.Raise();
    ActionTimeBombToxic.Raise();
    ActionTimeRocketToxic.Raise();
    ActionBoxColor.Raise();
}

// One step of the spawn rotation of a Challenge game; the spawning feature fills it in.
void GameplayControl::SpawnItem() {}

// The bubbles beside the board; the spawning feature fills it in.
void GameplayControl::SpawnBubbleOutBoder() {}

// Spends one move of a move-limited level; the limits feature fills it in.
void GameplayControl::SpendMove() {}

// The win test after a quest counter rose; the quests feature fills it in.
void GameplayControl::CheckWin() {}

// Starts the win sequence once every quest is met; the quests feature fills it in.
void GameplayControl::ShowWin() {}

// The Challenge lose sequence (greying, advertisement, lose popup); the win-lose feature fills
// it in. Until then the game stays locked, as after the real sequence.
Routine GameplayControl::LoseCoroutine() {
    IsFailed = true;
    LogLine("GameplayControl: Challenge game lost at level " + std::to_string(Level));
    co_return;
}

// The Challenge lose popup learns that the board is full (its InitLoseNoSpace); the popups
// feature fills it in.
void GameplayControl::TellLosePopupNoSpace() {}

}  // namespace tess
