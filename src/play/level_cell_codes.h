#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

// The short codes that draw a level's board in its file, one per cell kind, so that a designer
// sees the layout at a glance. A code names the kind a level may place (`TypeId`); the iron box
// carries its strength as a digit ("I3"), a covered part of a cake is "ck" (an empty tile whose
// IdCake names the cake's anchor "CK" up or to the left of it), and any kind may be written as
// its bare number ("27").
struct LevelCellCode {
    const char* code;
    int TypeId;
    const char* what;
};

inline constexpr std::array<LevelCellCode, 31> kLevelCellCodes = {{
    {".", 0, "empty cell"},
    {"B", 1, "placed block of a random colour"},
    {"c1", 2, "cat in a bubble, one hit"},
    {"CK", 3, "cake, its top-left quarter (the anchor)"},
    {"G", 4, "ghost"},
    {"X", 5, "blocked cell"},
    {"T", 6, "timed block"},
    {"c2", 7, "cat in a bubble, two hits"},
    {"?", 8, "random box"},
    {"cs", 9, "cat house (bubble spawner)"},
    {"TI", 11, "ice bomb"},
    {"R3", 12, "three-way rocket"},
    {"Is", 13, "iron-box spawner"},
    {"Co", 14, "cotton box"},
    {"S1", 15, "support bomb, row and column"},
    {"A1", 16, "automatic support bomb, row and column"},
    {"S2", 17, "support bomb, 3 x 3"},
    {"A2", 18, "automatic support bomb, 3 x 3"},
    {"R", 19, "rocket"},
    {"K1", 20, "brick, one hit"},
    {"Ks", 21, "brick kiln (brick spawner)"},
    {"W", 22, "watermelon"},
    {"E", 23, "empty ball"},
    {"K2", 24, "brick, two hits"},
    {"TB", 25, "toxic bomb"},
    {"TR", 26, "toxic rocket"},
    {"L", 28, "balloon"},
    {"Or", 29, "red colour box"},
    {"Oy", 30, "yellow colour box"},
    {"Ob", 31, "blue colour box"},
    {"_", 49, "hole: no cell here"},
}};

// The iron box (kind 10) is "I" followed by its strength; the cake's covered parts are "ck".
inline constexpr int kIronBoxTypeId = 10;
inline constexpr const char* kIronBoxCodePrefix = "I";
inline constexpr const char* kCakePartCode = "ck";

// What a board code stands for.
struct DecodedCell {
    int TypeId = 0;
    int ironBoxLevel = 0;   // "I<n>": n
    bool cakePart = false;  // "ck"
};
// Nothing when the code is not one of the above.
std::optional<DecodedCell> DecodeCellCode(std::string_view code);
// The code a level file draws for this kind (the bare number for kinds without a code).
std::string CellCodeOf(int typeId, int ironBoxLevel = 1);

}  // namespace tess
