// The clearing routines of the boxes: iron box (10), random box (8), cotton box (14) and the
// colour boxes (29 to 31). A hit makes its change to the cell at once (a level lost, the cell
// freed for new pieces), which is what the line check and the fit test read; the box breaks
// after the line's stagger. What a random or cotton box leaves is grid_box_contents.cpp.
#include <string>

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

constexpr float kIronBoxVolume = 0.37f;

struct ColourBox {
    int TypeId;
    QuestKind quest;
    NodeTemplate BlockColorDefine::*breakEffect;
};
constexpr ColourBox kRedBox{ItemKind::BoxRed, QuestKind::BoxRed, &BlockColorDefine::FxBreakBoxRed};
constexpr ColourBox kYellowBox{ItemKind::BoxYellow, QuestKind::BoxYellow,
                               &BlockColorDefine::FxBreakBoxYellow};
constexpr ColourBox kBlueBox{ItemKind::BoxBlue, QuestKind::BoxBlue, &BlockColorDefine::FxBreakBoxBlue};

}  // namespace

void Grid::ClearItemBoxIron(float time) {
    StartRoutine(ClearCoroutineItemBoxIron(time));
}
// The last hit frees the cell for pieces at once; the box is broken after the wait.
Routine Grid::ClearCoroutineItemBoxIron(float time) {
    LoseOneLevel(*this, LevelBoxIron);
    co_await WaitSeconds(time);
    // Another clear or a reset may have taken the box meanwhile.
    if (!IsShown(BoxIronRender)) co_return;
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 at = node().Position();
    PlaySound("BoxIron", kIronBoxVolume);
    if (LevelBoxIron > 0) {
        SpawnEffect(registry.FxBreakBoxIronBorder, at);
        const auto look = static_cast<size_t>(LevelBoxIron - 1);
        if (look < registry.LstBoxIron.size()) SetSprite(BoxIronRender, registry.LstBoxIron[look]);
        co_return;
    }
    SpawnEffect(registry.FxBreakBoxIron, at);
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr) FlyToQuestIfOpen(*controller, QuestKind::IronBox, at, {.color = gridCol});
    haveBlockCell = false;
    SetShown(subRender, false);
    SetShown(BoxIronRender, false);
    if (controller != nullptr) controller->CountSpawnBoxIron -= 1;
}

void Grid::ClearItemBoxRandom(float time) {
    StartRoutine(ClearCoroutineItemBoxRandom(time));
}
// The random box keeps its cell until it opens, and what it holds takes the cell at once.
Routine Grid::ClearCoroutineItemBoxRandom(float time) {
    co_await WaitSeconds(time);
    // Two lines through the box in one placement start two of these; the box opens once.
    if (!IsShown(BoxRandom)) co_return;
    SetShown(BoxRandom, false);
    SpawnEffect(BlockColorDefine::Instance().FxBreakBoxRandom, node().Position());
    PlaySound("BoxRandom");
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    controller->CountSpawnBoxRandom -= 1;
    OpenRandomBox(*controller);
}

void Grid::ClearItemBoxCotton(float time) {
    StartRoutine(ClearCoroutineBoxCotton(time));
}
// The cotton box keeps its cell until it breaks, then leaves one of the level's quest items.
Routine Grid::ClearCoroutineBoxCotton(float time) {
    co_await WaitSeconds(time);
    // Only the box itself breaks: a second line of the same placement finds its reward there.
    if (TypeId != ItemKind::BoxCotton) co_return;
    PlaySound("Broken_Woodblock");
    SpawnEffect(BlockColorDefine::Instance().FxBreakBoxCotton, node().Position());
    ResetGridSpawnItem();
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    controller->CountSpawnBoxCotton -= 1;
    GiveCottonReward(*controller);
}

namespace {

// The three colour boxes break alike; their colour decides the effect and the quest.
Routine BreakColourBox(Grid& cell, float time, ColourBox box) {
    cell.TypeId = ItemKind::Empty;
    // Hit by a blast or a rocket, the cell is reset at once: only this says that the box is still
    // on its count until it breaks.
    const PendingBoardChange breaking;
    co_await WaitSeconds(time);
    const Vec3 at = cell.node().Position();
    SpawnEffect(BlockColorDefine::Instance().*box.breakEffect, at);
    cell.haveBlockCell = false;
    SetShown(cell.BoxColor, false);
    PlaySound("CrashBoxcolour");
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    CountItem(*controller, box.TypeId, -1);
    FlyToQuestIfOpen(*controller, box.quest, at);
}

}  // namespace

void Grid::ClearItemBoxRed(float time) {
    StartRoutine(ClearCoroutineItemBoxRed(time));
}
Routine Grid::ClearCoroutineItemBoxRed(float time) {
    return BreakColourBox(*this, time, kRedBox);
}

void Grid::ClearItemBoxYellow(float time) {
    StartRoutine(ClearCoroutineItemBoxYellow(time));
}
Routine Grid::ClearCoroutineItemBoxYellow(float time) {
    return BreakColourBox(*this, time, kYellowBox);
}

void Grid::ClearItemBoxBlue(float time) {
    StartRoutine(ClearCoroutineItemBoxBlue(time));
}
Routine Grid::ClearCoroutineItemBoxBlue(float time) {
    return BreakColourBox(*this, time, kBlueBox);
}

}  // namespace tess
