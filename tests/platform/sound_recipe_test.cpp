// Recipe reading: note names, the shorthand forms (sequences, chords, rests, "like"), and the
// promise that one malformed recipe is logged and skipped while the rest of the file loads.
#include "platform/sound_recipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log.h"

namespace tess {
namespace {

// The recipes of a file that is within every cap.
SoundRecipes Parsed(std::string_view text, std::string_view source) {
    // gtest evaluates the streamed text only when the check fails, so Error() is not touched on a
    // result that is Ok. EXPECT is used because ASSERT returns without a value, which a function
    // returning recipes cannot do.
    auto result = ParseSoundRecipes(text, source);
    EXPECT_TRUE(result.Ok()) << result.Error().Describe();
    // After a failure the caller gets an empty map, so its own count checks report the trouble
    // too.
    return result.Ok() ? std::move(result).Take() : SoundRecipes{};
}

TEST(NoteFrequencyTest, NamesMapToEqualTemperament) {
    struct Case {
        const char* name;
        double hertz;
    };
    // Each value is 440 * 2^(n/12), with n the semitones from A4. C4 is 9 below (261.63), Bb3 is
    // 11 below (233.08), C#5 is 4 above (554.37). C-1 shows that the octave may be negative.
    for (const Case& c : {Case{"A4", 440.0}, Case{"A5", 880.0}, Case{"C4", 261.6256}, Case{"C#5", 554.3653},
                          Case{"Bb3", 233.0819}, Case{"C-1", 8.1758}, Case{"G9", 12543.854}}) {
        const auto frequency = NoteFrequency(c.name);
        ASSERT_TRUE(frequency.has_value()) << c.name;
        EXPECT_NEAR(*frequency, c.hertz, 0.01) << c.name;
    }
    // In order: nothing at all, no octave, a letter past G, a lower-case letter, a two-digit
    // octave, a sharp without an octave, a double sharp, the octave before the letter, and a minus
    // sign with no digit after it.
    for (const char* bad : {"", "A", "H4", "a4", "A10", "C#", "C##4", "4A", "Bb-"}) {
        EXPECT_FALSE(NoteFrequency(bad).has_value()) << bad;
    }
}

// A member of the "clips" object, without braces around it, so that a test can join it to a second
// member with a comma.
constexpr const char* kGood = R"("Good": {"voices": [{"notes": [{"pitch": "A4", "hold": 0.1}]}]})";

TEST(ParseSoundRecipesTest, MalformedRecipeIsLoggedAndSkipped) {
    struct Case {
        const char* what;
        const char* recipe;
    };
    // The text in `what` only labels a failure. The row past the limit has a note that starts at
    // 29.9 s and holds for 1 s, so it ends no earlier than 30.9 s; the cap test further down uses
    // clips of exactly 30 s as valid ones.
    const Case cases[] = {
        {"not an object", R"([1, 2])"},
        {"no voices", R"({"volume": 1})"},
        {"empty voices", R"({"voices": []})"},
        {"unknown wave", R"({"voices": [{"wave": "organ", "notes": [{"pitch": 440}]}]})"},
        {"note without pitch", R"({"voices": [{"notes": [{"hold": 0.1}]}]})"},
        {"unknown note name", R"({"voices": [{"notes": [{"pitch": "H4"}]}]})"},
        {"pitch of the wrong type", R"({"voices": [{"notes": [{"pitch": true}]}]})"},
        {"negative hold", R"({"voices": [{"notes": [{"pitch": 440, "hold": -1}]}]})"},
        {"voice without notes", R"({"voices": [{"wave": "sine"}]})"},
        {"envelope of three numbers", R"({"voices": [{"envelope": [0, 0, 1], "notes": [{"pitch": 440}]}]})"},
        {"sustain above one", R"({"voices": [{"envelope": [0, 0, 2, 0], "notes": [{"pitch": 440}]}]})"},
        {"sequence without pitches", R"({"voices": [{"sequence": {"step": 0.1}}]})"},
        {"longer than the limit", R"({"voices": [{"notes": [{"pitch": 440, "at": 29.9, "hold": 1}]}]})"},
        {"loop without length", R"({"loop": true, "voices": [{"notes": [{"pitch": 440}]}]})"},
        {"like an unknown clip", R"({"like": "Nowhere"})"},
        {"like itself", R"({"like": "Bad"})"},
        {"volume as text", R"({"volume": "loud", "voices": [{"notes": [{"pitch": 440}]}]})"},
    };
    for (const Case& c : cases) {
        // The capture must exist before the parse, and a new one per row keeps the message of an
        // earlier row from satisfying this one.
        LogCapture log;
        // Gives {"clips": {"Good": {...}, "Bad": <recipe>}}, so the valid recipe and the broken
        // one share a file.
        const std::string text = std::string(R"({"clips": {)") + kGood + R"(, "Bad": )" + c.recipe + "}}";
        const auto recipes = Parsed(text, "test.json");
        // Without this check, a parser that threw away the whole file because of one bad recipe
        // would pass as well.
        EXPECT_EQ(recipes.count("Good"), 1u) << c.what;
        EXPECT_EQ(recipes.count("Bad"), 0u) << c.what;
        EXPECT_TRUE(log.Contains("Sound recipe Bad skipped")) << c.what;
    }
}

TEST(ParseSoundRecipesTest, FileThatIsNotRecipesGivesNothing) {
    // Balanced brackets, 5000 levels deep. Code that recursed once per level could run out of
    // stack here, whereas the test wants the ordinary "unreadable" outcome.
    const std::string deep =
        std::string(R"({"clips": )") + std::string(5000, '[') + std::string(5000, ']') + "}";
    // The inputs fail at successive stages: no text, JSON cut short, a top level that is no
    // object, "clips" of the wrong type, and "clips" absent.
    for (const std::string& text : {std::string(""), std::string("{"), std::string("[1]"),
                                    std::string(R"({"clips": []})"), std::string(R"({"other": {}})"), deep}) {
        LogCapture log;
        // Parsed also expects Ok here: an unreadable file yields an empty result and a log line,
        // not an error as a broken cap does. The substr keeps the 10,000 brackets out of the
        // failure message.
        EXPECT_TRUE(Parsed(text, "broken.json").empty()) << text.substr(0, 40);
        EXPECT_TRUE(log.Contains("Sound recipes unreadable: broken.json")) << text.substr(0, 40);
    }
}

TEST(ParseSoundRecipesTest, SequenceExpandsRestsChordsRepeatsAndBends) {
    // Each entry of "pitches" takes one step, rests included, and a chord shares a single step.
    // From 0.5 s: A4 at 0.5, "-" at 0.75, C5 and E5 at 1.0, null at 1.25, then A4 again at 1.5.
    const auto recipes = Parsed(R"({"clips": {"Run": {"voices": [{"at": 0.5, "sequence": {
        "step": 0.25, "hold": 0.2, "bend": 12, "repeat": 2, "pitches": ["A4", "-", ["C5", "E5"], null]}}]}}})",
                                "test.json");
    ASSERT_EQ(recipes.count("Run"), 1u);
    const auto& notes = recipes.at("Run").voices.at(0).notes;
    ASSERT_EQ(notes.size(), 6u);  // A4, C5 + E5, twice; rests make no note
    EXPECT_DOUBLE_EQ(notes[0].start, 0.5);
    EXPECT_DOUBLE_EQ(notes[1].start, 1.0);
    EXPECT_DOUBLE_EQ(notes[2].start, 1.0);
    EXPECT_DOUBLE_EQ(notes[3].start, 1.5);  // second round starts after four steps
    EXPECT_DOUBLE_EQ(notes[0].hold, 0.2);
    EXPECT_NEAR(notes[0].frequency, 440, 1e-9);
    // A bend is in semitones, relative to the note's own pitch: 12 of them double 440 to 880.
    EXPECT_NEAR(notes[0].frequencyEnd, 880, 1e-9);
}

