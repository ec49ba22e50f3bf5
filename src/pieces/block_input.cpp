// The player's press on a tray piece: a drag, or with the rotation booster armed, a quarter turn.
#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/tutorial_link.h"
#include "ui/ui_manager.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

constexpr float kTurnSeconds = 0.1f;
// The tutorial's step after the rotation booster was used.
constexpr int kTutorialStepAfterTurn = 2;

}  // namespace

Node* Block::TraySlotGroup() const {
    return UiManager::TraySlotGroup();
}

// With no controller the press is dropped before pressed_ is set, so Update has nothing to time.
void Block::OnPointerDown() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    pressed_ = true;
    if (!controller->IsBoosterRotation) {
        SetBlockMove();
        return;
    }
    // Armed booster: the press is timed; a short tap turns the piece, a long one drags it.
    _time = 0;
    SetShown(TraySlotGroup(), false);
}

void Block::Update() {
    if (!pressed_) return;
    Engine& engine = Engine::Get();
    // The frame of the press itself is skipped, so its deltaTime, which covers time before the
    // press, does not count towards the hold.
    if (!engine.pointer.held || engine.pointer.pressedThisFrame) return;
    // The limit is tested before and after the addition, so only the frame that crosses it calls
    // SetBlockMove; a refused lift is not tried again on later frames of that press.
    if (_time < kBoosterHoldSeconds) {
        _time += engine.time.deltaTime;
        if (_time >= kBoosterHoldSeconds) SetBlockMove();
    }
}

void Block::OnPointerUp() {
    pressed_ = false;
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr && controller->IsBoosterRotation) RotateByBooster();
}

// Reached at once from an ordinary press, or from Update after a long one. Each guard returns
// before anything changes, so a refused lift leaves the piece in its slot.
void Block::SetBlockMove() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || controller->IsFailed) return;
    if (controller->moveBlock != nullptr && controller->moveBlock->node().ActiveSelf()) return;
    if (!node().ActiveInHierarchy()) return;
    if (controller->blockMoveOutCoroutine) return;
    // A piece with no matching position can still be lifted if it is a clear block.
    if (!haveMatchPos() && !IsBlockClear()) return;

    controller->SetStartBlock(this);
    node().SetActive(false);  // the slot looks empty while the proxy is dragged
    PlaySound(controller->IsModeChallenge() ? "AC_TAKE_BLOCK" : "BlockSelect", 1);
    if (UITopControl::instance != nullptr && UITopControl::instance->IsPause)
        UITopControl::instance->IsPause = false;
}

void Block::RotateByBooster() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    controller->ActiveBooster = nullptr;
    // The turn is stored in ActiveBooster and run straight away below; it stays stored afterwards.
    controller->ActiveBooster = [this] {
        GameplayControl* owner = GameplayControl::instance;
        if (owner == nullptr) return;
        for (Grid* grid : owner->grids.Cells()) {
            if (grid != nullptr) SetShown(grid->hintGrid, false);
        }
        PlaySound("PutBlock", 1);
        node().localRotation = 0;
        Engine::Get().tweens.Rotate(node(), -90, kTurnSeconds).SetEase(Ease::Linear).OnComplete([this] {
            // The node's rotation is only the animation. It goes back to 0 as the matrix takes the
            // turn, so rotations never add up over several taps.
            node().localRotation = 0;
            rotateMatrixLeft();
            SetPossBlock();
            // Undoes the hiding in OnPointerDown, ahead of the null check so that it happens even
            // without a controller.
            SetShown(TraySlotGroup(), true);
            // Looked up again because the tween ends later than the tap, when the earlier pointer
            // may be stale.
            GameplayControl* current = GameplayControl::instance;
            if (current == nullptr) return;
            current->CheckHaveStartBlockMatch();
            current->CheckLose();
            if (current->IsTutorialShowing()) current->tutorial->SetCount(kTutorialStepAfterTurn);
        });
    };
    controller->ActiveBooster();
}

}  // namespace tess
