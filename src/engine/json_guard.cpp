/*
 * Bounds the size and nesting of a JSON text with one flat scan, before any tree is built.
 */
#include "engine/json_guard.h"

namespace tess {

bool JsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, [[]] passes and [[[ stops at the third bracket.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<nlohmann::json> ParseUntrustedJson(std::string_view text, std::size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes || !JsonNestingWithin(text, maxDepth)) return std::nullopt;
    // The false argument makes a syntax error yield a discarded value instead of an exception.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace tess
