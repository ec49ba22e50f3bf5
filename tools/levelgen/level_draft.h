#pragma once

#include <cstdint>
#include <string>

#include "levelgen/level_plan.h"
#include "play/level_band.h"
#include "play/map_infor.h"

namespace tess::levelgen {

// A drafted level: the asset, a description a designer can read, and the band it aims at.
struct LevelDraft {
    MapInfor map;
    std::string description;
    LevelBand band = LevelBand::Normal;
};

// Lays out a plan's board from the level's seed: the shape, blocks in the filled rows with gaps
// in every row, the kinds' items and layers on those blocks, the switches, and quests to the
// count of what was laid (or, for what keeps appearing, a target that grows with the band). A
// level whose kinds give no quest gets a block or a score quest. A limit the plan asks for gets
// a first guess that the tuner replaces. `attempt` draws a different board from the same plan.
LevelDraft DraftLevel(const LevelPlan& plan, std::uint64_t seed, int attempt = 0);

}  // namespace tess::levelgen
