// The per-frame drag and the order of steps of one move.
#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/tutorial_link.h"
#include "ui/top_adsbar.h"

namespace tess {

void GameplayControl::Update() {
    if (IsFailed) return;
    Engine& engine = Engine::Get();
    const Pointer& pointer = engine.pointer;

    if (moveBlock != nullptr && moveBlock->node().ActiveSelf() && pointer.held && canMoveBlock) {
        const Vec3 finger = engine.PointerWorld();
        // Three units above the finger, shifted by the piece's own centre, on the board's plane.
        const float boardPlane = Board != nullptr ? Board->Position().z : 0.0f;
        moveBlock->node().SetPosition({finger.x - moveBlock->PossCenter.x, finger.y + kDragLift, boardPlane});
        if (GetNearlestGrid() > kNearCellDistance) {
            ClearHighLight();
            if (lastNearlestGrid != nullptr) {
                lastNearlestGrid->ClearInit();
                // Forget the cleared preview, so that coming back to the same cell draws it again.
                lastNearlestGrid = nullptr;
            }
        } else if (nearlestGrid != lastNearlestGrid) {
            if (lastNearlestGrid != nullptr) lastNearlestGrid->ClearInit();
            lastNearlestGrid = nearlestGrid;
            ClearHighLight();
            const bool clearBlock = _startBlock != nullptr && _startBlock->IsBlockClear();
            lastNearlestGrid->Init(moveBlock->MatrixMoveBlock, false, false, false, clearBlock);
        }
        if (IsTutorialShowing() && tutorial->IsHandShown()) tutorial->SetHandRendererEnabled(false);
    }

    if (pointer.releasedThisFrame) {
        if (IsTutorialShowing() && tutorial->IsHandShown()) tutorial->SetHandRendererEnabled(true);
        if (_startBlock == nullptr) return;
        ClearHighLight();
        if (canMoveBlock) {
            canMoveBlock = false;
            PlaySound(IsModeChallenge() ? "AC_PUT_BLOCK" : "PutBlock");
            StartRoutine(OnMouseRelease());
        }
    }
}

Routine GameplayControl::OnMouseRelease() {
    // Resumption 1, at once: place the piece or send it back, then the steps of a move.
    // A lesson's placement is no move of the game: the limit of moves is not set yet (spending
    // one would lose the level), and nothing spawns, is tested for a loss or saved after it.
    const bool lesson = IsTutorialShowing();
    const float distance = GetNearlestGrid();
    Grid* target = nearlestGrid;
    if (target != nullptr) target->ClearInit();

    bool placed = false;
    if (distance <= kNearCellDistance && target != nullptr && moveBlock != nullptr) {
        const bool refusedByTutorial = IsTutorialShowing() && (target->X != tutorial->TutorialGridX() ||
                                                               target->Y != tutorial->TutorialGridY());
        if (!refusedByTutorial) {
            const bool clearBlock = _startBlock != nullptr && _startBlock->IsBlockClear();
            const auto result = target->Init(moveBlock->MatrixMoveBlock, true, false, false, clearBlock);
            placed = result[0];
            const bool lines = result[1];
            if (placed) {
                moveBlock->node().SetActive(false);
                if (CurrentMap().MaxMovePlay > 0 && !lesson) SpendMove();
                if (lesson) tutorial->SetCount(tutorial->Count() + 1);
                if (lines) {
                    ComboMatchCount += 1;
                } else if (!lesson) {
                    NoLineSteps();
                }
                if (IsModeChallenge() && !lesson) SpawnItem();
                if (IsBoosterRotation) {
                    if (TopAdsBar != nullptr) TopAdsBar->ResetBooster();
                    IsBoosterRotation = false;
                }
            }
        }
    }
    Engine& engine = Engine::Get();
    if (!placed && !engine.routines.IsRunning(moveBlockMoveIn))
        moveBlockMoveIn = StartRoutine(MoveBlockMoveIn());
    if (!engine.routines.IsRunning(moveBlockMoveIn) && !IsTutorialShowing()) CreateNewStartBlock();

    // Resumption 2: the cells have had time to clear; a new drag meanwhile ends the routine.
    co_await WaitSeconds(kReleaseSettleSeconds);
    if (lesson || !AnyTrayPieceShown() || (moveBlock != nullptr && moveBlock->node().ActiveSelf())) co_return;
    CheckHaveStartBlockMatch();
    CheckLose();
    co_await NextFrame();

    // Resumption 3.
    if (!IsModeChallenge()) InitDataAndSave();
}

}  // namespace tess
