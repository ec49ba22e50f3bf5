#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace tess {

// Every file the game reads (preferences, save record, content, scenarios) is untrusted
// input. Very deep documents overflow the stack when the parser's tree is copied or
// destroyed, and huge ones waste memory, so both are refused before parsing.
inline constexpr std::size_t kMaxJsonBytes = 1u << 20;
inline constexpr int kMaxJsonNesting = 64;

// True when no array or object in `text` nests deeper than `maxDepth` (strings are skipped).
bool JsonNestingWithin(std::string_view text, int maxDepth);

// Parses without exceptions; nothing when the text is too large, too deep or not JSON.
std::optional<nlohmann::json> ParseUntrustedJson(std::string_view text, std::size_t maxBytes = kMaxJsonBytes,
                                                 int maxDepth = kMaxJsonNesting);

}  // namespace tess
