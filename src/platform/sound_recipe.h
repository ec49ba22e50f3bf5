#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content_error.h"

namespace tess {

class Resources;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level (0 to 1) held until the key is let go.
struct SoundEnvelope {
    double attack = 0.002;
    double decay = 0.05;
    double sustain = 0.6;
    double release = 0.05;
};

// One note: its key is held from `start` for `hold` seconds, then it releases. Its pitch glides
// (exponentially) from `frequency` to `frequencyEnd` over the hold. For noise the frequency is the
// rate at which a new random value is drawn, so a low "pitch" gives a grainy rumble.
struct SoundNote {
    double start = 0;
    double hold = 0.1;
    double frequency = 440;
    double frequencyEnd = 440;
    double gain = 1;
};

// One oscillator playing a list of notes through its envelope and an optional low-pass filter
// whose cutoff glides from `lowpass` to `lowpassEnd` over each note (0 = no filter).
struct SoundVoice {
    Waveform waveform = Waveform::Sine;
    double gain = 1;
    double duty = 0.5;  // square waves only: the share of each period spent high
    SoundEnvelope envelope;
    double lowpass = 0;
    double lowpassEnd = 0;
    double vibratoDepth = 0;  // semitones
    double vibratoRate = 0;   // Hz
    std::vector<SoundNote> notes;
};

// A sound clip described as data, so that the game ships no audio files and a clip can be tuned
// by editing content/sounds/recipes.json. `length` 0 lets the clip run until its last note has
// faded; a positive length fixes it, and with `loop` the tails of late notes wrap round to the
// start so that the clip loops without a seam (music).
struct SoundRecipe {
    std::string name;
    double volume = 1;
    double length = 0;
    bool loop = false;
    std::vector<SoundVoice> voices;
};

// Upper bounds that keep one bad recipe from stalling the game at start-up.
inline constexpr double kMaxSoundSeconds = 30;
inline constexpr size_t kMaxNotesPerVoice = 4096;

// Caps on a whole recipe file: every clip is synthesised while the game starts and held in memory
// for the whole run, so a file past one of these (each far above what the game's own sounds use)
// is a broken installation and stops the start, naming the cap.
inline constexpr size_t kMaxSoundClips = 256;
inline constexpr size_t kMaxSoundNotes = 8192;
// Seconds of sound of all clips together: the memory the clips take.
inline constexpr double kMaxSoundSecondsInAll = 300;
// Samples rendered by all notes together: the work of synthesis.
inline constexpr double kMaxSoundNoteSamples = 50e6;

// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; nothing when malformed.
std::optional<double> NoteFrequency(std::string_view name);

using SoundRecipes = std::map<std::string, SoundRecipe>;

// Parses a recipe file (format in content/sounds/README.md). A recipe that is malformed is
// logged ("Sound recipe <name> skipped: <reason>") and left out; the others are kept. A file
// that is not JSON at all gives no recipes and one log line. A file past one of the caps above
// gives an error naming `source` and the cap (logged as broken content).
LoadResult<SoundRecipes> ParseSoundRecipes(std::string_view text, std::string_view source);

// Reads "sounds/recipes.json" through the game's resources; no recipes (with a log line) when
// missing.
LoadResult<SoundRecipes> LoadSoundRecipes(const Resources& resources);

}  // namespace tess