TEST(ParseSoundRecipesTest, LikeBorrowsVoicesTransposedAndOverridesFields) {
    const auto recipes = Parsed(R"({"clips": {
        "Base": {"volume": 0.5, "voices": [{"wave": "square", "notes": [{"pitch": 440, "to": 220}]}]},
        "Higher": {"like": "Base", "transpose": 12, "volume": 0.8},
        "Highest": {"like": "Higher", "transpose": 12}}})",
                                "test.json");
    ASSERT_EQ(recipes.size(), 3u);
    const SoundRecipe& higher = recipes.at("Higher");
    // The borrowed recipe must carry its own name and not that of its source.
    EXPECT_EQ(higher.name, "Higher");
    EXPECT_DOUBLE_EQ(higher.volume, 0.8);
    ASSERT_EQ(higher.voices.size(), 1u);
    EXPECT_EQ(higher.voices[0].waveform, Waveform::Square);
    EXPECT_NEAR(higher.voices[0].notes[0].frequency, 880, 1e-9);
    // Transposing moves both ends of a glide: 440 -> 220 becomes 880 -> 440.
    EXPECT_NEAR(higher.voices[0].notes[0].frequencyEnd, 440, 1e-9);
    // Borrowing from a borrower starts from its finished result, so the shifts add up: 440, 880,
    // 1760. The volume also comes from the nearest source, 0.8 and not Base's 0.5.
    EXPECT_NEAR(recipes.at("Highest").voices[0].notes[0].frequency, 1760, 1e-9);
    EXPECT_DOUBLE_EQ(recipes.at("Highest").volume, 0.8);
}

