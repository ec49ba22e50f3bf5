#pragma once

// The item kinds of a cell, one row per `TypeId`: what shows it, whether it fills its cell, its
// level, how a destroyed line hits it, its clearing routine, the counter that counts it and the
// quest that collects it. The line check, the scenario runner and the board's set-up read these
// rows, so a new kind is one row here plus its routines.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/map_infor.h"
#include "play/quest_kinds.h"

namespace tess {

// A clearing routine of Grid: it changes the cell at once and breaks the item after `time`.
using ClearRoutine = Routine (Grid::*)(float time);
using ItemCounter = std::int32_t GameplayControl::*;

// What a destroyed line does to the item of a cell that no layer shields.
enum class LineHit : unsigned char {
    PassOver,    // nothing: the item never leaves by a line, or is hit from beside it
    ClearBlock,  // a placed block: it takes the colour of the piece in hand, then breaks
    Clear,       // its clearing routine, after the line's stagger
};

// Whether that hit counts as an obstacle (a clear that hit one does not shift the board).
enum class Obstacle : unsigned char {
    Never,
    Always,
    WhileLevelLeft,  // while the item's level, read after the hit, is still at least 1
};

// How a destroyed line hits the item from a neighbouring cell of the line.
enum class BesideLine : unsigned char {
    Untouched,
    OncePerCheck,    // a cake: one hit per check, on its anchor, however many neighbours clear
    EveryNeighbour,  // a brick: one hit per cleared neighbour
};

// When the clear lowers the kind's counter.
enum class CounterDrop : unsigned char {
    Never,          // the item is never taken off the board (a bubble spawner grows back)
    AtOnce,         // in the clear's first step (rockets, the iron-box spawner until it is back)
    WhenBroken,     // in the visible step, when the item breaks for good
    WhenCollected,  // when it lands on its exit cell (watermelon, balloon)
};

// What takes the item's place once it is cleared.
enum class Afterwards : unsigned char {
    Nothing,
    GrowsBack,          // the item returns after a short wait
    Reward,             // a quest item of the level, counted like a spawned one
    UncountedContents,  // a block, an iced block or an iron box that no counter counts
};

// How the set-up of a Challenge level treats a tile of the kind.
enum class LevelSetUp : unsigned char {
    AsInPlay,        // as the row says
    EmptyButTypeId,  // no object, not filled: the kind is only ever made during play
};

struct CellKind {
    int TypeId = ItemKind::Empty;
    const char* name = "";
    // The object that shows the item; nullptr for none.
    Node* Grid::*display = nullptr;
    // The registry sprite the object takes for this kind, where it is not the object's own.
    std::string BlockColorDefine::*look = nullptr;
    // haveBlockCell: the cell counts towards a complete line and stops shifted items.
    bool filled = false;
    // The item's hit points and the value it is made with; a tile gives the iron box its own.
    int Grid::*level = nullptr;
    int startLevel = 0;
    std::int32_t Tile::*tileLevel = nullptr;
    ClearRoutine clear = nullptr;
    LineHit line = LineHit::PassOver;
    Obstacle obstacle = Obstacle::Never;
    BesideLine beside = BesideLine::Untouched;
    // Raised by the level set-up and by whatever places the item; lowered by its clear at `drop`.
    ItemCounter counter = nullptr;
    CounterDrop drop = CounterDrop::Never;
    // The controller's list that the set-up appends the cell to, or nullptr.
    std::vector<Grid*> GameplayControl::*list = nullptr;
    std::optional<QuestKind> quest = std::nullopt;
    Afterwards afterwards = Afterwards::Nothing;
    LevelSetUp setUp = LevelSetUp::AsInPlay;
    // Its clear empties other cells of the board too (a bomb's blast, a rocket's hit).
    bool clearsOthers = false;
};

// By TypeId: rows 0 to 31 hold kinds 0 to 31, the last row the hole (49).
inline constexpr CellKind kCellKinds[] = {
    {.TypeId = ItemKind::Empty, .name = "Empty"},
    {.TypeId = ItemKind::Block,
     .name = "Block",
     .display = &Grid::subRender,
     .filled = true,
     .line = LineHit::ClearBlock,
     .quest = QuestKind::Block},
    {.TypeId = ItemKind::BubbleLevel1,
     .name = "BubbleLevel1",
     .display = &Grid::Bubble,
     .filled = true,
     .level = &Grid::LevelBubble,
     .startLevel = 1,
     .clear = &Grid::ClearCoroutineItemBubble,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnBubble,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::Dog},
    // The anchor of a 2 x 2 cake; the three other cells are kind 3 too, with the anchor's id.
    {.TypeId = ItemKind::CakeCream,
     .name = "CakeCream",
     .display = &Grid::CakeCream,
     .level = &Grid::LevelCakeCream,
     .startLevel = 4,
     .clear = &Grid::ClearCoroutineItemCakeCream,
     .beside = BesideLine::OncePerCheck,
     .quest = QuestKind::CakeCream},
    {.TypeId = ItemKind::Ghost,
     .name = "Ghost",
     .display = &Grid::TileGhost,
     .filled = true,
     .level = &Grid::LevelGhost,
     .startLevel = 2,
     .clear = &Grid::ClearCoroutineItemGhost,
     .line = LineHit::Clear,
     .obstacle = Obstacle::WhileLevelLeft,
     .counter = &GameplayControl::CountSpawnGosh,
     .drop = CounterDrop::WhenBroken,
     .list = &GameplayControl::LstGhost,
     .quest = QuestKind::Gosh},
    {.TypeId = ItemKind::Blocked, .name = "Blocked", .display = &Grid::TileX},
    {.TypeId = ItemKind::BlockTime,
     .name = "BlockTime",
     .display = &Grid::TileBlockTime,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBlockTime,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountBlockTime,
     .drop = CounterDrop::WhenBroken},
    {.TypeId = ItemKind::BubbleLevel2,
     .name = "BubbleLevel2",
     .display = &Grid::Bubble,
     .filled = true,
     .level = &Grid::LevelBubble,
     .startLevel = 2,
     .clear = &Grid::ClearCoroutineItemBubble,
     .line = LineHit::Clear,
     .obstacle = Obstacle::WhileLevelLeft,
     .counter = &GameplayControl::CountSpawnBubble,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::Dog},
    {.TypeId = ItemKind::BoxRandom,
     .name = "BoxRandom",
     .display = &Grid::BoxRandom,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoxRandom,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .counter = &GameplayControl::CountSpawnBoxRandom,
     .drop = CounterDrop::WhenBroken,
     .afterwards = Afterwards::UncountedContents},
    {.TypeId = ItemKind::BubbleSpawner,
     .name = "BubbleSpawner",
     .display = &Grid::TileSpawnBb,
     .filled = true,
     .clear = &Grid::ClearCoroutineTileSpawmBb,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .quest = QuestKind::Dog,
     .afterwards = Afterwards::GrowsBack},
    {.TypeId = ItemKind::IronBox,
     .name = "IronBox",
     .display = &Grid::BoxIronRender,
     .filled = true,
     .level = &Grid::LevelBoxIron,
     .tileLevel = &Tile::LevelBoxIron,
     .clear = &Grid::ClearCoroutineItemBoxIron,
     .line = LineHit::Clear,
     .obstacle = Obstacle::WhileLevelLeft,
     .counter = &GameplayControl::CountSpawnBoxIron,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::IronBox},
    {.TypeId = ItemKind::TimeBombIce,
     .name = "TimeBombIce",
     .display = &Grid::TileTimeBombIce,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemTimeBombIce,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnBoomIce,
     .drop = CounterDrop::WhenBroken},
    // Launches three rockets; the rocket quest rises by 3.
    {.TypeId = ItemKind::ThreeRocket,
     .name = "ThreeRocket",
     .display = &Grid::ThreeRocket,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemThreeRocket,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnThreeRocket,
     .drop = CounterDrop::AtOnce,
     .quest = QuestKind::Rocket,
     .clearsOthers = true},
    // Counted with the iron boxes: it leaves the count when it is hit and joins it again when it
    // has grown back, so the count always matches the board.
    {.TypeId = ItemKind::IronBoxSpawner,
     .name = "IronBoxSpawner",
     .display = &Grid::TileSpawnIronBox,
     .filled = true,
     .clear = &Grid::ClearCoroutineTileSpawmIronBox,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .counter = &GameplayControl::CountSpawnBoxIron,
     .drop = CounterDrop::AtOnce,
     .quest = QuestKind::IronBox,
     .afterwards = Afterwards::GrowsBack},
    {.TypeId = ItemKind::BoxCotton,
     .name = "BoxCotton",
     .display = &Grid::BoxCotton,
     .filled = true,
     .clear = &Grid::ClearCoroutineBoxCotton,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .counter = &GameplayControl::CountSpawnBoxCotton,
     .drop = CounterDrop::WhenBroken,
     .afterwards = Afterwards::Reward},
    {.TypeId = ItemKind::BoomSupport1,
     .name = "BoomSupport1",
     .display = &Grid::BoomSport1,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoomSupport1,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .counter = &GameplayControl::CountBoomSp1,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::BoomSp1,
     .clearsOthers = true},
    {.TypeId = ItemKind::BoomSupportAuto1,
     .name = "BoomSupportAuto1",
     .display = &Grid::BoomSportAuto1,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoomSupportAutoSpawn1,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .quest = QuestKind::BoomSp1,
     .afterwards = Afterwards::GrowsBack,
     .clearsOthers = true},
    {.TypeId = ItemKind::BoomSupport2,
     .name = "BoomSupport2",
     .display = &Grid::BoomSport2,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoomSupport2,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .counter = &GameplayControl::CountBoomSp2,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::BoomSp2,
     .clearsOthers = true},
    {.TypeId = ItemKind::BoomSupportAuto2,
     .name = "BoomSupportAuto2",
     .display = &Grid::BoomSportAuto2,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoomSupportAutoSpawn2,
     .line = LineHit::Clear,
     .obstacle = Obstacle::Always,
     .quest = QuestKind::BoomSp2,
     .afterwards = Afterwards::GrowsBack,
     .clearsOthers = true},
    {.TypeId = ItemKind::Rocket,
     .name = "Rocket",
     .display = &Grid::Rocket,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemRocket,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnRocket,
     .drop = CounterDrop::AtOnce,
     .quest = QuestKind::Rocket,
     .clearsOthers = true},
    {.TypeId = ItemKind::Brick1,
     .name = "Brick1",
     .display = &Grid::Brick,
     .level = &Grid::LevelBrick,
     .startLevel = 1,
     .clear = &Grid::ClearCoroutineItemBrick,
     .beside = BesideLine::EveryNeighbour,
     .counter = &GameplayControl::CountSpawnBrick,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::Brick},
    // Grows bricks beside it; its list of bricks starts with itself.
    {.TypeId = ItemKind::BrickSpawner, .name = "BrickSpawner", .display = &Grid::SpawnBrick, .filled = true},
    {.TypeId = ItemKind::WaterMelon,
     .name = "WaterMelon",
     .display = &Grid::FruitWaterMelon,
     .counter = &GameplayControl::CountSpawnWaterMelon,
     .drop = CounterDrop::WhenCollected,
     .quest = QuestKind::WaterMelon},
    {.TypeId = ItemKind::EmptyBall,
     .name = "EmptyBall",
     .display = &Grid::EmptyBall,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemEmptyBall,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnEmptyBall,
     .drop = CounterDrop::WhenBroken},
    {.TypeId = ItemKind::Brick2,
     .name = "Brick2",
     .display = &Grid::Brick,
     .level = &Grid::LevelBrick,
     .startLevel = 2,
     .clear = &Grid::ClearCoroutineItemBrick,
     .beside = BesideLine::EveryNeighbour,
     .counter = &GameplayControl::CountSpawnBrick,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::Brick},
    {.TypeId = ItemKind::BombToxic,
     .name = "BombToxic",
     .display = &Grid::BombToxic,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBombToxic,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnBombToxic,
     .drop = CounterDrop::WhenBroken},
    {.TypeId = ItemKind::RocketToxic,
     .name = "RocketToxic",
     .display = &Grid::RocketToxic,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemRocketToxic,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnRocketToxic,
     .drop = CounterDrop::WhenBroken},
    // A block turned grey by a toxic bomb or rocket.
    {.TypeId = ItemKind::BlockGrey,
     .name = "BlockGrey",
     .display = &Grid::BlockGrey,
     .filled = true,
     .setUp = LevelSetUp::EmptyButTypeId},
    {.TypeId = ItemKind::Balloon,
     .name = "Balloon",
     .display = &Grid::Balloon,
     .counter = &GameplayControl::CountSpawnBalloon,
     .drop = CounterDrop::WhenCollected,
     .quest = QuestKind::Balloon},
    {.TypeId = ItemKind::BoxRed,
     .name = "BoxRed",
     .display = &Grid::BoxColor,
     .look = &BlockColorDefine::BoxRed,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoxRed,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnBoxColor,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::BoxRed},
    {.TypeId = ItemKind::BoxYellow,
     .name = "BoxYellow",
     .display = &Grid::BoxColor,
     .look = &BlockColorDefine::BoxYellow,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoxYellow,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnBoxColor,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::BoxYellow},
    {.TypeId = ItemKind::BoxBlue,
     .name = "BoxBlue",
     .display = &Grid::BoxColor,
     .look = &BlockColorDefine::BoxBlue,
     .filled = true,
     .clear = &Grid::ClearCoroutineItemBoxBlue,
     .line = LineHit::Clear,
     .counter = &GameplayControl::CountSpawnBoxColor,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::BoxBlue},
    // A hole in the board's shape: no cell is drawn, but lines through it can still complete.
    {.TypeId = ItemKind::NoCell, .name = "NoCell", .filled = true},
};

// The row of a kind; nullptr for a value the game gives no meaning (a tile of such a kind gets
// no object and stays unfilled).
constexpr const CellKind* FindCellKind(int TypeId) {
    constexpr int kLastDense = ItemKind::BoxBlue;
    if (TypeId >= 0 && TypeId <= kLastDense) return &kCellKinds[TypeId];
    if (TypeId == ItemKind::NoCell) return &kCellKinds[kLastDense + 1];
    return nullptr;
}

// Whether a cell of this kind is filled (haveBlockCell) while it holds its item; false for a
// value without a row.
constexpr bool IsFilledKind(int TypeId) {
    const CellKind* kind = FindCellKind(TypeId);
    return kind != nullptr && kind->filled;
}

namespace cell_kind_checks {
constexpr bool RowsAreInTypeIdOrder() {
    for (int k = 0; k <= ItemKind::BoxBlue; ++k) {
        if (kCellKinds[k].TypeId != k) return false;
    }
    return std::size(kCellKinds) == ItemKind::BoxBlue + 2 &&
           kCellKinds[ItemKind::BoxBlue + 1].TypeId == ItemKind::NoCell;
}
static_assert(RowsAreInTypeIdOrder(), "kCellKinds holds kinds 0 to 31 by TypeId, then the hole");
}  // namespace cell_kind_checks

}  // namespace tess
