// The clearing routines of the two items that lines hit from beside, never through them: the
// cake cream (3, on its anchor) and the bricks (20, 24 and grown bricks). A hit costs a level at
// once; the brick frees its cell at the last, the cake its four cells.
#include <utility>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/pending_board_change.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

// The four cells of a cake, from its anchor (the top left).
constexpr std::pair<int, int> kCakeCells[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The break of each bite, by the level left: the cake shows one bite more each time.
struct CakeBite {
    NodeTemplate BlockColorDefine::*effect;
    int sprite;  // index in LstCakeCream, or -1 once the cake is gone
};
CakeBite BiteFor(int levelLeft) {
    if (levelLeft >= 3) return {&BlockColorDefine::FxBreakCakeCream1, 2};
    if (levelLeft == 2) return {&BlockColorDefine::FxBreakCakeCream2, 1};
    if (levelLeft == 1) return {&BlockColorDefine::FxBreakCakeCream3, 0};
    return {&BlockColorDefine::FxBreakCakeCream4, -1};
}

// The middle of the cake's 2 x 2 cells, where its crumbs fly from.
Vec3 CakeCentre(const GameplayControl* controller, const Grid& anchor) {
    const Vec3 at = anchor.node().Position();
    const Grid* opposite = controller != nullptr ? controller->grids.At(anchor.X + 1, anchor.Y + 1) : nullptr;
    return opposite != nullptr ? Lerp(at, opposite->node().Position(), 0.5f) : at;
}

}  // namespace

// On the anchor: the last hit frees the four cells of the cake at once.
void Grid::ClearItemCakeCream(float time) {
    StartRoutine(ClearCoroutineItemCakeCream(time));
}
Routine Grid::ClearCoroutineItemCakeCream(float time) {
    LevelCakeCream -= 1;
    // The bite this hit takes, fixed now: a second hit of the same placement takes the next one.
    // (Kept as plain values: the routine's frame must not hold a file-local type.)
    NodeTemplate BlockColorDefine::*const biteEffect = BiteFor(LevelCakeCream).effect;
    const int biteSprite = BiteFor(LevelCakeCream).sprite;
    GameplayControl* controller = GameplayControl::instance;
    const Vec3 centre = CakeCentre(controller, *this);
    if (LevelCakeCream == 0 && controller != nullptr) {
        for (const auto& [dx, dy] : kCakeCells) {
            if (Grid* cell = controller->grids.At(X + dx, Y + dy)) cell->ResetGrid();
        }
    }
    co_await WaitSeconds(time);
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    SpawnEffect(registry.*biteEffect, centre);
    if (biteSprite >= 0) {
        if (static_cast<size_t>(biteSprite) < registry.LstCakeCream.size())
            SetSprite(CakeCream, registry.LstCakeCream[static_cast<size_t>(biteSprite)]);
        co_return;
    }
    SetShown(CakeCream, false);
    if (GameplayControl* now = GameplayControl::instance)
        FlyToQuestIfOpen(*now, QuestKind::CakeCream, centre);
}

void Grid::ClearItemBrick(float time) {
    StartRoutine(ClearCoroutineItemBrick(time));
}
Routine Grid::ClearCoroutineItemBrick(float time) {
    LoseOneLevel(*this, LevelBrick);
    // A brick never fills its cell, and its last level takes it to kind 0 at once: only this says
    // that it is still on the board and on its count until its break.
    const PendingBoardChange breaking;
    co_await WaitSeconds(time);
    // A brick beside two cleared cells is hit twice; the second finds it broken.
    if (!IsShown(Brick)) co_return;
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 at = node().Position();
    SpawnEffect(registry.FxBreakBrick, at);
    PlaySound("splashbrick");
    if (LevelBrick > 0) {
        const auto look = static_cast<size_t>(LevelBrick - 1);
        if (look < registry.LstBrick.size()) SetSprite(Brick, registry.LstBrick[look]);
        co_return;
    }
    haveBlockCell = false;
    SetShown(Brick, false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    controller->CountSpawnBrick -= 1;
    FlyToQuestIfOpen(*controller, QuestKind::Brick, at);
}

}  // namespace tess
