/*
 * Turns the JSON text of the clips into a map of recipes by clip name, checking types and ranges
 * on the way. Control runs from the file's text to each clip, then to its voices, then to their
 * notes, and a clip that borrows from another parses that one first. One note counter is passed by
 * reference through all of it, so the cap covers the whole text. Failures travel as exceptions to
 * the loop over the clips, where their type decides whether one clip is dropped or the whole load
 * ends in an error.
 */
#include "platform/sound_recipe.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/json_guard.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/sound_synth.h"

namespace tess {

namespace {

using Json = nlohmann::json;

constexpr const char* kRecipeFile = "sounds/recipes.json";
// Depth starts at 0 for the clip itself, so a chain may follow eight "like" links; the ninth
// throws. This bound is what ends the recursion when clips borrow from each other.
constexpr int kMaxLikeDepth = 8;

// Thrown while reading one recipe; caught per recipe so that one bad clip never costs the others.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown when the file as a whole passes a cap: it stops the whole file.
struct CapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The notes made so far in the whole file, borrowed ones included: they are what the parse
// itself holds in memory, so the cap is checked as they are made, not after.
struct NoteBudget {
    // Never goes down: notes of a recipe that later fails, or borrowed notes that are then
    // replaced, stay counted.
    size_t notes = 0;
};

// Both bounds are inclusive. The fallback is returned without a range check, so a caller may pass
// a default outside the bounds. A key that is present but null is an error, not a request for the
// default.
double Number(const Json& object, const char* key, double fallback, double low, double high) {
    if (!object.contains(key)) return fallback;
    const Json& value = object[key];
    if (!value.is_number()) throw RecipeError(std::string(key) + " is not a number");
    const double number = value.get<double>();
    // NaN compares false with both bounds, so only the finite test would catch it.
    if (!std::isfinite(number) || number < low || number > high) {
        throw RecipeError(std::string(key) + " is out of range");
    }
    return number;
}

// Takes hertz or a note name and shifts it by `transpose` semitones: "A4" with -12 gives 440 *
// 2^-1 = 220. The range is checked after the shift, so a pitch that is fine in its own clip can be
// refused in one that borrows it.
double Pitch(const Json& value, double transpose) {
    double frequency = 0;
    if (value.is_number()) {
        frequency = value.get<double>();
    } else if (value.is_string()) {
        const auto named = NoteFrequency(value.get<std::string>());
        if (!named) throw RecipeError("unknown note \"" + value.get<std::string>() + "\"");
        frequency = *named;
    } else {
        throw RecipeError("a pitch is neither a number nor a note name");
    }
    frequency *= std::pow(2.0, transpose / 12.0);
    // Noise may be "pitched" above the sample rate (a new value every sample) and stay there
    // when a borrowing recipe transposes it up.
    if (!std::isfinite(frequency) || frequency < 1 || frequency > 200000)
        throw RecipeError("pitch out of range");
    return frequency;
}

// Only whole entries of a sequence are tested with this. Inside a chord, "-" or null goes to
// Pitch, which throws.
bool IsRest(const Json& value) {
    return value.is_null() || (value.is_string() && value.get<std::string>() == "-");
}

Waveform ParseWaveform(const Json& voice) {
    // A "wave" that is not a string makes the JSON library throw its own exception, which
    // ParseSoundRecipes also catches per recipe.
    const std::string wave = voice.value("wave", std::string("sine"));
    if (wave == "sine") return Waveform::Sine;
    if (wave == "square") return Waveform::Square;
    if (wave == "triangle") return Waveform::Triangle;
    if (wave == "saw") return Waveform::Saw;
    if (wave == "noise") return Waveform::Noise;
    throw RecipeError("unknown wave \"" + wave + "\"");
}

SoundEnvelope ParseEnvelope(const Json& voice) {
    SoundEnvelope envelope;
    if (!voice.contains("envelope")) return envelope;
    const Json& value = voice["envelope"];
    if (value.is_array()) {
        if (value.size() != 4) throw RecipeError("envelope needs [attack, decay, sustain, release]");
        // The list form is rewritten as an object and parsed by a second call, so both forms share
        // the same range checks. The second call sees an object, so it goes no deeper.
        Json object = {
            {"attack", value[0]}, {"decay", value[1]}, {"sustain", value[2]}, {"release", value[3]}};
        return ParseEnvelope(Json{{"envelope", object}});
    }
    if (!value.is_object()) throw RecipeError("envelope is neither a list nor an object");
    envelope.attack = Number(value, "attack", envelope.attack, 0, 10);
    envelope.decay = Number(value, "decay", envelope.decay, 0, 10);
    envelope.sustain = Number(value, "sustain", envelope.sustain, 0, 1);
    envelope.release = Number(value, "release", envelope.release, 0, 10);
    return envelope;
}

void AddNote(SoundVoice& voice, const SoundNote& note, NoteBudget& budget) {
    // Tested before the budget is charged, so a note refused here does not count towards the cap
    // of the whole file. This error costs one recipe, the next one the whole file.
    if (voice.notes.size() >= kMaxNotesPerVoice) throw RecipeError("too many notes");
    if (++budget.notes > kMaxSoundNotes) {
        throw CapError("the clips have more than " + std::to_string(kMaxSoundNotes) + " notes in all");
    }
    voice.notes.push_back(note);
}

// "sequence": evenly spaced notes, each entry a pitch, a rest ("-" or null) or a list of pitches
// played together; the whole run is repeated `repeat` times.
void ParseSequence(const Json& sequence, double offset, double transpose, SoundVoice& voice,
                   NoteBudget& budget) {
    if (!sequence.is_object()) throw RecipeError("sequence is not an object");
    // A missing key becomes null, so that it fails the same test as a value of the wrong type.
    const Json& pitches = sequence.contains("pitches") ? sequence["pitches"] : Json();
    if (!pitches.is_array() || pitches.empty()) throw RecipeError("sequence has no pitches");
    const double start = offset + Number(sequence, "at", 0, 0, kMaxSoundSeconds);
    const double step = Number(sequence, "step", 0.1, 0.001, kMaxSoundSeconds);
    // The default leaves a fifth of each step between key-up and the next note: a step of 0.1 s
    // holds for 0.08 s.
    const double hold = Number(sequence, "hold", step * 0.8, 0.001, kMaxSoundSeconds);
    const double bend = Number(sequence, "bend", 0, -48, 48);
    const double gain = Number(sequence, "gain", 1, 0, 4);
    // Range-checked before the cast, which drops any fraction: 2.9 plays twice.
    const int repeat = static_cast<int>(Number(sequence, "repeat", 1, 1, 256));
    for (int round = 0; round < repeat; ++round) {
        for (size_t k = 0; k < pitches.size(); ++k) {
            const Json& entry = pitches[k];
            if (IsRest(entry)) continue;
            // A single pitch becomes a chord of one, so one loop serves both. An empty list adds
            // no notes but still takes up its step, like a rest.
            const Json chord = entry.is_array() ? entry : Json::array({entry});
            for (const Json& pitch : chord) {
                SoundNote note;
                // Computed from the slot number rather than by adding steps up, so rounding errors
                // do not pile up and rests keep their place. With 4 pitches and a step of 0.1,
                // round 1, k 2 is slot 6, 0.6 s after `start`.
                note.start = start + (static_cast<double>(round * pitches.size() + k)) * step;
                note.hold = hold;
                note.frequency = Pitch(pitch, transpose);
                // The bend is a ratio on the transposed pitch, so a borrowed glide keeps its
                // interval; 12 ends an octave up.
                note.frequencyEnd = note.frequency * std::pow(2.0, bend / 12.0);
                note.gain = gain;
                AddNote(voice, note, budget);
            }
        }
    }
}

SoundVoice ParseVoice(const Json& value, double transpose, NoteBudget& budget) {
    if (!value.is_object()) throw RecipeError("a voice is not an object");
    SoundVoice voice;
    voice.waveform = ParseWaveform(value);
    voice.gain = Number(value, "gain", 1, 0, 4);
    voice.duty = Number(value, "duty", 0.5, 0.05, 0.95);
    voice.envelope = ParseEnvelope(value);
    if (value.contains("lowpass")) {
        const Json& lowpass = value["lowpass"];
        // A single cutoff is doubled into a pair with equal ends, which gives a filter that does
        // not glide.
        const Json pair = lowpass.is_array() ? lowpass : Json::array({lowpass, lowpass});
        if (pair.size() != 2) throw RecipeError("lowpass needs a cutoff or [from, to]");
        // Wrapped in an object so that Number can check both ends. Both keys are present, so the
        // fallback of 0 is never used and each cutoff is at least 20. RenderNote relies on that
        // when it takes the logarithm of their ratio.
        const Json holder = {{"from", pair[0]}, {"to", pair[1]}};
        voice.lowpass = Number(holder, "from", 0, 20, 22000);
        voice.lowpassEnd = Number(holder, "to", 0, 20, 22000);
    }
    if (value.contains("vibrato")) {
        const Json& vibrato = value["vibrato"];
        if (!vibrato.is_object()) throw RecipeError("vibrato is not an object");
        voice.vibratoDepth = Number(vibrato, "depth", 0, 0, 12);
        voice.vibratoRate = Number(vibrato, "rate", 0, 0, 100);
    }
    // Shifts the listed notes and the sequence alike; a voice may have both, and they end up in
    // the same list.
    const double offset = Number(value, "at", 0, 0, kMaxSoundSeconds);
    if (value.contains("notes")) {
        const Json& notes = value["notes"];
        if (!notes.is_array()) throw RecipeError("notes is not a list");
        for (const Json& entry : notes) {
            if (!entry.is_object() || !entry.contains("pitch")) throw RecipeError("a note has no pitch");
            SoundNote note;
            note.start = offset + Number(entry, "at", 0, 0, kMaxSoundSeconds);
            note.hold = Number(entry, "hold", 0.1, 0.001, kMaxSoundSeconds);
            note.frequency = Pitch(entry["pitch"], transpose);
            note.frequencyEnd = entry.contains("to") ? Pitch(entry["to"], transpose) : note.frequency;
            note.gain = Number(entry, "gain", 1, 0, 4);
            AddNote(voice, note, budget);
        }
    }
    if (value.contains("sequence")) ParseSequence(value["sequence"], offset, transpose, voice, budget);
    // Also refuses a sequence made up of rests alone.
    if (voice.notes.empty()) throw RecipeError("a voice has no notes");
    // The offsets were only checked one by one, so their sum is checked here: a start of 29.5 with
    // a hold of 0.4 and a release of 0.2 ends at 30.1 and is refused.
    for (const SoundNote& note : voice.notes) {
        if (note.start + note.hold + voice.envelope.release > kMaxSoundSeconds) throw RecipeError("too long");
    }
    return voice;
}

// A recipe may start from another one ("like") and shift it ("transpose", in semitones); its own
// fields replace the borrowed ones.
SoundRecipe ParseRecipe(const std::string& name, const Json& clips, int depth, double transpose,
                        NoteBudget& budget) {
    if (depth > kMaxLikeDepth) throw RecipeError("\"like\" goes round in a circle");
    const Json& value = clips[name];
    if (!value.is_object()) throw RecipeError("not an object");
    // Shifts add up along a chain: a clip at +12 that borrows from one at -5 gets the base's notes
    // at +7.
    const double ownTranspose = transpose + Number(value, "transpose", 0, -48, 48);
    SoundRecipe recipe;
    if (value.contains("like")) {
        if (!value["like"].is_string()) throw RecipeError("\"like\" is not a clip name");
        const std::string base = value["like"].get<std::string>();
        if (!clips.contains(base)) throw RecipeError("\"like\" names an unknown clip " + base);
        // The base is parsed afresh for each borrower, because the shift is worked into its
        // frequencies. Its notes are charged to the budget each time.
        recipe = ParseRecipe(base, clips, depth + 1, ownTranspose, budget);
    } else if (!value.contains("voices")) {
        throw RecipeError("no voices");
    }
    // Replaces the base's name, which SynthesizeClip uses to seed the noise.
    recipe.name = name;
    recipe.volume = Number(value, "volume", recipe.volume, 0, 4);
    recipe.length = Number(value, "length", recipe.length, 0, kMaxSoundSeconds);
    if (value.contains("loop")) {
        if (!value["loop"].is_boolean()) throw RecipeError("loop is not true or false");
        recipe.loop = value["loop"].get<bool>();
    }
    // Checked on the merged result: a clip that borrows a loop and sets its own length to 0 is
    // refused.
    if (recipe.loop && recipe.length <= 0) throw RecipeError("a loop needs a length");
    if (value.contains("voices")) {
        const Json& voices = value["voices"];
        if (!voices.is_array() || voices.empty()) throw RecipeError("voices is not a list of voices");
        // Own voices replace the borrowed list as a whole; nothing is merged voice by voice.
        recipe.voices.clear();
        for (const Json& voice : voices) recipe.voices.push_back(ParseVoice(voice, ownTranspose, budget));
    }
    return recipe;
}

}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, from C
    if (name.size() < 2) return std::nullopt;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitones[letter - 'A'];
    size_t position = 1;
    if (name[position] == '#') {
        ++semitone;
        ++position;
    } else if (name[position] == 'b') {
        // May leave 0 to 11, which the sum below absorbs: "Cb4" gives 60 - 1 = 59, the same as
        // "B3".
        --semitone;
        ++position;
    }
    bool negative = false;
    if (position < name.size() && name[position] == '-') {
        negative = true;
        ++position;
    }
    // Exactly one digit must remain, so "C#" and "A10" are both malformed.
    if (position >= name.size() || position + 1 < name.size()) return std::nullopt;
    if (name[position] < '0' || name[position] > '9') return std::nullopt;
    const int octave = (negative ? -1 : 1) * (name[position] - '0');
    // Octaves start at C, and C-1 is 0: "A4" gives (4 + 1) * 12 + 9 = 69, the 440 Hz reference
    // below.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

LoadResult<SoundRecipes> ParseSoundRecipes(std::string_view text, std::string_view source) {
    SoundRecipes recipes;
    // Size and nesting are capped before parsing: a hostile file must not exhaust the stack.
    const std::optional<Json> parsed = ParseUntrustedJson(text);
    if (!parsed || !parsed->is_object() || !parsed->contains("clips") || !(*parsed)["clips"].is_object()) {
        LogLine("Sound recipes unreadable: " + std::string(source) + " is not a JSON object with \"clips\"");
        return recipes;
    }
    const Json& clips = (*parsed)["clips"];
    const auto broken = [&](const std::string& reason) {
        return LogContentError({std::string(source), 0, reason});
    };
    if (clips.size() > kMaxSoundClips) {
        return broken("it has " + std::to_string(clips.size()) + " clips; the cap is " +
                      std::to_string(kMaxSoundClips));
    }
    NoteBudget budget;
    double seconds = 0;
    double samples = 0;
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        try {
            SoundRecipe recipe = ParseRecipe(it.key(), clips, 0, 0, budget);
            // Reached only when the recipe parsed, so a skipped clip adds nothing to these two
            // totals.
            seconds += ClipSeconds(recipe);
            samples += ClipNoteSamples(recipe);
            recipes.emplace(it.key(), std::move(recipe));
        } catch (const CapError& error) {
            return broken(error.what());
        } catch (const RecipeError& error) {
            LogLine("Sound recipe " + it.key() + " skipped: " + error.what());
        } catch (const Json::exception& error) {
            LogLine("Sound recipe " + it.key() + " skipped: " + error.what());
        }
        if (seconds > kMaxSoundSecondsInAll) {
            return broken("the clips last more than " +
                          std::to_string(static_cast<int>(kMaxSoundSecondsInAll)) + " s in all (the cap)");
        }
        // Overlapping notes each count in full: a chord of three notes lasting 1 s each adds about
        // 132,300 samples, though the clip grows by only about 1 s.
        if (samples > kMaxSoundNoteSamples) {
            return broken("the notes render more than " +
                          std::to_string(static_cast<long>(kMaxSoundNoteSamples)) +
                          " samples in all (the cap)");
        }
    }
    return recipes;
}

LoadResult<SoundRecipes> LoadSoundRecipes(const Resources& resources) {
    const auto text = resources.ReadText(kRecipeFile);
    // Without the file the result is an empty map, not an error.
    if (!text) return SoundRecipes{};
    return ParseSoundRecipes(*text, kRecipeFile);
}

}  // namespace tess
