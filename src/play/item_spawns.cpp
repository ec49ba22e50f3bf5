// The spawn operations: the cells each may pick, what it puts there and how the new item shows
// up (a sparkle, its sound, the object growing in), and their names bound on the controller so
// that the spawn rotation can schedule them.
#include "play/item_spawns.h"

#include <string>
#include <vector>

#include "cells/cell_countdowns.h"
#include "cells/cell_kinds.h"
#include "cells/cell_layers.h"
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_placing.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

// A new item grows from this share of its size to its full size.
constexpr float kGrowFrom = 0.3f;
constexpr float kGrowSeconds = 0.25f;
// Colour boxes: red with a draw below 30 of 90, else yellow with a second such draw, else blue.
constexpr int kColourDraws = 90;
constexpr int kColourBelow = 30;
// How often a spawn that waits for a shifting board looks again.
constexpr float kSpawnAfterShiftSeconds = 0.05f;

bool CarriesCover(const Grid& grid) {
    return grid.LevelIceNormal > 0 || grid.LevelIceSpread > 0 || grid.LevelChocolate > 0 ||
           grid.LevelChainIron > 0;
}

// Vacant and uncovered: nothing stands there, is still breaking, is about to land or grows back.
// A brick never fills its cell, and one that a line has broken is of kind 0 at once but still
// there until its staggered break, which must find it to take it off the brick count.
bool IsEmptyAndUncovered(const Grid& grid) {
    return grid.IsVacant() && !CarriesCover(grid) && !IsShown(grid.Brick);
}

// Whether anything occupies a cell beyond `grid` in its column, towards `step` (+1: below).
bool OccupiedBeyond(const GameplayControl& controller, const Grid& grid, int step) {
    for (int y = grid.Y + step; controller.grids.Contains(grid.X, y); y += step) {
        if (controller.grids.At(grid.X, y)->TypeId != ItemKind::Empty) return true;
    }
    return false;
}

// A travelling item's point: empty and uncovered, not on the edge it travels to, and something to
// travel over first.
bool IsTravelPoint(const GameplayControl& controller, const Grid& grid, int step) {
    if (!IsEmptyAndUncovered(grid)) return false;
    if (!controller.grids.Contains(grid.X, grid.Y + step)) return false;
    return OccupiedBeyond(controller, grid, step);
}

std::vector<Grid*> Candidates(const GameplayControl& controller, SpawnCells cells) {
    std::vector<Grid*> found;
    switch (cells) {
        case SpawnCells::WaterMelonPoints:
        case SpawnCells::BalloonPoints: {
            const bool falls = cells == SpawnCells::WaterMelonPoints;
            for (Grid* grid :
                 falls ? controller.ListGridsSpawnWaterMelon : controller.ListGridsSpawnBalloon) {
                if (grid != nullptr && IsTravelPoint(controller, *grid, falls ? 1 : -1))
                    found.push_back(grid);
            }
            return found;
        }
        default:
            break;
    }
    for (Grid* grid : controller.grids.Cells()) {
        if (grid == nullptr) continue;
        bool takes = false;
        switch (cells) {
            case SpawnCells::FreeBlocks:
                takes = grid->IsFreeBlock();
                break;
            case SpawnCells::EmptyCells:
                takes = IsEmptyAndUncovered(*grid);
                break;
            case SpawnCells::AnyButCakeStoneOrHole:
                takes = grid->TypeId != ItemKind::CakeCream && grid->TypeId != ItemKind::Blocked &&
                        grid->TypeId != ItemKind::NoCell;
                break;
            default:
                break;
        }
        if (takes) found.push_back(grid);
    }
    return found;
}

// The layer an operation lays, for those that lay one.
const CellLayer* LayerOf(SpawnPlaces places) {
    switch (places) {
        case SpawnPlaces::IceSpread:
            return &Layer(LayerKind::IceSpread);
        case SpawnPlaces::Chocolate:
            return &Layer(LayerKind::Chocolate);
        case SpawnPlaces::ChainIron:
            return &Layer(LayerKind::ChainIron);
        case SpawnPlaces::IceNormal:
            return &Layer(LayerKind::IceNormal);
        case SpawnPlaces::BubbleBig:
            return &Layer(LayerKind::BubbleBig);
        default:
            return nullptr;
    }
}

// The counter the operation's limit reads: that of the kind or layer it places.
const std::int32_t* LimitCounter(const GameplayControl& controller, const ItemSpawn& spawn) {
    ItemCounter counter = nullptr;
    if (const CellLayer* layer = LayerOf(spawn.places)) {
        counter = layer->counter;
    } else {
        const int kind = spawn.places == SpawnPlaces::ColourBox ? ItemKind::BoxRed : spawn.TypeId;
        if (const CellKind* row = FindCellKind(kind)) counter = row->counter;
    }
    return counter != nullptr ? &(controller.*counter) : nullptr;
}

