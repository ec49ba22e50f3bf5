/*
 * Turns strings into textures and keeps them for reuse. Get looks a text up by everything that
 * affects its pixels; on a miss, Render splits each line into runs of one face and measures them,
 * then DrawLines paints them in the fill colour and, when asked, again in the outline colour to
 * lie beneath. Both passes use the same opened fonts, held by face and pixel height. EndFrame
 * advances the frame counter that Get stamps on entries and drops the old ones by it. Face numbers
 * are positions in faces_, which holds only the fonts that opened, in order of preference.
 */
#include "platform/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/log.h"
#include "platform/color_bytes.h"
#include "platform/text_runs.h"

namespace tess {

namespace {

// Counted per face: with 3 faces, up to 36 pairs of face and height are held, two font handles
// each.
constexpr size_t kMaxOpenSizes = 12;

}  // namespace

std::vector<std::filesystem::path> TextCache::FindFontFiles() {
    std::vector<std::filesystem::path> files;
    std::string missing;
    std::error_code error;
    for (const FontFace& face : kFontChain) {
        // The error_code overload does not throw on a file system error; such a file counts as
        // missing.
        if (std::filesystem::is_regular_file(face.file, error)) {
            files.emplace_back(face.file);
        } else {
            missing += std::string(missing.empty() ? "" : ", ") + face.package + " (" + face.scripts + ")";
        }
    }
    if (!missing.empty()) LogLine("Fonts missing: " + missing + "; their characters may show as boxes");
    if (files.empty()) LogLine("No font found: text is not drawn");
    return files;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    const std::vector<std::filesystem::path> files = FindFontFiles();
    // Returning before TTF_Init leaves ready_ false, so the destructor skips TTF_Quit, and faces_
    // empty, so Get returns null.
    if (files.empty()) return;
    if (TTF_Init() != 0) {  // counted: each cache starts and stops it once
        LogLine(std::string("Text is not drawn: the font library did not start: ") + TTF_GetError());
        return;
    }
    ready_ = true;
    constexpr int kProbePoints = 100;
    for (const std::filesystem::path& file : files) {
        // The probe stays open as long as the cache, since Runs and MissingGlyphs ask it for
        // glyphs. The height check also guards the division below.
        TTF_Font* probe = TTF_OpenFont(file.string().c_str(), kProbePoints);
        if (probe == nullptr || TTF_FontHeight(probe) <= 0) {
            LogLine("A font cannot be opened and is skipped: " + file.string());
            if (probe != nullptr) TTF_CloseFont(probe);
            continue;
        }
        // Every face is drawn at the point size of the first, so the scripts of a line share one
        // em: the faces' own line heights differ too much to match them (the Arabic face's
        // metrics would make it half as big again).
        const float pointsPerPixel =
            faces_.empty() ? static_cast<float>(kProbePoints) / static_cast<float>(TTF_FontHeight(probe))
                           : faces_.front().pointsPerPixel;
        // If the first face is 125 pixels tall at 100 points, the ratio is 0.8 and a 50 pixel line
        // opens every face at 40 points. A skipped file takes up no face number.
        faces_.push_back({file, pointsPerPixel, probe});
    }
    if (faces_.empty()) LogLine("Text is not drawn: no font can be opened");
}

// Fonts have to be closed before TTF_Quit, and textures destroyed while their renderer still
// exists, so the cache must go before the renderer does.
TextCache::~TextCache() {
    Clear();
    for (Face& face : faces_) TTF_CloseFont(face.probe);
    if (ready_) TTF_Quit();
}

// Opens a face at a pixel height on first use. Null when either handle cannot be opened; that is
// not stored, so the next call tries again.
TextCache::Fonts* TextCache::FontsFor(int face, int pixelHeight) {
    auto found = fonts_.find({face, pixelHeight});
    if (found != fonts_.end()) return &found->second;
    if (fonts_.size() >= kMaxOpenSizes * faces_.size()) {
        // A text being scaled by a tween asks for many sizes once; keep the set small.
        for (auto& [height, fonts] : fonts_) {
            TTF_CloseFont(fonts.plain);
            TTF_CloseFont(fonts.outlined);
        }
        fonts_.clear();
    }
    const Face& chosen = faces_[static_cast<size_t>(face)];
    const int points =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelHeight) * chosen.pointsPerPixel)));
    Fonts fonts;
    // One file is opened twice because the outline is a setting of the handle: Render measures on
    // the plain one, and DrawLines picks either.
    fonts.plain = TTF_OpenFont(chosen.file.string().c_str(), points);
    fonts.outlined = TTF_OpenFont(chosen.file.string().c_str(), points);
    if (fonts.plain == nullptr || fonts.outlined == nullptr) {
        if (fonts.plain != nullptr) TTF_CloseFont(fonts.plain);
        if (fonts.outlined != nullptr) TTF_CloseFont(fonts.outlined);
        return nullptr;
    }
    TTF_SetFontOutline(fonts.outlined, OutlinePixels(pixelHeight));
    return &fonts_.emplace(std::pair{face, pixelHeight}, fonts).first->second;
}

