/*
 * Finds the content folder once, then turns resource names into paths and file contents below it.
 * SearchContentRoot also records where it looked, which MissingFolderHint uses to explain a
 * missing folder. File checks pass an error_code, so a failing lookup gives an empty result and
 * does not throw.
 */
#include "engine/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log.h"

namespace tess {

namespace fs = std::filesystem;

Resources::Search Resources::SearchContentRoot() {
    Search search;
    // An empty variable counts as unset. A set one is final: no other place is tried, even if it
    // names no folder.
    if (const char* env = std::getenv("TESSELLIA_CONTENT"); env != nullptr && *env != '\0') {
        search.root = env;
        search.searched = {search.root};
        search.fromEnvironment = true;
        return search;
    }
    std::error_code error;
    fs::path dir = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) dir = fs::current_path(error);
    // From /opt/game/bin/app this tries content in /opt/game/bin, /opt/game, /opt and /, then
    // stops because the root is its own parent.
    for (int depth = 0; depth < 6 && !dir.empty(); ++depth) {
        search.searched.push_back(dir / "content");
        if (fs::is_directory(dir / "content", error)) {
            search.root = dir / "content";
            return search;
        }
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    search.root = "content";
    return search;
}

std::string Resources::MissingFolderHint() const {
    std::error_code error;
    if (fs::is_directory(root_, error)) return {};
    if (fromEnvironment_) return "TESSELLIA_CONTENT names " + root_.string() + ", which is not a folder";
    std::string hint = "no content folder was found; looked in ";
    for (size_t i = 0; i < searched_.size(); ++i) hint += (i > 0 ? ", " : "") + searched_[i].string();
    return hint + " (TESSELLIA_CONTENT can name it)";
}

std::optional<fs::path> Resources::PathOf(std::string_view name) const {
    const fs::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    // A ".." part is refused even where the path would stay inside, as in "a/../b.txt".
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    fs::path full = root_ / relative;
    std::error_code error;
    if (!fs::is_regular_file(full, error)) return std::nullopt;
    return full;
}

std::optional<std::string> Resources::ReadText(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) {
        LogLine("Resource not found: " + std::string(name));
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open shows on the input stream. An empty file sets the fail bit only on the text
    // stream, so it passes and gives an empty string.
    if (!in.good() && !in.eof()) {
        LogLine("Resource unreadable: " + std::string(name));
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace tess
