/*
 * Turns sound recipes into sample clips and hands them, with the play, stop and volume calls, to
 * the page's audio through the bridge. A recipe stays in waiting_ until SynthesiseSome reaches it
 * or a play request needs it sooner; it is then passed to the page under its name and noted in
 * made_. PlayOneShot and Play go through Ready first, so a known clip's samples reach the page
 * before the request to play them.
 */
#include "web/web_audio.h"

#include <emscripten.h>

#include "engine/log.h"
#include "platform/sound_synth.h"
#include "web/web_bridge.h"

namespace tess {

WebAudio::WebAudio(SoundRecipes recipes) : waiting_(std::move(recipes)) {}

int WebAudio::CreateSource() {
    // The count is the upper bound that PlayOneShot and Play check, so the bridge's handles have
    // to run from 0 upwards without gaps.
    ++sources_;
    return tw_audio_source();
}

void WebAudio::Synthesise(const SoundRecipe& recipe) {
    const std::vector<int16_t> samples = SynthesizeClip(recipe);
    tw_audio_clip(recipe.name.c_str(), samples.data(), static_cast<int>(samples.size()), kSoundSampleRate);
    made_.insert(recipe.name);
}

void WebAudio::SynthesiseSome(double budgetSeconds) {
    const double until = emscripten_get_now() + budgetSeconds * 1000;
    // The clock is read only between clips, so the last one may overrun the budget.
    while (!waiting_.empty() && emscripten_get_now() < until) {
        auto next = waiting_.begin();
        Synthesise(next->second);
        waiting_.erase(next);
    }
}

bool WebAudio::Ready(const std::string& clip) {
    if (made_.count(clip) != 0) return true;
    auto waiting = waiting_.find(clip);
    if (waiting != waiting_.end()) {
        Synthesise(waiting->second);
        // Erased only after synthesis, which still reads the recipe held in the map.
        waiting_.erase(waiting);
        return true;
    }
    if (reported_.insert(clip).second) LogLine("Sound clip not found: " + clip);
    return false;
}

void WebAudio::PlayOneShot(int source, const std::string& clip, float volume) {
    if (source < 0 || source >= sources_ || !Ready(clip)) return;
    tw_audio_play(source, clip.c_str(), volume, 0, 1);
}

void WebAudio::Play(int source, const std::string& clip, float volume, bool loop) {
    if (source < 0 || source >= sources_) return;
    // An unknown clip still replaces what played, as on the desktop.
    Ready(clip);
    tw_audio_play(source, clip.c_str(), volume, loop ? 1 : 0, 0);
}

void WebAudio::Stop(int source) {
    tw_audio_stop(source);
}

void WebAudio::SetVolume(int source, float volume) {
    tw_audio_volume(source, volume);
}

bool WebAudio::IsPlaying(int source) const {
    return tw_audio_playing(source) != 0;
}

}  // namespace tess
