/*
 * Builds the addresses that the game opens outside itself, percent-encoding the application
 * identifier byte by byte.
 */
#include "services/store_links.h"

namespace tess {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and c >> 4 would index
        // outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // High half first: '&' is 0x26 and becomes %26.
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace

std::string StorePageUrl(std::string_view applicationIdentifier) {
    return std::string(StoreLinks::kAppDetailsAddress) + PercentEncode(applicationIdentifier);
}

std::string PrivacyPolicyUrl() {
    return std::string(StoreLinks::kPrivacyPolicyAddress);
}

}  // namespace tess
