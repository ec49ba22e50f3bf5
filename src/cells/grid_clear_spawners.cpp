// The spawners that lines hit, and their growing back: the bubble-creature spawner (9) and the
// iron-box spawner (13) each give one quest item per hit and are back 0.5 s later; the automatic
// support bombs (16, 18) blast and are back once the blast has spread (their clears are
// grid_clear_bombs.cpp). While one grows back its cell holds no item (a second line of the same
// placement passes over it), yet no piece may be placed there.
#include <algorithm>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

constexpr float kRegrowSeconds = 0.5f;
// A hit spawner shrinks while it grows back, and pops back to its size when it is there.
constexpr float kShrunkScale = 0.55f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowSeconds = 0.3f;

void PlayOnce(Node* object, const char* animation, const char* then = nullptr) {
    if (object == nullptr) return;
    auto* skeleton = object->GetComponent<SkeletonAnimation>();
    if (skeleton == nullptr) return;
    skeleton->SetAnimation(0, animation, false);
    if (then != nullptr) skeleton->AddAnimation(0, then, true);
}

}  // namespace

void Shrink(Node* object) {
    if (object == nullptr) return;
    Engine::Get().tweens.KillTweensOf(*object);
    Engine::Get().tweens.Scale(*object, {kShrunkScale, kShrunkScale, 1}, kShrinkSeconds);
}

void GrowBack(Node* object) {
    if (object == nullptr) return;
    Engine::Get().tweens.KillTweensOf(*object);
    object->localScale = {kShrunkScale, kShrunkScale, 1};
    Engine::Get().tweens.Scale(*object, {1, 1, 1}, kGrowSeconds).SetEase(Ease::OutBack);
}

// The spawner is back: the line check on its own cell (it may complete a line) and the fit scan.
void Grid::GrownBack() {
    IsRegrowing = false;
    CheckDestroyRowColl(*this);
    if (GameplayControl* controller = GameplayControl::instance) controller->CheckHaveStartBlockMatch();
}

void Grid::ClearItemTileSpawnBb(float time) {
    StartRoutine(ClearCoroutineTileSpawmBb(time));
}
Routine Grid::ClearCoroutineTileSpawmBb(float time) {
    TypeId = ItemKind::Empty;
    IsRegrowing = true;
    co_await WaitSeconds(time);
    const Vec3 at = node().Position();
    if (GameplayControl* controller = GameplayControl::instance)
        FlyToQuestIfOpen(*controller, QuestKind::Dog, at, {.skinDog = SkinDog});
    PlaySound("BubbleBreak");
    SpawnEffect(BlockColorDefine::Instance().FxBreakBubble, at);
    PlayOnce(TileSpawnBb, "break");
    Shrink(TileSpawnBb);
    co_await WaitSeconds(kRegrowSeconds);
    SpawnSmallDog();
}

void Grid::SpawnSmallDog() {
    TypeId = ItemKind::BubbleSpawner;
    haveBlockCell = true;
    SetShown(TileSpawnBb, true);
    PlayOnce(TileSpawnBb, "born", "idle");
    GrowBack(TileSpawnBb);
    PlaySound("Creatbubble");
    GrownBack();
}

void Grid::ClearItemTileSpawnIronBox(float time) {
    StartRoutine(ClearCoroutineTileSpawmIronBox(time));
}
// The spawner leaves the board's count of iron boxes while it is away, and joins it again when
// it is back, so that the count always matches the board.
Routine Grid::ClearCoroutineTileSpawmIronBox(float time) {
    TypeId = ItemKind::Empty;
    IsRegrowing = true;
    if (GameplayControl* controller = GameplayControl::instance)
        CountItem(*controller, ItemKind::IronBoxSpawner, -1);
    co_await WaitSeconds(time);
    const Vec3 at = node().Position();
    SpawnEffect(BlockColorDefine::Instance().FxBreakBoxIron, at);
    PlayOnce(TileSpawnIronBox, "idle");
    Shrink(TileSpawnIronBox);
    co_await WaitSeconds(kRegrowSeconds);
    if (GameplayControl* controller = GameplayControl::instance)
        FlyToQuestIfOpen(*controller, QuestKind::IronBox, at, {.color = gridCol});
    SpawnIronBox();
}

void Grid::SpawnIronBox() {
    TypeId = ItemKind::IronBoxSpawner;
    haveBlockCell = true;
    SetShown(TileSpawnIronBox, true);
    PlayOnce(TileSpawnIronBox, "action");
    GrowBack(TileSpawnIronBox);
    if (GameplayControl* controller = GameplayControl::instance)
        CountItem(*controller, ItemKind::IronBoxSpawner, 1);
    GrownBack();
}

void Grid::SpawnBoomSupportAuto1() {
    TypeId = ItemKind::BoomSupportAuto1;
    haveBlockCell = true;
    SetShown(BoomSportAuto1, true);
    PlayOnce(BoomSportAuto1, "born");
    GrowBack(BoomSportAuto1);
    GrownBack();
}

void Grid::SpawnBoomSupportAuto2() {
    TypeId = ItemKind::BoomSupportAuto2;
    haveBlockCell = true;
    SetShown(BoomSportAuto2, true);
    PlayOnce(BoomSportAuto2, "born");
    GrowBack(BoomSportAuto2);
    GrownBack();
}

}  // namespace tess