TEST(ParseSoundRecipesTest, ReadsEveryVoiceField) {
    // The voice gain (0.3) and the note gain (0.9) differ, so mixing them up would show. The
    // envelope is given by field names here; the malformed table uses its list form.
    const auto recipes = Parsed(R"({"clips": {"Full": {"volume": 0.7, "length": 2, "loop": true,
        "voices": [{"wave": "noise", "gain": 0.3, "duty": 0.25, "lowpass": [8000, 500],
        "vibrato": {"depth": 0.5, "rate": 6}, "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.4, "release": 0.3},
        "notes": [{"at": 0.1, "hold": 0.5, "pitch": 2000, "gain": 0.9}]}]}}})",
                                "test.json");
    ASSERT_EQ(recipes.count("Full"), 1u);
    const SoundRecipe& recipe = recipes.at("Full");
    EXPECT_TRUE(recipe.loop);
    EXPECT_DOUBLE_EQ(recipe.length, 2);
    const SoundVoice& voice = recipe.voices.at(0);
    EXPECT_EQ(voice.waveform, Waveform::Noise);
    EXPECT_DOUBLE_EQ(voice.gain, 0.3);
    EXPECT_DOUBLE_EQ(voice.duty, 0.25);
    EXPECT_DOUBLE_EQ(voice.lowpass, 8000);
    EXPECT_DOUBLE_EQ(voice.lowpassEnd, 500);
    EXPECT_DOUBLE_EQ(voice.vibratoDepth, 0.5);
    EXPECT_DOUBLE_EQ(voice.envelope.sustain, 0.4);
    EXPECT_DOUBLE_EQ(voice.envelope.release, 0.3);
    EXPECT_DOUBLE_EQ(voice.notes.at(0).gain, 0.9);
    EXPECT_DOUBLE_EQ(voice.notes.at(0).start, 0.1);
}

