#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tess {

// Standard Base64 (RFC 4648: alphabet with '+' and '/', '=' padding to a multiple of four
// characters, no line breaks), the outer layer of the stored save record.
std::string Base64Encode(std::string_view bytes);

// Strict: refuses a length that is not a multiple of four, characters outside the alphabet
// (white space included), padding anywhere but the end, and unused low bits that are not
// zero, so that each byte string has exactly one accepted text.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace tess
