#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/content_error.h"

namespace tess {

class Resources;

// One line of content/sprites/index.json: the name the game uses, the SVG file under
// content/sprites/, and its design size in pixels of the 1080 x 1920 design canvas.
struct SpriteEntry {
    std::string name;
    std::string file;
    int designWidth = 100;
    int designHeight = 100;
};

// Caps on the sprite index. Every sprite is rasterised at start and kept as a texture, so an index
// past one of these (each well above what the game's art needs) is a broken installation and
// stops the start, naming the cap, rather than taking the machine's memory.
inline constexpr size_t kMaxSpriteCount = 1024;
inline constexpr int kMaxSpriteDesignSide = 4096;
// All sprites' design areas together: 16 screens of the 1080 x 1920 design canvas.
inline constexpr long long kMaxSpriteDesignArea = 16LL * 1080 * 1920;

// Reads the sprite index. Entries that are malformed are skipped with a log line; a missing or
// unreadable index gives an empty list and a log line, so every sprite then draws as the
// placeholder. An index past a cap is an error naming it (logged as broken content).
LoadResult<std::vector<SpriteEntry>> ReadSpriteIndex(const Resources& resources);

// The sizes a sprite is rasterised at, shared by every front end: a ladder of steps of 2^(1/6)
// relative to the design size. A sprite drawn at a steady size always reuses one texture, is
// never shrunk by more than about 11% nor enlarged by more than 1.5%, and a sprite that grows in
// a tween makes only a handful of textures.
namespace sprite_ladder {

inline constexpr int kStepsPerOctave = 6;
// How many sizes of one sprite a front end keeps; the least recently used gives way.
inline constexpr int kMaxSizesPerSprite = 6;
// The longest side of a texture; past it the texture is stretched instead.
inline constexpr int kMaxSide = 4096;

// How much larger than a step's texture a sprite may be drawn before it takes the next step.
inline constexpr float kMaxEnlargement = 1.015f;

// The ladder step whose scale is the smallest at or above `scale` / kMaxEnlargement (step k is
// 2^(k/6)).
int Step(float scale);
float Scale(int step);
// The step for drawing `entry` at about this many pixels, within the sizes a texture may have.
int StepFor(const SpriteEntry& entry, float pixelWidth, float pixelHeight);

struct PixelSize {
    int width = 1;
    int height = 1;
};
// The texture's size in pixels at a step.
PixelSize SizeAt(const SpriteEntry& entry, int step);

}  // namespace sprite_ladder

}  // namespace tess
