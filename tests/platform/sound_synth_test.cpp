// Synthesis: the shipped recipes cover every clip role the game plays and each one sounds
// (audible, plausible length, never clipping); the oscillators, glides and the limiter behave as
// the recipe format promises.
#include "platform/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "platform/sound_recipe.h"

namespace tess {
namespace {

// The clip slots of the sound manager, in its order.
const char* const kClipRoles[] = {
    "AC_MATCH_1",
    "AC_MATCH_2",
    "AC_MATCH_3",
    "AC_MATCH_4",
    "AC_MATCH_5",
    "AC_MATCH_6",
    "AC_TAKE_BLOCK",
    "AC_PUT_BLOCK",
    "Tap",
    "Ice_spread",
    "Crushice",
    "AC_BatDauChoi",
    "TimeOver",
    "AC_OnOff",
    "AC_Popup_Open_Close",
    "BombBooster",
    "StarActiveGamePlay",
    "BoxRandom",
    "IceDestroy",
    "BubbleBreak",
    "BoxIron",
    "EatGoal",
    "WarningMove",
    "GameNoSpace",
    "NinjaBooster",
    "HammerBooster",
    "BoosterActive",
    "QuestTheEnd",
    "UiStar",
    "ActiveStarActionPhase",
    "Creatboom",
    "Creatbubble",
    "CreateBox_Cotton_Random",
    "Createghos",
    "Createice",
    "Createironbox",
    "Tap_back",
    "Common_click",
    "BigBubble_Appear",
    "BigBubble_Splash",
    "Broken_Woodblock",
    "RocketDestroy",
    "RocketCreat",
    "RocketRandom",
    "Chocolate_Create",
    "Chocolate_Remove",
    "DestroyEmptyBall",
    "splashbrick",
    "creatbrick",
    "CrashBoxcolour",
    "CreatBoxcolour",
    "LifeFill",
    "BestScore",
    "BlockSelect",
    "CrushBlock",
    "PutBlock",
    "ScoreRun",
    "PopupQuest",
    "StartGame",
    "GameOverAndWinIn",
    "PopupClear",
    "GameOverAndWinOut",
    "ticking_timer",
};

// The cast drops the fraction, so the extra 1 keeps the bound from falling below the exact
// product: 1000.4 would give 1001.
constexpr int kPeakSample = static_cast<int>(kSoundPeakLevel * 32767 + 1);

// Root mean square over [from, to); the default `to` is cut back to the end of the clip. An empty
// range gives 0 instead of a division by zero. Samples 3 and 4 give sqrt(25 / 2), about 3.54.
double Rms(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    double sum = 0;
    for (size_t k = from; k < to; ++k) sum += static_cast<double>(samples[k]) * samples[k];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Widened to int because the magnitude of -32768 does not fit in int16_t.
    for (const int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// Counts sign changes inside [from, to), with zero taken as positive: 5, 0, -3 is one crossing and
// 5, 0, 3 is none. A steady tone crosses twice per period, so the count over a known time measures
// its pitch.
int ZeroCrossings(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int crossings = 0;
    for (size_t k = from + 1; k < std::min(to, samples.size()); ++k) {
        if ((samples[k - 1] < 0) != (samples[k] < 0)) ++crossings;
    }
    return crossings;
}

// The recipes are loaded once, before the first test of the suite, and shared by its tests, which
// must therefore only read them.
class ShippedRecipesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { recipes_ = LoadSoundRecipes(Resources()).Get(); }
    static std::map<std::string, SoundRecipe> recipes_;
};

std::map<std::string, SoundRecipe> ShippedRecipesTest::recipes_;

TEST_F(ShippedRecipesTest, EveryClipRoleSoundsAtAPlausibleLength) {
    // Pins the size of the list: the loop below would pass just as well if a role were dropped
    // from it.
    EXPECT_EQ(std::size(kClipRoles), 63u);
    for (const char* role : kClipRoles) {
        const auto found = recipes_.find(role);
        // Has to be an ASSERT, as the iterator is dereferenced right after.
        ASSERT_NE(found, recipes_.end()) << role << " has no recipe";
        EXPECT_FALSE(found->second.loop) << role;
        const auto samples = SynthesizeClip(found->second);
        const double seconds = static_cast<double>(samples.size()) / kSoundSampleRate;
        EXPECT_GE(seconds, 0.02) << role;
        EXPECT_LE(seconds, 2.5) << role;
        // 300 is about 1% of full scale in 16-bit samples.
        EXPECT_GT(Rms(samples), 300) << role << " is nearly silent";
        EXPECT_LE(Peak(samples), kPeakSample) << role << " clips";
    }
}

TEST_F(ShippedRecipesTest, MusicIsAGentleSeamlessLoop) {
    const auto found = recipes_.find("music_main");
    ASSERT_NE(found, recipes_.end());
    EXPECT_TRUE(found->second.loop);
    const auto samples = SynthesizeClip(found->second);
    const double seconds = static_cast<double>(samples.size()) / kSoundSampleRate;
    EXPECT_GE(seconds, 8);
    EXPECT_LE(seconds, 16);
    EXPECT_GT(Rms(samples), 300);
    EXPECT_LE(Peak(samples), kPeakSample);
    // Across the seam the wave moves no more than it does between neighbouring samples anywhere
    // else: the loop has no click.
    int largestStep = 0;
    for (size_t k = 1; k < samples.size(); ++k)
        largestStep = std::max(largestStep, std::abs(samples[k] - samples[k - 1]));
    // When the loop repeats, the last sample is followed directly by the first, so this pair is
    // one more neighbouring step.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

// A player tells a pick-up from a put-down by its direction: up when a piece is lifted, down
// when it lands.
TEST_F(ShippedRecipesTest, PickUpRisesAndPutDownFalls) {
    for (const auto& [role, rises] : {std::pair{"AC_TAKE_BLOCK", true}, std::pair{"BlockSelect", true},
                                      std::pair{"AC_PUT_BLOCK", false}, std::pair{"PutBlock", false}}) {
        const auto samples = SynthesizeClip(recipes_.at(role));
        const size_t window = kSoundSampleRate / 50;  // the first 20 ms against the next 20 ms
        const int early = ZeroCrossings(samples, 0, window);
        const int late = ZeroCrossings(samples, window, 2 * window);
        // More crossings in an equal window mean a higher pitch: 500 Hz crosses 20 times in 20 ms,
        // 600 Hz 24 times. Equal counts are taken as not rising.
        EXPECT_EQ(late > early, rises) << role << ": " << early << " then " << late;
    }
}

SoundRecipe OneNote(Waveform waveform, double frequency, double frequencyEnd, double seconds) {
    SoundRecipe recipe;
    recipe.name = "probe";
    SoundVoice voice;
    voice.waveform = waveform;
    // Attack, decay, sustain, release by position. Full sustain with 1 ms ramps keeps the level
    // flat, so the tests measure the oscillator and not the envelope.
    voice.envelope = {0.001, 0, 1, 0.001};
    // Also by position: start, hold, frequency, end frequency, gain. Reordering the fields of the
    // note would silently change what the tests play.
    voice.notes.push_back({0, seconds, frequency, frequencyEnd, 1});
    recipe.voices.push_back(voice);
    return recipe;
}

TEST(SynthesizeClipTest, OscillatorsPlayTheirPitch) {
    for (const Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SoundRecipe recipe = OneNote(waveform, 440, 440, 1.0);
        recipe.volume = 0.5;
        const auto samples = SynthesizeClip(recipe);
        EXPECT_NEAR(ZeroCrossings(samples, 0, kSoundSampleRate), 880, 6) << static_cast<int>(waveform);
        // Half volume puts the peak near 16384; the tolerance of about 3932 leaves room for
        // waveforms whose sampled peaks differ.
        EXPECT_NEAR(Peak(samples), 0.5 * 32767, 0.12 * 32767) << static_cast<int>(waveform);
    }
}

TEST(SynthesizeClipTest, GlideMovesThePitchOverTheHold) {
    const auto samples = SynthesizeClip(OneNote(Waveform::Sine, 200, 800, 1.0));
    // The glide passes sqrt(200 * 800) = 400 Hz at its middle. Over half a second, two crossings
    // per period make the count equal to the average frequency in hertz.
    const size_t half = kSoundSampleRate / 2;
    const int first = ZeroCrossings(samples, 0, half);
    const int second = ZeroCrossings(samples, half, 2 * half);
    // An exponential glide from f0 to f1 averages (f1 - f0) / ln(f1 / f0): 288.5 Hz over the
    // first half (200 -> 400 Hz), 577 Hz over the second; two zero crossings per period.
    EXPECT_NEAR(first, 288.5, 4);
    EXPECT_NEAR(second, 577, 4);
}

TEST(SynthesizeClipTest, NoiseIsDeterministicAndAudible) {
    const SoundRecipe recipe = OneNote(Waveform::Noise, 44100, 44100, 0.2);
    const auto once = SynthesizeClip(recipe);
    // Two separate calls must agree sample for sample, so the noise may not depend on state left
    // over from an earlier call.
    EXPECT_EQ(once, SynthesizeClip(recipe));
    EXPECT_GT(Rms(once), 3000);
}

TEST(SynthesizeClipTest, LoudMixIsLimitedNotClipped) {
    SoundRecipe recipe = OneNote(Waveform::Square, 220, 220, 0.3);
    recipe.volume = 4;
    recipe.voices[0].gain = 4;
    // Copied after the gain is set, so both voices are at 4 * 4 = 16 times the normal level and
    // add up to 32 times.
    recipe.voices.push_back(recipe.voices[0]);
    const auto samples = SynthesizeClip(recipe);
    EXPECT_LE(Peak(samples), kPeakSample);
    // The lower bound shows that the limiter brings the mix to its peak level and does not simply
    // turn it far down.
    EXPECT_GE(Peak(samples), kPeakSample - 2);
}

TEST(SynthesizeClipTest, LengthFollowsTheNotesOrTheRecipe) {
    SoundRecipe recipe = OneNote(Waveform::Sine, 440, 440, 0.25);
    recipe.voices[0].envelope.release = 0.25;
    // Hold and release make 0.5 s; the clip runs 0.01 s longer than that.
    EXPECT_NEAR(SynthesizeClip(recipe).size(), 0.51 * kSoundSampleRate, 2);
    // An explicit length wins over the notes, here ending the clip in the middle of the hold.
    recipe.length = 0.1;
    const auto cut = SynthesizeClip(recipe);
    EXPECT_EQ(cut.size(), static_cast<size_t>(0.1 * kSoundSampleRate));
    EXPECT_LT(std::abs(cut.back()), 200);  // cut notes fade out instead of clicking
}

TEST(SynthesizeClipTest, LoopWrapsLateTailsToTheStart) {
    SoundRecipe recipe = OneNote(Waveform::Sine, 440, 440, 0.1);
    // The note ends at 0.95 + 0.1 + 0.001 = 1.051 s, so its last 51 ms belong at the start of the
    // loop.
    recipe.voices[0].notes[0].start = 0.95;  // rings on past the one-second loop
    recipe.length = 1.0;
    recipe.loop = true;
    const auto samples = SynthesizeClip(recipe);
    // A loop keeps exactly its declared length, since a late tail that extended it would break the
    // rhythm of the repeat.
    ASSERT_EQ(samples.size(), static_cast<size_t>(kSoundSampleRate));
    EXPECT_GT(Rms(samples, 0, kSoundSampleRate / 40), 1000);  // the tail sounds at the start
    // Half a second in, both the wrapped tail and the note itself are far away, so this stretch
    // must be silent; it shows the tail was not spread over the loop.
    EXPECT_LT(Rms(samples, kSoundSampleRate / 2, kSoundSampleRate / 2 + 1000), 1);
}

}  // namespace
}  // namespace tess
