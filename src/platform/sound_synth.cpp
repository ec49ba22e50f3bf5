#include "platform/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/random.h"

namespace tess {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kTailSeconds = 0.01;   // silence after the last release so players do not cut it
constexpr double kFadeSeconds = 0.005;  // fade where a fixed-length, non-looping clip cuts a note

// Stable across standard libraries (std::hash is not), so a clip sounds the same everywhere.
uint64_t NameSeed(const std::string& name, size_t voiceIndex) {
    uint64_t hash = 1469598103934665603ull;
    for (const char ch : name) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    return hash ^ (voiceIndex * 0x9E3779B97F4A7C15ull);
}

// A band-limiting correction at the jumps of square and saw waves (PolyBLEP): keeps the high
// notes of the game's chirps from aliasing into harsh whistles.
double PolyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

// Envelope level at `time` seconds after the key went down, the key being held for `hold`.
double EnvelopeLevel(const SoundEnvelope& envelope, double time, double hold) {
    auto held = [&envelope](double t) {
        if (t < envelope.attack) return t / envelope.attack;
        t -= envelope.attack;
        if (t < envelope.decay) return 1 - (1 - envelope.sustain) * (t / envelope.decay);
        return envelope.sustain;
    };
    if (time < hold) return held(time);
    if (envelope.release <= 0) return 0;
    const double fall = (time - hold) / envelope.release;
    if (fall >= 1) return 0;
    const double level = held(hold);
    // A squared fall sounds like a natural fade and reaches zero without a click.
    return level * (1 - fall) * (1 - fall);
}

double NoteSeconds(const SoundVoice& voice, const SoundNote& note) {
    return note.start + note.hold + voice.envelope.release;
}

// One period of a sine, with a guard point for interpolation. A table lookup is several times
// cheaper than std::sin, and synthesis of all clips runs while the game starts.
constexpr int kSineTableSize = 4096;

const std::array<float, kSineTableSize + 1>& SineTable() {
    static const std::array<float, kSineTableSize + 1> table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int k = 0; k <= kSineTableSize; ++k)
            values[k] = static_cast<float>(std::sin(kTwoPi * k / kSineTableSize));
        return values;
    }();
    return table;
}

