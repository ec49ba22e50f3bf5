#pragma once

// The display objects of a cell, one row per object, in the order the cell template creates them
// (back to front within a draw layer). The template, the two resets and the copy for the board
// shift walk this list, so a new item's object is one row here.
#include <iterator>
#include <string>
#include <vector>

#include "cells/cell_values.h"
#include "cells/grid.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"

namespace tess {

// Drawing orders inside a cell, back to front.
namespace CellDrawOrder {
inline constexpr int kBackground = 0;
inline constexpr int kCell = 1;
inline constexpr int kItem = 3;
// Countdown numbers and the timed block's warning draw above every item.
inline constexpr int kCountdown = 4;
inline constexpr int kOverlay = 6;
inline constexpr int kHint = 7;
inline constexpr int kLose = 9;
}  // namespace CellDrawOrder

// How the object animates: not at all, with animator states (a block's appear, a bomb's idle), or
// as a skeleton with named animations (creatures, spawners, automatic bombs).
enum class DisplayKind : unsigned char { Sprite, Animated, Skeleton };

// What the two resets do to the object.
enum class DisplayReset : unsigned char {
    Shown,              // the board's own backgrounds: shown with the registry's sprite
    Hidden,             // hidden by both resets
    HiddenByFullReset,  // hidden by ResetGrid, kept by ResetGridSpawnItem (the big bubble)
    Untouched,          // fruit the game never shows; only the copy carries it along
};

struct CellDisplay {
    Node* Grid::*field;
    const char* node;    // the child's name
    const char* sprite;  // its sprite in the template
    int order;           // CellDrawOrder
    DisplayKind kind;
    DisplayReset reset;
    // Takes: CopyGrid gives the object the other cell's shown state.
    OnCopy copy;
    // The registry's list of looks by level - 1 (sprites; skins for the bubble), or nullptr.
    std::vector<std::string> BlockColorDefine::*looks = nullptr;
    // The countdown text created under the object, or nullptr.
    TextLabel* Grid::*countdown = nullptr;
    // A first child shown over the item on demand (the timed block's warning), or nullptr.
    const char* marker = nullptr;
    // How many cells the object covers each way, from its own cell to the right and down: a
    // cake's object sits on its anchor and spans all four of its cells.
    int span = 1;
};

inline constexpr CellDisplay kCellDisplays[] = {
    {&Grid::RenderColorBg, "RenderColorBg", "colorBg", CellDrawOrder::kBackground, DisplayKind::Sprite,
     DisplayReset::Shown, OnCopy::Takes},
    {&Grid::RenderGrid, "RenderGrid", "sprGrid", CellDrawOrder::kCell, DisplayKind::Sprite,
     DisplayReset::Shown, OnCopy::Takes},
    {&Grid::subRender, "subRender", "", CellDrawOrder::kItem, DisplayKind::Animated, DisplayReset::Hidden,
     OnCopy::Takes},
    {&Grid::TileX, "TileX", "tile_x", CellDrawOrder::kItem, DisplayKind::Sprite, DisplayReset::Hidden,
     OnCopy::Takes},
    {&Grid::TileBlockTime, "TileBlockTime", "timed_block", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, nullptr, &Grid::TxtBlockTime, "timed_block_warning"},
    {&Grid::TileTimeBombIce, "TileTimeBombIce", "ice_bomb", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, nullptr, &Grid::TxtTimeBombIce},
    {&Grid::EmptyBall, "EmptyBall", "empty_ball", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, nullptr, &Grid::TxtTimeEmptyBall},
    {&Grid::BlockGrey, "BlockGrey", "grey_block", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, nullptr, &Grid::TxtTimeBlockGrey},
    {&Grid::BombToxic, "BombToxic", "bomb_toxic", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, nullptr, &Grid::TxtTimeBombToxic},
    {&Grid::RocketToxic, "RocketToxic", "rocket_toxic", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, nullptr, &Grid::TxtTimeRocketToxic},
    {&Grid::TileGhost, "TileGhost", "ghost", CellDrawOrder::kItem, DisplayKind::Skeleton,
     DisplayReset::Hidden, OnCopy::Takes},
    // The bubble's copy comes after its skin (CopyGrid), so it is not a plain copied row.
    {&Grid::Bubble, "Bubble", "bubble_cat_0_level_1", CellDrawOrder::kItem, DisplayKind::Skeleton,
     DisplayReset::Hidden, OnCopy::Keeps, &BlockColorDefine::LstBubble},
    {&Grid::TileSpawnBb, "TileSpawnBb", "spawn_bubble_cat_0", CellDrawOrder::kItem, DisplayKind::Skeleton,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::TileSpawnIronBox, "TileSpawnIronBox", "spawn_iron_box", CellDrawOrder::kItem,
     DisplayKind::Skeleton, DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::SpawnBrick, "SpawnBrick", "spawn_brick", CellDrawOrder::kItem, DisplayKind::Skeleton,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BoomSportAuto1, "BoomSportAuto1", "boom_sport_auto_1", CellDrawOrder::kItem,
     DisplayKind::Skeleton, DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BoomSportAuto2, "BoomSportAuto2", "boom_sport_auto_2", CellDrawOrder::kItem,
     DisplayKind::Skeleton, DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BoomSport1, "BoomSport1", "boom_sport_1", CellDrawOrder::kItem, DisplayKind::Animated,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BoomSport2, "BoomSport2", "boom_sport_2", CellDrawOrder::kItem, DisplayKind::Animated,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BoxRandom, "BoxRandom", "box_random", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BoxCotton, "BoxCotton", "box_cotton", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BoxIronRender, "BoxIronRender", "iron_box_1", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, &BlockColorDefine::LstBoxIron},
    {&Grid::CakeCream, "CakeCream", "cake_4", CellDrawOrder::kItem, DisplayKind::Sprite, DisplayReset::Hidden,
     OnCopy::Takes, &BlockColorDefine::LstCakeCream, nullptr, nullptr, 2},
    {&Grid::Rocket, "Rocket", "rocket", CellDrawOrder::kItem, DisplayKind::Sprite, DisplayReset::Hidden,
     OnCopy::Takes},
    {&Grid::ThreeRocket, "ThreeRocket", "three_rocket", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::Brick, "Brick", "brick_1", CellDrawOrder::kItem, DisplayKind::Sprite, DisplayReset::Hidden,
     OnCopy::Takes, &BlockColorDefine::LstBrick},
    {&Grid::FruitApple, "FruitApple", "", CellDrawOrder::kItem, DisplayKind::Sprite, DisplayReset::Untouched,
     OnCopy::Takes},
    {&Grid::FruitWaterMelon, "FruitWaterMelon", "fruit_water_melon", CellDrawOrder::kItem,
     DisplayKind::Sprite, DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::FruitCoconut, "FruitCoconut", "", CellDrawOrder::kItem, DisplayKind::Sprite,
     DisplayReset::Untouched, OnCopy::Takes},
    {&Grid::Balloon, "Balloon", "balloon", CellDrawOrder::kItem, DisplayKind::Sprite, DisplayReset::Hidden,
     OnCopy::Takes},
    // Its sprite is the registry's BoxRed, BoxYellow or BoxBlue, by the kind (kCellKinds).
    {&Grid::BoxColor, "BoxColor", "BoxRed", CellDrawOrder::kItem, DisplayKind::Sprite, DisplayReset::Hidden,
     OnCopy::Takes},
    {&Grid::IceNormalRender, "IceNormalRender", "ice_1", CellDrawOrder::kOverlay, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes, &BlockColorDefine::LstIceNormal},
    {&Grid::IceSpreadRender, "IceSpreadRender", "ice_spread", CellDrawOrder::kOverlay, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::TileSpawnChocolate, "TileSpawnChocolate", "chocolate_2", CellDrawOrder::kOverlay,
     DisplayKind::Sprite, DisplayReset::Hidden, OnCopy::Takes, &BlockColorDefine::LstChocolate},
    {&Grid::ChainIron, "ChainIron", "chain", CellDrawOrder::kOverlay, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes},
    {&Grid::BubbleBig, "BubbleBig", "bubble_big_1", CellDrawOrder::kOverlay, DisplayKind::Sprite,
     DisplayReset::HiddenByFullReset, OnCopy::Takes, &BlockColorDefine::LstBubbleBig},
    {&Grid::hintGrid, "hintGrid", "hintGrid", CellDrawOrder::kHint, DisplayKind::Sprite, DisplayReset::Hidden,
     OnCopy::Takes},
    {&Grid::clearGrid, "clearGrid", "clearGrid", CellDrawOrder::kHint, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Takes},
    // The end-of-game grey: a copy leaves it, so a shifted board keeps its own.
    {&Grid::_loseGrid, "loseGrid", "loseGrid", CellDrawOrder::kLose, DisplayKind::Sprite,
     DisplayReset::Hidden, OnCopy::Keeps},
};
inline constexpr int kCellDisplayCount = static_cast<int>(std::size(kCellDisplays));

// The marker of an object that has one (its first child), or nullptr.
inline Node* MarkerOf(Node* object) {
    if (object == nullptr || object->Children().empty()) return nullptr;
    return object->Children().front().get();
}

}  // namespace tess
