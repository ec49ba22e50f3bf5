// The continue offer's deal: after a watched rewarded ad the three tray pieces shake apart and
// come back as the supply list's first shape, each in its slot's colour.
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

constexpr float kContinueShakeSeconds = 1.0f;
constexpr float kContinueDealPause = 0.5f;

}  // namespace

void GameplayControl::LoadStartBlockChallengerWatchVideoAds() {
    StartRoutine(ContinueDealRoutine());
}

Routine GameplayControl::ContinueDealRoutine() {
    for (Block* piece : listStartBlock) {
        if (piece != nullptr) piece->ShakeBlock(kContinueShakeSeconds);
    }
    co_await WaitSeconds(kContinueShakeSeconds);
    PlaySound("AC_MATCH_6");
    co_await WaitSeconds(kContinueDealPause);
    // A slot the player had already emptied stays empty: the deal refills only the shapes.
    const PieceMatrix& first = ShapeById(0);
    for (size_t slot = 0; slot < listStartBlock.size(); ++slot) {
        Block* piece = listStartBlock[slot];
        if (piece == nullptr) continue;
        piece->InitBlock(first);
        if (!ListColorBlock.empty()) piece->SetBlockColor(ListColorBlock[slot % ListColorBlock.size()]);
        piece->SetPossBlock();
        piece->NewBlockEffect();
    }
    CheckHaveStartBlockMatch();
    CheckLose();
}

}  // namespace tess