std::vector<TextRun> TextCache::Runs(std::string_view line) {
    return SplitIntoRuns(line, static_cast<int>(faces_.size()), [this](int face, char32_t c) {
        return TTF_GlyphIsProvided32(faces_[static_cast<size_t>(face)].probe, static_cast<Uint32>(c)) != 0;
    });
}

// Counts occurrences, not distinct characters: a character no face has that appears three times
// adds 3.
int TextCache::MissingGlyphs(const std::string& text) {
    int missing = 0;
    for (const char32_t c : DecodeUtf8(text)) {
        if (c == U'\n' || c == U' ') continue;
        bool found = false;
        for (const Face& face : faces_)
            found = found || TTF_GlyphIsProvided32(face.probe, static_cast<Uint32>(c)) != 0;
        missing += found ? 0 : 1;
    }
    return missing;
}

const TextCache::Text* TextCache::Get(const std::string& text, int pixelHeight, Color fill, Color outline,
                                      bool withOutline, TextAlign align) {
    if (text.empty() || faces_.empty()) return nullptr;
    // Clamped before the key is built, so all heights beyond a limit share one entry.
    pixelHeight = std::clamp(pixelHeight, kMinPixelHeight, kMaxPixelHeight);
    // Without an outline its colour is keyed as 0, so requests that differ only in an unused
    // outline colour share a texture. withOutline keeps them apart from a real outline that packs
    // to 0.
    Key key{text,          pixelHeight,
            PackRgb(fill), withOutline ? PackRgb(outline) : 0u,
            withOutline,   static_cast<int>(align)};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        Text rendered = Render(text, pixelHeight, fill, outline, withOutline, align);
        // A failure is not cached; the next request for this text renders it again.
        if (rendered.texture == nullptr) return nullptr;
        found = texts_.emplace(std::move(key), rendered).first;
    }
    // Hits and new entries are both stamped, which keeps them through EndFrame. The returned
    // pointer holds until EndFrame or Clear drops the entry, as a std::map does not move its
    // elements.
    found->second.lastUse = frame_;
    return &found->second;
}

// The caller owns the returned surface. Null when no line has any width or the surface cannot be
// created.
SDL_Surface* TextCache::DrawLines(const std::vector<Line>& lines, bool outlined, SDL_Color color,
                                  int thickness, TextAlign align) {
    int width = 0, height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    if (width <= 0 || height <= 0) return nullptr;
    // The margin is added in the plain pass too, so fill and outline surfaces are equally large
    // and Render can lay one on the other without an offset.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * thickness, height + 2 * thickness, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr) return nullptr;
    // Transparent, but already in the text's colour: a half covered edge pixel blends with the
    // colour beneath it, so white over transparent black would leave a grey fringe.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, color.r, color.g, color.b, 0));
    int y = 0;
    for (const Line& line : lines) {
        // In a block 200 pixels wide, a line of 120 starts at 0, 80 or 40 for left, right or
        // centre.
        int x = align == TextAlign::Left    ? 0
                : align == TextAlign::Right ? width - line.width
                                            : (width - line.width) / 2;
        for (const LaidRun& run : line.runs) {
            TTF_Font* font = outlined ? run.fonts->outlined : run.fonts->plain;
            // Direction and script stay set on the handle, which runs of both directions can
            // share, so they are set before each use.
            TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(font, run.rightToLeft ? "Arab" : "Zyyy");
            if (SDL_Surface* piece = TTF_RenderUTF8_Blended(font, run.text.c_str(), color)) {
                // The outlined face draws `thickness` further up and left than the plain one.
                SDL_Rect at{x + (outlined ? 0 : thickness),
                            y + line.baseline - run.ascent + (outlined ? 0 : thickness), piece->w, piece->h};
                // Outlined pieces are wider than the step to the next run and overlap; blending
                // keeps the clear margin of one from erasing its neighbour.
                SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(piece, nullptr, canvas, &at);
                SDL_FreeSurface(piece);
            }
            // Both passes advance by the width measured on the plain face, even if a piece failed
            // to render, so fill and outline stay aligned.
            x += run.width;
        }
        y += line.height;
    }
    return canvas;
}

