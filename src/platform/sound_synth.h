#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound_recipe.h"

namespace tess {

// Clips are mono, signed 16-bit, at this rate.
inline constexpr int kSoundSampleRate = 44100;

// Peak level of a synthesised clip: a louder mix is scaled down to it, so a clip never clips.
inline constexpr double kSoundPeakLevel = 0.89;  // about -1 dBFS

// How long the clip of a recipe is, in seconds, and how many samples its notes render: what
// synthesising it costs in memory and in work.
double ClipSeconds(const SoundRecipe& recipe);
double ClipNoteSamples(const SoundRecipe& recipe);

// Renders a recipe to mono 16-bit samples at kSoundSampleRate. Deterministic: the same recipe
// always gives the same samples (noise is seeded from the clip's name). Never clips.
std::vector<int16_t> SynthesizeClip(const SoundRecipe& recipe);

}  // namespace tess
