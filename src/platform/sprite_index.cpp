#include "platform/sprite_index.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json_guard.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace tess {

namespace {

// A design side as given, rounded; 0 when it is not a number of at least 1.
long long DesignSide(const nlohmann::json& size, size_t axis) {
    if (!size.is_array() || size.size() != 2 || !size[axis].is_number()) return 0;
    const double value = size[axis].get<double>();
    if (!(value >= 1)) return 0;
    return value > 1e9 ? 1'000'000'000LL : std::llround(value);
}

}  // namespace

LoadResult<std::vector<SpriteEntry>> ReadSpriteIndex(const Resources& resources) {
    constexpr const char* kIndex = "sprites/index.json";
    std::vector<SpriteEntry> entries;
    const auto text = resources.ReadText(kIndex);
    if (!text) {
        LogLine("Sprite index missing: sprites/index.json; every sprite draws as a placeholder");
        return entries;
    }
    const auto parsed = ParseUntrustedJson(*text);
    if (!parsed || !parsed->is_array()) {
        LogLine("Sprite index is not a JSON list of a sane size, ignored: sprites/index.json");
        return entries;
    }
    const nlohmann::json& index = *parsed;
    const auto broken = [&](const std::string& reason) { return LogContentError({kIndex, 0, reason}); };
    if (index.size() > kMaxSpriteCount) {
        return broken("it lists " + std::to_string(index.size()) + " sprites; the cap is " +
                      std::to_string(kMaxSpriteCount));
    }
    long long area = 0;
    for (size_t i = 0; i < index.size(); ++i) {
        const auto& item = index[i];
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            !item.contains("file") || !item["file"].is_string() || item["name"].get<std::string>().empty()) {
            LogLine("Sprite index entry " + std::to_string(i) + " skipped: it needs a name and a file");
            continue;
        }
        SpriteEntry entry;
        entry.name = item["name"].get<std::string>();
        entry.file = item["file"].get<std::string>();
        if (item.contains("size")) {
            const long long width = DesignSide(item["size"], 0);
            const long long height = DesignSide(item["size"], 1);
            if (width > kMaxSpriteDesignSide || height > kMaxSpriteDesignSide) {
                return broken("sprite " + entry.name + " is " + std::to_string(width) + " x " +
                              std::to_string(height) + "; the cap is " +
                              std::to_string(kMaxSpriteDesignSide) + " a side");
            }
            if (width > 0 && height > 0) {
                entry.designWidth = static_cast<int>(width);
                entry.designHeight = static_cast<int>(height);
            } else {
                LogLine("Sprite index entry " + entry.name +
                        ": size is not two numbers of at least 1; using 100 x 100");
            }
        }
        area += static_cast<long long>(entry.designWidth) * entry.designHeight;
        if (area > kMaxSpriteDesignArea) {
            return broken("the sprites up to " + entry.name + " add up to more than " +
                          std::to_string(kMaxSpriteDesignArea) +
                          " design pixels (the cap: 16 screens of 1080 x 1920)");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace sprite_ladder {

int Step(float scale) {
    if (!(scale > 0)) return -8 * kStepsPerOctave;
    // A scale up to kMaxEnlargement past step k stays on step k. The game's screens show 19
    // world units of 100 design pixels over the picture's height, not the design canvas's 19.2,
    // so every sprite is drawn 1 % larger than the design size the textures are made at on
    // start-up. Without this slack, at window heights where the design size falls on a step
    // (960, 1920), each sprite would be rasterised again one step up when it is first drawn, the
    // effects of a first line break in the middle of play, and then shrunk by 11 %.
    static const float kSlack = std::log2(kMaxEnlargement) * kStepsPerOctave;
    return static_cast<int>(std::ceil(std::log2(scale) * kStepsPerOctave - kSlack));
}

float Scale(int step) {
    return std::exp2(static_cast<float>(step) / static_cast<float>(kStepsPerOctave));
}

int StepFor(const SpriteEntry& entry, float pixelWidth, float pixelHeight) {
    const float scale = std::max(pixelWidth / static_cast<float>(entry.designWidth),
                                 pixelHeight / static_cast<float>(entry.designHeight));
    // Past the largest side allowed the texture is stretched instead; tiny sizes share one step.
    const int longest = std::max(entry.designWidth, entry.designHeight);
    const int shortest = std::min(entry.designWidth, entry.designHeight);
    const int highest = Step(static_cast<float>(kMaxSide) / static_cast<float>(longest)) - 1;
    const int lowest = Step(4.0f / static_cast<float>(shortest));
    return std::clamp(Step(scale), std::min(lowest, highest), highest);
}

PixelSize SizeAt(const SpriteEntry& entry, int step) {
    const float scale = Scale(step);
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(entry.designWidth) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(entry.designHeight) * scale)))};
}

}  // namespace sprite_ladder

}  // namespace tess