double Sine(const std::array<float, kSineTableSize + 1>& table, double phase) {
    const double position = phase * kSineTableSize;
    const int index = static_cast<int>(position);
    const double fraction = position - index;
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Pitch wobble, filter cutoff and envelope change slowly: they are recomputed every this many
// samples (0.7 ms), far below what an ear resolves.
constexpr int64_t kControlSamples = 32;

// Adds one note of a voice into `mix`. Samples past the end wrap round when `wrap` is set.
void RenderNote(const SoundVoice& voice, const SoundNote& note, double gain, Random& noise,
                std::vector<float>& mix, bool wrap) {
    const double rate = kSoundSampleRate;
    const double inverseRate = 1.0 / rate;
    const auto& sineTable = SineTable();
    const auto first = static_cast<int64_t>(std::llround(note.start * rate));
    const auto count = static_cast<int64_t>(std::ceil((note.hold + voice.envelope.release) * rate));
    const auto holdSamples = static_cast<int64_t>(note.hold * rate);
    const auto size = static_cast<int64_t>(mix.size());
    // Exponential glides advance by a constant ratio per sample until the key is let go.
    const double glideRatio =
        std::exp(std::log(note.frequencyEnd / note.frequency) / std::max<int64_t>(1, holdSamples));
    const bool filtered = voice.lowpass > 0;
    const double cutoffGlide = filtered ? std::log(voice.lowpassEnd / voice.lowpass) : 0;
    const double amplitude = gain * voice.gain * note.gain;
    double glide = note.frequency;
    double phase = 0;
    double noiseValue = 0;
    double noisePhase = 0;
    double low1 = 0;
    double low2 = 0;
    double alpha = 1;
    double wobble = 1;
    double level = 0;
    double levelStep = 0;
    for (int64_t k = 0; k < count; ++k) {
        int64_t index = first + k;
        if (index >= size) {
            if (!wrap) break;
            index %= size;
        }
        if (k % kControlSamples == 0) {
            const double time = static_cast<double>(k) / rate;
            const double progress = std::min(1.0, time / note.hold);
            if (voice.vibratoDepth > 0) {
                wobble = std::exp2(voice.vibratoDepth / 12 * std::sin(kTwoPi * voice.vibratoRate * time));
            }
            if (filtered) {
                const double cutoff = std::min(voice.lowpass * std::exp(cutoffGlide * progress), rate * 0.45);
                alpha = 1 - std::exp(-kTwoPi * cutoff / rate);
            }
            // The envelope is ramped linearly between control points, so it has no steps.
            const double next = EnvelopeLevel(voice.envelope, time + kControlSamples / rate, note.hold);
            level = EnvelopeLevel(voice.envelope, time, note.hold);
            levelStep = (next - level) / kControlSamples;
        }
        const double frequency = glide * wobble;
        if (k < holdSamples) glide *= glideRatio;
        const double step = frequency * inverseRate;
        const double increment = std::min(0.5, step);
        double sample = 0;
        switch (voice.waveform) {
            case Waveform::Sine:
                sample = Sine(sineTable, phase);
                break;
            case Waveform::Triangle:
                sample = 1 - 4 * std::abs(phase - 0.5);
                break;
            case Waveform::Saw:
                sample = 2 * phase - 1 - PolyBlep(phase, increment);
                break;
            case Waveform::Square: {
                sample = phase < voice.duty ? 1 : -1;
                sample += PolyBlep(phase, increment);
                double shifted = phase - voice.duty;
                if (shifted < 0) shifted += 1;
                sample -= PolyBlep(shifted, increment);
                break;
            }
            case Waveform::Noise:
                // A new random value each time the phase wraps: every sample at or above the
                // sample rate, held longer (grainier) below it.
                noisePhase += step;
                if (k == 0 || noisePhase >= 1) {
                    noiseValue = noise.Value() * 2 - 1;
                    noisePhase -= std::floor(noisePhase);
                }
                sample = noiseValue;
                break;
        }
        phase += increment;
        if (phase >= 1) phase -= 1;
        if (filtered) {
            low1 += alpha * (sample - low1);
            low2 += alpha * (low1 - low2);
            sample = low2;
        }
        mix[static_cast<size_t>(index)] += static_cast<float>(sample * level * amplitude);
        level += levelStep;
    }
}

}  // namespace

double ClipSeconds(const SoundRecipe& recipe) {
    double seconds = recipe.length;
    if (seconds <= 0) {
        for (const SoundVoice& voice : recipe.voices) {
            for (const SoundNote& note : voice.notes) seconds = std::max(seconds, NoteSeconds(voice, note));
        }
        seconds += kTailSeconds;
    }
    return std::min(seconds, kMaxSoundSeconds);
}

double ClipNoteSamples(const SoundRecipe& recipe) {
    double samples = 0;
    for (const SoundVoice& voice : recipe.voices) {
        for (const SoundNote& note : voice.notes)
            samples += std::ceil((note.hold + voice.envelope.release) * kSoundSampleRate);
    }
    return samples;
}

std::vector<int16_t> SynthesizeClip(const SoundRecipe& recipe) {
    const double seconds = ClipSeconds(recipe);
    std::vector<float> mix(static_cast<size_t>(std::ceil(seconds * kSoundSampleRate)), 0.0f);
    if (mix.empty()) return {};
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
        const SoundVoice& voice = recipe.voices[v];
        Random noise(NameSeed(recipe.name, v));
        for (const SoundNote& note : voice.notes)
            RenderNote(voice, note, recipe.volume, noise, mix, recipe.loop);
    }
    if (!recipe.loop && recipe.length > 0) {
        // A fixed length may cut a note short: fade the last moments instead of clicking.
        const size_t fade = std::min(mix.size(), static_cast<size_t>(kFadeSeconds * kSoundSampleRate));
        for (size_t k = 0; k < fade; ++k) mix[mix.size() - 1 - k] *= static_cast<float>(k) / fade;
    }
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    const double scale = peak > kSoundPeakLevel ? kSoundPeakLevel / peak : 1.0;
    std::vector<int16_t> samples(mix.size());
    for (size_t k = 0; k < mix.size(); ++k) {
        const double value = std::clamp(mix[k] * scale * 32767.0, -32767.0, 32767.0);
        samples[k] = static_cast<int16_t>(std::lround(value));
    }
    return samples;
}

}  // namespace tess
