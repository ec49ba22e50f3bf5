#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/frame_clock.h"
#include "platform/letterbox.h"
#include "web/web_platform.h"

namespace tess {

class Engine;
class Preferences;
class Resources;
class WebAudio;
class WebRenderer;
class WebSprites;
class WebTexts;

// The game in a browser page: the canvas of the page as the window, letterboxed to 9:16 like the
// desktop's, pointer events as the engine's pointer, Web Audio for sound, local storage for the
// player's data, the page's visibility as pause and resume.
//
// Each animation frame of the browser: the canvas follows the page's size; the simulation runs as
// many fixed steps of 1/120 s as real time calls for (capped, see FrameClock); the scenes are
// drawn. While the page is hidden nothing runs, and coming back does not catch up.
//
// In the stepped mode (the page opened with "?stepped") nothing runs by itself: a test advances
// whole frames of 1/targetFrameRate each, exactly as the desktop's screenshot run does, with the
// random source seeded with 1, so the two front ends show the same frame.
class WebApp {
public:
    // Reads the content, opens WebGL and the services and starts decoding every sprite; nothing
    // (with the reason on the page) when the content is broken or the browser has no WebGL.
    static std::unique_ptr<WebApp> Create(bool stepped);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    Engine& engine() { return *engine_; }
    WebPlatform& Platform() { return platform_; }
    bool Stepped() const { return stepped_; }
    // True once the sprites and the font are decoded, so frames can be drawn.
    bool Ready() const;

    // One browser frame in the real-time mode.
    void AnimationFrame(double nowMilliseconds);
    // Runs `frames` frames of the stepped mode and draws the last one.
    void Advance(int frames);
    // How long the last drawn frame took (simulation and drawing), in milliseconds.
    double LastFrameMilliseconds() const { return lastFrameMilliseconds_; }
    uint64_t FramesAdvanced() const { return framesAdvanced_; }

    // The page's pointer in canvas pixels (top-left origin).
    void ReportPointer(bool held, float canvasX, float canvasY);
    // A press let go where no button and no cell is: the pointer left the page mid-press.
    void CancelPress();
    void SetVisible(bool visible);
    // The back action (Escape); true when the game used it.
    std::function<bool()> onBack;
    // Called after every frame's simulation, before drawing: the game's own per-frame look.
    std::function<void(Engine&)> afterStep;

private:
    explicit WebApp(bool stepped);
    bool Open();
    void RefreshLayout();
    void Simulate(double realSeconds);
    void DrawFrame();

    bool stepped_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<WebAudio> audio_;
    WebPlatform platform_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<WebSprites> sprites_;
    std::unique_ptr<WebTexts> texts_;
    std::unique_ptr<WebRenderer> renderer_;
    int context_ = 0;
    FrameClock clock_;
    Letterbox picture_;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    bool layoutKnown_ = false;
    bool prepared_ = false;
    bool firstFrameShown_ = false;
    bool visible_ = true;
    double lastNow_ = -1;
    bool pointerHeld_ = false;
    uint64_t framesAdvanced_ = 0;
    double lastFrameMilliseconds_ = 0;
};

}  // namespace tess
