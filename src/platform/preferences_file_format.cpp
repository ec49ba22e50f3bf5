#include "platform/preferences_file_format.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/crc32.h"

namespace tess {

namespace {

using Json = nlohmann::json;

constexpr const char* kFormatName = "tessellia-preferences";
constexpr int kUnsummedVersion = 1;
constexpr int kVersion = 2;
// Stands in for each byte of the text that is not UTF-8. It is valid inside a JSON string but
// never written by us (we write it as %7F), so a value holding it is known to be damaged, and
// outside a string it still breaks the document as the original byte did.
constexpr char kNotUtf8Marker = '\x7F';

// --- Escaping ---------------------------------------------------------------------------------

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Bytes other than '%' stand for themselves, so a hand-edited file with plain UTF-8 text still
// reads; a '%' must be followed by two hex digits. Gives the reason when the text is damaged.
std::optional<std::string> Unescape(std::string_view text, std::string& bytes) {
    bytes.clear();
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kNotUtf8Marker) return "holds bytes that are not UTF-8";
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return "has a malformed % escape";
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return std::nullopt;
}

// A JSON string of text that is already printable ASCII.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

// Length of the well-formed UTF-8 sequence starting at `i` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF, the same rules as the JSON parser), or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const auto in = [&](std::size_t k, unsigned low, unsigned high) {
        return k < text.size() && byte(k) >= low && byte(k) <= high;
    };
    const unsigned lead = byte(i);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return in(i + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return in(i + 1, low, high) && in(i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return in(i + 1, low, high) && in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// The parser refuses a whole document for one byte that is not UTF-8; marking such bytes instead
// lets the damage cost only the value that holds it.
std::string MarkBytesThatAreNotUtf8(std::string_view text) {
    std::string marked(text);
    for (std::size_t i = 0; i < marked.size();) {
        const std::size_t length = Utf8SequenceLength(marked, i);
        if (length == 0) {
            marked[i++] = kNotUtf8Marker;
        } else {
            i += length;
        }
    }
    return marked;
}

// --- Reading ----------------------------------------------------------------------------------

// A key as the file holds it, safe to print: its escapes are kept, other odd bytes escaped.
std::string Printable(std::string_view text) {
    std::string shown;
    for (char c : text) {
        if (c == '%') {
            shown += c;
        } else {
            shown += EscapePreferenceBytes(std::string_view(&c, 1));
        }
    }
    return shown;
}

std::optional<int> AsInt(const Json& number, std::string& reason) {
    if (number.is_number_unsigned()) {
        if (number.get<std::uint64_t>() <= INT_MAX) return static_cast<int>(number.get<std::uint64_t>());
    } else if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    } else {
        reason = "its value is not a whole number";
        return std::nullopt;
    }
    reason = "its value " + number.dump() + " is outside the 32-bit integer range";
    return std::nullopt;
}

std::optional<std::string> CheckHeader(const Json& root, std::string_view text, bool& checksummed) {
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || *format != kFormatName) {
        return "it is not a preferences file";
    }
    const auto version = root.find("version");
    const bool known = version != root.end() && version->is_number_integer() &&
                       (*version == kUnsummedVersion || *version == kVersion);
    if (!known) return "its version is not supported";
    const auto checksum = root.find("checksum");
    if (checksum == root.end()) {
        if (*version == kVersion) return "its checksum is missing";
        checksummed = false;
        return std::nullopt;
    }
    const std::size_t lineEnd = text.find('\n');
    const std::string_view body =
        lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
    if (!checksum->is_string() || *checksum != PreferencesChecksum(body)) {
        return "its checksum does not match its content";
    }
    checksummed = true;
    return std::nullopt;
}

}  // namespace

std::string EscapePreferenceBytes(std::string_view bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || byte == '%') {
            text += '%';
            text += hex[byte >> 4];
            text += hex[byte & 0x0F];
        } else {
            text += c;
        }
    }
    return text;
}

