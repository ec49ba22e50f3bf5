#include "engine/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log.h"

namespace tess {

namespace fs = std::filesystem;

fs::path Resources::FindContentRoot() {
    if (const char* env = std::getenv("TESSELLIA_CONTENT"); env != nullptr && *env != '\0') return env;
    std::error_code error;
    fs::path dir = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) dir = fs::current_path(error);
    for (int depth = 0; depth < 6 && !dir.empty(); ++depth) {
        if (fs::is_directory(dir / "content", error)) return dir / "content";
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return "content";
}

std::optional<fs::path> Resources::PathOf(std::string_view name) const {
    const fs::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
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
    if (!in.good() && !in.eof()) {
        LogLine("Resource unreadable: " + std::string(name));
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace tess
