#include "sim/difficulty_plot.h"

#include <algorithm>
#include <string>

#include "sim/measure_levels.h"

#ifdef TESSELLIA_SIM_PICTURES
#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl_text_cache.h"
#endif

namespace tess::sim {

#ifdef TESSELLIA_SIM_PICTURES
namespace {

// These sizes leave a plot area of 1360 by 570 pixels, its top left corner at (90, 70).
constexpr int kWidth = 1600, kHeight = 720;
constexpr int kLeft = 90, kRight = 150, kTop = 70, kBottom = 80;
constexpr int kInset = 12;  // between the axes and the first and last level

struct Rgb {
    Uint8 r, g, b;
};
// The bands from easy to very hard, pale enough for the dots to stand out over them.
constexpr Rgb kBandShades[] = {{214, 240, 218}, {250, 240, 200}, {253, 221, 190}, {248, 203, 203}};
// Indexed by the position in kLevelBands and also by a row's aimed band, so shades, inks, band
// table and band values must keep one order, and a new band needs an entry in both colour arrays.
constexpr Rgb kBandInks[] = {{46, 140, 70}, {170, 130, 20}, {205, 100, 30}, {190, 50, 50}};
constexpr Rgb kMissed = {220, 30, 30};
constexpr Rgb kUnmarked = {140, 140, 150};
constexpr Rgb kInk = {40, 44, 60};
constexpr Rgb kGrid = {205, 208, 218};

void SetColour(SDL_Renderer* renderer, Rgb colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
}

Color ToColor(Rgb colour) {
    return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1};
}

void FillDisc(SDL_Renderer* renderer, int cx, int cy, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        // The widest half-row still inside the circle: with radius 4 and dy 3, dx stops at 2,
        // since 4 + 9 fits in 16 and 9 + 9 does not.
        int dx = 0;
        while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius) ++dx;
        SDL_RenderDrawLine(renderer, cx - dx, cy + dy, cx + dx, cy + dy);
    }
}

void Ring(SDL_Renderer* renderer, int cx, int cy, int outer, int inner, Rgb colour) {
    SetColour(renderer, colour);
    FillDisc(renderer, cx, cy, outer);
    // The centre is painted white rather than left open, so it hides the band shade and the level
    // line beneath. The draw colour stays white afterwards.
    SetColour(renderer, {255, 255, 255});
    FillDisc(renderer, cx, cy, inner);
}

// A text whose anchor is its left, centre or right edge at `x` and its middle at `y`.
void Label(SDL_Renderer* renderer, TextCache& texts, const std::string& text, int x, int y, int pixels,
           Rgb colour, TextAlign align) {
    const TextCache::Text* drawn = texts.Get(text, pixels, ToColor(colour), {0, 0, 0, 0}, false, align);
    if (drawn == nullptr) return;
    int left = x;
    if (align == TextAlign::Center) left = x - drawn->width / 2;
    if (align == TextAlign::Right) left = x - drawn->width;
    const SDL_Rect target{left, y - drawn->height / 2, drawn->width, drawn->height};
    SDL_RenderCopy(renderer, drawn->texture, nullptr, &target);
}

// A step of the level axis that gives about a dozen labels whatever the number of levels.
int LevelStep(int levels) {
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100}) {
        // The division rounds down: 100 levels give 20 at step 5, too many, then 10 at step 10,
        // which is taken. From 1700 levels on, the fallback of 200 applies.
        if (levels / step <= 16) return step;
    }
    return 200;
}

