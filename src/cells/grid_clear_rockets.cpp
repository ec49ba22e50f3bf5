// The clearing routines of the rockets: the rocket (19), the three-way rocket (12) and the toxic
// rocket (26). A hit frees the cell for new pieces at once, and the two plain rockets leave the
// board's count at once; after the line's stagger the rockets take off (effects/fx_rocket.h)
// and count for the rocket quest themselves, one a rocket.
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/quest_steps.h"

namespace tess {
namespace {

// Hides the item, launches `rockets` rockets from the cell and counts them for the quest.
void Launch(Grid& cell, Node* item, int rockets) {
    cell.haveBlockCell = false;
    SetShown(item, false);
    const Vec3 at = cell.node().Position();
    for (int k = 0; k < rockets; ++k) SpawnQuestEffect(BlockColorDefine::Instance().FxRocket, at);
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr && IsQuestOpen(*controller, QuestKind::Rocket))
        CollectQuest(*controller, QuestKind::Rocket, rockets);
    PlaySound("RocketCreat");
}

Routine ClearRocket(Grid& cell, float time, Node* item, int rockets) {
    cell.TypeId = ItemKind::Empty;
    if (GameplayControl* controller = GameplayControl::instance)
        CountItem(*controller, rockets == 1 ? ItemKind::Rocket : ItemKind::ThreeRocket, -1);
    // Hit by a blast or another rocket, the cell is reset at once: only this says a take-off is due.
    const PendingBoardChange takeOff;
    co_await WaitSeconds(time);
    Launch(cell, item, rockets);
}

}  // namespace

void Grid::ClearItemRocket(float time) {
    StartRoutine(ClearCoroutineItemRocket(time));
}
Routine Grid::ClearCoroutineItemRocket(float time) {
    return ClearRocket(*this, time, Rocket, 1);
}

void Grid::ClearItemThreeRocket(float time) {
    StartRoutine(ClearCoroutineItemThreeRocket(time));
}
Routine Grid::ClearCoroutineItemThreeRocket(float time) {
    return ClearRocket(*this, time, ThreeRocket, 3);
}

void Grid::ClearItemRocketToxic(float time) {
    StartRoutine(ClearCoroutineItemRocketToxic(time));
}
// Hit by a line before its countdown ran out, the toxic rocket only breaks.
Routine Grid::ClearCoroutineItemRocketToxic(float time) {
    TypeId = ItemKind::Empty;
    // As for a colour box: a removal resets the cell at once, the count drops at the break.
    const PendingBoardChange breaking;
    co_await WaitSeconds(time);
    haveBlockCell = false;
    SpawnEffect(BlockColorDefine::Instance().FxBreakRocketToxic, node().Position());
    SetShown(RocketToxic, false);
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnRocketToxic -= 1;
    PlaySound("RocketCreat");
}

}  // namespace tess
