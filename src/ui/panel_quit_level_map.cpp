#include "ui/panel_quit_level_map.h"

#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "play/play_sound.h"
#include "services/api.h"
#include "ui/menu_scene.h"
#include "ui/top_audio_sources.h"

namespace tess {

void PanelQuitLevelMap::Awake() {
    live_ = this;
}

void PanelQuitLevelMap::OnDestroy() {
    if (live_ == this) live_ = nullptr;
}

void PanelQuitLevelMap::OnEnable() {
    leaving_ = false;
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