void Draw(SDL_Renderer* renderer, TextCache& texts, const std::vector<LevelMeasure>& rows) {
    SetColour(renderer, {255, 255, 255});
    SDL_RenderClear(renderer);
    const int plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    const int first = rows.empty() ? 1 : rows.front().level;
    const int last = rows.empty() ? 1 : rows.back().level;
    const auto xOf = [&](int level) {
        // At least 1, so that a single level does not divide by zero; it then sits at the left
        // inset. With levels 1 to 100, level 1 lands at x 102 and level 100 at x 1438.
        const double span = std::max(1, last - first);
        return kLeft + kInset + static_cast<int>((level - first) / span * (plotWidth - 2 * kInset));
    };
    // Screen y grows downwards, so the rate is turned over: 1.0 gives 70, 0.5 gives 355 and 0.0
    // gives 640.
    const auto yOf = [&](double rate) { return kTop + static_cast<int>((1.0 - rate) * plotHeight); };

    // The bands' ranges, each shaded and named at the right.
    for (size_t i = 0; i < kLevelBands.size(); ++i) {
        const LevelBandInfo& band = kLevelBands[i];
        const int top = yOf(band.maxWinRate), bottom = yOf(band.minWinRate);
        SetColour(renderer, kBandShades[i]);
        // One pixel wider than the plot, because the level axis also covers its end pixel.
        const SDL_Rect shade{kLeft, top, plotWidth + 1, bottom - top};
        SDL_RenderFillRect(renderer, &shade);
        Label(renderer, texts, std::string(band.name), kLeft + plotWidth + 14, (top + bottom) / 2, 24,
              kBandInks[i], TextAlign::Left);
    }
    // The win-rate axis, every 10 %.
    for (int percent = 0; percent <= 100; percent += 10) {
        const int y = yOf(percent / 100.0);
        SetColour(renderer, kGrid);
        if (percent % 50 != 0) SDL_RenderDrawLine(renderer, kLeft, y, kLeft + plotWidth, y);
        Label(renderer, texts, std::to_string(percent) + " %", kLeft - 12, y, 20, kInk, TextAlign::Right);
    }
    // The level axis.
    const int step = LevelStep(last - first + 1);
    for (int level = first; level <= last; ++level) {
        // The first level is labelled even when it is no multiple of the step: levels 1 to 100
        // show 1, 10, 20 and so on to 100.
        if (level != first && level % step != 0) continue;
        const int x = xOf(level);
        SetColour(renderer, kInk);
        SDL_RenderDrawLine(renderer, x, kTop + plotHeight, x, kTop + plotHeight + 6);
        Label(renderer, texts, std::to_string(level), x, kTop + plotHeight + 22, 20, kInk, TextAlign::Center);
    }
    SetColour(renderer, kInk);
    SDL_RenderDrawLine(renderer, kLeft, kTop, kLeft, kTop + plotHeight);
    SDL_RenderDrawLine(renderer, kLeft, kTop + plotHeight, kLeft + plotWidth, kTop + plotHeight);
    Label(renderer, texts, "level", kLeft + plotWidth / 2, kHeight - 24, 22, kInk, TextAlign::Center);

    // The run of levels as one line, so that the waves read, then the levels' dots over it.
    SetColour(renderer, {120, 125, 145});
    // Starts at the second row, so no rows or a single row draw no line.
    for (size_t i = 1; i < rows.size(); ++i) {
        SDL_RenderDrawLine(renderer, xOf(rows[i - 1].level), yOf(rows[i - 1].WinRate()), xOf(rows[i].level),
                           yOf(rows[i].WinRate()));
    }
    const int radius = rows.size() > 200 ? 4 : 6;
    int inBand = 0, marked = 0;
    for (const LevelMeasure& row : rows) {
        const int x = xOf(row.level), y = yOf(row.WinRate());
        // Rows without a band leave here, before they are counted and before the aimed band is
        // read below.
        if (!row.aimed) {
            Ring(renderer, x, y, radius, radius - 2, kUnmarked);
            continue;
        }
        ++marked;
        if (row.InBand()) {
            ++inBand;
            SetColour(renderer, kBandInks[static_cast<size_t>(*row.aimed)]);
            FillDisc(renderer, x, y, radius);
        } else {
            Ring(renderer, x, y, radius + 1, radius - 2, kMissed);
        }
    }

    std::string title = "Search bot's win rate by level (" + std::to_string(rows.size()) + " levels";
    // The number of games is read from the first row and stands for the whole run.
    if (!rows.empty()) title += ", " + std::to_string(rows.front().games) + " games each";
    if (marked == 0) {
        title += "): no level names a band yet";
    } else {
        title +=
            "): " + std::to_string(inBand) + " of " + std::to_string(marked) + " marked levels in their band";
        if (marked < static_cast<int>(rows.size()))
            title +=
                ", " + std::to_string(rows.size() - static_cast<size_t>(marked)) + " with no band (grey)";
    }
    Label(renderer, texts, title, kLeft, kTop / 2, 26, kInk, TextAlign::Left);
    Label(renderer, texts, "filled: in its band   red ring: out of its band", kLeft + plotWidth + kRight - 10,
          kHeight - 24, 18, kInk, TextAlign::Right);
}

}  // namespace

Failure WriteDifficultyPlot(const std::vector<LevelMeasure>& rows, const std::filesystem::path& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return std::string("no surface for the plot: ") + SDL_GetError();
    // This renderer draws straight into the surface's pixels, so no window is needed and the
    // surface must outlive it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        return std::string("no renderer for the plot: ") + SDL_GetError();
    }
    Failure failure;
    {
        TextCache texts(renderer);  // its textures go before the renderer
        Draw(renderer, texts, rows);
        // Carries out any drawing commands still queued, so that the surface holds the whole
        // picture before it is saved.
        SDL_RenderPresent(renderer);
        // Saved under a temporary name beside the target and then renamed, so a failed save leaves
        // an earlier picture at the path as it was.
        const std::string temporary = path.string() + ".tmp";
        if (IMG_SavePNG(surface, temporary.c_str()) != 0) {
            failure = "cannot write " + temporary + ": " + SDL_GetError();
        } else {
            std::error_code renamed;
            // The overload with an error code reports a failed rename as a value, so the clean-up
            // below still runs.
            std::filesystem::rename(temporary, path, renamed);
            if (renamed) failure = "cannot replace " + path.string() + ": " + renamed.message();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return failure;
}

#else

// Writes nothing and returns a failure, so a caller can ask for the plot in either build and show
// the reason.
Failure WriteDifficultyPlot(const std::vector<LevelMeasure>&, const std::filesystem::path&) {
    return "this build has no desktop front end to draw the plot with";
}

#endif

}  // namespace tess::sim
