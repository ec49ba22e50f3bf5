#pragma once

// Colours as the drawing libraries take them: channels of 0..1 as bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math.h"

namespace tess {

// A channel of 0..1 as a byte, rounded to the nearest; out-of-range values are clamped.
inline uint8_t ColorByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Red, green and blue as 0xRRGGBB; alpha is left out.
inline uint32_t PackRgb(Color color) {
    return (uint32_t{ColorByte(color.r)} << 16) | (uint32_t{ColorByte(color.g)} << 8) |
           uint32_t{ColorByte(color.b)};
}

}  // namespace tess
