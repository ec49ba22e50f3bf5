#pragma once

// The spawn operations of a Challenge game, one row each, by the name the spawn rotation
// schedules them under ("SpawnRandom_BoomSp1", ...). Every operation places one item or layer on
// a cell picked at random among the cells its row allows, scanning the board X-major, and does
// nothing while its counter is above its limit or no cell is free for it. The item's counter is
// raised by whatever places it, so the counters keep matching the board.
#include <iterator>
#include <string_view>

#include "cells/item_kind.h"
#include "play/map_infor.h"

namespace tess {

class Node;

// Which cells an operation may pick.
enum class SpawnCells : unsigned char {
    // Placed blocks under no ice, spreading ice, chocolate or chain.
    FreeBlocks,
    // Cells that are neither occupied nor filled (nothing is still breaking or about to land
    // there) and carry none of those layers.
    EmptyCells,
    // The level's watermelon points among the empty cells, off the bottom row, with something
    // standing below them in their column; the balloon's the same upwards.
    WaterMelonPoints,
    BalloonPoints,
    // Any cell but a cake, a stone or a hole, whatever it holds (big bubbles float over items).
    AnyButCakeStoneOrHole,
};

// What the operation puts on the cell.
enum class SpawnPlaces : unsigned char {
    Item,       // the kind `TypeId`, in place of the block
    ColourBox,  // a colour box of a random colour
    IceSpread,  // a layer over the block, which stays
    Chocolate,
    ChainIron,
    IceNormal,
    BubbleBig,
};

// The effect that marks the spawn on the cell.
enum class SpawnMark : unsigned char { Item, ColourBox, None };

inline constexpr int kNoLimit = -1;

struct ItemSpawn {
    const char* name;
    SpawnPlaces places;
    int TypeId = 0;  // for an item
    // The item's level or countdown, or the layer's level; 0 where the level's switch decides
    // (chocolate) or the kind's own start serves.
    int value = 0;
    // The level switch the operation needs, or nullptr.
    bool MapInfor::*needs = nullptr;
    // Nothing happens while the counter of what it places is above this.
    int limit = kNoLimit;
    SpawnCells cells = SpawnCells::FreeBlocks;
    const char* sound = nullptr;
    float volume = 1;
    SpawnMark mark = SpawnMark::Item;
};

inline constexpr ItemSpawn kItemSpawns[] = {
    {"SpawnRandom_IceSpread", SpawnPlaces::IceSpread, 0, 1, &MapInfor::IsIceSpread, kNoLimit,
     SpawnCells::FreeBlocks, "Createice"},
    {"SpawnRandom_Chocolate", SpawnPlaces::Chocolate, 0, 0, &MapInfor::IsSpawnChocolate, kNoLimit,
     SpawnCells::FreeBlocks, "Chocolate_Create"},
    // Timed blocks come quietly: no sound and no sparkle.
    {"SpawnRandom_BlockTime10", SpawnPlaces::Item, ItemKind::BlockTime, 10, &MapInfor::IsHaveBlockTime, 0,
     SpawnCells::FreeBlocks, nullptr, 1, SpawnMark::None},
    {"SpawnRandom_BlockTime15", SpawnPlaces::Item, ItemKind::BlockTime, 15, &MapInfor::IsHaveBlockTime15, 0,
     SpawnCells::FreeBlocks, nullptr, 1, SpawnMark::None},
    {"SpawnRandom_BlockTime20", SpawnPlaces::Item, ItemKind::BlockTime, 20, &MapInfor::IsHaveBlockTime20, 0,
     SpawnCells::FreeBlocks, nullptr, 1, SpawnMark::None},
    {"SpawnRandom_BoomSp1", SpawnPlaces::Item, ItemKind::BoomSupport1, 0, nullptr, 2, SpawnCells::FreeBlocks,
     "Creatboom"},
    {"SpawnRandom_BoomSp2", SpawnPlaces::Item, ItemKind::BoomSupport2, 0, nullptr, 2, SpawnCells::FreeBlocks,
     "Creatboom"},
    {"SpawnRandom_BombToxic10", SpawnPlaces::Item, ItemKind::BombToxic, 11, nullptr, 2,
     SpawnCells::FreeBlocks, "Creatboom"},
    {"SpawnRandom_BombToxic15", SpawnPlaces::Item, ItemKind::BombToxic, 16, nullptr, 2,
     SpawnCells::FreeBlocks, "Creatboom"},
    {"SpawnRandom_RocketToxic5", SpawnPlaces::Item, ItemKind::RocketToxic, 5, nullptr, 2,
     SpawnCells::FreeBlocks, "Creatboom"},
    {"SpawnRandom_RocketToxic7", SpawnPlaces::Item, ItemKind::RocketToxic, 7, nullptr, 2,
     SpawnCells::FreeBlocks, "Creatboom"},
    {"SpawnRandom_BubbleLv1", SpawnPlaces::Item, ItemKind::BubbleLevel1, 1, nullptr, 2,
     SpawnCells::FreeBlocks, "Creatbubble"},
    {"SpawnRandom_BubbleLv2", SpawnPlaces::Item, ItemKind::BubbleLevel2, 2, nullptr, 2,
     SpawnCells::FreeBlocks, "Creatbubble"},
    {"SpawnRandom_BoxCotton", SpawnPlaces::Item, ItemKind::BoxCotton, 0, nullptr, 2, SpawnCells::FreeBlocks,
     "CreateBox_Cotton_Random", 0.8f},
    {"SpawnRandom_EmptyBall", SpawnPlaces::Item, ItemKind::EmptyBall, 4, nullptr, 2, SpawnCells::FreeBlocks,
     "Creatbubble"},
    {"SpawnRandom_BoomIce10", SpawnPlaces::Item, ItemKind::TimeBombIce, 11, nullptr, 0,
     SpawnCells::FreeBlocks, "Creatboom"},
    {"SpawnRandom_BoomIce15", SpawnPlaces::Item, ItemKind::TimeBombIce, 16, nullptr, 0,
     SpawnCells::FreeBlocks, "Creatboom"},
    {"SpawnRandom_BoomIce20", SpawnPlaces::Item, ItemKind::TimeBombIce, 21, nullptr, 0,
     SpawnCells::FreeBlocks, "Creatboom"},
    {"SpawnRandom_Gosh", SpawnPlaces::Item, ItemKind::Ghost, 2, nullptr, 0, SpawnCells::FreeBlocks,
     "Createghos"},
    {"SpawnRandom_ChainIron", SpawnPlaces::ChainIron, 0, 1, nullptr, 2, SpawnCells::FreeBlocks,
     "Createironbox"},
    {"SpawnRandom_BoxIronLv1", SpawnPlaces::Item, ItemKind::IronBox, 1, nullptr, 2, SpawnCells::FreeBlocks,
     "Createironbox"},
    {"SpawnRandom_BoxIronLv2", SpawnPlaces::Item, ItemKind::IronBox, 2, nullptr, 2, SpawnCells::FreeBlocks,
     "Createironbox"},
    {"SpawnRandom_BoxIronLv3", SpawnPlaces::Item, ItemKind::IronBox, 3, nullptr, 2, SpawnCells::FreeBlocks,
     "Createironbox"},
    {"SpawnRandom_BoxIronLv4", SpawnPlaces::Item, ItemKind::IronBox, 4, nullptr, 2, SpawnCells::FreeBlocks,
     "Createironbox"},
    {"SpawnRandom_BoxIronLv5", SpawnPlaces::Item, ItemKind::IronBox, 5, nullptr, 2, SpawnCells::FreeBlocks,
     "Createironbox"},
    {"SpawnRandom_BoxRandom", SpawnPlaces::Item, ItemKind::BoxRandom, 0, nullptr, 2, SpawnCells::FreeBlocks,
     "CreateBox_Cotton_Random", 0.8f},
    {"SpawnRandom_IceNormalLv1", SpawnPlaces::IceNormal, 0, 1, nullptr, 2, SpawnCells::FreeBlocks,
     "Ice_spread"},
    {"SpawnRandom_IceNormalLv2", SpawnPlaces::IceNormal, 0, 2, nullptr, 2, SpawnCells::FreeBlocks,
     "Ice_spread"},
    {"SpawnRandom_BubbleBigLv1", SpawnPlaces::BubbleBig, 0, 1, nullptr, 4, SpawnCells::AnyButCakeStoneOrHole,
     "BigBubble_Appear", 0.8f},
    {"SpawnRandom_BubbleBigLv2", SpawnPlaces::BubbleBig, 0, 2, nullptr, 4, SpawnCells::AnyButCakeStoneOrHole,
     "BigBubble_Appear", 0.8f},
    {"SpawnRandom_Rocket", SpawnPlaces::Item, ItemKind::Rocket, 0, nullptr, 2, SpawnCells::FreeBlocks,
     "RocketRandom", 0.8f},
    {"SpawnRandom_ThreeRocket", SpawnPlaces::Item, ItemKind::ThreeRocket, 0, nullptr, 0,
     SpawnCells::FreeBlocks, "RocketRandom", 0.8f},
    {"SpawnRandom_WaterMelon", SpawnPlaces::Item, ItemKind::WaterMelon, 0, nullptr, 2,
     SpawnCells::WaterMelonPoints},
    {"SpawnRandom_Balloon", SpawnPlaces::Item, ItemKind::Balloon, 0, nullptr, 2, SpawnCells::BalloonPoints},
    {"SpawnRandom_BoxColor", SpawnPlaces::ColourBox, 0, 0, nullptr, 2, SpawnCells::FreeBlocks,
     "CreatBoxcolour", 1, SpawnMark::ColourBox},
    {"SpawnRandom_BrickLv1", SpawnPlaces::Item, ItemKind::Brick1, 1, nullptr, 0, SpawnCells::EmptyCells,
     "creatbrick"},
    {"SpawnRandom_BrickLv2", SpawnPlaces::Item, ItemKind::Brick2, 2, nullptr, 0, SpawnCells::EmptyCells,
     "creatbrick"},
};
inline constexpr std::size_t kItemSpawnCount = std::size(kItemSpawns);

// The row called `name`, or nullptr.
const ItemSpawn* FindItemSpawn(std::string_view name);

// A new item's object grows in from a third of its size, so that the eye catches what appeared.
void GrowIn(Node* object);

}  // namespace tess
