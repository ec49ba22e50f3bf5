#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/sound_recipe.h"

struct Mix_Chunk;

namespace tess {

// The engine's sound sources on SDL2_mixer. Source n owns mixer channel n for what it plays
// with Play (the looping music, a clip that replaces the last), and its one-shots go to any
// free channel above the sources' channels, so several overlap. A source's volume scales its
// one-shots that are still sounding, as the game's effects source expects.
//
// Clips are synthesised from the recipes (content/sounds/) when the object is made. An
// unknown clip name is logged once and skipped. Without a sound device everything still works
// and plays nothing (one log line).
class SdlAudio : public AudioBackend {
public:
    static constexpr int kOneShotChannels = 24;

    // Opens the mixer (SDL's audio subsystem must be started) and synthesises the clips.
    explicit SdlAudio(const SoundRecipes& recipes);
    // A mixer with no clips yet; tests add their own with AddClip.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int CreateSource() override;
    void PlayOneShot(int source, const std::string& clip, float volume) override;
    void Play(int source, const std::string& clip, float volume, bool loop) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;

    bool DeviceOpen() const { return deviceOpen_; }
    // Adds (or replaces) a clip of mono signed 16-bit samples at `sampleRate`.
    bool AddClip(const std::string& name, const std::vector<int16_t>& samples, int sampleRate);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    size_t ClipCount() const { return clips_.size(); }

private:
    struct Clip {
        std::vector<uint8_t> bytes;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Source {
        float volume = 1;
    };
    struct OneShot {
        int source = -1;
        float scale = 1;  // the one-shot's volume relative to its source's
    };

    void OpenDevice();
    void Synthesise(const SoundRecipes& recipes);
    Mix_Chunk* Find(const std::string& clip);
    bool ValidSource(int source) const { return source >= 0 && source < static_cast<int>(sources_.size()); }
    void ReserveChannels();

    bool deviceOpen_ = false;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::map<std::string, Clip> clips_;
    std::vector<Source> sources_;
    std::map<int, OneShot> oneShots_;  // by mixer channel
    std::set<std::string> reported_;
};

}  // namespace tess
