// The blasts of the support bombs and the rocket hit: each empties an area of the board through
// the full-cell removal, staggered outward from its centre, and the tray's fit scan follows once
// the widest blast has spread. The removal itself is grid_full_removal.cpp.
#include <algorithm>
#include <utility>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/pending_board_change.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

// The eight cells around a square bomb, in the order they are removed.
constexpr std::pair<int, int> kSquareRing[] = {{0, 1},  {0, -1},  {1, 1}, {-1, 1},
                                               {1, -1}, {-1, -1}, {1, 0}, {-1, 0}};

void Remove(GameplayControl& controller, int x, int y, int delayIndex) {
    if (Grid* cell = controller.grids.At(x, y))
        cell->StartRoutine(cell->CrotinueBoosterRemoveGrid(delayIndex, false));
}

// The fit scan waits until the blast has reached its last cell.
Routine FitScanAfter(float seconds) {
    const PendingBoardChange scan;
    co_await WaitSeconds(seconds);
    if (GameplayControl* controller = GameplayControl::instance) controller->CheckHaveStartBlockMatch();
}

void Cross(Grid& bomb, bool withItself) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    controller->ListIdGridCakeBooster.clear();
    SpawnEffect(BlockColorDefine::Instance().FxBoomSp1, bomb.node().Position());
    PlaySound("NinjaBooster");
    if (withItself) Remove(*controller, bomb.X, bomb.Y, 0);
    for (int d = 1; d < controller->SizeMatrixY; ++d) {
        Remove(*controller, bomb.X, bomb.Y + d, d);
        Remove(*controller, bomb.X, bomb.Y - d, d);
    }
    for (int d = 1; d < controller->SizeMatrixX; ++d) {
        Remove(*controller, bomb.X + d, bomb.Y, d);
        Remove(*controller, bomb.X - d, bomb.Y, d);
    }
    const int side = std::max(controller->SizeMatrixX, controller->SizeMatrixY);
    bomb.StartRoutine(FitScanAfter(bomb._timeDelayDestroy * static_cast<float>(side)));
}

void Square(Grid& bomb, bool withItself) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    controller->ListIdGridCakeBooster.clear();
    SpawnEffect(BlockColorDefine::Instance().FxBoomSp2, bomb.node().Position());
    PlaySound("BombBooster");
    if (withItself) Remove(*controller, bomb.X, bomb.Y, 0);
    for (const auto& [dx, dy] : kSquareRing) Remove(*controller, bomb.X + dx, bomb.Y + dy, 0);
    bomb.StartRoutine(FitScanAfter(bomb._timeDelayDestroy));
}

}  // namespace

void Grid::BoomSupport() {
    Cross(*this, true);
}
void Grid::BoomSupportAuto() {
    Cross(*this, false);
}
void Grid::BoomSupport2() {
    Square(*this, true);
}
void Grid::BoomSupportAuto2() {
    Square(*this, false);
}

void Grid::RocketRemoveGrid() {
    if (GameplayControl* controller = GameplayControl::instance) controller->ListIdGridCakeBooster.clear();
    PlaySound("RocketDestroy");
    SpawnEffect(BlockColorDefine::Instance().FxBreakRocket, node().Position());
    StartRoutine(CrotinueBoosterRemoveGrid(0, false));
    // A rocket lands long after the move's own fit scan, and the cell it empties may be where a
    // piece now fits. Started after the removal and waiting as long, the scan resumes right
    // after it in the same frame.
    StartRoutine(FitScanAfter(0));
}

}  // namespace tess
