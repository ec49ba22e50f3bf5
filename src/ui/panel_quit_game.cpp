/*
 * Opens and closes by switching its node's activity, so the sound and the pop-in hang on OnEnable.
 */
#include "ui/panel_quit_game.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "ui/widgets.h"

namespace tess {

void PanelQuitGame::Open() {
    node().SetActive(true);
}

bool PanelQuitGame::IsOpen() const {
    return node().ActiveInHierarchy();
}

void PanelQuitGame::OnEnable() {
    PlayUiSound(&AudioManager::AC_Popup_Open_Close);
    if (card != nullptr) {
        card->localScale = {0.7f, 0.7f, 1};
        Engine::Get().tweens.Scale(*card, {1, 1, 1}, 0.22f).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void PanelQuitGame::BYes() {
    PlayUiSound(&AudioManager::Tap);
    Engine::Get().Platform().Quit();
}

void PanelQuitGame::BNo() {
    PlayUiSound(&AudioManager::Tap_back);
    // A press within the 0.22 seconds of the pop-in would otherwise leave the tween scaling a
    // hidden card; the next OnEnable starts again from 0.7.
    if (card != nullptr) Engine::Get().tweens.KillTweensOf(*card);
    node().SetActive(false);
}

}  // namespace tess
