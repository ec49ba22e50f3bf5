#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/sound_recipe.h"

namespace tess {

// The engine's sound sources on Web Audio, with the desktop's rules: Play replaces what a source
// plays (the looping music), one-shots overlap (24 at most, the oldest giving way), and a source's
// volume scales its one-shots still sounding. Browsers start sound only after the player's first
// tap or key: until then the music waits and one-shots are dropped.
//
// Clips are synthesised from the same recipes as the desktop's, a few each frame after the first
// so that the page shows sooner; a clip asked for before its turn is made at once.
class WebAudio : public AudioBackend {
public:
    explicit WebAudio(SoundRecipes recipes);

    int CreateSource() override;
    void PlayOneShot(int source, const std::string& clip, float volume) override;
    void Play(int source, const std::string& clip, float volume, bool loop) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;

    // Synthesises waiting clips for about `budgetSeconds`.
    void SynthesiseSome(double budgetSeconds);
    size_t WaitingClips() const { return waiting_.size(); }

private:
    // True when the clip can be played (synthesised now if it was waiting); logs an unknown one.
    bool Ready(const std::string& clip);
    void Synthesise(const SoundRecipe& recipe);

    SoundRecipes waiting_;
    std::set<std::string> made_;
    std::set<std::string> reported_;
    int sources_ = 0;
};

}  // namespace tess
