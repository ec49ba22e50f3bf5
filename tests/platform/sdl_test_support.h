#pragma once

// Helpers of the desktop front end's tests: a headless app with a scene of the test's own,
// and pictures read back as plain pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "platform/sdl_app.h"

namespace tess::testing {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A picture as RGBA bytes, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Rgba At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    size_t DistinctColours() const {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            colours.insert(uint32_t{pixels[i]} << 24 | uint32_t{pixels[i + 1]} << 16 |
                           uint32_t{pixels[i + 2]} << 8 | pixels[i + 3]);
        }
        return colours.size();
    }
};

inline Picture FromSurface(SDL_Surface* surface) {
    Picture picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) +
                          static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
        std::copy(row, row + rgba->w * 4, picture.pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

inline std::optional<Picture> LoadPng(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.string().c_str());
    if (surface == nullptr) return std::nullopt;
    Picture picture = FromSurface(surface);
    SDL_FreeSurface(surface);
    return picture;
}

// What the app drew in its last frame.
inline Picture ReadBack(SdlApp& app) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(app.Renderer(), &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(app.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    Picture picture = FromSurface(surface);
    SDL_FreeSurface(surface);
    return picture;
}

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("tessellia-frontend-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A headless app (offscreen video, dummy sound, memory preferences) whose first scene is built
// by the test. The camera shows 10 x ~17.8 world units at 540 x 960: 54 pixels per unit.
inline std::unique_ptr<SdlApp> MakeApp(std::function<void(Scene&)> build, int width = 540, int height = 960) {
    SdlOptions options;
    options.width = width;
    options.height = height;
    options.screenshotPath = "unused.png";
    auto app = SdlApp::Create(options);
    if (!app) return nullptr;
    app->engine().RegisterScene("test", [build = std::move(build), engine = &app->engine()](Scene& scene) {
        engine->camera.position = {0, 0, -10};
        engine->camera.orthographicSize = 8.8888889f;
        build(scene);
    });
    app->engine().LoadSceneNow("test");
    return app;
}

}  // namespace tess::testing
