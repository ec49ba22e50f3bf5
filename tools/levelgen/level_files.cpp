/*
 * Names level files and moves their whole contents between disk and memory, in binary mode so that
 * line endings pass through unchanged.
 */
#include "levelgen/level_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tess::levelgen {

std::filesystem::path LevelFilePath(const std::filesystem::path& folder, int level) {
    char name[32];
    // An int prints in at most 11 characters, so the name needs 23 with its terminator.
    std::snprintf(name, sizeof name, "level_%03d.json", level);
    return folder / name;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteWholeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace tess::levelgen
