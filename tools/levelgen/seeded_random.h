#pragma once

#include <cstdint>

namespace tess::levelgen {

// The generator's random source: SplitMix64, written out so that a seed drafts the same levels
// with every compiler and standard library (the standard distributions are not portable).
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [0, count); 0 when count is 0.
    int Below(int count) {
        return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count));
    }
    // True with the chance percent / 100.
    bool Percent(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

// The seed of one level's draws: the run's seed and the level number, and the attempt when a
// draft had to be drawn again.
inline std::uint64_t LevelSeed(std::uint64_t seed, int level, int attempt = 0) {
    SeededRandom mix(seed ^ (static_cast<std::uint64_t>(level) << 20) ^ static_cast<std::uint64_t>(attempt));
    return mix.Next();
}

}  // namespace tess::levelgen
