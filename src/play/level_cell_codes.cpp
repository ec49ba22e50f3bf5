/*
 * Translates between the codes drawn in a level file and tile kinds, in both directions. The table
 * serves most kinds; the iron box with its strength, the covered cake part and bare numbers are
 * handled in code around it.
 */
#include "play/level_cell_codes.h"

#include <charconv>

namespace tess {
namespace {

// A whole number of at most four digits, with an optional minus sign.
std::optional<int> SmallNumber(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12a" is refused rather than read as 12.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<DecodedCell> DecodeCellCode(std::string_view code) {
    // The table goes first because "Is", the iron-box spawner, also begins with the iron box's "I"
    // and would be refused by the prefix branch below.
    for (const LevelCellCode& entry : kLevelCellCodes) {
        if (code == entry.code) return DecodedCell{entry.TypeId, 0, false};
    }
    if (code == kCakePartCode) return DecodedCell{0, 0, true};
    const std::string_view prefix = kIronBoxCodePrefix;
    if (code.size() > prefix.size() && code.substr(0, prefix.size()) == prefix) {
        if (auto level = SmallNumber(code.substr(prefix.size())); level && *level >= 0)
            return DecodedCell{kIronBoxTypeId, *level, false};
        return std::nullopt;
    }
    if (auto number = SmallNumber(code)) return DecodedCell{*number, 0, false};
    return std::nullopt;
}

std::string CellCodeOf(int typeId, int ironBoxLevel) {
    // The iron box has no table row, so it is written here: kind 10 with strength 3 gives "I3".
    if (typeId == kIronBoxTypeId) return kIronBoxCodePrefix + std::to_string(ironBoxLevel);
    for (const LevelCellCode& entry : kLevelCellCodes) {
        if (entry.TypeId == typeId) return entry.code;
    }
    return std::to_string(typeId);
}

}  // namespace tess
