/*
 * Runs the guided lesson on the real board and tray, then hands over to the normal game. The
 * Lesson coroutine checks the map's lesson data, then watches count_ and sets up the hand once for
 * each value it takes, building the board and dealing the tray at the first step. It does not
 * advance count_ itself; the lesson moves on when that value is raised from elsewhere. A lesson
 * that fails its check goes straight to the game.
 */
#include "tutorial/tutorial_control.h"

#include <string>

#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/map_infor.h"
#include "tutorial/tutorial_hand.h"

namespace tess {

TutorialControl* TutorialControl::instance = nullptr;

namespace {

// The steps of a lesson (Count): what the hand shows, and the step after which it ends.
constexpr int kStepBooster = 0;
constexpr int kStepTurn = 1;
constexpr int kStepPlace = 2;

// Why the level's lesson cannot be played on this board, or empty when it can.
std::string LessonFault(const MapInfor& map, int width, int height, const GameplayControl& controller) {
    if (map.LstTutorial.empty()) return "it has no lesson";
    const TutorialModule& lesson = map.LstTutorial.front();
    // One tile per cell, so an 8 x 8 board needs exactly 64; BuildLessonBoard would otherwise read
    // past the list.
    if (lesson.ListTile.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return "its board has " + std::to_string(lesson.ListTile.size()) + " tiles for " +
               std::to_string(width) + " x " + std::to_string(height) + " cells";
    if (lesson.startBlock.size() < 3) return "it deals fewer than three slots";
    // Slots are counted from 1 in the data and from 0 in the tray, hence the subtraction in the
    // next check and in Lesson.
    if (lesson.startBlockMovePos < 1 || lesson.startBlockMovePos > 3)
        return "the hand points at no tray slot";
    if (lesson.startBlock[static_cast<size_t>(lesson.startBlockMovePos - 1)] < 0)
        return "the hand points at an empty slot";
    if (lesson.endBlockMovePosX < 0 || lesson.endBlockMovePosX >= width || lesson.andBlockMovePosY < 0 ||
        lesson.andBlockMovePosY >= height)
        return "its target cell lies off the board";
    if (controller.listStartBlock.size() < 3) return "the scene has no tray";
    return {};
}

}  // namespace

void TutorialControl::Awake() {
    instance = this;
    if (SuperImage != nullptr) SuperImage->SetEnabled(false);
    SetShown(FocusTus, false);
    HideHand();
}

void TutorialControl::OnDestroy() {
    // Clears the pointer only if it is still this object, so a later instance that has already
    // registered stays reachable.
    if (instance == this) instance = nullptr;
}

void TutorialControl::ShowTutorialClassic() {
    // Ends a lesson still running, so that two coroutines never drive the same hand and count_.
    StopAllRoutines();
    StartRoutine(Lesson(true));
}

void TutorialControl::ShowTutorialPlays() {
    StopAllRoutines();
    StartRoutine(Lesson(false));
}

void TutorialControl::StopTutorial() {
    showing_ = false;
    if (SuperImage != nullptr) SuperImage->SetEnabled(false);
    SetShown(FocusTus, false);
    HideHand();
    StopAllRoutines();
}

// Gives -1 until a lesson has picked its target cell.
int TutorialControl::TutorialGridX() const {
    return TutorialGridPos != nullptr ? TutorialGridPos->X : -1;
}

int TutorialControl::TutorialGridY() const {
    return TutorialGridPos != nullptr ? TutorialGridPos->Y : -1;
}

// Looks at the node only: a hand whose renderer was switched off by SetHandRendererEnabled still
// counts as shown.
bool TutorialControl::IsHandShown() const {
    return tutorialHand != nullptr && tutorialHand->node().ActiveSelf();
}

void TutorialControl::SetHandRendererEnabled(bool enabled) {
    if (tutorialHand != nullptr && tutorialHand->render != nullptr) tutorialHand->render->SetEnabled(enabled);
}

void TutorialControl::HideHand() {
    if (tutorialHand != nullptr) tutorialHand->node().SetActive(false);
}

void TutorialControl::ShowHand() {
    if (tutorialHand == nullptr) return;
    tutorialHand->node().SetActive(true);
    // Activating the node does not undo an earlier SetHandRendererEnabled(false), so the picture
    // is switched on as well.
    SetHandRendererEnabled(true);
}

// Takes a zero-based slot; a slot outside the tray gives a default position instead of an error.
Vec3 TutorialControl::TraySlotPosition(int slot) const {
    const GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || slot < 0 || static_cast<size_t>(slot) >= controller->listStartBlock.size())
        return {};
    return controller->listStartBlock[static_cast<size_t>(slot)]->node().Position();
}

Routine TutorialControl::Lesson(bool classic) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    // The classic lesson comes from the first map, so an empty list has to be caught before
    // front().
    if (classic && controller->ListMap.empty()) {
        StartGameOfMode(classic);
        co_return;
    }
    const MapInfor& map = classic ? controller->ListMap.front() : controller->CurrentMap();
    const std::string fault = LessonFault(map, controller->SizeMatrixX, controller->SizeMatrixY, *controller);
    if (!fault.empty()) {
        // A lesson that cannot be played must not keep the player from the game.
        LogLine("TutorialControl: the lesson is skipped: " + fault);
        StartGameOfMode(classic);
        co_return;
    }
    // This reference is used across the waits below, so the map's lesson list must not change
    // while the lesson runs.
    const TutorialModule& lesson = map.LstTutorial.front();
    slot_ = lesson.startBlockMovePos - 1;
    count_ = kStepBooster;
    showing_ = true;
    // No step has the value -1, so the first pass always counts as a new step.
    int seen = -1;
    co_await NextFrame();
    while (true) {
        // The step has been set up already; without this check the hand would restart and the
        // board be rebuilt on every frame.
        if (count_ == seen) {
            co_await NextFrame();
            continue;
        }
        seen = count_;
        // Any count past the last step, 3 or more, ends the lesson. The state is cleared before
        // the pause, so during it the lesson no longer counts as showing.
        if (count_ > kStepPlace) {
            count_ = 0;
            showing_ = false;
            HideHand();
            co_await WaitSeconds(kEndPauseSeconds);
            StartGameOfMode(classic);
            co_return;
        }
        HideHand();
        co_await WaitSeconds(kStepPauseSeconds);
        if (count_ == kStepBooster) {
            // Waits until the last column is built, so the map panel and the target cell come from
            // a finished board.
            co_await BuildLessonBoard(lesson);
            controller->CreateMapPanel();
            TutorialGridPos = controller->grids.At(lesson.endBlockMovePosX, lesson.andBlockMovePosY);
            ShowHand();
            if (tutorialHand != nullptr && ButtonRotation != nullptr)
                tutorialHand->Click(ButtonRotation->Position());
            DealLessonTray(lesson);
        } else if (count_ == kStepTurn) {
            ShowHand();
            if (tutorialHand != nullptr) tutorialHand->Click(TraySlotPosition(slot_));
        } else if (count_ == kStepPlace) {
            ShowHand();
            if (tutorialHand != nullptr && TutorialGridPos != nullptr)
                tutorialHand->Move(TraySlotPosition(slot_), TutorialGridPos->node().Position());
        }
    }
}

