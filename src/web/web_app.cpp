#include "web/web_app.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/app_lifecycle.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/front_end_content.h"
#include "web/local_storage.h"
#include "web/web_audio.h"
#include "web/web_bridge.h"
#include "web/web_renderer.h"
#include "web/web_sprites.h"
#include "web/web_texts.h"

namespace tess {

namespace {

constexpr const char* kCanvas = "#canvas";
// Where the page's packed files sit in the virtual file system (scripts/web.sh packs them).
constexpr const char* kContentFolder = "/content";
constexpr const char* kFontFile = "/fonts/game-font.ttf";
constexpr const char* kPreferencesName = "tessellia.prefs";
// The frame rate of the stepped mode when the game has not asked for one, as on the desktop.
constexpr int kDefaultFrameRate = 60;
// Time each frame may spend synthesising sound clips that are still waiting.
constexpr double kSynthesisBudgetSeconds = 0.004;

void Fail(const std::string& message) {
    LogLine(message);
    tw_page_fail(message.c_str());
}

}  // namespace

WebApp::WebApp(bool stepped) : stepped_(stepped) {}

std::unique_ptr<WebApp> WebApp::Create(bool stepped) {
    std::unique_ptr<WebApp> app(new WebApp(stepped));
    if (!app->Open()) return nullptr;
    return app;
}

bool WebApp::Open() {
    // The page opens in front of the player.
    AppLifecycle::ForgetState();
    resources_ = std::make_unique<Resources>(kContentFolder);
    auto read = ReadFrontEndContent(*resources_);
    if (!read.Ok()) {
        Fail("The game cannot start: " + read.Error().Describe());
        return false;
    }
    FrontEndContent content = std::move(read).Take();

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = true;
    // A test reads the picture back after the browser has shown it.
    attributes.preserveDrawingBuffer = stepped_;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0) {
        Fail("This browser cannot show the game: WebGL is not available (it may be turned off)");
        return false;
    }
    emscripten_webgl_make_context_current(context_);

    preferences_ = OpenBrowserPreferences(kPreferencesName);
    audio_ = std::make_unique<WebAudio>(std::move(content.sounds));
    // The stepped mode shows the same frame every time; a played game does not.
    const uint64_t seed = stepped_ ? 1
                                   : static_cast<uint64_t>(std::time(nullptr)) * 1000003u ^
                                         static_cast<uint64_t>(emscripten_get_now() * 1000.0);
    engine_ = std::make_unique<Engine>(EngineServices{preferences_.get(), audio_.get(), &platform_}, seed);

    sprites_ = std::make_unique<WebSprites>(*resources_, std::move(content.sprites));
    texts_ = std::make_unique<WebTexts>();
    if (tw_font_load(kFontFile) == 0)
        LogLine("The game's font is not packed with the page; text uses the browser's sans-serif");
    renderer_ = std::make_unique<WebRenderer>(*sprites_, *texts_);
    RefreshLayout();
    tw_page_start();
    return true;
}

WebApp::~WebApp() {
    // The scenes go first: their components may still talk to sound and storage as they end.
    engine_.reset();
    renderer_.reset();
    texts_.reset();
    sprites_.reset();
    audio_.reset();
    preferences_.reset();
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebApp::Ready() const {
    return sprites_->Ready() && tw_font_pending() == 0;
}

void WebApp::RefreshLayout() {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // The canvas has as many pixels as the screen shows, so the picture is sharp on any display.
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.1);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (layoutKnown_ && width == canvasWidth_ && height == canvasHeight_) return;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    canvasWidth_ = width;
    canvasHeight_ = height;
    const Letterbox fitted = Letterbox::Fit(width, height);
    const bool resized = layoutKnown_ && (fitted.width != picture_.width || fitted.height != picture_.height);
    picture_ = fitted;
    layoutKnown_ = true;
    if (engine_->screen.width != picture_.width || engine_->screen.height != picture_.height)
        engine_->screen.Resize(picture_.width, picture_.height);
    if (resized) {
        // Sprites and texts were rasterised for the old size; they come back sharp as drawn.
        sprites_->Clear();
        texts_->Clear();
    }
}

void WebApp::ReportPointer(bool held, float canvasX, float canvasY) {
    pointerHeld_ = held;
    engine_->SetPointer(held, picture_.ToEngineScreen(canvasX, canvasY));
}

void WebApp::CancelPress() {
    if (!pointerHeld_) return;
    // Let go far outside the picture, so that it counts as cancelled: no button under it is
    // clicked and a dragged piece finds no cell to land on (as on the desktop).
    pointerHeld_ = false;
    engine_->SetPointer(
        false, {-10.0f * static_cast<float>(picture_.width), -10.0f * static_cast<float>(picture_.height)});
}

void WebApp::SetVisible(bool visible) {
    if (visible && !visible_) lastNow_ = -1;  // the time away is not caught up
    visible_ = visible;
    // A hidden page is an app in the background: play time stops, a return may greet the player.
    AppLifecycle::ReportPaused(!visible);
}

void WebApp::Simulate(double realSeconds) {
    const int steps = clock_.Advance(realSeconds);
    for (int i = 0; i < steps && !platform_.QuitRequested(); ++i)
        engine_->Step(static_cast<float>(FrameClock::kStepSeconds));
    if (afterStep) afterStep(*engine_);
}

void WebApp::DrawFrame() {
    if (!prepared_) {
        sprites_->Prepare(static_cast<float>(picture_.height) / static_cast<float>(kDesignCanvasHeight));
        prepared_ = true;
    }
    renderer_->Draw(*engine_, picture_, canvasWidth_, canvasHeight_);
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        tw_page_first_frame();
    }
}

void WebApp::AnimationFrame(double nowMilliseconds) {
    if (!visible_ || !Ready()) {
        lastNow_ = -1;
        return;
    }
    const double started = emscripten_get_now();
    RefreshLayout();
    const double seconds = lastNow_ < 0 ? 0 : (nowMilliseconds - lastNow_) / 1000.0;
    lastNow_ = nowMilliseconds;
    Simulate(seconds);
    DrawFrame();
    lastFrameMilliseconds_ = emscripten_get_now() - started;
    audio_->SynthesiseSome(kSynthesisBudgetSeconds);
}

void WebApp::Advance(int frames) {
    if (!Ready()) return;
    const double started = emscripten_get_now();
    RefreshLayout();
    for (int frame = 0; frame < frames; ++frame) {
        ++framesAdvanced_;
        const int rate = engine_->targetFrameRate > 0 ? engine_->targetFrameRate : kDefaultFrameRate;
        Simulate(1.0 / rate);
    }
    DrawFrame();
    lastFrameMilliseconds_ = emscripten_get_now() - started;
    audio_->SynthesiseSome(kSynthesisBudgetSeconds);
}

}  // namespace tess
