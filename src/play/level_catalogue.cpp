/*
 * Turns a folder of numbered level files into a LevelSet whose three lists share one index, the
 * level number. ReadLevelFolder sorts the entries, ties each number to one path, then takes the
 * numbers from 0 to the highest through a capped read, ReadLevelFile and the rule check. A level
 * that fails a step keeps an empty asset and gains a reason, and the same problems go into the
 * reports. ShippedLevels keeps one such set per content folder behind a lock, and puts in a lone
 * level 0 when the folder could not be read.
 */
#include "play/level_catalogue.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/json_guard.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "play/level_file.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "level_";
constexpr std::string_view kExtension = ".json";

// The number of a file named level_<digits>.json.
std::optional<int> LevelNumberOf(const std::string& name) {
    // "level_.json" is exactly as long as this limit, so a longer name leaves at least one
    // character for the number, and the prefix and extension cannot overlap in the tests below.
    if (name.size() <= kPrefix.size() + kExtension.size()) return std::nullopt;
    if (name.compare(0, kPrefix.size(), kPrefix) != 0) return std::nullopt;
    if (name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return std::nullopt;
    const std::string_view digits(name.data() + kPrefix.size(),
                                  name.size() - kPrefix.size() - kExtension.size());
    // Four digits hold the number to 9999, which bounds the lists sized from the highest level and
    // means from_chars cannot overflow. A sign or a space fails the digit test.
    if (digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::string FileNameOf(int level) {
    std::string digits = std::to_string(level);
    // 7 becomes "level_007.json", while 1234 is long enough and stays "level_1234.json".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string(kPrefix) + digits + std::string(kExtension);
}

// The file's bytes, at most one over the cap so that an oversized file is refused unread.
std::optional<std::string> ReadCapped(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Sized by the file, not by the cap: a folder of hundreds of small levels would otherwise
    // clear a cap's worth of memory for each.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const std::size_t want =
        error ? kMaxJsonBytes : static_cast<std::size_t>(std::min<std::uintmax_t>(size, kMaxJsonBytes));
    // The extra byte lets an oversized file show itself: its text comes out one longer than the
    // cap, without the rest being loaded.
    std::string text(want + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Asking for one byte more than the file holds normally ends in eof and fail, so only bad()
    // means a real read error. gcount then cuts the text to what arrived.
    if (in.bad()) return std::nullopt;
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

}  // namespace

bool LevelSet::Playable(int level) const {
    return level >= 0 && level < Count() && refused[static_cast<size_t>(level)].empty();
}

std::string LevelSet::WhyRefused(int level) const {
    if (level < 0 || level >= Count()) return "there is no level " + std::to_string(level);
    return refused[static_cast<size_t>(level)];
}

LevelFolderRead ReadLevelFolder(const fs::path& folder, const LevelSpriteLimits& limits) {
    LevelFolderRead read;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        read.error = "cannot read the level folder " + folder.string() + ": " + error.message();
        return read;
    }
    // By name, so that which of two files for one level counts does not depend on the disk.
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : entries) {
        // Each entry counts here, whatever its name. Entry 1000 still fits; one more gives up on
        // the whole folder and returns with no levels.
        if (paths.size() >= kMaxLevelFiles) {
            read.error = "the level folder holds more than " + std::to_string(kMaxLevelFiles) + " files";
            return read;
        }
        paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::map<int, fs::path> files;
    for (const fs::path& path : paths) {
        const std::string name = path.filename().string();
        if (path.extension() != kExtension) continue;
        const std::optional<int> number = LevelNumberOf(name);
        if (!number) {
            read.reports.push_back({name, {{"", "not a level file name: call it level_<number>.json"}}});
            continue;
        }
        // "level_003.json" and "level_3.json" both mean level 3. The first in sorted order,
        // "level_003.json", is kept and the other only reported.
        if (files.count(*number) != 0) {
            read.reports.push_back({name,
                                    {{"", "a second file for level " + std::to_string(*number) + " (" +
                                              files[*number].filename().string() + " is the first)"}}});
            continue;
        }
        files[*number] = path;
    }

    // The highest number sets the size, so files 0, 1 and 4 give five entries, with 2 and 3
    // refused as missing. An empty folder still gets an entry for level 0.
    const int count = files.empty() ? 1 : files.rbegin()->first + 1;
    read.levels.maps.assign(static_cast<size_t>(count), MapInfor{});
    read.levels.refused.assign(static_cast<size_t>(count), "");
    read.levels.bands.assign(static_cast<size_t>(count), std::nullopt);
    std::vector<LevelFileReport> perLevel;
    for (int level = 0; level < count; ++level) {
        LevelFileReport report{FileNameOf(level), {}};
        const auto found = files.find(level);
        if (found == files.end()) {
            report.problems.push_back({"", level == 0 ? "missing: the Classic asset is level 0"
                                                      : "missing: level " + std::to_string(count - 1) +
                                                            " exists, so every level below it must too"});
        } else {
            report.file = found->second.filename().string();
            const std::optional<std::string> text = ReadCapped(found->second);
            if (!text) {
                report.problems.push_back({"", "cannot be read"});
            } else {
                LevelFileRead file = ReadLevelFile(*text);
                report.problems = std::move(file.problems);
                // Rules only make sense on a board that could be read whole.
                if (report.problems.empty()) {
                    report.problems =
                        level == 0 ? CheckClassicAsset(file.map, limits) : CheckLevel(file.map, limits);
                }
                // Only a level without problems stores its asset and band; the others keep the
                // blanks assigned above.
                if (report.problems.empty()) {
                    read.levels.maps[static_cast<size_t>(level)] = std::move(file.map);
                    read.levels.bands[static_cast<size_t>(level)] = file.band;
                }
            }
        }
        if (!report.problems.empty()) {
            // Has to run before the report is moved away on the next line.
            read.levels.refused[static_cast<size_t>(level)] = report.file + ": " + Describe(report.problems);
            perLevel.push_back(std::move(report));
        }
    }
    // Level order first, then the files that are not levels at all.
    perLevel.insert(perLevel.end(), read.reports.begin(), read.reports.end());
    read.reports = std::move(perLevel);
    return read;
}

const LevelSet& ShippedLevels(const Resources& resources) {
    // Runs of the game on several threads (the scenario runner's) share the one read.
    static std::mutex guard;
    static std::map<fs::path, std::unique_ptr<LevelSet>> cache;
    const std::lock_guard<std::mutex> lock(guard);
    // A new key starts with a null pointer, which marks a folder not yet read. The lock is held
    // through the read, so a second thread waits for the finished set.
    auto& slot = cache[resources.Root()];
    if (!slot) {
        LevelFolderRead read = ReadLevelFolder(resources.Root() / kLevelFolder);
        if (!read.error.empty()) LogLine("Levels: " + read.error + "; only Classic mode can be played");
        for (const LevelFileReport& report : read.reports)
            LogLine("Levels: " + report.file + " refused: " + Describe(report.problems));
        slot = std::make_unique<LevelSet>(std::move(read.levels));
        // The blank reason makes level 0 count as playable, and the three lists must grow together
        // because they share an index.
        if (slot->maps.empty()) {
            slot->maps.emplace_back();
            slot->refused.emplace_back();
            slot->bands.emplace_back();
        }
    }
    return *slot;
}

}  // namespace tess
