#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_key.h"
#include "platform/frame_clock.h"
#include "platform/input_script.h"
#include "platform/letterbox.h"
#include "platform/sdl_options.h"
#include "platform/sdl_platform.h"
#include "platform/sdl_sprite_atlas.h"
#include "platform/sound_recipe.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tess {

class Engine;
class Preferences;
class Resources;
class SceneDrawer;
class SdlAudio;
class TextCache;

// The key of the keyboard play an SDL key stands for: the arrows, 1 to 3 (also on the keypad),
// Tab, R, Enter and Space; nothing for other keys. Escape is the back action, not one of these.
std::optional<GameKey> KeyboardPlayKey(int32_t sdlKeycode);

// The desktop game: one SDL window in portrait (540 x 960 by default, resizable, high-DPI
// aware) showing the engine's scenes letterboxed to 9:16, with mouse and touch as the engine's
// pointer, SDL2_mixer for sound and the player's data in SDL's per-user preference folder.
//
// The window's visibility and focus are the app's pause and resume (AppLifecycle), and the
// end of the loop is a pause too, so that what counts time away is stored before the app goes.
//
// Each frame: pending window and input events are read; the simulation runs as many fixed
// steps of 1/120 s as real time calls for (capped, see FrameClock); the scenes are drawn; the
// picture is presented and the loop waits for the engine's target frame rate.
//
// With a screenshot path the app runs with no display (SDL's offscreen video and dummy audio,
// software rendering), advances a fixed number of frames of 1/targetFrameRate each, so that
// the picture does not depend on the machine's speed, and writes the last one to a PNG file.
// Saved data is then kept in memory only, so a screenshot never reads or changes a player's
// progress. An input script plays the pointer during such a run, each event before the
// simulation of its frame.
class SdlApp {
public:
    // Background of the bars around the picture, and of the picture before anything is drawn.
    static constexpr uint32_t kBarColour = 0x120F24;

    // Starts SDL, opens the window and the services and rasterises every sprite of the index;
    // nothing (with a log line) when the video system or the window cannot be had, or when the
    // sprite index or the sound recipes are broken content (then `startupError` says which file
    // and why, as the game's own content errors do).
    static std::unique_ptr<SdlApp> Create(const SdlOptions& options, std::string* startupError = nullptr);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    Engine& engine() { return *engine_; }
    // The seed the engine's random source started from, and the store of the player's data.
    uint64_t Seed() const { return seed_; }
    Preferences& Prefs() { return *preferences_; }

    // The frame loop, after the first scene is loaded. Returns the process's exit status: 0,
    // or 1 when the screenshot could not be written.
    int Run();

    // One frame without presenting it: events, `realSeconds` worth of simulation steps, drawing.
    void Frame(double realSeconds);
    void Present();
    // Writes the picture drawn by the last Frame (the whole window) to a PNG file.
    bool SaveScreenshot(const std::string& path);
    bool QuitRequested() const;
    // The back action (Escape): when set and it returns true, the game used it (a popup opened
    // or closed); otherwise Escape quits, as desktop players expect.
    std::function<bool()> onBack;

    const Letterbox& Picture() const { return picture_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    SpriteAtlas& Sprites() { return *sprites_; }
    TextCache& Texts() { return *texts_; }
    SceneDrawer& Drawer() { return *drawer_; }
    SdlAudio& Audio() { return *audio_; }
    SdlPlatform& Platform() { return platform_; }
    const FrameClock& Clock() const { return clock_; }

private:
    explicit SdlApp(const SdlOptions& options);
    bool Open();
    // Reads the content the front end itself needs; false (with startupError_) when it is broken.
    bool ReadContent();
    // Reads the input script of a screenshot run; false (with startupError_) when it is unusable.
    bool ReadInputScript();
    // Reports the script's events of this frame as the pointer.
    void PlayInputScript(int frame);
    void HandleEvents();
    // Follows the window's drawable size; on a change the textures are made again.
    void RefreshLayout();
    // A pointer position in drawable pixels, as the engine's primary pointer.
    void ReportPointer(bool held, float drawableX, float drawableY);
    void WaitForFrameRate(uint64_t frameStart) const;
    // Tells the game whether the player can see and use it (AppLifecycle): the window hidden
    // or minimised, the focus elsewhere or the app in a phone's background pause it.
    void ReportPause();

    SdlOptions options_;
    bool videoStarted_ = false;
    bool imageStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::unique_ptr<Resources> resources_;
    std::vector<SpriteEntry> spriteIndex_;
    SoundRecipes soundRecipes_;
    std::string startupError_;
    std::vector<InputEvent> inputScript_;
    size_t nextInput_ = 0;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<SdlAudio> audio_;
    SdlPlatform platform_;
    std::unique_ptr<Engine> engine_;
    uint64_t seed_ = 1;
    std::unique_ptr<SpriteAtlas> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SceneDrawer> drawer_;
    FrameClock clock_;
    Letterbox picture_;
    bool layoutKnown_ = false;
    bool quit_ = false;
    bool mouseHeld_ = false;
    bool windowHidden_ = false;
    bool windowFocused_ = true;
    bool inBackground_ = false;
    std::optional<int64_t> primaryFinger_;
};

}  // namespace tess
