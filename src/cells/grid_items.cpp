// The clearing routine of a placed block, and the steps every clearing routine shares: the quest
// test and the effects. The routines of the obstacles live in grid_items_pending.cpp until the
// item-clearing feature gives them their visible steps.
#include "cells/grid_items.h"

#include "cells/grid.h"
#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

// How long a block's break effect stays out of the pool at most.
constexpr float kBreakEffectSeconds = 2.0f;
constexpr const char* kIconCollectedState = "DogCollectedAnimation";

}  // namespace

bool IsQuestOpen(const Node* icon, std::int32_t counter, std::int32_t target) {
    return icon != nullptr && icon->ActiveInHierarchy() && counter < target;
}

Node* SpawnEffect(const NodeTemplate& effect, Vec3 position) {
    if (!HasTemplate(effect)) return nullptr;
    return &Engine::Get().pool.Spawn(effect, position);
}

void SpawnQuestEffect(const NodeTemplate& effect, Vec3 position) {
    if (Node* spawned = SpawnEffect(effect, position)) spawned->SendMessage("Init");
}

void PlayIconCollected(Node* icon) {
    if (icon == nullptr) return;
    auto* animator = icon->GetComponent<Animator>();
    if (animator != nullptr && animator->HasState(kIconCollectedState))
        animator->Play(kIconCollectedState, 0);
}

void Grid::ClearBlockNormal(float time, BlockColor color) {
    StartRoutine(ClearCoroutineBlockNormal(time, color));
}

// The cell is free for a new piece at once, but the block stays drawn and filled until its turn
// in the line comes, so that crossing lines of the same placement still see it.
Routine Grid::ClearCoroutineBlockNormal(float time, BlockColor color) {
    TypeId = 0;
    co_await WaitSeconds(time);

    GameplayControl* controller = GameplayControl::instance;
    const int breakCount = controller != nullptr ? controller->breakCount : 0;
    // Bigger combos break with a bigger effect. The effect is flat, so it needs no turn to face
    // the camera.
    const NodeTemplate* effect = BlockColorDefine::Instance().GetBreakEffectByColor(color, breakCount);
    if (effect != nullptr) {
        if (Node* spawned = SpawnEffect(*effect, node().Position()))
            Engine::Get().pool.Despawn(*spawned, kBreakEffectSeconds);
    }
    haveBlockCell = false;
    SetShown(subRender, false);
    if (controller == nullptr) co_return;
    if (IsQuestOpen(controller->TransQuestBlock, controller->QuestBlock,
                    controller->CurrentMap().CountQuestBlock)) {
        controller->QuestBlock += 1;
        controller->CheckWin();
        if (UITopControl::instance != nullptr) UITopControl::instance->UpdateQuestController();
    }
}

}  // namespace tess
