/*
 * Reads the level folder once and sorts the outcome into three exits: folder unreadable, some
 * files broken, or all passed. The line for each file goes to `out`, while the summary of a
 * failure goes to `err`.
 */
#include "sim/check_levels.h"

#include <filesystem>

#include "engine/resources.h"
#include "play/level_catalogue.h"
#include "sim/exit_status.h"

namespace tess::sim {

int RunCheckLevels(const std::string& folder, std::ostream& out, std::ostream& err) {
    const std::filesystem::path path =
        folder.empty() ? Resources::FindContentRoot() / kLevelFolder : std::filesystem::path(folder);
    const LevelFolderRead read = ReadLevelFolder(path);
    // Tested before the reports: with an error set and no reports, the code below would print the
    // passing line.
    if (!read.error.empty()) {
        err << "tessellia-sim: " << read.error << "\n";
        return kExitScenarioError;
    }
    for (const LevelFileReport& report : read.reports)
        out << (path / report.file).string() << ": " << Describe(report.problems) << "\n";
    const int levels = read.levels.Count();
    if (read.reports.empty()) {
        out << "all " << levels << " levels pass (level 0 is the Classic asset)\n";
        return kExitOk;
    }
    err << "tessellia-sim: " << read.reports.size() << " broken file" << (read.reports.size() == 1 ? "" : "s")
        << " in " << path.string() << "\n";
    return kExitCheckFailed;
}

}  // namespace tess::sim
