#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sprite_index.h"

namespace tess {

class Resources;

// The game's sprites as WebGL textures. The browser decodes each SVG file once at start-up and
// rasterises it as vectors at the ladder size it is drawn at (sprite_index.h), as the desktop
// does; each sprite keeps its few most recently used sizes. A sprite that is not in the index,
// whose file is missing or that the browser cannot decode draws as a magenta placeholder, logged
// once per name.
class WebSprites {
public:
    WebSprites(const Resources& resources, std::vector<SpriteEntry> entries);
    ~WebSprites();
    WebSprites(const WebSprites&) = delete;
    WebSprites& operator=(const WebSprites&) = delete;

    // True once every sprite's file is decoded (or known to be broken).
    bool Ready() const;
    // A texture for `name` drawn at about this many pixels; the placeholder when it cannot be.
    unsigned Texture(const std::string& name, float pixelWidth, float pixelHeight);
    // Rasterises every sprite at its design size times `designScale` (the picture's height over
    // 1920), so that the first frames do not stall.
    void Prepare(float designScale);
    // Drops every texture; the canvas changed size and sprites come back sharp as drawn.
    void Clear();
    size_t TextureCount() const;

private:
    struct Raster {
        int step = 0;
        unsigned texture = 0;
        uint64_t lastUse = 0;
    };
    struct Sprite {
        int index = 0;
        SpriteEntry entry;
        bool broken = false;
        std::vector<Raster> rasters;
    };

    unsigned Rasterise(Sprite& sprite, int step);
    void Report(const std::string& name, const std::string& line);
    void MakePlaceholder();

    std::vector<SpriteEntry> entries_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::set<std::string> reported_;
    unsigned placeholder_ = 0;
    uint64_t useCounter_ = 0;
};

}  // namespace tess
