/*
 * Turns a run of planned levels into level files, redrawing a board that repeats one already
 * known. DraftRange first gathers the identities of the folder's other levels, then takes each
 * level's plan, drafts it, checks for a repeat, validates the text and only then writes. Work
 * stops at the first level that fails, and files written before it stay. PrintPlan walks the same
 * plans but writes no files.
 */
#include "levelgen/draft_range.h"

#include <map>
#include <optional>
#include <string>

#include "levelgen/level_draft.h"
#include "levelgen/level_files.h"
#include "levelgen/level_plan.h"
#include "levelgen/level_writer.h"
#include "play/level_file.h"

namespace tess::levelgen {
namespace {

// Draws tried per level. With firstAttempt 0 these are attempts 0 to 19, so passing 20 next gives
// draws not tried before.
constexpr int kAttempts = 20;

// The identity of every level already in the folder outside the range, by level.
std::map<std::string, int> KnownLevels(const std::filesystem::path& folder, int from, int to) {
    std::map<std::string, int> known;
    for (int level = 1; level < 1000; ++level) {
        // The range's own files are about to be replaced; counted as known, they would make a
        // rerun with the same seed reject its own earlier boards.
        if (level >= from && level <= to) continue;
        const std::optional<std::string> text = ReadWholeFile(LevelFilePath(folder, level));
        if (!text) continue;
        const LevelFileRead read = ReadLevelFile(*text);
        // A file the reader finds problems in is left out, so it blocks no draft.
        if (read.problems.empty()) known.emplace(LevelIdentity(read.map), level);
    }
    return known;
}

// The plan of a level, or a line on `out` saying why there is none.
std::optional<LevelPlan> PlanOrSay(int level, std::uint64_t seed, std::ostream& out) {
    std::string error;
    std::optional<LevelPlan> plan = PlanOf(level, seed, &error);
    if (!plan) out << "level " << level << ": " << (error.empty() ? "not in the plan" : error) << "\n";
    return plan;
}

}  // namespace

bool DraftRange(int from, int to, std::uint64_t seed, const std::filesystem::path& folder, std::ostream& out,
                int firstAttempt) {
    std::map<std::string, int> known = KnownLevels(folder, from, to);
    for (int level = from; level <= to; ++level) {
        const std::optional<LevelPlan> plan = PlanOrSay(level, seed, out);
        if (!plan) return false;
        bool written = false;
        for (int attempt = firstAttempt; attempt < firstAttempt + kAttempts && !written; ++attempt) {
            const LevelDraft draft = DraftLevel(*plan, seed, attempt);
            const std::string identity = LevelIdentity(draft.map);
            // A repeat uses up one attempt; the next number draws another board from the same
            // plan.
            if (known.count(identity) > 0) continue;
            const std::string text = LevelFileText(draft.map, draft.description, draft.band);
            // An invalid draft ends the run instead of being redrawn, and the level's file is
            // still untouched here.
            if (const std::string wrong = ValidateLevelText(text, draft.map); !wrong.empty()) {
                out << "level " << level << ": the draft is not a valid level: " << wrong << "\n";
                return false;
            }
            if (!WriteWholeFile(LevelFilePath(folder, level), text)) {
                out << "level " << level << ": cannot write " << LevelFilePath(folder, level).string()
                    << "\n";
                return false;
            }
            // Later levels of this range must not repeat this one either.
            known.emplace(identity, level);
            out << "level " << level << ": " << draft.description << "\n";
            written = true;
        }
        if (!written) {
            out << "level " << level << ": every attempt drew a level that already exists\n";
            return false;
        }
    }
    return true;
}

bool PrintPlan(int from, int to, std::uint64_t seed, std::ostream& out) {
    for (int level = from; level <= to; ++level) {
        const std::optional<LevelPlan> plan = PlanOrSay(level, seed, out);
        if (!plan) return false;
        // A plan without a shape prints "any shape": PickShape draws one when the level is
        // drafted.
        out << "level " << level << "  " << InfoOf(plan->band).name << "  "
            << (plan->limit == LimitKind::None    ? "no limit"
                : plan->limit == LimitKind::Moves ? "moves"
                                                  : "time")
            << "  " << (plan->shape != nullptr ? plan->shape->name : "any shape") << " ";
        for (const LevelKind* kind : plan->kinds) out << " " << kind->name;
        out << "\n";
    }
    return true;
}

}  // namespace tess::levelgen
