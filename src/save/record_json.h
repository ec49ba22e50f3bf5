#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "save/data_save_module.h"

namespace tess {

// The save record's JSON text. Writing is compact (no white space) with the members in the
// record's declaration order, then "startIds" last: an array of three arrays of 25 integers
// (empty for an empty slot). Absent lists are written as empty arrays.
std::string WriteRecordJson(const DataSaveModule& record);

// Texts longer than this are refused before parsing.
inline constexpr std::size_t MaxRecordJsonBytes = 1024 * 1024;

// Reads a record written by any version of the game. Nothing if the text is not a JSON object
// (or is too big or too deeply nested). Otherwise members may come in any order, unknown
// members are ignored, and a member that is missing or has the wrong type keeps the value of
// a new record (lists stay absent). A "startIds" array always gives three entries; an entry
// that is not 25 integers is read as empty. Never throws.
std::optional<DataSaveModule> ReadRecordJson(std::string_view text);

}  // namespace tess