std::string PreferencesChecksum(std::string_view bytes) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08lx", static_cast<unsigned long>(Crc32(bytes)));
    return std::string("crc32:") + digits;
}

std::string WritePreferencesText(const PreferenceValues& values) {
    std::string strings;
    std::string ints;
    for (const auto& [key, value] : values) {
        std::string& section = std::holds_alternative<std::string>(value) ? strings : ints;
        if (!section.empty()) section += ',';
        section += "\n  ";
        AppendQuoted(section, EscapePreferenceBytes(key));
        section += ':';
        if (const auto* text = std::get_if<std::string>(&value)) {
            AppendQuoted(section, EscapePreferenceBytes(*text));
        } else {
            section += std::to_string(std::get<int>(value));
        }
    }
    std::string body;
    body.reserve(strings.size() + ints.size() + 32);
    body += "\"strings\":{" + strings + "\n},\n\"ints\":{" + ints + "\n}}\n";
    std::string text = "{\"format\":\"";
    text += kFormatName;
    text += "\",\"version\":" + std::to_string(kVersion) + ",\"checksum\":\"" + PreferencesChecksum(body) +
            "\",\n";
    return text + body;
}

std::optional<std::string> PreferencesTextTooLarge(std::string_view text) {
    if (text.size() <= kMaxPreferencesFileBytes) return std::nullopt;
    return "they come to " + std::to_string(text.size()) + " bytes, over the cap of " +
           std::to_string(kMaxPreferencesFileBytes);
}

ParsedPreferences ReadPreferencesText(std::string_view text) {
    ParsedPreferences parsed;
    if (text.size() > kMaxPreferencesFileBytes) {
        parsed.refusal = "it is larger than 1 MiB";
        return parsed;
    }
    // No nesting cap before parsing: the parser and the destruction of its tree do not recurse,
    // and nothing below copies or prints a member, so a very deep one costs only its own key.
    const Json root = Json::parse(MarkBytesThatAreNotUtf8(text), nullptr, false);
    if (root.is_discarded()) {
        parsed.refusal = "it is not valid JSON";
        return parsed;
    }
    if (!root.is_object()) {
        parsed.refusal = "it is not a preferences file";
        return parsed;
    }
    parsed.refusal = CheckHeader(root, text, parsed.checksummed);
    if (parsed.refusal) return parsed;
    const auto strings = root.find("strings");
    const auto ints = root.find("ints");
    if (strings == root.end() || !strings->is_object() || ints == root.end() || !ints->is_object()) {
        parsed.refusal = "its \"strings\" or \"ints\" member is missing or not an object";
        return parsed;
    }

    std::string key;
    std::string bytes;
    const auto drop = [&](const std::string& escapedKey, std::string reason) {
        parsed.dropped.push_back({Printable(escapedKey), std::move(reason)});
    };
    for (const auto& [escapedKey, value] : strings->items()) {
        if (const auto damage = Unescape(escapedKey, key)) {
            drop(escapedKey, "its name " + *damage);
        } else if (!value.is_string()) {
            drop(escapedKey, "its value is not text");
        } else if (const auto valueDamage = Unescape(value.get_ref<const std::string&>(), bytes)) {
            drop(escapedKey, "its value " + *valueDamage);
        } else {
            parsed.values[key] = bytes;
        }
    }
    for (const auto& [escapedKey, value] : ints->items()) {
        std::string reason;
        if (const auto damage = Unescape(escapedKey, key)) {
            drop(escapedKey, "its name " + *damage);
        } else if (parsed.values.count(key) != 0) {
            drop(escapedKey, "it is stored as text too; the text is kept");
        } else if (const auto number = AsInt(value, reason)) {
            parsed.values[key] = *number;
        } else {
            drop(escapedKey, reason);
        }
    }
    return parsed;
}

}  // namespace tess
