#pragma once

#include <memory>
#include <string>

#include "platform/letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tess {

class Engine;
class Resources;
class SceneDrawer;
class SpriteAtlas;
class TextCache;

// The desktop game's picture of a frame, drawn into memory with SDL's software renderer: the
// same drawer, sprites and texts as the window, so a tool or a test sees the pixels a player
// would see for that frame, with no display and no window. The engine's screen must be the
// picture's size, as the window keeps it.
class SoftwarePicture {
public:
    // Nothing (with `error` set) when the surface or the renderer cannot be made, or the sprite
    // index is broken content.
    static std::unique_ptr<SoftwarePicture> Create(int width, int height, std::string* error = nullptr);
    ~SoftwarePicture();
    SoftwarePicture(const SoftwarePicture&) = delete;
    SoftwarePicture& operator=(const SoftwarePicture&) = delete;

    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }

    // Draws the engine's scenes as the window would show them now.
    void Draw(Engine& engine);
    // Writes the last drawn picture as a PNG file; false (with `error`) when it cannot.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    // One pixel of the last picture as 0xRRGGBB (for tests).
    unsigned Pixel(int x, int y) const;

private:
    SoftwarePicture() = default;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SpriteAtlas> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SceneDrawer> drawer_;
    Letterbox picture_;
};

}  // namespace tess
