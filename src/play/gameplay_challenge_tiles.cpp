// One tile of a Challenge level on its cell: the item as play lays it (cells/item_placing.h:
// its level, look, counter, list, colour or creature), the timers chosen by the level's
// switches, the covered parts of cakes, the exit markers, the spawn points, the hint, and the
// five layers.
#include <string>

#include "cells/cell_kinds.h"
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_placing.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr int kEmptyBallStart = 3;

// The countdown a timed item starts with, chosen by the level's switches.
struct StartTimer {
    int TypeId;
    int Grid::*value;
    TextLabel* Grid::*text;
    void (Grid::*handler)();
    int (*start)(const MapInfor& map);
};

constexpr StartTimer kStartTimers[] = {
    {ItemKind::BlockTime, &Grid::TimeBlockTime, &Grid::TxtBlockTime, &Grid::BlockTime_Handle,
     [](const MapInfor& map) { return map.IsHaveBlockTime     ? 10
                                      : map.IsHaveBlockTime15 ? 15
                                                              : 20; }},
    {ItemKind::TimeBombIce, &Grid::TimeBombIce, &Grid::TxtTimeBombIce, &Grid::TimeBombIce_Handle,
     [](const MapInfor& map) { return map.AutoSpawnBoomIce     ? 10
                                      : map.AutoSpawnBoomIce15 ? 15
                                                               : 20; }},
    {ItemKind::EmptyBall, &Grid::TimeEmptyBall, &Grid::TxtTimeEmptyBall, &Grid::TimeEmptyBall_Handle,
     [](const MapInfor&) { return kEmptyBallStart; }},
    {ItemKind::BombToxic, &Grid::TimeBombToxic, &Grid::TxtTimeBombToxic, &Grid::TimeBombToxic_Handle,
     [](const MapInfor& map) { return map.AutoSpawnBombToxic10 ? 10 : 15; }},
    {ItemKind::RocketToxic, &Grid::TimeRocketToxic, &Grid::TxtTimeRocketToxic, &Grid::TimeRocketToxic_Handle,
     [](const MapInfor& map) { return map.AutoSpawnRocketToxic5 ? 5 : 7; }},
};

// The entry `level` - 1 of a list, or nothing when the level lies outside it.
}  // namespace

void GameplayControl::SetUpTileChallenge(Grid& grid, const Tile& tile) {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    grid.TypeId = tile.TypeId;
    SetShown(grid.RenderGrid, true);
    SetShown(grid.RenderColorBg, true);

    const CellKind* kind = FindCellKind(tile.TypeId);
    if (kind != nullptr && kind->setUp == LevelSetUp::AsInPlay) {
        if (tile.TypeId == ItemKind::NoCell) {
            grid.haveBlockCell = true;
            SetShown(grid.RenderGrid, false);
            SetShown(grid.RenderColorBg, false);
        } else {
            PlaceItem(*this, grid, tile.TypeId, kind->tileLevel != nullptr ? tile.*kind->tileLevel : 0);
        }
    }
    if (tile.TypeId == ItemKind::CakeCream) grid.IdCakeCream = tile.IdCake;
    for (const StartTimer& timer : kStartTimers) {
        if (timer.TypeId != tile.TypeId) continue;
        grid.*timer.value = timer.start(CurrentMap());
        if (TextLabel* text = grid.*timer.text) text->text = std::to_string(grid.*timer.value);
        (grid.*timer.handler)();
    }

    // A covered part of a cake: it names the cake's anchor, which must be a cell of this board.
    if (tile.IdCake != -1 && tile.TypeId != ItemKind::CakeCream) {
        if (tile.IdCake >= 0 && static_cast<size_t>(tile.IdCake) < ListAllGrids.size()) {
            grid.TypeId = ItemKind::CakeCream;
            grid.IdCakeCream = tile.IdCake;
        } else {
            LogLine("Level " + std::to_string(Level) + ": cell [" + std::to_string(grid.X) + ", " +
                    std::to_string(grid.Y) + "] names cake " + std::to_string(tile.IdCake) +
                    ", which is not a cell of the board; it is left out");
        }
    }

    const Vec3 at = grid.node().Position();
    grid.DestroyItemFall = tile.DestroyItemFall >= 1;
    if (grid.DestroyItemFall) SpawnEffect(registry.DestroyItemFall, at);
    grid.DestroyItemFly = tile.DestroyItemFly >= 1;
    if (grid.DestroyItemFly) SpawnEffect(registry.DestroyItemFly, at);
    if (tile.BlockSpawnWaterMelon > 0) ListGridsSpawnWaterMelon.push_back(&grid);
    if (tile.BlockSpawnBalloon > 0) ListGridsSpawnBalloon.push_back(&grid);
    if (tile.IsHint) SetShown(grid.hintGrid, true);

    Set_IceNormal(grid, tile.LevelIceNormal);
    Set_Chocolate(grid, tile.LevelChocolate);
    Set_ChainIron(grid, tile.LevelChainIron);
    Set_BubbleBig(grid, tile.LevelBubbleBig);
    Set_IceSpread(grid, tile.LevelIceSpread);
}

