// The clearing routines of the overlay layers that lines hit with a stagger: spreading ice,
// chocolate and the big bubble (ice breaks at once in the line check, grid_lines.cpp; a chain
// takes no hit). Each takes its level down at once and breaks, or shows the level left, after
// the wait; until then the break is a change still to come, since the cell shows no sign of it
// (its block stays).
#include <utility>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

// The order in which a melting patch of spreading ice reaches its neighbours.
constexpr int kMeltSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void ShowLevel(Node* object, const std::vector<std::string>& looks, int level) {
    const auto look = static_cast<size_t>(level - 1);
    if (level >= 1 && look < looks.size()) SetSprite(object, looks[look]);
}

}  // namespace

void Grid::ClearItemIceSpread(float time) {
    LevelIceSpread = 0;
    StartRoutine(ClearCoroutineItemIceSpread(time));
}
// The caller has already taken the layer's level to 0, so that a patch melts each cell once.
// The melt runs on, one frame a step, through every connected cell of spreading ice.
Routine Grid::ClearCoroutineItemIceSpread(float time) {
    const PendingBoardChange melt;
    co_await WaitSeconds(time);
    if (!IsShown(IceSpreadRender)) co_return;
    BreakIceSpread(*this);
}

void BreakIceSpread(Grid& grid) {
    SpawnEffect(BlockColorDefine::Instance().FxBreakTree, grid.node().Position());
    GameplayControl* controller = GameplayControl::instance;
    // The whole list goes, not only this cell: spreading ice grows again from nothing.
    if (controller != nullptr) controller->ListGridsIceSpread.clear();
    SetShown(grid.IceSpreadRender, false);
    if (controller == nullptr) return;
    for (const auto& step : kMeltSteps) {
        Grid* neighbour = controller->grids.At(grid.X + step[0], grid.Y + step[1]);
        if (neighbour != nullptr && neighbour->LevelIceSpread > 0) neighbour->ClearItemIceSpread(0);
    }
}

void Grid::ClearItemTileSpawnChocolate(float time) {
    StartRoutine(ClearCoroutineTileSpawnChocolate(time));
}
Routine Grid::ClearCoroutineTileSpawnChocolate(float time) {
    LevelChocolate -= 1;
    const PendingBoardChange bite;
    co_await WaitSeconds(time);
    if (!IsShown(TileSpawnChocolate)) co_return;
    BreakChocolate(*this);
}

void BreakChocolate(Grid& grid) {
    PlaySound("Chocolate_Remove");
    SpawnEffect(BlockColorDefine::Instance().FxBreakChocolate, grid.node().Position());
    if (grid.LevelChocolate > 0) {
        ShowLevel(grid.TileSpawnChocolate, BlockColorDefine::Instance().LstChocolate, grid.LevelChocolate);
        return;
    }
    SetShown(grid.TileSpawnChocolate, false);
    if (GameplayControl* controller = GameplayControl::instance)
        std::erase(controller->ListGridsChocolate, &grid);
}

void Grid::ClearItemBubbleBig(float time) {
    StartRoutine(ClearCoroutineItemBubbleBig(time));
}
// The big bubble floats over whatever the cell holds and bursts on its own.
Routine Grid::ClearCoroutineItemBubbleBig(float time) {
    LevelBubbleBig -= 1;
    const PendingBoardChange burst;
    co_await WaitSeconds(time);
    if (!IsShown(BubbleBig)) co_return;
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 at = node().Position();
    PlaySound("BigBubble_Splash");
    SpawnEffect(registry.FxBreakBubbleBig, at);
    if (LevelBubbleBig > 0) {
        ShowLevel(BubbleBig, registry.LstBubbleBig, LevelBubbleBig);
        co_return;
    }
    SetShown(BubbleBig, false);
    // A bubble that filled an empty cell leaves it empty, not filled with nothing.
    if (IsFreeForPiece() && !IsShown(subRender)) haveBlockCell = false;
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    // Gone from the board whether or not its quest still wants it.
    controller->CountSpawnBubbleBig -= 1;
    FlyToQuestIfOpen(*controller, QuestKind::BubbleBig, at);
}

}  // namespace tess
