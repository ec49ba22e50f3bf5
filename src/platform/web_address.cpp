/*
 * Checks by its text alone whether an address is an http or https link, and makes any text
 * printable for a log line.
 */
#include "platform/web_address.h"

#include <algorithm>

#include "platform/ascii_text.h"

namespace tess {

std::string PrintableAddress(std::string_view text) {
    constexpr size_t kShown = 120;
    std::string shown;
    for (const unsigned char c : text.substr(0, kShown))
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    if (text.size() > kShown) shown += "...";
    return shown;
}

bool IsWebAddress(std::string_view url) {
    const std::string lower = AsciiLower(url.substr(0, 8));
    size_t hostStart = 0;
    if (lower.rfind("https://", 0) == 0) {
        hostStart = 8;
    } else if (lower.rfind("http://", 0) == 0) {
        hostStart = 7;
    } else {
        return false;
    }
    if (url.size() <= hostStart) return false;
    const char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace tess