TextCache::Text TextCache::Render(const std::string& text, int pixelHeight, Color fill, Color outline,
                                  bool withOutline, TextAlign align) {
    const SDL_Color fillColor{ColorByte(fill.r), ColorByte(fill.g), ColorByte(fill.b), 255};
    const SDL_Color outlineColor{ColorByte(outline.r), ColorByte(outline.g), ColorByte(outline.b), 255};
    // Lay every line out as runs of one font each, measured on the plain faces.
    std::vector<Line> lines;
    // The <= gives a trailing newline its own empty line: "a\n" has size 2, and the second round
    // starts at 2. For "a" the next start is 2, past the size of 1, and the loop ends.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        Line line;
        int descent = 0;
        for (TextRun& run : Runs(std::string_view(text).substr(start, end - start))) {
            // A negative face number falls back to the first face.
            Fonts* fonts = FontsFor(std::max(run.font, 0), pixelHeight);
            if (fonts == nullptr) continue;
            int runWidth = 0, runHeight = 0;
            TTF_SetFontDirection(fonts->plain, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            TTF_SetFontScriptName(fonts->plain, run.rightToLeft ? "Arab" : "Zyyy");
            if (TTF_SizeUTF8(fonts->plain, run.text.c_str(), &runWidth, &runHeight) != 0) continue;
            // The rendered run is as tall as its measure; what lies below the ascent is its
            // descent (some faces state their descent with the wrong sign).
            const int ascent = TTF_FontAscent(fonts->plain);
            // Runs of different faces share one baseline, the largest ascent: with ascents 40 and
            // 32, DrawLines puts the second run 8 pixels lower.
            line.baseline = std::max(line.baseline, ascent);
            descent = std::max(descent, runHeight - ascent);
            line.width += runWidth;
            line.runs.push_back({std::move(run.text), fonts, run.rightToLeft, runWidth, ascent});
        }
        if (line.runs.empty()) {
            // An empty line keeps the height of a line of the first face.
            if (Fonts* fonts = FontsFor(0, pixelHeight)) line.baseline = TTF_FontAscent(fonts->plain);
            if (Fonts* fonts = FontsFor(0, pixelHeight)) descent = -TTF_FontDescent(fonts->plain);
        }
        // The requested height is a minimum; a line grows when its faces need more.
        line.height = std::max(line.baseline + descent, pixelHeight);
        lines.push_back(std::move(line));
        start = end + 1;
    }
    const int thickness = withOutline ? OutlinePixels(pixelHeight) : 0;
    SDL_Surface* surface = DrawLines(lines, false, fillColor, thickness, align);
    if (surface != nullptr && withOutline) {
        // If the outline surface cannot be made, the fill is still used alone.
        if (SDL_Surface* back = DrawLines(lines, true, outlineColor, thickness, align)) {
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface, nullptr, back, nullptr);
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
        // Logged once in the cache's life, as a failing text may be requested again every frame.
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
    // Sweeps every 60 frames, so a text outlives its limit a little: last used at frame 60, it is
    // 240 frames old at 300 and stays, then goes at 360.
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

// The probes in faces_ stay open, so the next Get can render again. Pointers from Get are invalid
// after this.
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
