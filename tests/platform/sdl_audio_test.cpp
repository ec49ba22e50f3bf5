// The game's two sources work as it expects: effects overlap and follow their source's volume,
// music loops until stopped, and a clip that does not exist is skipped, not fatal. Runs on
// SDL's dummy sound device, which plays in real time and outputs nothing.
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/sound_recipe.h"

namespace tess {
namespace {

std::vector<int16_t> Tone(double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 100) * 100 - 5000);
    return samples;
}

// Waits (up to two seconds) for a condition that depends on the device playing on.
template <class Condition>
bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

// Mixer channels above the sources' own that are playing, with their volumes.
std::vector<int> OneShotVolumes(int sources) {
    std::vector<int> volumes;
    for (int channel = sources; channel < sources + SdlAudio::kOneShotChannels; ++channel) {
        if (Mix_Playing(channel) != 0) volumes.push_back(Mix_Volume(channel, -1));
    }
    return volumes;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = std::make_unique<SdlAudio>();
        ASSERT_TRUE(audio_->DeviceOpen());
        ASSERT_TRUE(audio_->AddClip("long", Tone(5), 44100));
        ASSERT_TRUE(audio_->AddClip("blip", Tone(0.01), 44100));
        ASSERT_TRUE(audio_->AddClip("low_rate", Tone(0.5), 22050));  // converted to the device's rate
        effects_ = audio_->CreateSource();
        music_ = audio_->CreateSource();
    }
    void TearDown() override { audio_.reset(); }

    std::unique_ptr<SdlAudio> audio_;
    int effects_ = -1;
    int music_ = -1;
};

TEST_F(SdlAudioTest, OneShotsOverlapAndDoNotCountAsTheSourcePlaying) {
    audio_->PlayOneShot(effects_, "long", 1);
    audio_->PlayOneShot(effects_, "long", 1);
    audio_->PlayOneShot(effects_, "low_rate", 1);
    EXPECT_EQ(OneShotVolumes(2).size(), 3u);
    EXPECT_FALSE(audio_->IsPlaying(effects_));
    // More one-shots than channels: the oldest give way, nothing fails.
    for (int i = 0; i < SdlAudio::kOneShotChannels + 5; ++i) audio_->PlayOneShot(effects_, "long", 1);
    EXPECT_EQ(OneShotVolumes(2).size(), static_cast<size_t>(SdlAudio::kOneShotChannels));
    audio_->Stop(effects_);
    EXPECT_TRUE(OneShotVolumes(2).empty());
}

TEST_F(SdlAudioTest, SourceVolumeScalesItsSoundingOneShots) {
    audio_->SetVolume(effects_, 0.8f);
    audio_->PlayOneShot(effects_, "long", 0.8f);
    ASSERT_EQ(OneShotVolumes(2), std::vector<int>{102});
    // The effects source's volume changes what is still sounding (muting the game mutes it).
    audio_->SetVolume(effects_, 0);
    EXPECT_EQ(OneShotVolumes(2), std::vector<int>{0});
    audio_->SetVolume(effects_, 1);
    EXPECT_EQ(OneShotVolumes(2), std::vector<int>{128});
    // Another source's volume leaves it alone.
    audio_->SetVolume(music_, 0.1f);
    EXPECT_EQ(OneShotVolumes(2), std::vector<int>{128});
}

TEST_F(SdlAudioTest, MusicLoopsUntilStoppedAndPlayReplaces) {
    audio_->Play(music_, "blip", 1, true);
    audio_->Play(effects_, "blip", 1, false);
    EXPECT_TRUE(audio_->IsPlaying(music_));
    ASSERT_TRUE(Eventually([&] { return !audio_->IsPlaying(effects_); }));
    EXPECT_TRUE(audio_->IsPlaying(music_));  // the same tiny clip, looping
    EXPECT_EQ(Mix_Volume(music_, -1), 128);
    audio_->Play(music_, "long", 0.5f, true);
    EXPECT_TRUE(audio_->IsPlaying(music_));
    EXPECT_EQ(Mix_Volume(music_, -1), 64);
    audio_->Stop(music_);
    EXPECT_FALSE(audio_->IsPlaying(music_));
}

TEST_F(SdlAudioTest, UnknownClipsAndSourcesAreSkipped) {
    LogCapture log;
    audio_->Play(music_, "long", 1, true);
    for (int i = 0; i < 3; ++i) {
        audio_->PlayOneShot(effects_, "NoSuchClip", 1);
        audio_->Play(music_, "NoSuchClip", 1, true);
    }
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Sound clip not found: NoSuchClip"});
    EXPECT_FALSE(audio_->IsPlaying(music_));  // asked to play something else, it stopped
    for (int source : {-1, 2, 99}) {
        audio_->PlayOneShot(source, "long", 1);
        audio_->Play(source, "long", 1, false);
        audio_->SetVolume(source, 1);
        audio_->Stop(source);
        EXPECT_FALSE(audio_->IsPlaying(source));
    }
    EXPECT_TRUE(OneShotVolumes(2).empty());
}

TEST(SdlAudioContentTest, EveryRecipeOfTheGameBecomesAClip) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Resources resources;
    const auto recipes = LoadSoundRecipes(resources).Get();
    ASSERT_FALSE(recipes.empty());
    SdlAudio audio(recipes);
    ASSERT_TRUE(audio.DeviceOpen());
    EXPECT_EQ(audio.ClipCount(), recipes.size());
    for (const char* role : {"Tap", "Tap_back", "PutBlock", "CrushBlock", "GameNoSpace"}) {
        EXPECT_TRUE(audio.HasClip(role)) << role;
    }
}

}  // namespace
}  // namespace tess
