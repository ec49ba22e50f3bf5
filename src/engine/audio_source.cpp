/*
 * Plays sound through one numbered source of the engine's audio backend, which Awake creates.
 * While source_ is negative nothing reaches the backend, and volume and mute are only stored.
 */
#include "engine/audio_source.h"

#include "engine/engine.h"

namespace tess {

void AudioSource::Awake() {
    if (source_ < 0) source_ = Engine::Get().Audio().CreateSource();
}

void AudioSource::Play() {
    if (source_ < 0 || clip.empty()) return;
    // A muted clip still starts, at volume 0, so unmuting brings it in partway; a muted one-shot
    // is dropped instead.
    Engine::Get().Audio().Play(source_, clip, mute_ ? 0.0f : volume_, loop);
}

void AudioSource::Stop() {
    if (source_ >= 0) Engine::Get().Audio().Stop(source_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (source_ < 0 || mute_) return;
    Engine::Get().Audio().PlayOneShot(source_, oneShotClip, volume_ * volumeScale);
}

bool AudioSource::IsPlaying() const {
    return source_ >= 0 && Engine::Get().Audio().IsPlaying(source_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (source_ >= 0) Engine::Get().Audio().SetVolume(source_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (source_ >= 0) Engine::Get().Audio().SetVolume(source_, mute_ ? 0.0f : volume_);
}

}  // namespace tess
