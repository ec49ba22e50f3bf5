/*
 * Tables that pair the text name of a setting with a pointer to the member that holds it, so one
 * loop can read or write whole groups of fields in a MapInfor or a Tile. A row holds no value
 * itself: it has to be applied to an object, as in map.*row.field. There are separate tables for
 * quest targets, play limits, switches and tile layers, because a member pointer is tied to one
 * class and one value type. QuestTargetsOf shows the intended use, copying the targets of one
 * level into a plain array indexed like the table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "play/map_infor.h"

namespace tess {

// The fields of a level asset by the names the level files use, once, so that the reader, the
// checker and the tools walk one list instead of each naming 70 fields.
struct MapIntField {
    // The exact text that stands for the field outside the code, so renaming the C++ member must
    // leave this string alone.
    const char* name;
    // Accepts only std::int32_t members; a bool member does not convert to this pointer type, so
    // it cannot slip into an integer table.
    std::int32_t MapInfor::*field;
};
// The bool counterpart of MapIntField, needed because C++ has no member pointer that covers both
// value types.
struct MapBoolField {
    const char* name;
    bool MapInfor::*field;
};

// The 18 quest targets, in the order of the goal displays and popups: Dog, Block, IronBox, Ice,
// Gosh, BoomSp1, BoomSp2, Score, BubbleBig, CakeCream, Rocket, WaterMelon, ChainIron, Brick,
// Balloon, BoxRed, BoxYellow, BoxBlue.
inline constexpr std::array<MapIntField, 18> kQuestTargetFields = {{
    {"CountQuest", &MapInfor::CountQuest},
    {"CountQuestBlock", &MapInfor::CountQuestBlock},
    {"CountQuestIronBox", &MapInfor::CountQuestIronBox},
    {"CountQuestIce", &MapInfor::CountQuestIce},
    {"CountQuestGosh", &MapInfor::CountQuestGosh},
    {"CountQuestBoomSp1", &MapInfor::CountQuestBoomSp1},
    {"CountQuestBoomSp2", &MapInfor::CountQuestBoomSp2},
    {"CountQuestScore", &MapInfor::CountQuestScore},
    {"CountQuestBubbleBig", &MapInfor::CountQuestBubbleBig},
    {"CountQuestCakeCream", &MapInfor::CountQuestCakeCream},
    {"CountQuestRocket", &MapInfor::CountQuestRocket},
    {"CountQuestWaterMelon", &MapInfor::CountQuestWaterMelon},
    {"CountQuestChainIron", &MapInfor::CountQuestChainIron},
    {"CountQuestBrick", &MapInfor::CountQuestBrick},
    {"CountQuestBalloon", &MapInfor::CountQuestBalloon},
    {"CountQuestBoxRed", &MapInfor::CountQuestBoxRed},
    {"CountQuestBoxYellow", &MapInfor::CountQuestBoxYellow},
    {"CountQuestBoxBlue", &MapInfor::CountQuestBoxBlue},
}};

// The 18 targets of a level, in the order above.
inline std::array<std::int32_t, 18> QuestTargetsOf(const MapInfor& map) {
    // The length must stay equal to that of kQuestTargetFields, since the loop below is bounded by
    // the table and not by this array.
    std::array<std::int32_t, 18> targets{};
    // Indexing and .field bind tighter than .*, so the row is chosen first and then applied to the
    // map: k = 7 picks the Score row and reads map.CountQuestScore.
    for (size_t k = 0; k < kQuestTargetFields.size(); ++k) targets[k] = map.*kQuestTargetFields[k].field;
    return targets;
}

// The array sizes in these tables are written by hand. Too many rows for the size do not compile,
// but too few leave trailing rows with a null name and a null member pointer, so change the number
// together with the list.
inline constexpr std::array<MapIntField, 2> kLimitFields = {{
    {"MaxTimePlay", &MapInfor::MaxTimePlay},
    {"MaxMovePlay", &MapInfor::MaxMovePlay},
}};

// Every switch of a level, in declaration order.
inline constexpr std::array<MapBoolField, 42> kSwitchFields = {{
    {"IsIceSpread", &MapInfor::IsIceSpread},
    {"IsSpawnChocolate", &MapInfor::IsSpawnChocolate},
    {"IsSpawnChocolateLevel1", &MapInfor::IsSpawnChocolateLevel1},
    {"IsHaveBlockTime", &MapInfor::IsHaveBlockTime},
    {"IsHaveBlockTime15", &MapInfor::IsHaveBlockTime15},
    {"IsHaveBlockTime20", &MapInfor::IsHaveBlockTime20},
    {"AutoSpawnBubble", &MapInfor::AutoSpawnBubble},
    {"AutoSpawnPositionBubble", &MapInfor::AutoSpawnPositionBubble},
    {"AutoSpawnBubbleInBlockLv1", &MapInfor::AutoSpawnBubbleInBlockLv1},
    {"AutoSpawnBubbleInBlockLv2", &MapInfor::AutoSpawnBubbleInBlockLv2},
    {"AutoSpawnBoomSp1", &MapInfor::AutoSpawnBoomSp1},
    {"AutoSpawnBoomSp2", &MapInfor::AutoSpawnBoomSp2},
    {"AutoSpawnBoomIce", &MapInfor::AutoSpawnBoomIce},
    {"AutoSpawnBoomIce15", &MapInfor::AutoSpawnBoomIce15},
    {"AutoSpawnBoomIce20", &MapInfor::AutoSpawnBoomIce20},
    {"AutoSpawnBoxIron1", &MapInfor::AutoSpawnBoxIron1},
    {"AutoSpawnBoxIron2", &MapInfor::AutoSpawnBoxIron2},
    {"AutoSpawnBoxIron3", &MapInfor::AutoSpawnBoxIron3},
    {"AutoSpawnBoxIron4", &MapInfor::AutoSpawnBoxIron4},
    {"AutoSpawnBoxIron5", &MapInfor::AutoSpawnBoxIron5},
    {"AutoSpawnBoxRandom", &MapInfor::AutoSpawnBoxRandom},
    {"AutoSpawnBoxCotton", &MapInfor::AutoSpawnBoxCotton},
    {"AutoSpawnGosh", &MapInfor::AutoSpawnGosh},
    {"AutoSpawnIceNormalLv1", &MapInfor::AutoSpawnIceNormalLv1},
    {"AutoSpawnIceNormalLv2", &MapInfor::AutoSpawnIceNormalLv2},
    {"AutoSpawnBubbleBig", &MapInfor::AutoSpawnBubbleBig},
    {"AutoSpawnBubbleBigLevel2", &MapInfor::AutoSpawnBubbleBigLevel2},
    {"AutoSpawnRocket", &MapInfor::AutoSpawnRocket},
    {"AutoSpawnThreeRocket", &MapInfor::AutoSpawnThreeRocket},
    {"AutoSpawnEmptyBall", &MapInfor::AutoSpawnEmptyBall},
    {"AutoSpawnWaterMelon", &MapInfor::AutoSpawnWaterMelon},
    {"AutoSpawnBalloon", &MapInfor::AutoSpawnBalloon},
    {"AutoSpawnBrickLv1", &MapInfor::AutoSpawnBrickLv1},
    {"AutoSpawnBrickLv2", &MapInfor::AutoSpawnBrickLv2},
    {"AutoSpawnBombToxic10", &MapInfor::AutoSpawnBombToxic10},
    {"AutoSpawnBombToxic15", &MapInfor::AutoSpawnBombToxic15},
    {"AutoSpawnRocketToxic5", &MapInfor::AutoSpawnRocketToxic5},
    {"AutoSpawnRocketToxic7", &MapInfor::AutoSpawnRocketToxic7},
    {"AutoSpawnChainIron", &MapInfor::AutoSpawnChainIron},
    {"AutoSpawnBoxColor", &MapInfor::AutoSpawnBoxColor},
    {"IsBlockDown", &MapInfor::IsBlockDown},
    {"IsBlockUp", &MapInfor::IsBlockUp},
}};

// The per-cell values of a tile besides its kind, with the value of a tile that has none.
struct TileIntField {
    const char* name;
    // Points into Tile rather than MapInfor, so it needs one particular cell's tile to read from.
    std::int32_t Tile::*field;
    // Compare a value with this rather than with 0 to learn whether the layer is present.
    std::int32_t none;
};
// IdCake is the one row whose empty value is not 0: an IdCake of 0 differs from its none of -1 and
// so counts as set, while a LevelChocolate of 0 means there is no such layer.
inline constexpr std::array<TileIntField, 11> kTileLayerFields = {{
    {"LevelIceNormal", &Tile::LevelIceNormal, 0},
    {"LevelChocolate", &Tile::LevelChocolate, 0},
    {"LevelBoxIron", &Tile::LevelBoxIron, 0},
    {"LevelBubbleBig", &Tile::LevelBubbleBig, 0},
    {"LevelChainIron", &Tile::LevelChainIron, 0},
    {"LevelIceSpread", &Tile::LevelIceSpread, 0},
    {"IdCake", &Tile::IdCake, -1},
    {"DestroyItemFall", &Tile::DestroyItemFall, 0},
    {"DestroyItemFly", &Tile::DestroyItemFly, 0},
    {"BlockSpawnWaterMelon", &Tile::BlockSpawnWaterMelon, 0},
    {"BlockSpawnBalloon", &Tile::BlockSpawnBalloon, 0},
}};

}  // namespace tess
