#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"
#include "platform/draw_list.h"
#include "platform/text_runs.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Color;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tess {

// Text as textures: the game's rounded bold font, white (or the label's colour) with a dark
// outline, rendered once per text, pixel height, colours and alignment and reused while it is
// drawn. A text not drawn for a couple of seconds is dropped, so a running score does not pile
// up textures. Without any usable font, text is skipped (one log line) and the game goes on.
//
// Characters the rounded Latin font lacks are drawn with the next font of kFontChain that has
// them (Cyrillic, Arabic, Chinese, Japanese, Korean), each stretch of a line with its own font
// and Arabic shaped and laid out right to left; a missing font of the chain is logged once and
// skipped.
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

    // The font files of kFontChain that are installed, in its order (a log line names the
    // missing ones, and the fallback when the rounded Latin font is missing).
    static std::vector<std::filesystem::path> FindFontFiles();

    bool HasFont() const { return !faces_.empty(); }
    // How many characters of `text` no font of the chain has (they would show as boxes).
    int MissingGlyphs(const std::string& text);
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
    struct Face {
        std::filesystem::path file;
        // Point size per pixel of line height, measured once on the font itself.
        float pointsPerPixel = 1;
        TTF_Font* probe = nullptr;  // asked which characters the face has
    };

    // One stretch of a laid-out line, drawn with one face.
    struct LaidRun {
        std::string text;
        Fonts* fonts = nullptr;
        bool rightToLeft = false;
        int width = 0, ascent = 0;
    };
    struct Line {
        std::vector<LaidRun> runs;
        int width = 0, height = 0, baseline = 0;
    };

    Fonts* FontsFor(int face, int pixelHeight);
    std::vector<TextRun> Runs(std::string_view line);
    // The lines in one colour on a transparent surface, `thickness` pixels of margin around them;
    // with `outlined`, in the outlined faces.
    static SDL_Surface* DrawLines(const std::vector<Line>& lines, bool outlined, SDL_Color color,
                                  int thickness, TextAlign align);
    Text Render(const std::string& text, int pixelHeight, Color fill, Color outline, bool withOutline,
                TextAlign align);

    SDL_Renderer* renderer_;
    std::vector<Face> faces_;
    bool ready_ = false;
    std::map<std::pair<int, int>, Fonts> fonts_;  // by face and pixel height
    std::map<Key, Text> texts_;
    uint64_t frame_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace tess
