#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "play/map_infor.h"

namespace tess::levelgen {

// How a kind gets onto a drafted board.
enum class Placement {
    OnBlock,  // the item takes the place of a block in the filled rows
    Layer,    // a layer laid over a block of the filled rows
    Cake,     // a 2 x 2 cake among the filled rows
    Switch,   // nothing is laid: a switch of the level makes them appear during play
};

// Where the filled rows go. Balloons rise and a rising board shifts upwards, so their blocks
// hang from the top; watermelons fall, so theirs sit at the bottom; both at once meet in the
// middle.
enum class FillSide { Any, Bottom, Top };

// One thing a level can be built around, as the plan table names it. A kind lays an item or a
// layer, switches on what keeps appearing, and feeds the quest that collects it (if any).
struct LevelKind {
    std::string_view name;    // the plan table's word for it
    std::string_view phrase;  // for the level's description
    Placement placement;
    std::int32_t TypeId = 0;                  // OnBlock: the kind laid
    std::int32_t value = 1;                   // the iron box's strength, or the layer's value
    std::int32_t Tile::*layer = nullptr;      // Layer: the tile field set
    std::int32_t MapInfor::*quest = nullptr;  // the quest that collects them, if any
    bool MapInfor::*flag = nullptr;           // switched on by the kind
    bool MapInfor::*secondFlag = nullptr;     // a second switch (the outside bubbles need two)
    FillSide fill = FillSide::Any;
    bool needsOpenColumns = false;  // items travel along columns: no holes or stones on the board
    bool nearBlast = false;         // only a blast collects it: laid beside the level's bombs
    bool blasts = false;            // sets off a blast or a rocket
    int spawnedTarget = 0;          // Switch kinds with a quest: the target of a normal level
};

std::span<const LevelKind> LevelKinds();
const LevelKind* LevelKindNamed(std::string_view name);

}  // namespace tess::levelgen
