#pragma once

#include "play/level_problem.h"
#include "play/map_infor.h"

namespace tess {

class BlockColorDefine;

// How many strength levels the game has art for: a layer or box level beyond its sprite list
// would index past the list. The defaults are the shipped registry's.
struct LevelSpriteLimits {
    int ice = 2;
    int chocolate = 2;
    int bubbleBig = 2;
    int ironBox = 5;
    static LevelSpriteLimits Of(const BlockColorDefine& registry);
};

// The largest board the play screen has room for, in cells each way.
inline constexpr int kMaxBoardSide = 10;
// Bubbles float beside the board in up to six rows; a board with fewer rows has no room for them.
inline constexpr int kOutsideBubbleRows = 6;

// The rules a Challenge level must keep to be played: the board's size and its tiles, only
// kinds a level may place, layer and iron-box levels within their sprite lists, cakes whose
// four cells lie on the board and not on holes, at least one quest with a target above 0, room
// for the bubbles beside the board, no negative limit, complete tutorial lessons. The game
// refuses a level that breaks one (level_catalogue.h) and tessellia-sim --check-levels reports
// them, so both apply the same rules.
LevelProblems CheckLevel(const MapInfor& map, const LevelSpriteLimits& limits = {});

// Level 0 is the asset of Classic mode: a 10 x 10 board with no quest, limit or spawn switched
// on, and tiles that are all valid.
LevelProblems CheckClassicAsset(const MapInfor& map, const LevelSpriteLimits& limits = {});

// The kinds a level's set-up knows how to place: 0 to 26, 28 to 31 and the hole 49. (27, the
// grey block, is only ever made by toxins during play.)
bool IsLevelKind(int typeId);

}  // namespace tess
