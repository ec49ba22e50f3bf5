// The clearing routines of the creatures: the bubble creatures of level 1 and 2 (2, 7) and the
// ghost (4). A hit costs a level at once and frees the cell for pieces when none is left; the
// creature shows the hit after the line's stagger, and when its last level is gone it breaks,
// leaves the board's count and flies to its quest.
#include <algorithm>
#include <string>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

constexpr const char* kGhostStun = "stun";
constexpr float kStunShakeSeconds = 0.35f;
constexpr Vec3 kStunShake{0.12f, 0.04f, 0};

}  // namespace

void Grid::ClearItemBubble(float time) {
    StartRoutine(ClearCoroutineItemBubble(time));
}
Routine Grid::ClearCoroutineItemBubble(float time) {
    LoseOneLevel(*this, LevelBubble);
    co_await WaitSeconds(time);
    // A second line of the same placement finds the bubble already burst.
    if (!IsShown(Bubble)) co_return;
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 at = node().Position();
    SpawnEffect(registry.FxBreakBubble, at);
    if (LevelBubble > 0) {
        // The thick bubble thins: the creature takes the skin of the level left.
        auto* creature = Bubble->GetComponent<SkeletonAnimation>();
        const auto skin = static_cast<size_t>(LevelBubble - 1);
        if (creature != nullptr && skin < registry.LstBubble.size()) {
            creature->skin = registry.LstBubble[skin];
            SetSprite(Bubble, creature->skeletonData + "_" + creature->skin);
        }
        co_return;
    }
    PlaySound("BubbleBreak");
    haveBlockCell = false;
    SetShown(Bubble, false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    FlyToQuestIfOpen(*controller, QuestKind::Dog, at, {.skinDog = SkinDog});
    controller->CountSpawnBubble -= 1;
}

void Grid::ClearItemGhost(float time) {
    StartRoutine(ClearCoroutineItemGhost(time));
}
Routine Grid::ClearCoroutineItemGhost(float time) {
    LoseOneLevel(*this, LevelGhost);
    co_await WaitSeconds(time);
    if (!IsShown(TileGhost)) co_return;
    if (LevelGhost > 0) {
        // Stunned: a ghost that was hit no longer moves. It reels from the blow.
        if (auto* ghost = TileGhost->GetComponent<SkeletonAnimation>())
            ghost->SetAnimation(0, kGhostStun, true);
        Engine::Get().tweens.Shake(*TileGhost, kStunShakeSeconds, kStunShake);
        co_return;
    }
    const Vec3 at = node().Position();
    SpawnEffect(BlockColorDefine::Instance().FxBreakGhost, at);
    haveBlockCell = false;
    SetShown(TileGhost, false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    controller->CountSpawnGosh -= 1;
    std::erase(controller->LstGhost, this);
    FlyToQuestIfOpen(*controller, QuestKind::Gosh, at);
}

}  // namespace tess
