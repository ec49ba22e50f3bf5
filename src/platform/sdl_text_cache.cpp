#include "platform/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/log.h"
#include "platform/color_bytes.h"

namespace tess {

namespace {

constexpr size_t kMaxOpenSizes = 12;

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

std::filesystem::path TextCache::FindFontFile() {
    const std::filesystem::path preferred = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    const std::filesystem::path fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::error_code error;
    if (std::filesystem::is_regular_file(preferred, error)) return preferred;
    if (std::filesystem::is_regular_file(fallback, error)) {
        LogLine("Font Quicksand Bold not found (package fonts-quicksand); using DejaVu Sans Bold");
        return fallback;
    }
    LogLine("No font found (Quicksand Bold or DejaVu Sans Bold); text is not drawn");
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer), fontFile_(FindFontFile()) {
    if (fontFile_.empty()) return;
    if (TTF_Init() != 0) {  // counted: each cache starts and stops it once
        LogLine(std::string("Text is not drawn: the font library did not start: ") + TTF_GetError());
        fontFile_.clear();
        return;
    }
    ready_ = true;
    constexpr int kProbePoints = 100;
    TTF_Font* probe = TTF_OpenFont(fontFile_.string().c_str(), kProbePoints);
    if (probe == nullptr || TTF_FontHeight(probe) <= 0) {
        LogLine("Text is not drawn: the font cannot be opened: " + fontFile_.string());
        if (probe != nullptr) TTF_CloseFont(probe);
        fontFile_.clear();
        return;
    }
    pointsPerPixel_ = static_cast<float>(kProbePoints) / static_cast<float>(TTF_FontHeight(probe));
    TTF_CloseFont(probe);
}

TextCache::~TextCache() {
    Clear();
    if (ready_) TTF_Quit();
}

TextCache::Fonts* TextCache::FontsFor(int pixelHeight) {
    auto found = fonts_.find(pixelHeight);
    if (found != fonts_.end()) return &found->second;
    if (fonts_.size() >= kMaxOpenSizes) {
        // A text being scaled by a tween asks for many sizes once; keep the set small.
        for (auto& [height, fonts] : fonts_) {
            TTF_CloseFont(fonts.plain);
            TTF_CloseFont(fonts.outlined);
        }
        fonts_.clear();
    }
    const int points =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelHeight) * pointsPerPixel_)));
    Fonts fonts;
    fonts.plain = TTF_OpenFont(fontFile_.string().c_str(), points);
    fonts.outlined = TTF_OpenFont(fontFile_.string().c_str(), points);
    if (fonts.plain == nullptr || fonts.outlined == nullptr) {
        if (fonts.plain != nullptr) TTF_CloseFont(fonts.plain);
        if (fonts.outlined != nullptr) TTF_CloseFont(fonts.outlined);
        return nullptr;
    }
    TTF_SetFontOutline(fonts.outlined, OutlinePixels(pixelHeight));
    return &fonts_.emplace(pixelHeight, fonts).first->second;
}

const TextCache::Text* TextCache::Get(const std::string& text, int pixelHeight, Color fill, Color outline,
                                      bool withOutline, TextAlign align) {
    if (text.empty() || fontFile_.empty()) return nullptr;
    pixelHeight = std::clamp(pixelHeight, kMinPixelHeight, kMaxPixelHeight);
    Key key{text,          pixelHeight,
            PackRgb(fill), withOutline ? PackRgb(outline) : 0u,
            withOutline,   static_cast<int>(align)};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        Text rendered = Render(text, pixelHeight, fill, outline, withOutline, align);
        if (rendered.texture == nullptr) return nullptr;
        found = texts_.emplace(std::move(key), rendered).first;
    }
    found->second.lastUse = frame_;
    return &found->second;
}

TextCache::Text TextCache::Render(const std::string& text, int pixelHeight, Color fill, Color outline,
                                  bool withOutline, TextAlign align) {
    Fonts* fonts = FontsFor(pixelHeight);
    if (fonts == nullptr) return {};
    const SDL_Color fillColor{ColorByte(fill.r), ColorByte(fill.g), ColorByte(fill.b), 255};
    const SDL_Color outlineColor{ColorByte(outline.r), ColorByte(outline.g), ColorByte(outline.b), 255};
    TTF_SetFontWrappedAlign(fonts->plain, WrappedAlign(align));
    TTF_SetFontWrappedAlign(fonts->outlined, WrappedAlign(align));

    // Wrapped rendering with no width limit breaks lines at '\n' only.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(fonts->plain, text.c_str(), fillColor, 0);
    if (surface != nullptr && withOutline) {
        SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(fonts->outlined, text.c_str(), outlineColor, 0);
        if (back != nullptr) {
            const int thickness = OutlinePixels(pixelHeight);
            SDL_Rect at{thickness, thickness, surface->w, surface->h};
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface, nullptr, back, &at);
            SDL_FreeSurface(surface);
            surface = back;
        }
    }
    Text result;
    if (surface != nullptr) {
        result.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        result.width = surface->w;
        result.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (result.texture == nullptr) {
        if (!reportedFailure_) {
            reportedFailure_ = true;
            LogLine(std::string("A text could not be rendered: ") + SDL_GetError());
        }
        return {};
    }
    SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
    return result;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUse > kUnusedFramesKept) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    texts_.clear();
    for (auto& [height, fonts] : fonts_) {
        TTF_CloseFont(fonts.plain);
        TTF_CloseFont(fonts.outlined);
    }
    fonts_.clear();
}

}  // namespace tess
