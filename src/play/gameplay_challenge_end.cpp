// The end of a Challenge level. A win or a loss locks the board and is logged; the greying, the
// advertisement break and the end popups are not shown.
#include "engine/display_object.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {

Routine GameplayControl::WinCoroutine() {
    IsFailed = true;
    if (moveBlock != nullptr) moveBlock->node().SetActive(false);
    SetShown(LosePopup, false);
    PlaySound("PopupClear");
    LogLine("GameplayControl: Challenge level " + std::to_string(Level) + " won");
    co_return;
}

Routine GameplayControl::LoseCoroutine() {
    IsFailed = true;
    LogLine("GameplayControl: Challenge game lost at level " + std::to_string(Level));
    co_return;
}

// The lose popup learns that the board is full (its InitLoseNoSpace); there is no such popup.
void GameplayControl::TellLosePopupNoSpace() {}

}  // namespace tess
