#pragma once

#include <cstdint>

namespace tess {

// The seven piece colours. The value is what a board cell keeps in `gridCol` and what the save
// record stores, so the numbers never change.
enum class BlockColor : std::int32_t { BC_0 = 0, BC_1 = 1, BC_2 = 2, BC_3 = 3, BC_4 = 4, BC_5 = 5, BC_6 = 6 };

inline constexpr int kBlockColorCount = 7;

inline constexpr std::int32_t ToInt(BlockColor color) {
    return static_cast<std::int32_t>(color);
}
// Any stored integer converts; a value outside 0..6 simply finds no sprite in the registry.
inline constexpr BlockColor ToBlockColor(std::int32_t value) {
    return static_cast<BlockColor>(value);
}

}  // namespace tess
