#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/math.h"
#include "engine/sprite.h"
#include "platform/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tess {

// Text as textures: the game's rounded bold font, white (or the label's colour) with a dark
// outline, rendered once per text, pixel height, colours and alignment and reused while it is
// drawn. A text not drawn for a couple of seconds is dropped, so a running score does not pile
// up textures. Without any usable font, text is skipped (one log line) and the game goes on.
class TextCache {
public:
    // Seconds of frames a texture survives without being drawn.
    static constexpr uint64_t kUnusedFramesKept = 240;
    static constexpr int kMinPixelHeight = text_raster::kMinPixelHeight;
    static constexpr int kMaxPixelHeight = text_raster::kMaxPixelHeight;

    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;   // pixels, outline included
        int height = 0;  // pixels, outline included
        uint64_t lastUse = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The font file to use: Quicksand Bold, else DejaVu Sans Bold (with a log line), else empty.
    static std::filesystem::path FindFontFile();

    bool HasFont() const { return !fontFile_.empty(); }
    // The text rendered with lines `pixelHeight` pixels tall; null when there is nothing to
    // draw (empty text, no font, or the text could not be rendered).
    const Text* Get(const std::string& text, int pixelHeight, Color fill, Color outline, bool withOutline,
                    TextAlign align);
    // Called once per presented frame: forgets texts unused for kUnusedFramesKept frames.
    void EndFrame();
    // Drops every texture and font; the window changed size.
    void Clear();
    size_t TextureCount() const { return texts_.size(); }

    // The outline's thickness for lines of this height.
    static int OutlinePixels(int pixelHeight) { return text_raster::OutlinePixels(pixelHeight); }

private:
    struct Fonts {
        TTF_Font* plain = nullptr;
        TTF_Font* outlined = nullptr;
    };
    using Key = std::tuple<std::string, int, uint32_t, uint32_t, bool, int>;

    Fonts* FontsFor(int pixelHeight);
    Text Render(const std::string& text, int pixelHeight, Color fill, Color outline, bool withOutline,
                TextAlign align);

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool ready_ = false;
    // Point size per pixel of line height, measured once on the font itself.
    float pointsPerPixel_ = 1;
    std::map<int, Fonts> fonts_;
    std::map<Key, Text> texts_;
    uint64_t frame_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace tess
