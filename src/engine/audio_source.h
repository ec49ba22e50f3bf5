#pragma once

#include <string>

#include "engine/component.h"

namespace tess {

// A sound source of the scene, played through the engine's audio back end.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;

    void Awake() override;
    void Play();
    void Stop();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

private:
    int source_ = -1;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace tess
