#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/math.h"
#include "engine/sprite.h"

namespace tess {

// Text as WebGL textures, drawn by the browser with the game's font (shipped with the page, as
// on the desktop) in the label's colour with a dark outline of the desktop's thickness. Each
// text, pixel height, colours and alignment is rendered once and reused while it is drawn; a
// text not drawn for a few seconds is dropped, so a running score does not pile up textures.
class WebTexts {
public:
    static constexpr uint64_t kUnusedFramesKept = 240;

    struct Text {
        unsigned texture = 0;
        int width = 0;   // pixels, outline included
        int height = 0;  // pixels, outline included
        uint64_t lastUse = 0;
    };

    WebTexts() = default;
    ~WebTexts();
    WebTexts(const WebTexts&) = delete;
    WebTexts& operator=(const WebTexts&) = delete;

    // The text rendered with lines `pixelHeight` pixels tall; null when there is nothing to draw.
    const Text* Get(const std::string& text, int pixelHeight, Color fill, Color outline, bool withOutline,
                    TextAlign align);
    // Called once per drawn frame: forgets texts unused for kUnusedFramesKept frames.
    void EndFrame();
    void Clear();
    size_t TextureCount() const { return texts_.size(); }

private:
    using Key = std::tuple<std::string, int, uint32_t, uint32_t, bool, int>;
    std::map<Key, Text> texts_;
    uint64_t frame_ = 0;
};

}  // namespace tess
