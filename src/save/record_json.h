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
// (or is too big or too deeply nested). Otherwise it is read member by member (the table in
// save/record_fields.h): members may come in any order and unknown ones are ignored; a missing
// member keeps the value of a new record (lists stay absent); a member of the wrong type, or a
// number outside its range, does too, with a log line naming it. A "startIds" array always
// gives three entries; an entry that is not 25 integers is read as empty. Never throws.
std::optional<DataSaveModule> ReadRecordJson(std::string_view text);

}  // namespace tess
