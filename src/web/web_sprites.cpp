/*
 * Caches sprite textures by name and size step. The constructor hands each file's bytes to the
 * browser, which may still be decoding when it returns; Ready tells when nothing is pending.
 * Texture picks the step for the requested pixels, then returns the cached raster, has Rasterise
 * make one, or falls back to the placeholder. A sprite marked broken stays so, even after Clear.
 * The GL textures belong to this object, so the context must be current whenever it is built, used
 * or destroyed.
 */
#include "web/web_sprites.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"
#include "web/web_bridge.h"

namespace tess {

WebSprites::WebSprites(const Resources& resources, std::vector<SpriteEntry> entries)
    : entries_(std::move(entries)) {
    int index = 0;
    for (const auto& entry : entries_) {
        Sprite sprite;
        // Counts repeated entries too, so an index is the position in entries_: for names a, a, b
        // the sprites kept have 0 and 2.
        sprite.index = index++;
        sprite.entry = entry;
        auto [placed, fresh] = sprites_.emplace(entry.name, std::move(sprite));
        if (!fresh) {
            LogLine("Sprite index names " + entry.name + " twice; the first entry is used");
            continue;
        }
        const std::string resource = "sprites/" + entry.file;
        const auto bytes = resources.PathOf(resource) ? resources.ReadText(resource) : std::nullopt;
        if (!bytes) {
            // Texture tests this flag first, so the browser is never asked about an index that was
            // not loaded.
            placed->second.broken = true;
            Report(entry.name, "Sprite file missing: " + resource + " (" + entry.name + ")");
            continue;
        }
        // The bytes last only for this pass of the loop, so the bridge must not keep the pointer.
        tw_sprite_load(placed->second.index, entry.name.c_str(),
                       reinterpret_cast<const uint8_t*>(bytes->data()), static_cast<int>(bytes->size()));
    }
    MakePlaceholder();
}

WebSprites::~WebSprites() {
    Clear();
    // Clear leaves the placeholder alone, as it is still needed after a change of canvas size.
    if (placeholder_ != 0) glDeleteTextures(1, &placeholder_);
}

bool WebSprites::Ready() const {
    return tw_sprite_pending() == 0;
}

// Expects that no raster of this step is cached, which Texture checks first. Returns 0 on failure
// and marks the sprite broken.
unsigned WebSprites::Rasterise(Sprite& sprite, int step) {
    const auto [width, height] = sprite_ladder::SizeAt(sprite.entry, step);
    const unsigned texture = tw_sprite_texture(sprite.index, width, height);
    if (texture == 0) {
        sprite.broken = true;
        Report(sprite.entry.name, "Sprite could not be rasterised: " + sprite.entry.name +
                                      ": the browser could not decode or draw its file");
        return 0;
    }
    // Room is made only after the new texture exists, so a failure costs no cached size. The
    // smallest lastUse goes: of 7, 3 and 9, the raster with 3.
    if (sprite.rasters.size() >= static_cast<size_t>(sprite_ladder::kMaxSizesPerSprite)) {
        auto oldest =
            std::min_element(sprite.rasters.begin(), sprite.rasters.end(),
                             [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        glDeleteTextures(1, &oldest->texture);
        sprite.rasters.erase(oldest);
    }
    sprite.rasters.push_back({step, texture, useCounter_});
    return texture;
}

unsigned WebSprites::Texture(const std::string& name, float pixelWidth, float pixelHeight) {
    auto found = sprites_.find(name);
    if (found == sprites_.end()) {
        Report(name, "Sprite not found: " + name);
        return placeholder_;
    }
    Sprite& sprite = found->second;
    // A sprite still decoding (state 0) passes this test, and a failed raster would then mark it
    // broken for good, so wait for Ready before calling.
    if (!sprite.broken && tw_sprite_state(sprite.index) < 0) {
        sprite.broken = true;
        Report(name, "Sprite could not be rasterised: " + name + ": the browser could not decode its file");
    }
    if (sprite.broken) return placeholder_;
    const int step = sprite_ladder::StepFor(sprite.entry, pixelWidth, pixelHeight);
    // Raised on each lookup that gets this far, so a larger lastUse means a more recent use.
    ++useCounter_;
    for (auto& raster : sprite.rasters) {
        if (raster.step == step) {
            raster.lastUse = useCounter_;
            return raster.texture;
        }
    }
    const unsigned texture = Rasterise(sprite, step);
    return texture != 0 ? texture : placeholder_;
}

void WebSprites::Prepare(float designScale) {
    for (const auto& entry : entries_) {
        // Called only to fill the cache. A 200 x 100 design at scale 0.5 asks for 100 x 50 pixels.
        Texture(entry.name, static_cast<float>(entry.designWidth) * designScale,
                static_cast<float>(entry.designHeight) * designScale);
    }
}

void WebSprites::Clear() {
    for (auto& [name, sprite] : sprites_) {
        for (auto& raster : sprite.rasters) glDeleteTextures(1, &raster.texture);
        sprite.rasters.clear();
    }
}

size_t WebSprites::TextureCount() const {
    size_t count = 0;
    for (const auto& [name, sprite] : sprites_) count += sprite.rasters.size();
    return count;
}

void WebSprites::Report(const std::string& name, const std::string& line) {
    // One set serves all causes, so a name already logged as missing is not logged again for
    // another reason.
    if (reported_.insert(name).second) LogLine(line);
}

void WebSprites::MakePlaceholder() {
    // Magenta with a dark rim: nothing in the art uses it, so a missing sprite is seen at once.
    constexpr int kSide = 8;
    uint8_t pixels[kSide * kSide * 4];
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool rim = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
            uint8_t* pixel = pixels + (y * kSide + x) * 4;
            pixel[0] = rim ? 64 : 255;
            pixel[1] = 0;
            pixel[2] = rim ? 64 : 255;
            pixel[3] = 255;
        }
    }
    glGenTextures(1, &placeholder_);
    glBindTexture(GL_TEXTURE_2D, placeholder_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter needs mipmaps, and without them the texture would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace tess
