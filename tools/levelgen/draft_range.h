#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace tess::levelgen {

// Drafts the planned levels from `from` to `to` into the folder, one file each
// (level_<number>.json), overwriting those files and nothing else. Every file is read back with
// the game's reader and checker before it is written, and none may be the same level as another
// file of the folder: a draft that matches one is drawn again from the next attempt of its seed.
// Prints a line per level; false (with the reason on `out`) when a level could not be drafted.
// `firstAttempt` above 0 draws other boards from the same plans.
bool DraftRange(int from, int to, std::uint64_t seed, const std::filesystem::path& folder, std::ostream& out,
                int firstAttempt = 0);

// Prints the plan of the levels from `from` to `to`, a line each.
bool PrintPlan(int from, int to, std::uint64_t seed, std::ostream& out);

}  // namespace tess::levelgen
