/*
 * Caches label textures under the arguments they were rendered from. Get renders on a miss and
 * stamps the entry with the current frame; EndFrame advances that frame and evicts by the stamps.
 * The map owns the textures, so erasing an entry goes with deleting its texture.
 */
#include "web/web_texts.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "platform/color_bytes.h"
#include "platform/draw_list.h"
#include "web/web_bridge.h"

namespace tess {

namespace {

int AlignCode(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Right:
            return 2;
        case TextAlign::Center:
            break;
    }
    return 1;
}

}  // namespace

WebTexts::~WebTexts() {
    Clear();
}

const WebTexts::Text* WebTexts::Get(const std::string& text, int pixelHeight, Color fill, Color outline,
                                    bool withOutline, TextAlign align) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so heights past a limit share one entry.
    pixelHeight = std::clamp(pixelHeight, text_raster::kMinPixelHeight, text_raster::kMaxPixelHeight);
    const uint32_t fillRgb = PackRgb(fill);
    // Zero without an outline, so an undrawn colour cannot split the cache.
    const uint32_t outlineRgb = withOutline ? PackRgb(outline) : 0u;
    Key key{text, pixelHeight, fillRgb, outlineRgb, withOutline, AlignCode(align)};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        Text rendered;
        rendered.texture = tw_text_texture(text.c_str(), pixelHeight, static_cast<int>(fillRgb),
                                           static_cast<int>(outlineRgb),
                                           withOutline ? text_raster::OutlinePixels(pixelHeight) : 0,
                                           AlignCode(align), &rendered.width, &rendered.height);
        // A failure is not stored; the next call tries again.
        if (rendered.texture == 0) return nullptr;
        found = texts_.emplace(std::move(key), rendered).first;
    }
    found->second.lastUse = frame_;
    // Map insertions move no entries, so the pointer holds until EndFrame or Clear erases this
    // one.
    return &found->second;
}

void WebTexts::EndFrame() {
    ++frame_;
    // A text last used at frame 10 survives the sweep at 240 (230 frames) and goes at 300.
    if (frame_ % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUse > kUnusedFramesKept) {
            glDeleteTextures(1, &it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebTexts::Clear() {
    for (auto& [key, text] : texts_) glDeleteTextures(1, &text.texture);
    texts_.clear();
}

}  // namespace tess
