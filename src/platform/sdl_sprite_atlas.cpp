/*
 * Turns SVG sprites into textures at a limited number of sizes and keeps them for reuse. A request
 * is mapped to a size step; if no raster is held for it, the SVG is read once, rasterised to a
 * surface and uploaded, pushing out the least recently used raster when the sprite is at its
 * limit. Prepare runs the same stages ahead of time, with the rasterising spread over threads. A
 * sprite that fails is marked broken and gets the placeholder from then on.
 */
#include "platform/sdl_sprite_atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/sdl_parallel.h"

namespace tess {

namespace {

// One pixel below full alpha settles the answer. The surface must be in the 32-bit format that
// RasteriseSurface produces. SceneDrawer uses the result to skip blending.
bool IsOpaque(const SDL_Surface& surface) {
    // ARGB8888: alpha is the top byte of each 32-bit pixel.
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xff) return false;
        }
    }
    return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const Resources& resources, std::vector<SpriteEntry> entries)
    : renderer_(renderer), resources_(resources), entries_(std::move(entries)) {
    for (const auto& entry : entries_) {
        Sprite sprite;
        sprite.entry = entry;
        // emplace leaves an existing sprite untouched, which is what makes the first entry win.
        // entries_ still holds both, so Prepare meets the name twice.
        if (!sprites_.emplace(entry.name, std::move(sprite)).second) {
            LogLine("Sprite index names " + entry.name + " twice; the first entry is used");
        }
    }
    MakePlaceholder();
}

SpriteAtlas::~SpriteAtlas() {
    // Clear leaves the placeholder alone, so it is destroyed separately.
    Clear();
    if (placeholder_ != nullptr) SDL_DestroyTexture(placeholder_);
}

SpriteTexture SpriteAtlas::Texture(const std::string& name, float pixelWidth, float pixelHeight) {
    auto found = sprites_.find(name);
    if (found == sprites_.end()) {
        Report(name, "Sprite not found: " + name);
        return Placeholder();
    }
    Sprite& sprite = found->second;
    // Stops a failed sprite from being tried again on each request. This applies even if it still
    // holds rasters of other sizes.
    if (sprite.broken) return Placeholder();
    const int step = sprite_ladder::StepFor(sprite.entry, pixelWidth, pixelHeight);
    // Acts as a clock for the eviction in Upload: a larger number means a later request.
    ++useCounter_;
    if (Raster* raster = Find(sprite, step)) {
        raster->lastUse = useCounter_;
        return raster->texture;
    }
    if (!ReadSvg(sprite)) return Placeholder();
    std::string error;
    SDL_Surface* surface = RasteriseSurface(sprite, step, error);
    const SpriteTexture texture = Upload(sprite, step, surface, error);
    return texture.texture != nullptr ? texture : Placeholder();
}

// The pointer leads into sprite.rasters, so adding or erasing a raster there can make it stale.
SpriteAtlas::Raster* SpriteAtlas::Find(Sprite& sprite, int step) {
    for (auto& raster : sprite.rasters) {
        if (raster.step == step) return &raster;
    }
    return nullptr;
}

bool SpriteAtlas::ReadSvg(Sprite& sprite) {
    if (sprite.read) return !sprite.broken;
    // Set before the file is touched, so a failed read is remembered as well; later calls then
    // answer from the broken mark.
    sprite.read = true;
    const std::string& name = sprite.entry.name;
    const std::string resource = "sprites/" + sprite.entry.file;
    if (!resources_.PathOf(resource)) {
        sprite.broken = true;
        Report(name, "Sprite file missing: " + resource + " (" + name + ")");
        return false;
    }
    auto bytes = resources_.ReadText(resource);
    // The size is later passed to SDL as an int, so a larger file has to be refused here.
    if (!bytes || bytes->size() > static_cast<size_t>(INT32_MAX)) {
        sprite.broken = true;
        Report(name, "Sprite file unreadable: " + resource + " (" + name + ")");
        return false;
    }
    // The text is kept so that further sizes need no second read.
    sprite.svg = std::move(*bytes);
    return true;
}

// Prepare calls this from several threads at once, so it reads the sprite without changing it and
// stays away from the renderer. The caller owns the surface returned; null means failure, with the
// reason in error.
SDL_Surface* SpriteAtlas::RasteriseSurface(const Sprite& sprite, int step, std::string& error) {
    const auto [width, height] = sprite_ladder::SizeAt(sprite.entry, step);
    // The stream points into sprite.svg without copying it, so that text must stay unchanged until
    // loading is done.
    SDL_RWops* stream = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
    SDL_Surface* surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    // The rasteriser gives RGBA bytes; the window's pixels are ARGB, and blending across the
    // two orders is the software renderer's slowest path.
    SDL_Surface* native =
        surface != nullptr ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (surface != nullptr) SDL_FreeSurface(surface);
    // Upload may run on a different thread, where SDL_GetError would not give this reason.
    if (native == nullptr) error = SDL_GetError();  // the error text is kept per thread
    return native;
}