int RandomColourBox(Random& random) {
    if (random.Range(0, kColourDraws) < kColourBelow) return ItemKind::BoxRed;
    if (random.Range(0, kColourDraws) < kColourBelow) return ItemKind::BoxYellow;
    return ItemKind::BoxBlue;
}

}  // namespace

const ItemSpawn* FindItemSpawn(std::string_view name) {
    for (const ItemSpawn& spawn : kItemSpawns) {
        if (name == spawn.name) return &spawn;
    }
    return nullptr;
}

void GrowIn(Node* object) {
    if (object == nullptr) return;
    object->localScale = {kGrowFrom, kGrowFrom, kGrowFrom};
    Engine::Get().tweens.Scale(*object, {1, 1, 1}, kGrowSeconds).SetEase(Ease::OutBack);
}

void GameplayControl::BindSpawnOperations() {
    for (const ItemSpawn& spawn : kItemSpawns) {
        const char* name = spawn.name;
        BindOperation(name, [this, name] {
            // A falling or rising board lands its items on cells it has only reserved so far: an
            // item spawned onto one now would be written over on landing. The spawn waits.
            if (shiftsRunning > 0) {
                Invoke(name, kSpawnAfterShiftSeconds);
                return;
            }
            SpawnRandom(name);
        });
    }
}

bool GameplayControl::SpawnRandom(std::string_view name) {
    const ItemSpawn* spawn = FindItemSpawn(name);
    if (spawn == nullptr) {
        LogLine("GameplayControl: no spawn operation is called " + std::string(name));
        return false;
    }
    const MapInfor& map = CurrentMap();
    if (spawn->needs != nullptr && !(map.*spawn->needs)) return false;
    if (const std::int32_t* counter = LimitCounter(*this, *spawn);
        counter != nullptr && spawn->limit != kNoLimit && *counter > spawn->limit)
        return false;
    const std::vector<Grid*> candidates = Candidates(*this, spawn->cells);
    if (candidates.empty()) return false;
    Random& random = Engine::Get().random;
    Grid& grid = *candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    const bool wasFree = grid.TypeId == ItemKind::Empty && !grid.haveBlockCell;

    Node* shown = nullptr;
    switch (spawn->places) {
        case SpawnPlaces::Item:
        case SpawnPlaces::ColourBox: {
            const int kind =
                spawn->places == SpawnPlaces::ColourBox ? RandomColourBox(random) : spawn->TypeId;
            const CellKind& row = *FindCellKind(kind);
            grid.ResetGridSpawnItem();
            PlaceItem(*this, grid, kind, row.level != nullptr ? spawn->value : 0);
            StartCountdown(grid, kind, spawn->value);
            if (kind == ItemKind::BlockTime) _lstBlockTime = {&grid};
            shown = row.display != nullptr ? grid.*row.display : nullptr;
            break;
        }
        case SpawnPlaces::IceSpread:
            Set_IceSpread(grid, spawn->value);
            shown = grid.IceSpreadRender;
            break;
        case SpawnPlaces::Chocolate:
            Set_Chocolate(grid, map.IsSpawnChocolateLevel1 ? 1 : 2);
            shown = grid.TileSpawnChocolate;
            break;
        case SpawnPlaces::ChainIron:
            Set_ChainIron(grid, spawn->value);
            shown = grid.ChainIron;
            break;
        case SpawnPlaces::IceNormal:
            Set_IceNormal(grid, spawn->value);
            shown = grid.IceNormalRender;
            break;
        case SpawnPlaces::BubbleBig:
            Set_BubbleBig(grid, spawn->value);
            shown = grid.BubbleBig;
            break;
    }
    GrowIn(shown);
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    if (spawn->mark != SpawnMark::None) {
        SpawnEffect(spawn->mark == SpawnMark::ColourBox ? registry.FxSpawnBoxColor : registry.FxSpawnItem,
                    grid.node().Position());
    }
    if (spawn->sound != nullptr) PlaySound(spawn->sound, spawn->volume);
    // An item on a free cell (a brick, a fruit, a balloon, a big bubble) may leave no room for the
    // tray; the move's own fit scan and lose test ran before this spawn came.
    if (wasFree && (grid.TypeId != ItemKind::Empty || grid.haveBlockCell)) {
        CheckHaveStartBlockMatch();
        CheckLose();
    }
    return true;
}

// The spawns a level may start with, also called by the obstacle steps and by the cells.
void GameplayControl::SpawnRandom_IceSpread() {
    SpawnRandom("SpawnRandom_IceSpread");
}
void GameplayControl::SpawnRandom_Chocolate() {
    SpawnRandom("SpawnRandom_Chocolate");
}
void GameplayControl::SpawnRandom_BlockTime10() {
    SpawnRandom("SpawnRandom_BlockTime10");
}
void GameplayControl::SpawnRandom_BlockTime15() {
    SpawnRandom("SpawnRandom_BlockTime15");
}
void GameplayControl::SpawnRandom_BlockTime20() {
    SpawnRandom("SpawnRandom_BlockTime20");
}

}  // namespace tess
