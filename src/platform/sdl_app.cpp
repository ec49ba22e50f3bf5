#include "platform/sdl_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/app_lifecycle.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/resources.h"
#include "platform/front_end_content.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_scene_drawer.h"
#include "platform/sdl_sprite_atlas.h"
#include "platform/sdl_text_cache.h"

namespace tess {

// The keys of the keyboard play and what each one does.
constexpr std::pair<SDL_Keycode, GameKey> kKeyboardPlayKeys[] = {
    {SDLK_LEFT, GameKey::Left},    {SDLK_RIGHT, GameKey::Right},    {SDLK_UP, GameKey::Up},
    {SDLK_DOWN, GameKey::Down},    {SDLK_1, GameKey::Piece1},       {SDLK_KP_1, GameKey::Piece1},
    {SDLK_2, GameKey::Piece2},     {SDLK_KP_2, GameKey::Piece2},    {SDLK_3, GameKey::Piece3},
    {SDLK_KP_3, GameKey::Piece3},  {SDLK_TAB, GameKey::NextPiece},  {SDLK_r, GameKey::Rotate},
    {SDLK_RETURN, GameKey::Place}, {SDLK_KP_ENTER, GameKey::Place}, {SDLK_SPACE, GameKey::Place},
};

std::optional<GameKey> KeyboardPlayKey(SDL_Keycode key) {
    for (const auto& [code, gameKey] : kKeyboardPlayKeys) {
        if (code == key) return gameKey;
    }
    return std::nullopt;
}

namespace {

// The frame rate of a screenshot run when the game has not asked for one.
constexpr int kDefaultFrameRate = 60;

double SecondsBetween(uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

SdlApp::SdlApp(const SdlOptions& options) : options_(options) {}

std::unique_ptr<SdlApp> SdlApp::Create(const SdlOptions& options, std::string* startupError) {
    std::unique_ptr<SdlApp> app(new SdlApp(options));
    if (!app->Open()) {
        if (startupError != nullptr) *startupError = app->startupError_;
        return nullptr;
    }
    return app;
}

bool SdlApp::ReadContent() {
    resources_ = std::make_unique<Resources>();
    auto content = ReadFrontEndContent(*resources_);
    if (!content.Ok()) {
        startupError_ = "The game cannot start: " + content.Error().Describe();
        LogLine(startupError_);
        return false;
    }
    FrontEndContent read = std::move(content).Take();
    spriteIndex_ = std::move(read.sprites);
    soundRecipes_ = std::move(read.sounds);
    return true;
}

bool SdlApp::ReadInputScript() {
    if (!options_.inputPath) return true;
    const std::string& path = *options_.inputPath;
    std::ifstream file(path, std::ios::binary);
    std::string text;
    if (file) text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    auto script = file ? ParseInputScript(text, path)
                       : LoadResult<std::vector<InputEvent>>(ContentError{path, 0, "it cannot be read"});
    if (!script.Ok()) {
        startupError_ = "The input script cannot be used: " + script.Error().Describe();
        LogLine(startupError_);
        return false;
    }
    inputScript_ = std::move(script).Take();
    return true;
}

void SdlApp::PlayInputScript(int frame) {
    for (; nextInput_ < inputScript_.size() && inputScript_[nextInput_].frame <= frame; ++nextInput_) {
        const InputEvent& event = inputScript_[nextInput_];
        if (event.kind != InputEvent::Kind::Move) mouseHeld_ = event.kind == InputEvent::Kind::Down;
        const Vec2 drawable = DesignToDrawable(event.design, picture_);
        ReportPointer(mouseHeld_, drawable.x, drawable.y);
    }
}

bool SdlApp::Open() {
    // Before any window: a broken installation stops here, without a window flashing up.
    if (!ReadContent() || !ReadInputScript()) return false;
    const bool headless = options_.Headless();
    // The window opens in front of the player, whatever an earlier window of this process did.
    AppLifecycle::ForgetState();
    if (headless) {
        // No display: the picture is drawn in memory and sound goes nowhere.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The software picture is kept as it is; SDL would otherwise load an OpenGL driver
        // just to show it, several times the game's own memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The game decides when the screen may sleep (SetSleepTimeout), not SDL.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Touches are read as touches; the mouse is not turned into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogLine(std::string("The window cannot open: video did not start: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (headless) windowFlags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Tessellia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, windowFlags);
    if (window_ == nullptr) {
        LogLine(std::string("The window cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    if (!headless) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        SDL_RendererInfo info{};
        vsync_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                 (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        LogLine(std::string("The window cannot draw: ") + SDL_GetError());
        return false;
    }

    if (headless) {
        LogLine("Screenshot mode: saved data is kept in memory and the player's files are not touched");
        preferences_ = std::make_unique<MemoryPreferences>();
    } else {
        preferences_ = OpenPlayerPreferences();
    }
    audio_ = std::make_unique<SdlAudio>(soundRecipes_);
    soundRecipes_.clear();  // synthesised: the clips hold the sound from here on
    // A screenshot is the same picture every time; a played game is not.
    seed_ = headless ? 1 : SDL_GetPerformanceCounter();
    engine_ = std::make_unique<Engine>(EngineServices{preferences_.get(), audio_.get(), &platform_}, seed_);

    sprites_ = std::make_unique<SpriteAtlas>(renderer_, *resources_, std::move(spriteIndex_));
    texts_ = std::make_unique<TextCache>(renderer_);
    drawer_ = std::make_unique<SceneDrawer>(renderer_, *sprites_, *texts_);
    RefreshLayout();
    sprites_->Prepare(static_cast<float>(picture_.height) / static_cast<float>(kDesignCanvasHeight));
    return true;
}

SdlApp::~SdlApp() {
    // The scenes go first: their components may still talk to sound and storage as they end.
    engine_.reset();
    drawer_.reset();
    texts_.reset();
    sprites_.reset();
    audio_.reset();
    preferences_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (imageStarted_) IMG_Quit();
    if (videoStarted_) SDL_Quit();
}

bool SdlApp::QuitRequested() const {
    return quit_ || platform_.QuitRequested();
}

void SdlApp::RefreshLayout() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
    const Letterbox fitted = Letterbox::Fit(width, height);
    if (layoutKnown_ && fitted == picture_) return;
    const bool resized = layoutKnown_ && (fitted.width != picture_.width || fitted.height != picture_.height);
    picture_ = fitted;
    layoutKnown_ = true;
    if (engine_->screen.width != picture_.width || engine_->screen.height != picture_.height) {
        engine_->screen.Resize(picture_.width, picture_.height);
    }
    if (resized) {
        // Sprites and texts were rasterised for the old size; they come back sharp as drawn.
        sprites_->Clear();
        texts_->Clear();
    }
}

void SdlApp::ReportPointer(bool held, float drawableX, float drawableY) {
    engine_->SetPointer(held, picture_.ToEngineScreen(drawableX, drawableY));
}

void SdlApp::HandleEvents() {
    int windowWidth = 1;
    int windowHeight = 1;
    int drawableWidth = 1;
    int drawableHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    // Mouse positions come in window points; on a high-DPI screen a point is several pixels.
    const float pointX = static_cast<float>(drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
    const float pointY = static_cast<float>(drawableHeight) / static_cast<float>(std::max(windowHeight, 1));

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                inBackground_ = event.type == SDL_APP_WILLENTERBACKGROUND;
                ReportPause();
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
                    if (!onBack || !onBack()) quit_ = true;
                } else if (const std::optional<GameKey> key = KeyboardPlayKey(event.key.keysym.sym)) {
                    // Held arrows repeat, so the cursor runs; the other keys act once a press.
                    if (event.key.repeat == 0 || IsCursorKey(*key)) engine_->ReportKey(*key);
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshLayout();
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        windowHidden_ = true;
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        windowHidden_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        windowFocused_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        windowFocused_ = true;
                        break;
                    default:
                        break;
                }
                ReportPause();
                // A press whose release goes to another window would leave a piece stuck to
                // a pointer that is no longer there. The press is let go far outside the
                // picture, so that it counts as cancelled: no button under it is clicked and a
                // dragged piece finds no cell to land on.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (mouseHeld_ || primaryFinger_)) {
                    mouseHeld_ = false;
                    primaryFinger_.reset();
                    engine_->SetPointer(false, {-10.0f * static_cast<float>(picture_.width),
                                                -10.0f * static_cast<float>(picture_.height)});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse events; they are read as touches below.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
                ReportPointer(mouseHeld_, static_cast<float>(event.button.x) * pointX,
                              static_cast<float>(event.button.y) * pointY);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_) break;
                ReportPointer(mouseHeld_, static_cast<float>(event.motion.x) * pointX,
                              static_cast<float>(event.motion.y) * pointY);
                break;
            case SDL_FINGERDOWN:
                // The first finger down is the pointer until it lifts; others are ignored.
                if (primaryFinger_) break;
                primaryFinger_ = event.tfinger.fingerId;
                ReportPointer(true, event.tfinger.x * static_cast<float>(drawableWidth),
                              event.tfinger.y * static_cast<float>(drawableHeight));
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (!primaryFinger_ || *primaryFinger_ != event.tfinger.fingerId) break;
                if (event.type == SDL_FINGERUP) primaryFinger_.reset();
                ReportPointer(event.type == SDL_FINGERMOTION,
                              event.tfinger.x * static_cast<float>(drawableWidth),
                              event.tfinger.y * static_cast<float>(drawableHeight));
                break;
            default:
                break;
        }
    }
}

void SdlApp::ReportPause() {
    AppLifecycle::ReportPaused(windowHidden_ || !windowFocused_ || inBackground_);
}

void SdlApp::Frame(double realSeconds) {
    HandleEvents();
    RefreshLayout();
    const int steps = clock_.Advance(realSeconds);
    for (int i = 0; i < steps && !QuitRequested(); ++i)
        engine_->Step(static_cast<float>(FrameClock::kStepSeconds));

    SDL_SetRenderDrawColor(renderer_, (kBarColour >> 16) & 0xff, (kBarColour >> 8) & 0xff, kBarColour & 0xff,
                           255);
    SDL_RenderClear(renderer_);
    drawer_->Draw(*engine_, picture_);
}

void SdlApp::Present() {
    SDL_RenderPresent(renderer_);
    texts_->EndFrame();
}

bool SdlApp::SaveScreenshot(const std::string& path) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface != nullptr &&
                 SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                      surface->pitch) == 0 &&
                 IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) LogLine("Screenshot not written: " + path + ": " + SDL_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return saved;
}

void SdlApp::WaitForFrameRate(uint64_t frameStart) const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const int refresh =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    const double budget = FrameWaitSeconds(engine_->targetFrameRate, vsync_, refresh);
    const double spent = SecondsBetween(frameStart, SDL_GetPerformanceCounter());
    // SDL_Delay sleeps whole milliseconds and may oversleep by one; stay just under the budget.
    const double wait = budget - spent - 0.001;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

int SdlApp::Run() {
    if (options_.Headless()) {
        for (int frame = 1;; ++frame) {
            const int rate = engine_->targetFrameRate > 0 ? engine_->targetFrameRate : kDefaultFrameRate;
            PlayInputScript(frame);
            Frame(1.0 / rate);
            // A game that quits early still leaves the picture it last showed.
            if (frame >= options_.frames || QuitRequested())
                return SaveScreenshot(*options_.screenshotPath) ? 0 : 1;
            Present();
        }
    }
    uint64_t previous = SDL_GetPerformanceCounter();
    while (!QuitRequested()) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        Frame(SecondsBetween(previous, frameStart));
        previous = frameStart;
        Present();
        WaitForFrameRate(frameStart);
    }
    // Quitting is the last pause: play time and the like are stored while the game still runs.
    AppLifecycle::ReportPaused(true);
    return 0;
}

}  // namespace tess
