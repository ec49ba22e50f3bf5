#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content_error.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tess {

class Resources;

// One line of content/sprites/index.json: the name the game uses, the SVG file under
// content/sprites/, and its design size in pixels of the 1080 x 1920 design canvas.
struct SpriteEntry {
    std::string name;
    std::string file;
    int designWidth = 100;
    int designHeight = 100;
};

// Caps on the sprite index. Every sprite is rasterised at start and kept as a texture, so an index
// past one of these (each well above what the game's art needs) is a broken installation and
// stops the start, naming the cap, rather than taking the machine's memory.
inline constexpr size_t kMaxSpriteCount = 1024;
inline constexpr int kMaxSpriteDesignSide = 4096;
// All sprites' design areas together: 16 screens of the 1080 x 1920 design canvas.
inline constexpr long long kMaxSpriteDesignArea = 16LL * 1080 * 1920;

// Reads the sprite index. Entries that are malformed are skipped with a log line; a missing or
// unreadable index gives an empty list and a log line, so every sprite then draws as the
// placeholder. An index past a cap is an error naming it (logged as broken content).
LoadResult<std::vector<SpriteEntry>> ReadSpriteIndex(const Resources& resources);

// A sprite's texture and whether every one of its pixels is opaque (it can then be copied
// without blending, which the software renderer does several times faster).
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

// The game's sprites as textures, rasterised from their SVG files at the pixel size the window
// needs. Sizes snap to a ladder of steps of 2^(1/6) relative to the design size, so a sprite
// drawn at a steady size always reuses one texture, is never shrunk by more than about 11% and
// never enlarged, and a sprite that grows in a tween makes only a handful of textures. Each
// sprite keeps its few most recently used sizes.
//
// A sprite that is not in the index, whose file is missing or that fails to rasterise draws as
// a magenta placeholder; that is logged once per name and never stops the game.
class SpriteAtlas {
public:
    static constexpr int kLadderStepsPerOctave = 6;
    static constexpr int kMaxSizesPerSprite = 6;
    static constexpr int kMaxSide = 4096;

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

    // The ladder step whose scale is the smallest at or above `scale` (step k is 2^(k/6)).
    static int LadderStep(float scale);
    static float LadderScale(int step);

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

    static int StepFor(const Sprite& sprite, float pixelWidth, float pixelHeight);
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
