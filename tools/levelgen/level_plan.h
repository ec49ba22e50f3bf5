#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levelgen/board_shapes.h"
#include "levelgen/level_kinds.h"
#include "play/level_band.h"

namespace tess::levelgen {

// Which limit a level plays against; the tuner (level_tuner.h) sets its value. The plan asks
// for no time limit (the tuning bot plays far faster than a person), but the tuner still tunes
// one that a designer sets by hand.
enum class LimitKind { None, Moves, Time };

// How the drafted blocks lie in the filled rows.
enum class FillStyle {
    Scattered,  // blocks at random, two gaps or more in every row
    Corners,    // 2 x 2 squares, every other one missing an L of three: room for corner pieces
    Crowded,    // many rows, nearly full, with single gaps: room for small pieces only
    Open,       // two sparse rows: room for the large, awkward pieces
};

// What one level is to be: the drafting (level_draft.h) turns it into a board and quests.
struct LevelPlan {
    int level = 0;
    std::string theme;  // the description's first words; empty: composed from the kinds
    std::vector<const LevelKind*> kinds;
    const BoardShape* shape = nullptr;  // nullptr: drawn by the level's seed
    LevelBand band = LevelBand::Normal;
    LimitKind limit = LimitKind::Moves;
    FillStyle fill = FillStyle::Scattered;
};

// The first and last level the plan covers. Levels below are the hand-made ones.
inline constexpr int kFirstPlannedLevel = 64;
inline constexpr int kLastPlannedLevel = 400;

// The plan of a level: levels 64 to 160 come from a hand-written table (each kind first alone
// on a gentle level, then mixed with what came before); levels 161 to 400 are mixes drawn from
// the level's seed (but for a few planned by hand in the same table), in waves of difficulty (a
// hard level at every tenth, easy ones after it), with the kinds that the tips of some levels
// show kept at those levels. Nothing for a level outside the plan; an error for a table row
// naming an unknown kind or shape.
std::optional<LevelPlan> PlanOf(int level, std::uint64_t seed, std::string* error = nullptr);

// The band a mixed level of the waves aims at.
LevelBand WaveBand(int level);

// Two kinds that a level must not hold together (one per family, boards shifting the other way,
// shifting boards with spreading layers).
bool KindsClash(const LevelKind& a, const LevelKind& b);

}  // namespace tess::levelgen
