/*
 * Turns synthesised samples into mixer chunks and plays them for numbered sources. Clips are
 * converted once, when added, to the format the mixer reports, so starting a sound needs only a
 * lookup by name. A source's number is also its mixer channel, and the one-shot channels come
 * right after the last source, so the layout is redone whenever a source is created. When no
 * device opens, clip names and source volumes are still recorded, but nothing sounds.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "platform/sdl_parallel.h"
#include "platform/sound_synth.h"

namespace tess {

namespace {

constexpr int kOneShotGroup = 1;

// Clamps before scaling to the mixer's 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio() {
    OpenDevice();
}

SdlAudio::SdlAudio(const SoundRecipes& recipes) {
    OpenDevice();
    Synthesise(recipes);
}

// Chunks point into their clip's bytes, so playback stops first, then the chunks are freed, and
// only then do the bytes go. The mixer is closed last.
SdlAudio::~SdlAudio() {
    if (deviceOpen_) Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) {
        if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
    }
    clips_.clear();
    if (deviceOpen_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Each failure undoes the steps that succeeded before it, and deviceOpen_ is set only at the end,
// so the destructor closes just what is really open.
void SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogLine(std::string("Sound is off: no audio device: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kSoundSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        LogLine(std::string("Sound is off: the mixer did not open: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int channels = 0;
    // Unlike the calls above, this one returns 0 for failure.
    if (Mix_QuerySpec(&deviceRate_, &deviceFormat_, &channels) == 0) {
        LogLine(std::string("Sound is off: the mixer gave no format: ") + Mix_GetError());
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceChannels_ = channels;
    deviceOpen_ = true;
    ReserveChannels();
}

// With two sources, channels 0 and 1 are theirs and the one-shots start at channel 2.
void SdlAudio::ReserveChannels() {
    if (!deviceOpen_) return;
    const int sources = static_cast<int>(sources_.size());
    Mix_AllocateChannels(sources + kOneShotChannels);
    // Reserved channels are never picked for a one-shot, so a source's own clip is not cut.
    Mix_ReserveChannels(sources);
    // Old group tags are cleared first; otherwise a channel that has just become a source's would
    // still be offered to one-shots.
    Mix_GroupChannels(0, sources + kOneShotChannels - 1, -1);
    Mix_GroupChannels(sources, sources + kOneShotChannels - 1, kOneShotGroup);
}

void SdlAudio::Synthesise(const SoundRecipes& recipes) {
    const auto started = SDL_GetTicks64();
    // Synthesis is pure and the clips independent: spread it over the cores, then hand the
    // samples to the mixer here.
    std::vector<const SoundRecipe*> order;
    for (const auto& [name, recipe] : recipes) order.push_back(&recipe);
    // Sized before the work starts, so each job writes only its own element and the vector never
    // moves.
    std::vector<std::vector<int16_t>> samples(order.size());
    ForEachInParallel(order.size(), [&](size_t i) { samples[i] = SynthesizeClip(*order[i]); });
    for (size_t i = 0; i < order.size(); ++i) AddClip(order[i]->name, samples[i], kSoundSampleRate);
    LogLine("Sound: " + std::to_string(recipes.size()) + " clips synthesised in " +
            std::to_string(SDL_GetTicks64() - started) + " ms");
}

// Takes mono 16-bit samples and returns true only when the clip can be played. A clip that fails
// keeps its entry with a null chunk.
bool SdlAudio::AddClip(const std::string& name, const std::vector<int16_t>& samples, int sampleRate) {
    Clip& clip = clips_[name];
    if (clip.chunk != nullptr) {
        Mix_FreeChunk(clip.chunk);  // also halts the channels playing it
        clip.chunk = nullptr;
    }
    clip.bytes.clear();
    // Without a device the name is still known, so playing it is not reported as unknown.
    if (!deviceOpen_ || samples.empty() || sampleRate <= 0) return false;

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, sampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        LogLine("Sound clip " + name + " skipped: " + SDL_GetError());
        return false;
    }
    const size_t inputBytes = samples.size() * sizeof(int16_t);
    // SDL counts bytes in an int, and the conversion may need len_mult times the input, so the
    // product must fit.
    if (inputBytes > static_cast<size_t>(INT32_MAX / std::max(conversion.len_mult, 1))) {
        LogLine("Sound clip " + name + " skipped: too long");
        return false;
    }
    // The conversion works in place, so the buffer has room for its largest intermediate size.
    clip.bytes.resize(inputBytes * static_cast<size_t>(std::max(conversion.len_mult, 1)));
    std::memcpy(clip.bytes.data(), samples.data(), inputBytes);
    conversion.len = static_cast<int>(inputBytes);
    conversion.buf = clip.bytes.data();
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        LogLine("Sound clip " + name + " skipped: " + SDL_GetError());
        clip.bytes.clear();
        return false;
    }
    // Cut to the converted length before the chunk takes the pointer, or the spare room would be
    // played too.
    clip.bytes.resize(conversion.needed != 0 ? static_cast<size_t>(conversion.len_cvt) : inputBytes);
    // The mixer borrows these bytes without copying them; they must stay unchanged until the chunk
    // is freed.
    clip.chunk = Mix_QuickLoad_RAW(clip.bytes.data(), static_cast<Uint32>(clip.bytes.size()));
    if (clip.chunk == nullptr) {
        LogLine("Sound clip " + name + " skipped: " + Mix_GetError());
        clip.bytes.clear();
        return false;
    }
    return true;
}

Mix_Chunk* SdlAudio::Find(const std::string& clip) {
    auto found = clips_.find(clip);
    if (found == clips_.end()) {
        // Each unknown name is logged only once, however often it is played.
        if (reported_.insert(clip).second) LogLine("Sound clip not found: " + clip);
        return nullptr;
    }
    return found->second.chunk;
}

int SdlAudio::CreateSource() {
    sources_.emplace_back();
    const int source = static_cast<int>(sources_.size()) - 1;
    // The new source takes over the lowest one-shot channel; a one-shot sounding there ends.
    if (deviceOpen_ && oneShots_.erase(source) != 0) Mix_HaltChannel(source);
    ReserveChannels();
    return source;
}

void SdlAudio::PlayOneShot(int source, const std::string& clip, float volume) {
    if (!ValidSource(source)) return;
    Mix_Chunk* chunk = Find(clip);
    if (chunk == nullptr || !deviceOpen_) return;
    int channel = Mix_GroupAvailable(kOneShotGroup);
    if (channel < 0) {
        // Every one-shot channel is busy: the oldest sound gives way.
        channel = Mix_GroupOldest(kOneShotGroup);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    const float sourceVolume = sources_[source].volume;
    // Keeps the one-shot's loudness relative to its source: 0.2 on a source at 0.4 gives 0.5, so
    // moving the source to 0.8 later makes it 0.4. A silent source would divide by zero, so 1 is
    // used.
    const float scale = sourceVolume > 0 ? volume / sourceVolume : 1.0f;
    oneShots_[channel] = {source, scale};
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::Play(int source, const std::string& clip, float volume, bool loop) {
    if (!ValidSource(source)) return;
    Mix_Chunk* chunk = Find(clip);
    // This also rescales the source's one-shots that are still sounding. An unknown clip still
    // sets the volume and ends the current sound.
    SetVolume(source, volume);
    if (!deviceOpen_) return;
    Mix_HaltChannel(source);
    if (chunk != nullptr) Mix_PlayChannel(source, chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(int source) {
    if (!ValidSource(source) || !deviceOpen_) return;
    Mix_HaltChannel(source);
    for (const auto& [channel, oneShot] : oneShots_) {
        if (oneShot.source == source) Mix_HaltChannel(channel);
    }
}

void SdlAudio::SetVolume(int source, float volume) {
    if (!ValidSource(source)) return;
    sources_[source].volume = volume;
    if (!deviceOpen_) return;
    Mix_Volume(source, MixerVolume(volume));
    for (const auto& [channel, oneShot] : oneShots_) {
        // Records outlive their sounds until the channel is reused, so finished ones are passed
        // over.
        if (oneShot.source == source && Mix_Playing(channel) != 0) {
            Mix_Volume(channel, MixerVolume(volume * oneShot.scale));
        }
    }
}

bool SdlAudio::IsPlaying(int source) const {
    return ValidSource(source) && deviceOpen_ && Mix_Playing(source) != 0;
}

}  // namespace tess
