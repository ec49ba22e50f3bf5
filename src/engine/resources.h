#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// Looks up the game's content (shapes, weight tables, levels, sprites, sound recipes, texts)
// by resource name: a relative path under the content folder, such as "pieces/shapes.txt".
// Names are data: absolute names and names that climb out of the folder are refused.
class Resources {
public:
    // Where the content folder was looked for: $TESSELLIA_CONTENT when set, else a "content"
    // folder beside the running executable or in one of its parent folders, the first found.
    struct Search {
        std::filesystem::path root;  // the folder found; "content" when there was none
        std::vector<std::filesystem::path> searched;
        bool fromEnvironment = false;
    };
    static Search SearchContentRoot();
    static std::filesystem::path FindContentRoot() { return SearchContentRoot().root; }

    Resources() : Resources(SearchContentRoot()) {}
    explicit Resources(std::filesystem::path root) : root_(std::move(root)), searched_{root_} {}

    const std::filesystem::path& Root() const { return root_; }
    // When the content folder does not exist, where it was looked for, for a message that helps
    // a player or a packager mend the installation; empty when the folder is there.
    std::string MissingFolderHint() const;
    // The file's path, or nothing when the name is refused or no such file exists.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    // The whole file as bytes, or nothing (with a log line) when it cannot be read.
    std::optional<std::string> ReadText(std::string_view name) const;

private:
    explicit Resources(Search search)
        : root_(std::move(search.root)),
          searched_(std::move(search.searched)),
          fromEnvironment_(search.fromEnvironment) {}

    std::filesystem::path root_;
    std::vector<std::filesystem::path> searched_;
    bool fromEnvironment_ = false;
};

}  // namespace tess
