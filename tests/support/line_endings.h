#pragma once

#include <string>

namespace tess::testing {

// The same text with Windows line endings: every "\n" becomes "\r\n".
inline std::string WithCarriageReturns(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace tess::testing
