#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tess {

// The text of the preferences file, apart from any disk: what is written, how it is checked and
// what survives a damaged file. docs/saving.md describes the format for people.
//
//   {"format":"tessellia-preferences","version":2,"checksum":"crc32:1c291ca3",
//   "strings":{
//     "dvzeqyl":"eyJN..."
//   },
//   "ints":{
//     "ratePopupActive":3
//   }}
//
// The checksum is the CRC-32 (zlib's) of every byte after the first line feed, so any change to
// the values, even one that leaves valid JSON behind, is caught. Keys and string values are byte
// strings: every byte outside printable ASCII, and '%' itself, is written as %XX, so the file is
// plain ASCII and any value comes back byte for byte. Version 1 files, written before the
// checksum existed, are still read.
using PreferenceValue = std::variant<std::string, int>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

inline constexpr std::size_t kMaxPreferencesFileBytes = 1024 * 1024;

// One value left out of an otherwise sound file, and why.
struct DroppedPreference {
    std::string key;  // printable: escaped as in the file
    std::string reason;
};

struct ParsedPreferences {
    // Set when the file as a whole cannot be trusted (not JSON, not ours, a failed checksum):
    // none of its values are then used.
    std::optional<std::string> refusal;
    PreferenceValues values;
    std::vector<DroppedPreference> dropped;
    bool checksummed = false;  // false for a version 1 file, which carries none
};

std::string WritePreferencesText(const PreferenceValues& values);
ParsedPreferences ReadPreferencesText(std::string_view text);

// Why a text written now would be refused for its size when it is read back, or nothing. Every
// store checks it before it writes, so that a save never replaces a readable file with one that
// cannot be read.
std::optional<std::string> PreferencesTextTooLarge(std::string_view text);

// "crc32:" and eight lower-case hex digits of the CRC-32 of `bytes`.
std::string PreferencesChecksum(std::string_view bytes);

// The byte string as it is written in the file: printable ASCII with %XX for everything else.
std::string EscapePreferenceBytes(std::string_view bytes);

}  // namespace tess
