// What the board does by itself after a move that cleared no line, in a fixed order: the ghosts
// walk, spreading ice creeps on by one cell, chocolate every second such move, the brick kilns
// grow every second such move, the bubbles beside the board move, timed blocks, ice bombs and
// empty balls come back when none is left, and the timed items tick. A move that clears a line
// does none of it, so its timers stand still.
#include <algorithm>
#include <iterator>

#include "cells/cell_ticks.h"
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/item_spawns.h"
#include "play/play_sound.h"
#include "play/spawn_rotation.h"

namespace tess {
namespace {

// Right, left, below, above: where spreading ice and chocolate try to creep.
constexpr int kCreepOrder[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The spread comes out of the neighbour it crept from, this far, while it grows.
constexpr float kCreepFrom = 0.5f;
constexpr float kCreepSeconds = 0.3f;

// The timed refills of a move without lines, each tested anew: a kind comes back only while
// none of it is on the board.
struct TimedRefill {
    bool MapInfor::*level;
    std::int32_t GameplayControl::*counter;
    const char* operation;
};
constexpr TimedRefill kTimedRefills[] = {
    {&MapInfor::IsHaveBlockTime, &GameplayControl::CountBlockTime, "SpawnRandom_BlockTime10"},
    {&MapInfor::IsHaveBlockTime15, &GameplayControl::CountBlockTime, "SpawnRandom_BlockTime15"},
    {&MapInfor::IsHaveBlockTime20, &GameplayControl::CountBlockTime, "SpawnRandom_BlockTime20"},
    {&MapInfor::AutoSpawnBoomIce, &GameplayControl::CountSpawnBoomIce, "SpawnRandom_BoomIce10"},
    {&MapInfor::AutoSpawnBoomIce15, &GameplayControl::CountSpawnBoomIce, "SpawnRandom_BoomIce15"},
    {&MapInfor::AutoSpawnBoomIce20, &GameplayControl::CountSpawnBoomIce, "SpawnRandom_BoomIce20"},
    {&MapInfor::AutoSpawnEmptyBall, &GameplayControl::CountSpawnEmptyBall, "SpawnRandom_EmptyBall"},
};

// The layer's object slides out of the neighbour it came from while it grows: the patch creeps.
void CreepIn(Node* object, const Grid& grid, const Grid* from) {
    if (object == nullptr) return;
    GrowIn(object);
    if (from == nullptr) return;
    const Vec3 here = grid.node().Position();
    const Vec3 there = from->node().Position();
    object->localPosition = {(there.x - here.x) * kCreepFrom, (there.y - here.y) * kCreepFrom, 0};
    Engine::Get().tweens.MoveLocal(*object, {0, 0, 0}, kCreepSeconds).SetEase(Ease::OutQuad);
}

// Spreads the layer of the cells of `list` onto one neighbour each may reach, trying the cells in
// list order and each cell's neighbours right, left, below, above; one cell at most per move.
// A cell that lost its layer meanwhile spreads nothing.
template <class Spread>
void SpreadOnce(GameplayControl& controller, const std::vector<Grid*>& list, int Grid::*level,
                Spread spread) {
    const std::vector<Grid*> cells = list;  // a spread appends to the list
    for (Grid* cell : cells) {
        if (cell == nullptr || cell->*level <= 0) continue;
        for (const auto& step : kCreepOrder) {
            Grid* neighbour = controller.grids.At(cell->X + step[0], cell->Y + step[1]);
            if (neighbour != nullptr && spread(*neighbour, *cell)) return;
        }
    }
}

}  // namespace

void GameplayControl::NoLineSteps() {
    const MapInfor& map = CurrentMap();
    MoveGhosts();
    ComboMatchCount = 0;

    std::erase_if(ListGridsIceSpread,
                  [](const Grid* cell) { return cell == nullptr || cell->LevelIceSpread <= 0; });
    if (ListGridsIceSpread.empty()) {
        SpawnRandom_IceSpread();
    } else {
        SpreadOnce(*this, ListGridsIceSpread, &Grid::LevelIceSpread,
                   [this](Grid& grid, const Grid& from) { return SpawnIceSpreadMove(grid, &from); });
    }

    std::erase_if(ListGridsChocolate,
                  [](const Grid* cell) { return cell == nullptr || cell->LevelChocolate <= 0; });
    if (ListGridsChocolate.empty()) {
        SpawnRandom_Chocolate();
    } else if (_countMoveSpawnChocolate == 0) {
        _countMoveSpawnChocolate = 1;
    } else {
        _countMoveSpawnChocolate = 0;
        SpreadOnce(*this, ListGridsChocolate, &Grid::LevelChocolate,
                   [this](Grid& grid, const Grid& from) { return SpawnChocolateMove(grid, &from); });
    }

    // Kilns grow by themselves only where no spawn of the rotation places bricks.
    if (!map.AutoSpawnBrickLv1 && !map.AutoSpawnBrickLv2) {
        if (_countMoveSpawnBrick == 0) {
            _countMoveSpawnBrick = 1;
        } else {
            _countMoveSpawnBrick = 0;
            ActionSpawnBrick.Raise();
        }
    }

    if (map.AutoSpawnBubble && map.AutoSpawnPositionBubble) SpawnBubbleOutBoder();

    for (const TimedRefill& refill : kTimedRefills) {
        if (map.*refill.level && this->*refill.counter < 1) SpawnRandom(refill.operation);
    }

    // What was spawned just now ticks with the rest.
    for (const MoveTick& tick : kMoveTicks) {
        if (tick.everyMoveWithoutLines) (this->*tick.event).Raise();
    }
}

bool GameplayControl::SpawnIceSpreadMove(Grid& grid, const Grid* from) {
    if (!grid.IsFreeBlock()) return false;
    PlaySound("Createice");
    Set_IceSpread(grid, 1);
    SpawnEffect(BlockColorDefine::Instance().FxSpawnItem, grid.node().Position());
    CreepIn(grid.IceSpreadRender, grid, from);
    return true;
}

bool GameplayControl::SpawnChocolateMove(Grid& grid, const Grid* from) {
    if (!grid.IsFreeBlock()) return false;
    PlaySound("Chocolate_Create");
    SpawnEffect(BlockColorDefine::Instance().FxSpawnItem, grid.node().Position());
    Set_Chocolate(grid, CurrentMap().IsSpawnChocolateLevel1 ? 1 : 2);
    CreepIn(grid.TileSpawnChocolate, grid, from);
    return true;
}

bool GameplayControl::BoardIsMoving() const {
    if (shiftsRunning > 0) return true;
    for (const RotationRow& row : kSpawnRotation) {
        if (IsInvoking(row.operation)) return true;
    }
    // A ghost on its way (its cell is a ghost's, not yet drawn), or a watermelon or balloon about
    // to travel through the gap a clear left.
    return std::any_of(grids.Cells().begin(), grids.Cells().end(), [](const Grid* cell) {
        return cell != nullptr &&
               ((cell->TypeId == ItemKind::Ghost && !IsShown(cell->TileGhost)) || cell->HasItemToMove());
    });
}

}  // namespace tess
