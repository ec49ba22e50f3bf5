#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprite_index.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tess {

class Resources;

// A sprite's texture and whether every one of its pixels is opaque (it can then be copied
// without blending, which the software renderer does several times faster).
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// The game's sprites as textures, rasterised from their SVG files at the pixel size the window
// needs. Sizes snap to the sprite ladder (sprite_index.h), and each sprite keeps its few most
// recently used sizes.
//
// A sprite that is not in the index, whose file is missing or that fails to rasterise draws as
// a magenta placeholder; that is logged once per name and never stops the game.
class SpriteAtlas {
public:
    // `entries` is the sprite index (ReadSpriteIndex); the files are read through `resources`.
    SpriteAtlas(SDL_Renderer* renderer, const Resources& resources, std::vector<SpriteEntry> entries);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // A texture for `name` to be drawn at about this many pixels; the placeholder when the
    // sprite cannot be drawn (null only if even the placeholder could not be made).
    SpriteTexture Texture(const std::string& name, float pixelWidth, float pixelHeight);
    // Rasterises every sprite of the index at its design size times `designScale` (the
    // picture's height over 1920), so that the first frames do not stall on rasterising.
    void Prepare(float designScale);
    // Drops every texture; the window changed size and sprites are rasterised again as drawn.
    void Clear();

    bool IsKnown(const std::string& name) const { return sprites_.count(name) != 0; }
    const std::vector<SpriteEntry>& Entries() const { return entries_; }
    SpriteTexture Placeholder() const { return {placeholder_, true}; }
    // Textures alive, and textures made since the atlas was created (for tests and benchmarks).
    size_t TextureCount() const;
    size_t RasterisedCount() const { return rasterised_; }

private:
    struct Raster {
        int step = 0;
        SpriteTexture texture;
        uint64_t lastUse = 0;
    };
    struct Sprite {
        SpriteEntry entry;
        std::string svg;  // the file's bytes, read on first use
        bool read = false;
        bool broken = false;
        std::vector<Raster> rasters;
    };

    static Raster* Find(Sprite& sprite, int step);
    // Reads the sprite's file on first use; false (logged once) when it cannot be had.
    bool ReadSvg(Sprite& sprite);
    // The sprite at a ladder step as ARGB pixels; safe to call from any thread.
    static SDL_Surface* RasteriseSurface(const Sprite& sprite, int step, std::string& error);
    // Makes the texture (taking the surface) and files it among the sprite's sizes.
    SpriteTexture Upload(Sprite& sprite, int step, SDL_Surface* surface, const std::string& error);
    void Report(const std::string& name, const std::string& line);
    void MakePlaceholder();

    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::vector<SpriteEntry> entries_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::set<std::string> reported_;
    SDL_Texture* placeholder_ = nullptr;
    uint64_t useCounter_ = 0;
    size_t rasterised_ = 0;
};

}  // namespace tess
