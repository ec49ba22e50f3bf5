/*
 * Asks before leaving the play scene and, on "Yes", changes scene from a callback that may run
 * late. That callback captures nothing and reaches the popup through `live_`, which Awake sets and
 * OnDestroy clears.
 */
#include "ui/panel_quit_level_map.h"

#include <string>

#include "engine/audio_source.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/api.h"
#include "ui/menu_scene.h"
#include "ui/top_audio_sources.h"

namespace tess {

std::string_view LeaveNote(GameplayControl& controller) {
    const bool challenge = controller.IsModeChallenge();
    // Victory is tested before IsFailed, so a won level gets the saved note whatever that flag
    // says.
    if (challenge && IsShown(controller.PanelVictory)) return "Your progress is saved.";
    if (challenge && controller.IsFailed) return "You can play this level again later.";
    if (challenge) return "This level's progress will be lost.";
    if (controller.IsFailed) return "Your best score is kept.";
    return "Your game is saved for later.";
}

void PanelQuitLevelMap::Awake() {
    live_ = this;
}

void PanelQuitLevelMap::OnDestroy() {
    // Clears only its own registration, so a popup that has since taken over `live_` stays
    // registered.
    if (live_ == this) live_ = nullptr;
}

void PanelQuitLevelMap::OnEnable() {
    // Rearms "Yes" for this opening; BYes sets the flag and nothing else resets it.
    leaving_ = false;
    if (note != nullptr && GameplayControl::instance != nullptr)
        note->text = std::string(LeaveNote(*GameplayControl::instance));
}

void PanelQuitLevelMap::BYes() {
    if (leaving_) return;
    leaving_ = true;
    ShowFullOrContinue([] {
        PlaySound("Tap");
        if (AudioSource* music = PlayMusicSource()) music->Stop();
        // An ad that closes late may find the scene gone; then there is no popup left to hide.
        if (live_ != nullptr) live_->node().SetActive(false);
        Engine::Get().LoadScene(kMainMenuScene);
    });
}

void PanelQuitLevelMap::BNo() {
    PlaySound("Tap_back");
    node().SetActive(false);
}

}  // namespace tess
