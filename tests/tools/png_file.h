/*
 * Loads a picture through SDL_image and gives tests its size and single pixels; call Ok first,
 * because the other reads go straight through the surface pointer.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace tess::sim {

// A picture read back from its file, 0xRRGGBB per pixel.
class Png {
public:
    explicit Png(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded != nullptr) {
            // RGBA32 fixes the bytes in memory as R, G, B, A on either byte order, which At
            // depends on.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() {
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }
    // The surface has one owner, since a copy would free it a second time.
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool Ok() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    unsigned At(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than four times the width.
        const auto* pixel = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return (unsigned{pixel[0]} << 16) | (unsigned{pixel[1]} << 8) | pixel[2];
    }

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace tess::sim
