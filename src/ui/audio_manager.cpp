/*
 * Builds the two audio sources and plays clips on them, reading the sound setting at each call.
 */
#include "ui/audio_manager.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/persistent_singleton.h"
#include "save/game_manager.h"

namespace tess {

void AudioManager::Awake() {
    // A duplicate leaves here with both sources null, which the play methods check for.
    if (!ClaimPersistentSingleton(instance, this)) return;
    AS_SOUND = &node().CreateChild("AS_SOUND").AddComponent<AudioSource>();
    AS_MUSIC = &node().CreateChild("AS_MUSIC").AddComponent<AudioSource>();
    AS_MUSIC->clip = musicClip;
    AS_MUSIC->loop = true;
}

void AudioManager::Start() {
    if (instance != this) return;
    const float volume = SoundOn() ? 1.0f : 0.0f;
    AS_SOUND->SetVolume(volume);
    AS_MUSIC->SetVolume(volume);
}

void AudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool AudioManager::SoundOn() {
    // Before a save record exists, sound counts as on.
    return !GameManager::dataSave || GameManager::dataSave->isSoundOn;
}

void AudioManager::PlaySound(const std::string& clip, float volume) {
    if (AS_SOUND == nullptr) return;
    // The requested volume goes on the source and the one-shot scale stays 1, so 0.5 is applied
    // once, not squared.
    AS_SOUND->SetVolume(SoundOn() ? volume : 0.0f);
    AS_SOUND->PlayOneShot(clip, 1.0f);
}

void AudioManager::PlayMusic(const std::string& clip, float volume) {
    if (AS_MUSIC == nullptr) return;
    AS_MUSIC->Stop();
    AS_MUSIC->SetVolume(SoundOn() ? volume : 0.0f);
    AS_MUSIC->clip = clip;
    AS_MUSIC->loop = true;
    AS_MUSIC->Play();
}

}  // namespace tess
