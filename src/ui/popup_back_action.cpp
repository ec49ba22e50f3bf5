/*
 * Turns the back action into a call on whatever is open in the play scene. The popups are tested
 * in a fixed order, the first open one answers with its own button method, and the rest are left
 * alone, so one press closes one layer at most. The top bar answers only when no popup does.
 */
#include "ui/popup_back_action.h"

#include "engine/display_object.h"
#include "engine/node.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "tutorial/tips_controller.h"
#include "ui/lose_popup_classic_control.h"
#include "ui/lose_popup_control.h"
#include "ui/panel_quit_level_map.h"
#include "ui/rate_popup_control.h"
#include "ui/ui_top_control.h"
#include "ui/win_popup_control.h"

namespace tess {
namespace {

// Gives null for a popup that was not built, is hidden itself or through a parent, or lacks the
// control, so the chain below moves on to the next test.
template <class Control>
Control* OpenPopup(Node* popup) {
    if (popup == nullptr || !popup->ActiveInHierarchy()) return nullptr;
    return popup->GetComponent<Control>();
}

}  // namespace

// The order of the tests has to follow the stacking on screen: the quit question can lie over the
// others, so it comes first.
bool HandlePlayBackAction() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return false;
    if (auto* quit = OpenPopup<PanelQuitLevelMap>(controller->PanelQuitLevelMap)) {
        quit->BNo();
    } else if (auto* rate = OpenPopup<RateControl>(controller->RatePopup)) {
        rate->CloseRate();
    } else if (auto* gameOver = OpenPopup<LosePopupClassicControl>(controller->LosePopupClassic)) {
        gameOver->ButtonHome();
    } else if (WinPopupControl* win = WinPopupControl::Ins;
               win != nullptr && win->node().ActiveInHierarchy() && IsShown(win->PanelUpdating)) {
        win->ButtonClosePanelUpdating();
    } else if (win != nullptr && win->node().ActiveInHierarchy()) {
        // `win` comes from the condition before and stays in scope for the later branches. The
        // notice was tested first, so here it is closed.
        win->ButtonHome();
    } else if (auto* lose = OpenPopup<LosePopupControl>(controller->LosePopup)) {
        lose->ButtonHome();
    } else if (OpenPopup<TipsController>(controller->PanelTips) != nullptr) {
        // Before a level starts the way back is the same question as during it.
        PlaySound("Tap");
        SetShown(controller->PanelQuitLevelMap, true);
    } else if (UITopControl* top = UITopControl::instance) {
        if (top->IsPause) {
            top->ButtonContinue();
        } else {
            top->ButtonHome();
        }
    }
    // The press counts as handled once a controller exists, even if no branch applied.
    return true;
}

}  // namespace tess
