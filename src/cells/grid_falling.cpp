// Items that travel along their column every frame: a watermelon falls down through empty cells
// and a balloon rises up through them, each landing on the last empty cell of the run, and both
// are collected on a cell that the level marked as their exit.
#include <memory>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// The end of the flight: collected on an exit cell, otherwise the item stands on the target.
void Land(Grid& target, bool falling, Node* effect) {
    GameplayControl* controller = GameplayControl::instance;
    ObjectPool& pool = Engine::Get().pool;
    const bool collected = falling ? target.DestroyItemFall : target.DestroyItemFly;
    if (collected) {
        if (controller != nullptr)
            (falling ? controller->CountSpawnWaterMelon : controller->CountSpawnBalloon) -= 1;
        target.TypeId = ItemKind::Empty;
        // The flying object becomes the quest effect; without one it simply goes back.
        if (effect != nullptr && !effect->SendMessage("Init")) pool.Despawn(*effect);
    } else {
        target.haveBlockCell = false;
        SetShown(falling ? target.FruitWaterMelon : target.Balloon, true);
        if (effect != nullptr) pool.Despawn(*effect);
    }
    // The tray was scanned, and the lose test held back, while the item was on its way (a
    // shift's end, the move's own scan, a spawn's); an exit that collects it frees its cell.
    if (controller != nullptr) {
        controller->CheckHaveStartBlockMatch();
        controller->CheckLose();
    }
}

// An empty cell that is filled all the same, with no block on it that is still breaking, is
// spoken for: a sliding board has reserved it for the item on its way there. So is the cell of an
// automatic bomb growing back. The item would land on top of the slide's or the bomb's and one
// of the two would be lost.
bool IsSpokenFor(const Grid& cell) {
    return (cell.haveBlockCell && !IsShown(cell.subRender)) || cell.IsRegrowing;
}

// The cell an item on `from` travels to: the last of the empty cells that follow it in its
// column towards `step` (+1: below); none when the next cell is taken or off the board. An ice
// bomb may freeze a watermelon or a balloon where it stands: it stays there until the ice
// breaks, since leaving would leave the ice behind on an emptied cell.
Grid* TravelTarget(const GameplayControl& controller, const Grid& from, int step) {
    if (from.LevelIceNormal > 0) return nullptr;
    Grid* target = nullptr;
    for (int y = from.Y + step;; y += step) {
        Grid* cell = controller.grids.At(from.X, y);
        if (cell == nullptr || cell->TypeId != ItemKind::Empty || IsSpokenFor(*cell)) break;
        target = cell;
    }
    return target;
}

}  // namespace

bool Grid::HasItemToMove() const {
    const GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return false;
    return (IsShown(FruitWaterMelon) && TravelTarget(*controller, *this, 1) != nullptr) ||
           (IsShown(Balloon) && TravelTarget(*controller, *this, -1) != nullptr);
}

void Grid::Update() {
    // The watermelon first, then the balloon, in the same frame.
    if (IsShown(FruitWaterMelon)) MoveFallingItem(true);
    if (IsShown(Balloon)) MoveFallingItem(false);
    // A cell with neither has nothing to do until one is shown on it, so it rests until then: a
    // board of a hundred idle cells costs the frame nothing. (A cell without both objects keeps
    // looking, since one might be given to it later.)
    if (FruitWaterMelon != nullptr && Balloon != nullptr) SleepUntilShown({FruitWaterMelon, Balloon});
}

void Grid::MoveFallingItem(bool down) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    Grid* target = TravelTarget(*controller, *this, down ? 1 : -1);
    if (target == nullptr) return;

    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const NodeTemplate& effectTemplate = down ? registry.FxFruitWaterMelon : registry.FxBalloon;
    const Vec3 from = node().Position();
    ResetGridSpawnItem();
    // The target counts as occupied while the item is on its way.
    target->TypeId = down ? ItemKind::WaterMelon : ItemKind::Balloon;
    if (!HasTemplate(effectTemplate)) {
        Land(*target, down, nullptr);
        return;
    }
    Engine& engine = Engine::Get();
    Node& effect = engine.pool.Spawn(effectTemplate, from);
    const Vec3 to{from.x, target->node().Position().y, from.z};
    Node* flying = &effect;
    // Until it lands (and may be collected, which may win the level) the board is still changing;
    // the callback goes with its tween, landed or killed.
    auto landing = std::make_shared<PendingBoardChange>();
    engine.tweens.Move(effect, to, _timeBlockMove)
        .SetEase(Ease::InCubic)
        .OnComplete([target, down, flying, landing] { Land(*target, down, flying); });
}

}  // namespace tess
