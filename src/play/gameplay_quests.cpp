// The win test of the quest protocol: CheckWin right after a counter rose, ShowWin when the top
// bar has redrawn the remaining amounts. Both walk the quests in the win test's order.
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/quest_steps.h"

namespace tess {
void GameplayControl::CheckWin() {
    // IsFailed also holds input while a falling or rising board shifts, and the clears that shift
    // waits for raise quest counters: a quest met then still wins, or the win popup would open
    // with the level unlocked and its time still running.
    const bool onlyShifting = shiftsRunning > 0 && !_isWin && !_isLose;
    if (IsFailed && !onlyShifting) return;
    if (!AllQuestsMet(*this, kWinTestOrder)) return;
    PlaySound("QuestTheEnd");
    _isWin = true;
    IsFailed = true;
    if (moveBlock != nullptr) moveBlock->node().SetActive(false);
    CancelInvoke(kTimeCountdown);
}

// Does not look at IsFailed: CheckWin has set it by the time the top bar confirms. A lose
// sequence that has begun keeps the win away: quests met by the clears of the move that ran out
// of moves still count on the bar, but the level is lost.
void GameplayControl::ShowWin() {
    if (_isShowWin || _isLose || !AllQuestsMet(*this, kWinTestOrder)) return;
    _isShowWin = true;
    StartRoutine(WinCoroutine());
}

}  // namespace tess
