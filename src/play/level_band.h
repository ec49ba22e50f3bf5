#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tess {

// How hard a level is meant to be, as a designer marks it in the level file ("band"). Each band
// is a range of the search bot's win rate over many seeded games: the level measurer
// (tessellia-sim --measure-levels) tells whether a level lands in the band its file asks for.
// The ranges meet end to end, so every measured rate falls in exactly one band.
enum class LevelBand { Easy, Normal, Hard, VeryHard };

struct LevelBandInfo {
    LevelBand band;
    std::string_view name;  // as written in a level file
    double minWinRate;      // inclusive
    double maxWinRate;      // exclusive, except for the top band's 1.0
};

inline constexpr std::array<LevelBandInfo, 4> kLevelBands{{
    {LevelBand::Easy, "easy", 0.75, 1.0},
    {LevelBand::Normal, "normal", 0.45, 0.75},
    {LevelBand::Hard, "hard", 0.20, 0.45},
    {LevelBand::VeryHard, "very hard", 0.05, 0.20},
}};

inline const LevelBandInfo& InfoOf(LevelBand band) {
    return kLevelBands[static_cast<size_t>(band)];
}

inline std::optional<LevelBand> LevelBandNamed(std::string_view name) {
    for (const LevelBandInfo& info : kLevelBands)
        if (info.name == name) return info.band;
    return std::nullopt;
}

// The band a measured win rate falls in; a rate under the lowest band's floor counts as very hard.
inline LevelBand BandOfWinRate(double winRate) {
    for (const LevelBandInfo& info : kLevelBands)
        if (winRate >= info.minWinRate) return info.band;
    return LevelBand::VeryHard;
}

}  // namespace tess
