#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

// Looks up the game's content (shapes, weight tables, levels, sprites, sound recipes, texts)
// by resource name: a relative path under the content folder, such as "pieces/shapes.txt".
// Names are data: absolute names and names that climb out of the folder are refused.
class Resources {
public:
    // Finds the content folder: $TESSELLIA_CONTENT when set, else the first "content" folder
    // beside the running executable or in one of its parent folders.
    static std::filesystem::path FindContentRoot();

    explicit Resources(std::filesystem::path root = FindContentRoot()) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // The file's path, or nothing when the name is refused or no such file exists.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    // The whole file as bytes, or nothing (with a log line) when it cannot be read.
    std::optional<std::string> ReadText(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace tess
