/*
 * Picks one source for effects and one for music, with opposite preferences between the app's
 * sound manager and the controller; stopping goes through the same two picks, so it reaches the
 * sources that play would use.
 */
#include "ui/top_audio_sources.h"

#include "engine/audio_source.h"
#include "play/gameplay_control.h"
#include "ui/audio_manager.h"

namespace tess {

AudioSource* PlayEffectsSource() {
    if (AudioManager::instance != nullptr && AudioManager::instance->AS_SOUND != nullptr)
        return AudioManager::instance->AS_SOUND;
    // Also reached when the manager exists but has no effects source.
    return GameplayControl::instance != nullptr ? GameplayControl::instance->soundSource : nullptr;
}

AudioSource* PlayMusicSource() {
    if (GameplayControl::instance != nullptr && GameplayControl::instance->musicSource != nullptr)
        return GameplayControl::instance->musicSource;
    return AudioManager::instance != nullptr ? AudioManager::instance->AS_MUSIC : nullptr;
}

void StopPlaySources() {
    if (AudioSource* effects = PlayEffectsSource()) effects->Stop();
    if (AudioSource* music = PlayMusicSource()) music->Stop();
}

}  // namespace tess
