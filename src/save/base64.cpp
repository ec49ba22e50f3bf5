/*
 * Converts bytes to Base64 text and back through a 24-bit group that holds three bytes or four
 * sextets. Alphabet maps a sextet to its character and SextetOf maps it back, so the two must stay
 * in step. The decoder returns nothing at the first violation, so a partial result never reaches
 * the caller.
 */
#include "save/base64.h"

#include <cstdint>

namespace tess {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Written in place into a text of the final size: a save encodes its whole record every move.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts keep a byte of 0x80 or more from sign-extending over its neighbours. "Man"
        // becomes 0x4D616E, sextets 19, 22, 5, 46, hence "TWFu".
        const std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16 |
                                    static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                                    static_cast<std::uint8_t>(bytes[i + 2]);
        *out++ = Alphabet[group >> 18 & 63];
        *out++ = Alphabet[group >> 12 & 63];
        *out++ = Alphabet[group >> 6 & 63];
        *out++ = Alphabet[group & 63];
    }
    // Zero, one or two bytes are left; a lone "M" gives "TQ==".
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (rest == 2) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        *out++ = Alphabet[group >> 18 & 63];
        *out++ = Alphabet[group >> 12 & 63];
        if (rest == 2) *out = Alphabet[group >> 6 & 63];  // the rest stays '='
    }
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Empty text passes and decodes to an empty string, not to nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding may only close the last group: "xx==" or "xxx=".
        const int padding = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            // An '=' not counted as padding yields -1 here, so "ab=c" is refused.
            const int sextet = SextetOf(text[i + k]);
            if (sextet < 0) return std::nullopt;
            group |= static_cast<std::uint32_t>(sextet) << (18 - 6 * k);
        }
        bytes += static_cast<char>(group >> 16 & 0xFF);
        if (padding == 2) {
            // Two sextets carry 12 bits but only 8 make the byte: "TQ==" gives "M", while "TR=="
            // leaves 0x1000 and is refused.
            if ((group & 0xFFFF) != 0) return std::nullopt;
            break;
        }
        bytes += static_cast<char>(group >> 8 & 0xFF);
        if (padding == 1) {
            if ((group & 0xFF) != 0) return std::nullopt;
            break;
        }
        bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}

}  // namespace tess
