// The clearing routines of the support bombs: the cross bombs (15, and 16 that grows back) and
// the square bombs (17, and 18 that grows back). A hit frees the cell for new pieces at once
// (the automatic bombs also stop filling it); after the line's stagger the bomb goes off
// (grid_blasts.cpp) and counts for its quest. The plain bombs are then gone; the automatic ones
// grow back once their blast has spread (grid_clear_spawners.cpp).
#include <algorithm>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/quest_steps.h"

namespace tess {

// A bomb that went off counts for its quest at once, with the icon's reaction and star, as a
// flight does on arrival.
void Grid::CollectBombQuest(GameplayControl& controller, bool square) {
    const QuestKind kind = square ? QuestKind::BoomSp2 : QuestKind::BoomSp1;
    if (!IsQuestOpen(controller, kind)) return;
    PlaySound("EatGoal");
    PlayQuestIconCollected(controller, kind);
    RaiseQuest(controller, kind, 1);
    Node* icon = controller.*Quest(kind).icon;
    if (icon != nullptr) SpawnEffect(BlockColorDefine::Instance().FxStarActionPhase, icon->Position());
    RedrawQuests();
}

void Grid::ClearItemBoomSupport1(float time) {
    StartRoutine(ClearCoroutineItemBoomSupport1(time));
}
Routine Grid::ClearCoroutineItemBoomSupport1(float time) {
    TypeId = ItemKind::Empty;
    // Hit by a blast or a rocket, the cell is reset at once: only this says a blast is due.
    const PendingBoardChange blast;
    co_await WaitSeconds(time);
    haveBlockCell = false;
    SetShown(BoomSport1, false);
    BoomSupport();
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    CollectBombQuest(*controller, false);
    controller->CountBoomSp1 -= 1;
}

void Grid::ClearItemBoomSupport2(float time) {
    StartRoutine(ClearCoroutineItemBoomSupport2(time));
}
Routine Grid::ClearCoroutineItemBoomSupport2(float time) {
    TypeId = ItemKind::Empty;
    // Hit by a blast or a rocket, the cell is reset at once: only this says a blast is due.
    const PendingBoardChange blast;
    co_await WaitSeconds(time);
    haveBlockCell = false;
    SetShown(BoomSport2, false);
    BoomSupport2();
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    CollectBombQuest(*controller, true);
    controller->CountBoomSp2 -= 1;
}

// The automatic bombs leave their cell at once, filled or not, and grow back in it.
void Grid::ClearItemBoomSupportAutoSpawn1(float time) {
    StartRoutine(ClearCoroutineItemBoomSupportAutoSpawn1(time));
}
Routine Grid::ClearCoroutineItemBoomSupportAutoSpawn1(float time) {
    TypeId = ItemKind::Empty;
    haveBlockCell = false;
    IsRegrowing = true;
    co_await WaitSeconds(time);
    BoomSupportAuto();
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr) CollectBombQuest(*controller, false);
    if (BoomSportAuto1 != nullptr) {
        if (auto* bomb = BoomSportAuto1->GetComponent<SkeletonAnimation>())
            bomb->SetAnimation(0, "idle", false);
    }
    Shrink(BoomSportAuto1);
    const int side = controller != nullptr ? std::max(controller->SizeMatrixX, controller->SizeMatrixY) : 0;
    co_await WaitSeconds(_timeDelayDestroy * static_cast<float>(side));
    SpawnBoomSupportAuto1();
}

void Grid::ClearItemBoomSupportAutoSpawn2(float time) {
    StartRoutine(ClearCoroutineItemBoomSupportAutoSpawn2(time));
}
Routine Grid::ClearCoroutineItemBoomSupportAutoSpawn2(float time) {
    TypeId = ItemKind::Empty;
    haveBlockCell = false;
    IsRegrowing = true;
    co_await WaitSeconds(time);
    BoomSupportAuto2();
    if (GameplayControl* controller = GameplayControl::instance) CollectBombQuest(*controller, true);
    Shrink(BoomSportAuto2);
    co_await WaitSeconds(_timeDelayDestroy * 2);
    SpawnBoomSupportAuto2();
}

}  // namespace tess
