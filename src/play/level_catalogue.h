#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "play/level_band.h"
#include "play/level_problem.h"
#include "play/level_rules.h"
#include "play/map_infor.h"

namespace tess {

class Resources;

// The game's levels by number: entry 0 is the Classic asset, entries 1 and up the Challenge
// levels. A level whose file is missing, unreadable or breaks a rule keeps its place with an
// empty asset and the reason it was refused, so that the numbers of the others never shift.
struct LevelSet {
    std::vector<MapInfor> maps;
    std::vector<std::string> refused;             // per level: why it cannot be played; empty when it can
    std::vector<std::optional<LevelBand>> bands;  // per level: the band its file aims at, if any

    int Count() const { return static_cast<int>(maps.size()); }
    bool Playable(int level) const;
    // The reason a level cannot be played ("no such level" beyond the last one).
    std::string WhyRefused(int level) const;
};

// What is wrong with one file of a level folder, for the checker's report.
struct LevelFileReport {
    std::string file;  // the file's name in the folder, such as "level_003.json"
    LevelProblems problems;
};

struct LevelFolderRead {
    LevelSet levels;
    std::vector<LevelFileReport> reports;  // broken files, in level order
    std::string error;                     // the folder itself could not be read
};

// Level files are named "level_<number>.json" (level_000.json is the Classic asset); other
// files in the folder are reported, as are numbers missing below the highest one. Each file is
// read with a size cap, then checked with the game's rules (level_rules.h).
LevelFolderRead ReadLevelFolder(const std::filesystem::path& folder, const LevelSpriteLimits& limits = {});

// The levels that ship in the content folder ("levels/"), read once per content folder and
// kept for the rest of the run; every refused level is logged when they are read.
const LevelSet& ShippedLevels(const Resources& resources);

// The level a Challenge game plays for the record's `Level`: level 1 for 0 or below (0 is the
// Classic asset), the last level for any number beyond it.
inline int ChallengeLevelToPlay(int level, int levelCount) {
    if (level >= levelCount) level = levelCount - 1;
    return level < 1 ? 1 : level;
}

inline constexpr int kMaxLevelFiles = 1000;
inline constexpr const char* kLevelFolder = "levels";

}  // namespace tess
