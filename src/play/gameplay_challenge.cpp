// The Challenge board: the set-up of a level from its asset, and the cells rockets may aim at.
// The board is not laid out from the asset: a Challenge game starts unlocked on the board that
// is there, and the log says so.
#include "engine/log.h"
#include "play/gameplay_control.h"

namespace tess {

void GameplayControl::InitNewGameModeChallenger() {
    LogLine("GameplayControl: Challenge levels are not built yet, level " + std::to_string(Level));
    IsFailed = false;
    IsBoosterRotation = false;
    _isWin = false;
    _isShowWin = false;
    _sound = 0;
}

// Rockets aim at nothing: no cell holds a rocket target.
void GameplayControl::LoadListGridTargetRocket() {}

}  // namespace tess
