#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/memory_preferences.h"
#include "engine/platform_services.h"

namespace tess {

// A sound device that plays nothing and remembers what it was asked to play.
class RecordingAudio : public AudioBackend {
public:
    struct Played {
        uint64_t frame;
        int source;
        std::string clip;
        float volume;
        bool oneShot;
    };

    int CreateSource() override;
    void PlayOneShot(int source, const std::string& clip, float volume) override;
    void Play(int source, const std::string& clip, float volume, bool loop) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;

    const std::vector<Played>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    // Clip names played since the history was last cleared, in order.
    std::vector<std::string> Clips() const;
    bool HasPlayed(const std::string& clip) const;

private:
    struct Source {
        std::string clip;
        float volume = 1;
        bool playing = false;
    };
    std::vector<Source> sources_;
    std::vector<Played> history_;
};

// A host with no window: links and clipboard are recorded, quitting sets a flag.
class RecordingPlatform : public PlatformServices {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string ClipboardText() const override { return clipboard; }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    std::string SystemLanguage() const override { return language; }
    std::string ApplicationIdentifier() const override { return applicationId; }
    std::string PlatformKind() const override { return "Desktop"; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }

    std::vector<std::string> openedUrls;
    std::string clipboard;
    bool quitRequested = false;
    std::string language = "English";
    std::string applicationId = "com.tessellia.game";
    int sleepTimeout = 0;
};

// The engine with headless services, a fixed timestep and synthetic pointer input: what
// tests and the scenario runner drive. The same seed and the same calls give the same
// result, bit for bit.
class HeadlessApp {
public:
    static constexpr float kDefaultStep = 1.0f / 120.0f;

    explicit HeadlessApp(uint64_t seed = 1, Preferences* preferences = nullptr);
    ~HeadlessApp();

    Engine& engine() { return *engine_; }
    RecordingAudio& audio() { return audio_; }
    RecordingPlatform& platform() { return platform_; }
    Preferences& prefs() { return *preferences_; }

    float step = kDefaultStep;
    void Frames(int count);
    // Advances whole frames until at least `seconds` of real time have passed.
    void Seconds(float seconds);

    // Pointer at a world position (converted through the camera).
    void PressAt(Vec3 world);
    void MoveTo(Vec3 world);
    void Release();
    // Press at `from`, glide to `to` over `frames` frames, release there.
    void Drag(Vec3 from, Vec3 to, int frames = 12);

    // The host's pause and resume, as a phone sending the app to the background and back, or
    // a desktop window losing the focus and getting it again (AppLifecycle).
    void Pause();
    void Resume();

private:
    MemoryPreferences ownPreferences_;
    Preferences* preferences_;
    RecordingAudio audio_;
    RecordingPlatform platform_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace tess
