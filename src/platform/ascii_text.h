#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tess {

// The text with ASCII letters in lower case; for codes and schemes, never for player text.
inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace tess
