// The move and time limits of a Challenge level: the move spent by each placement, the countdown
// called once a second, their warnings at 10 moves and 20 seconds left with the beeps, and the
// loss when either runs out or a timed block on the board does.
#include <string>

#include "cells/grid.h"
#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/limit_display.h"
#include "play/play_sound.h"
#include "ui/lose_popup_control.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

constexpr int kWarnAtMoves = 10;
constexpr int kWarnAtSeconds = 20;
constexpr int kTickingSeconds = 10;
// The warning beeps: every 0.3 s from 0.3 s to 2.1 s after the warning.
constexpr float kBeepSeconds = 0.3f;
constexpr int kBeeps = 7;

LosePopupControl* LosePopupOf(const GameplayControl& controller) {
    return controller.LosePopup != nullptr ? controller.LosePopup->GetComponent<LosePopupControl>() : nullptr;
}

}  // namespace

Node* SpawnLimitEffect(const NodeTemplate& effect, Node& counter) {
    if (!effect.build) return nullptr;
    return &Engine::Get().pool.Spawn(effect, counter.Position(), 0, &counter);
}

void PlayLimitAnimation(Node& counter, const std::string& state) {
    if (auto* animator = counter.GetComponent<Animator>(); animator != nullptr && animator->HasState(state))
        animator->Play(state, 0);
}

void GameplayControl::SpendMove() {
    MovePlay -= 1;
    UITopControl* topBar = UITopControl::instance;
    Node* moves = topBar != nullptr ? topBar->InfoMove : nullptr;
    if (MovePlay == kWarnAtMoves && moves != nullptr) {
        PlayLimitAnimation(*moves, _animationWarningTimeMove);
        // At the move counter the player is watching (the time counter of a level with moves
        // only is hidden).
        SpawnLimitEffect(BlockColorDefine::Instance().FxWarningTimeMoveEnd, *moves);
        StartRoutine(SoundWarning());
    }
    if (MovePlay < 1) {
        MovePlay = 0;
        // A level ends once: a placement that met the last quest has won it already.
        if (!_isWin && !_isLose) {
            IsFailed = true;
            if (LosePopupControl* popup = LosePopupOf(*this)) popup->InitLoseOutMove(moves);
            StartRoutine(LoseCoroutine());
        }
    }
    if (topBar != nullptr && topBar->TxtMove != nullptr) topBar->TxtMove->text = std::to_string(MovePlay);
}

void GameplayControl::CountTimeGame() {
    const int old = TimePlay;
    TimePlay -= 1;
    UITopControl* topBar = UITopControl::instance;
    Node* time = topBar != nullptr ? topBar->InfoTime : nullptr;
    if (old == kWarnAtSeconds + 1 && time != nullptr) {
        PlayLimitAnimation(*time, _animationWarningTimeMove);
        SpawnLimitEffect(BlockColorDefine::Instance().FxWarningTimeMoveEnd, *time);
        StartRoutine(SoundWarning());
    }
    if (TimePlay <= 0) {
        TimePlay = 0;
        // Not IsFailed: it also holds input while a board shifts, and time may run out then.
        if (!_isWin && !_isLose) {
            if (LosePopupControl* popup = LosePopupOf(*this)) popup->InitLoseOutTime(time);
            StartRoutine(LoseCoroutine());
        }
        IsFailed = true;
        CancelInvoke(kTimeCountdown);
    } else if (TimePlay <= kTickingSeconds) {
        PlaySound("TimeOver");
    }
    if (topBar != nullptr && topBar->TxtTime != nullptr) topBar->TxtTime->text = std::to_string(TimePlay);
}

// A timed block that ran out loses the level as the time limit does, the lose popup pointing at
// the block. A level ends once: not after a win, and not twice.
void GameplayControl::LoseByTimedBlock(Grid& cell) {
    if (IsFailed || _isWin || _isLose) return;
    IsFailed = true;
    if (LosePopupControl* popup = LosePopupOf(*this)) popup->InitLoseOutTime(&cell.node());
    StartRoutine(LoseCoroutine());
}

Routine GameplayControl::SoundWarning() {
    for (int beep = 0; beep < kBeeps; ++beep) {
        co_await WaitSeconds(kBeepSeconds);
        PlaySound("WarningMove");
    }
}

}  // namespace tess
