#pragma once

#include <cstdint>

namespace tess {

// The one random source of the game. Every draw goes through it so that a seed and a list
// of inputs replay a game bit for bit. The mapping from raw bits to ranges is our own (not
// the standard distributions), so results do not change with the standard library.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t NextBits();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();

private:
    uint64_t state_[4] = {};
};

}  // namespace tess
