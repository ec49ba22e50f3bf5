#pragma once

#include <string>

namespace tess {

// What the engine asks of a sound device. Sources are numbered; clips are named by their
// role ("PutBlock", "music_main"). The front end plays them, the headless back end records.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int CreateSource() = 0;
    // Plays over whatever the source is playing; several one-shots overlap.
    virtual void PlayOneShot(int source, const std::string& clip, float volume) = 0;
    // Replaces what the source plays.
    virtual void Play(int source, const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int source) = 0;
    virtual void SetVolume(int source, float volume) = 0;
    virtual bool IsPlaying(int source) const = 0;
};

}  // namespace tess