// A file past a cap stops the start (the game would otherwise spend gigabytes and seconds on it);
// each cap is far above the game's own sounds, which load (SdlAudioContentTest).
TEST(ParseSoundRecipesTest, AFilePastACapIsBrokenContentNamingTheCap) {
    // Names the copies "0", "1" and so on, because members of a JSON object with equal names would
    // not count as separate clips.
    const auto clips = [](int count, const std::string& recipe) {
        std::string text = R"({"clips": {)";
        for (int k = 0; k < count; ++k) text += (k > 0 ? ", \"" : "\"") + std::to_string(k) + "\": " + recipe;
        return text + "}}";
    };
    const std::string tiny = R"({"voices": [{"notes": [{"pitch": 440, "hold": 0.01}]}]})";
    // 16 pitches repeated 256 times: 4096 notes, the most one voice may have.
    std::string sixteen = "440";
    for (int k = 1; k < 16; ++k) sixteen += ", 440";
    // At 1 ms a step the 4096 notes last about 4.1 s, so three such clips pass the cap on notes
    // (12288) while staying far below the one on seconds.
    const std::string manyNotes =
        R"({"voices": [{"sequence": {"step": 0.001, "hold": 0.001, "repeat": 256, "pitches": [)" + sixteen +
        "]}}]}";
    // The declared length is what counts: 11 clips make 330 s although each sounds for a moment
    // only.
    const std::string longClip = R"({"length": 30, "voices": [{"notes": [{"pitch": 440, "hold": 0.01}]}]})";
    // Five notes of 28 s at once: 6.2 million samples to render for a clip of 28 s.
    std::string fiveNotes = R"({"pitch": 440, "hold": 28})";
    for (int k = 1; k < 5; ++k) fiveNotes += R"(, {"pitch": 440, "hold": 28})";
    const std::string longNotes = R"({"voices": [{"notes": [)" + fiveNotes + "]}]}";
    // `cap` is a piece of the expected reason, which shows that the intended cap fired and not
    // another. In the last row only "a" spells out its 4096 notes, but "b" and "c" borrow them,
    // which makes 12288.
    const struct {
        const char* what;
        std::string text;
        std::string cap;
    } cases[] = {
        {"too many clips", clips(static_cast<int>(kMaxSoundClips) + 1, tiny), "257 clips; the cap is 256"},
        {"too many notes in all", clips(3, manyNotes), "more than 8192 notes"},
        {"too long in all", clips(11, longClip), "more than 300 s in all"},
        {"too much to render", clips(10, longNotes), "more than 50000000 samples"},
        {"a borrowing clip counts its notes too",
         R"({"clips": {"a": )" + manyNotes + R"(, "b": {"like": "a"}, "c": {"like": "b"}}})", "notes"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Called directly, since Parsed would report the expected error as a test failure.
        const auto result = ParseSoundRecipes(c.text, "sounds/heavy.json");
        ASSERT_FALSE(result.Ok()) << c.what;
        EXPECT_EQ(result.Error().resource, "sounds/heavy.json") << c.what;
        EXPECT_NE(result.Error().reason.find(c.cap), std::string::npos)
            << c.what << ": " << result.Error().reason;
        EXPECT_TRUE(log.Contains("Broken content file sounds/heavy.json")) << c.what;
    }
    // Just under the caps, the same kinds of file load.
    EXPECT_TRUE(ParseSoundRecipes(clips(static_cast<int>(kMaxSoundClips), tiny), "ok.json").Ok());
    // Two clips of 4096 notes make exactly 8192, so reaching the cap is still allowed.
    EXPECT_TRUE(ParseSoundRecipes(clips(2, manyNotes), "ok.json").Ok());
    EXPECT_TRUE(ParseSoundRecipes(clips(9, longClip), "ok.json").Ok());
    // 8 clips of 6.2 million samples make 49.6 million, below the 50 million cap; the 10 above
    // make 62 million in only 280 s, so there the sample cap is the one that trips.
    EXPECT_TRUE(ParseSoundRecipes(clips(8, longNotes), "ok.json").Ok());
}

}  // namespace
}  // namespace tess