void TutorialControl::StartGameOfMode(bool classic) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    if (classic) {
        controller->CreateBoardEffectModeClassic();
    } else {
        controller->CreateBoardEffectModeChallenger();
    }
}

// Builds one column per frame. Each cell also triggers the appear effect of the cell mirrored
// through the centre, so the effect runs in from both sides: on an 8 x 8 board, (0, 0) also starts
// (7, 7).
Routine TutorialControl::BuildLessonBoard(const TutorialModule& lesson) {
    GameplayControl& controller = *GameplayControl::instance;
    const int width = controller.SizeMatrixX;
    const int height = controller.SizeMatrixY;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Grid* grid = controller.grids.At(x, y);
            Grid* opposite = controller.grids.At(width - 1 - x, height - 1 - y);
            if (grid == nullptr) continue;
            grid->AppearEffect();
            if (opposite != nullptr) opposite->AppearEffect();
            grid->ResetGrid();
            // The tiles are stored column by column: with a height of 8, cell (2, 3) reads entry 2
            // * 8 + 3 = 19.
            SetUpLessonCell(*grid, lesson.ListTile[static_cast<size_t>(x) * static_cast<size_t>(height) +
                                                   static_cast<size_t>(y)]);
        }
        co_await NextFrame();
    }
}

// Relies on LessonFault for three entries in both the lesson and the tray. A negative id leaves
// its slot empty by hiding the piece.
void TutorialControl::DealLessonTray(const TutorialModule& lesson) {
    GameplayControl& controller = *GameplayControl::instance;
    for (size_t slot = 0; slot < 3; ++slot) {
        Block* piece = controller.listStartBlock[slot];
        const int id = lesson.startBlock[slot];
        if (id < 0) {
            piece->node().SetActive(false);
            continue;
        }
        // The piece may have been hidden by an earlier deal, so it is activated again before it
        // gets its shape.
        piece->node().SetActive(true);
        piece->InitBlock(controller.ShapeById(id));
        piece->SetPossBlock();
        // Colours repeat when there are fewer than three: two colours give the slots 0, 1 and 0.
        // The check also avoids a remainder by zero.
        if (!controller.ListColorBlock.empty())
            piece->SetBlockColor(controller.ListColorBlock[slot % controller.ListColorBlock.size()]);
        piece->SetHaveMatchPos(true);
    }
}

}  // namespace tess
