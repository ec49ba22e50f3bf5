// What a placement sets off after the cells are written: line destruction, full-cell removal and
// board shifting. The line-destruction, item-clearing, blast and shifting features complete these;
// until then a full line of plain blocks clears, and nothing else reacts.
#include <algorithm>

#include "cells/display_object.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr float kBreakEffectSeconds = 2.0f;

// The block clear: the cell is free at once, the block breaks after the line's stagger.
Routine ClearBlockNormal(Grid& grid, float delay, BlockColor color) {
    grid.TypeId = ItemKind::Empty;
    co_await WaitSeconds(delay);
    GameplayControl* controller = GameplayControl::instance;
    const int breakCount = controller != nullptr ? controller->breakCount : 0;
    const NodeTemplate* effect = BlockColorDefine::Instance().GetBreakEffectByColor(color, breakCount);
    if (effect != nullptr && HasTemplate(*effect)) {
        Engine& engine = Engine::Get();
        Node& spawned = engine.pool.Spawn(*effect, grid.node().Position());
        engine.pool.Despawn(spawned, kBreakEffectSeconds);
    }
    grid.haveBlockCell = false;
    SetShown(grid.subRender, false);
}

}  // namespace

bool Grid::CheckDestroyRowColl(Grid& grids) {
    GameplayControl* controller = GameplayControl::instance;
    _haveDestroyFull = 1;
    if (controller == nullptr) return false;
    const std::vector<Grid*> list = controller->CheckMatch(grids);
    if (list.empty()) return false;
    controller->LoadListGridTargetRocket();
    _haveDestroyFull = 0;
    _countListGridMatch = static_cast<int>(list.size());
    // Longer than a board side: a row and a column completed through the same cell.
    comboScore +=
        static_cast<int>(list.size()) > std::max(controller->SizeMatrixX, controller->SizeMatrixY) ? 2 : 1;

    const BlockColor color = controller->moveBlock != nullptr ? controller->moveBlock->blockColor() : gridCol;
    const std::string sprite = BlockColorDefine::Instance().GetBlockSpriteByColor(color);
    for (size_t i = 0; i < list.size(); ++i) {
        Grid& cell = *list[i];
        if (cell.TypeId != ItemKind::Block) continue;
        SetSprite(cell.subRender, sprite);
        cell.StartRoutine(ClearBlockNormal(cell, _timeDelayDestroy * static_cast<float>(i), color));
    }
    return _haveDestroyFull == 0;
}

// Full-cell removal: for now the cell is emptied after its delay.
Routine Grid::CrotinueBoosterRemoveGrid(int i, bool isClearBooster) {
    (void)isClearBooster;
    co_await WaitSeconds(_timeDelayDestroy * static_cast<float>(i));
    ResetGrid();
}

// Board shifts: for now the board stays and input is given back.
Routine Grid::AutoMoveDownHandle(int countBlock) {
    (void)countBlock;
    co_await NextFrame();
    if (GameplayControl::instance != nullptr) GameplayControl::instance->IsFailed = false;
}

Routine Grid::AutoMoveUpHandle(int countBlock) {
    (void)countBlock;
    co_await NextFrame();
    if (GameplayControl::instance != nullptr) GameplayControl::instance->IsFailed = false;
}

}  // namespace tess
