#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tess::levelgen {

// The file of a level in a level folder: "level_007.json" for level 7.
std::filesystem::path LevelFilePath(const std::filesystem::path& folder, int level);

// A whole file as text; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Replaces a file with `text`; false when it cannot be written.
bool WriteWholeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace tess::levelgen