// Under ice, creatures and spawners hold still; the ghost too, whatever froze it.
void GameplayControl::Set_IceNormal(Grid& grid, int levelIceNormal) {
    const float timeScale = levelIceNormal < 1 ? 1.0f : 0.0f;
    if (levelIceNormal >= 1) {
        // Ice laid over ice only thickens it: the cell is counted once.
        if (grid.LevelIceNormal <= 0) CountSpawnIceNormal += 1;
        grid.LevelIceNormal = levelIceNormal;
        if (const std::string* look = ByLevel(BlockColorDefine::Instance().LstIceNormal, levelIceNormal))
            SetSprite(grid.IceNormalRender, *look);
        SetShown(grid.IceNormalRender, true);
    }
    for (Node* creature : {grid.Bubble, grid.TileSpawnBb}) {
        if (SkeletonAnimation* skeleton = IsShown(creature) ? SkeletonOf(creature) : nullptr)
            skeleton->timeScale = timeScale;
    }
    if (SkeletonAnimation* ghost = IsShown(grid.TileGhost) ? SkeletonOf(grid.TileGhost) : nullptr)
        ghost->timeScale = timeScale;
}

void GameplayControl::Set_Chocolate(Grid& grid, int levelChocolate) {
    if (levelChocolate <= 0) return;
    grid.LevelChocolate = levelChocolate;
    SetShown(grid.TileSpawnChocolate, true);
    if (const std::string* look = ByLevel(BlockColorDefine::Instance().LstChocolate, levelChocolate))
        SetSprite(grid.TileSpawnChocolate, *look);
    ListGridsChocolate.push_back(&grid);
}

void GameplayControl::Set_ChainIron(Grid& grid, int levelChainIron) {
    if (levelChainIron <= 0) return;
    grid.LevelChainIron = levelChainIron;
    SetShown(grid.ChainIron, true);
    CountSpawnChainIron += 1;
}

void GameplayControl::Set_BubbleBig(Grid& grid, int levelBubbleBig) {
    if (levelBubbleBig <= 0) return;
    // A bubble spawned onto a bubble only makes it stronger: the cell is counted once.
    if (grid.LevelBubbleBig <= 0) CountSpawnBubbleBig += 1;
    grid.LevelBubbleBig = levelBubbleBig;
    SetShown(grid.BubbleBig, true);
    if (const std::string* look = ByLevel(BlockColorDefine::Instance().LstBubbleBig, levelBubbleBig))
        SetSprite(grid.BubbleBig, *look);
}

void GameplayControl::Set_IceSpread(Grid& grid, int levelIceSpread) {
    if (levelIceSpread <= 0) return;
    grid.LevelIceSpread = levelIceSpread;
    SetShown(grid.IceSpreadRender, true);
    ListGridsIceSpread.push_back(&grid);
}

}  // namespace tess