// Takes over the surface and frees it whether or not the texture can be made. A null surface is
// how a failed rasterising arrives here, and it marks the sprite as broken.
SpriteTexture SpriteAtlas::Upload(Sprite& sprite, int step, SDL_Surface* surface, const std::string& error) {
    SpriteTexture texture;
    if (surface != nullptr) {
        texture.opaque = IsOpaque(*surface);
        texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (texture.texture == nullptr) {
        sprite.broken = true;
        const std::string& name = sprite.entry.name;
        // An empty error means that rasterising worked and making the texture failed on this
        // thread, so SDL's current error is the right one.
        Report(name,
               "Sprite could not be rasterised: " + name + ": " + (error.empty() ? SDL_GetError() : error));
        return {};
    }
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    ++rasterised_;

    // Making room before the new raster is added keeps the sprite within its limit. Among last
    // uses 4, 9 and 7, the raster with 4 goes.
    if (sprite.rasters.size() >= static_cast<size_t>(sprite_ladder::kMaxSizesPerSprite)) {
        auto oldest =
            std::min_element(sprite.rasters.begin(), sprite.rasters.end(),
                             [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture.texture);
        sprite.rasters.erase(oldest);
    }
    // Prepare does not advance the counter, so the rasters it adds in one run share the same last
    // use.
    sprite.rasters.push_back({step, texture, useCounter_});
    return texture;
}

// A sprite designed at 200 x 100 with a scale of 0.5 is prepared for 100 x 50 pixels.
void SpriteAtlas::Prepare(float designScale) {
    // Reading files and making textures stay on this thread; rasterising, the slow part, is
    // spread over the processor's cores.
    struct Job {
        Sprite* sprite;
        int step;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    std::vector<Job> jobs;
    for (const auto& entry : entries_) {
        Sprite& sprite = sprites_.at(entry.name);
        if (sprite.broken) continue;
        const int step =
            sprite_ladder::StepFor(sprite.entry, static_cast<float>(sprite.entry.designWidth) * designScale,
                                   static_cast<float>(sprite.entry.designHeight) * designScale);
        // Two entries with the same name lead to the same sprite, which would otherwise be
        // rasterised twice at this step.
        const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) {
            return job.sprite == &sprite && job.step == step;
        });
        // ReadSvg comes last so that no file is read for a raster already queued or held.
        if (queued || Find(sprite, step) != nullptr || !ReadSvg(sprite)) continue;
        jobs.push_back({&sprite, step, nullptr, {}});
    }
    // Each call writes to its own job and the vector no longer grows, so no lock is needed.
    ForEachInParallel(jobs.size(), [&](size_t i) {
        jobs[i].surface = RasteriseSurface(*jobs[i].sprite, jobs[i].step, jobs[i].error);
    });
    // Runs once all the rasterising has finished; Upload frees each job's surface.
    for (auto& job : jobs) Upload(*job.sprite, job.step, job.surface, job.error);
}

// Drops the textures but keeps the SVG text and the broken marks, so a later request rasterises
// again without reading the file.
void SpriteAtlas::Clear() {
    for (auto& [name, sprite] : sprites_) {
        for (auto& raster : sprite.rasters) SDL_DestroyTexture(raster.texture.texture);
        sprite.rasters.clear();
    }
}

size_t SpriteAtlas::TextureCount() const {
    size_t count = 0;
    for (const auto& [name, sprite] : sprites_) count += sprite.rasters.size();
    return count;
}

// Keyed by sprite name, so a second, different problem with the same sprite is not logged.
void SpriteAtlas::Report(const std::string& name, const std::string& line) {
    if (reported_.insert(name).second) LogLine(line);
}

void SpriteAtlas::MakePlaceholder() {
    // Magenta with a dark rim: nothing in the art uses it, so a missing sprite is seen at once.
    constexpr int kSide = 8;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 rim = SDL_MapRGBA(surface->format, 64, 0, 64, 255);
    // The rim colour fills the whole square first; the 6 x 6 magenta centre then leaves a border
    // one pixel wide.
    SDL_FillRect(surface, nullptr, rim);
    SDL_Rect inner{1, 1, kSide - 2, kSide - 2};
    SDL_FillRect(surface, &inner, magenta);
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    // Nearest sampling keeps the edges hard when the 8 x 8 texture is stretched to a sprite's
    // size.
    if (placeholder_ != nullptr) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
}

}  // namespace tess
