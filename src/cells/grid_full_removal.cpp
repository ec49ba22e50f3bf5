// Full-cell removal: what a blast, a rocket hit or a clear-block piece does to one cell. Every
// layer goes and the item breaks with its quest flight, whatever its level, and the cell is left
// empty; a few kinds that stand for the rest of the level (a cake, the spawners, the automatic
// bombs, watermelons, balloons and grey blocks) take a hit, or nothing, and stay.
#include <algorithm>
#include <string>

#include "cells/cell_kinds.h"
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "engine/display_object.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// Kinds whose own clear runs with no stagger when a removal reaches them. Not the empty ball and
// the toxic bomb: their clears count them off only after a wait, and the removal has emptied the
// cell by then, so the removal counts them off itself.
constexpr int kOwnClearKinds[] = {
    ItemKind::ThreeRocket, ItemKind::Rocket, ItemKind::BoomSupport1, ItemKind::BoomSupport2,
    ItemKind::RocketToxic, ItemKind::BoxRed, ItemKind::BoxYellow,    ItemKind::BoxBlue,
};
// Kinds that take their clear and stay on the board: the spawners and the automatic bombs grow
// back (a bomb blasts first).
constexpr int kRegrowingKinds[] = {ItemKind::BubbleSpawner, ItemKind::IronBoxSpawner,
                                   ItemKind::BoomSupportAuto1, ItemKind::BoomSupportAuto2};
// Kinds a removal leaves as they are.
constexpr int kUntouchedKinds[] = {ItemKind::WaterMelon, ItemKind::BlockGrey, ItemKind::Balloon};

template <size_t N>
bool IsRemovalKind(const int (&kinds)[N], int kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Starts the kind's own clearing routine on `cell` with no stagger.
void StartOwnClear(Grid& cell, int kind) {
    const CellKind* row = FindCellKind(kind);
    if (row != nullptr && row->clear != nullptr) cell.StartRoutine((cell.*row->clear)(0));
}

// A cake loses one level per blast, rocket or clear-block piece, however many of its cells are
// hit: the controller remembers the cakes the current one has hit.
void HitCakeOnce(GameplayControl& controller, const Grid& cell) {
    std::vector<int>& hit = controller.ListIdGridCakeBooster;
    const int id = cell.IdCakeCream;
    if (std::find(hit.begin(), hit.end(), id) != hit.end()) return;
    hit.push_back(id);
    if (id < 0 || static_cast<size_t>(id) >= controller.ListAllGrids.size() ||
        controller.ListAllGrids[static_cast<size_t>(id)] == nullptr) {
        LogLine("Grid: cake cream at [" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) +
                "] names no cell (" + std::to_string(id) + "), not hit");
        return;
    }
    StartOwnClear(*controller.ListAllGrids[static_cast<size_t>(id)], ItemKind::CakeCream);
}

}  // namespace

Routine Grid::CrotinueBoosterRemoveGrid(int i, bool isClearBooster) {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 at = node().Position();
    if (isClearBooster) SpawnEffect(registry.FxClearBlock, at);
    // Also a bubble a line has already taken to 0 but that still waits for its staggered burst:
    // that burst would find the cell reset and never take the bubble off the count.
    if (LevelBubbleBig > 0 || IsShown(BubbleBig)) {
        LevelBubbleBig = 0;
        SetShown(BubbleBig, false);
        // A bubble that alone filled an empty cell leaves it empty.
        if (IsFreeForPiece() && !IsShown(subRender)) haveBlockCell = false;
        if (GameplayControl* controller = GameplayControl::instance) {
            FlyToQuestIfOpen(*controller, QuestKind::BubbleBig, at);
            controller->CountSpawnBubbleBig -= 1;
        }
    }
    if (TypeId == ItemKind::Empty || TypeId == ItemKind::Blocked || TypeId == ItemKind::NoCell ||
        IsShown(TileX))
        co_return;
    const PendingBoardChange removal;
    co_await WaitSeconds(_timeDelayDestroy * static_cast<float>(i));

    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) co_return;
    const int k = TypeId;
    LevelIceNormal = 0;
    LevelBoxIron = 0;
    LevelBubble = 0;
    LevelGhost = 0;
    LevelBrick = 0;
    const bool staysOnBoard =
        k == ItemKind::CakeCream || IsRemovalKind(kRegrowingKinds, k) || IsRemovalKind(kUntouchedKinds, k);
    if (staysOnBoard) {
        // The item stays, but its ice goes as everywhere else: a level of 0 under a drawn and
        // counted cap would be ice no line could ever break.
        if (IsShown(IceNormalRender)) RemoveIce(*controller);
        if (k == ItemKind::CakeCream) HitCakeOnce(*controller, *this);
        if (IsRemovalKind(kRegrowingKinds, k)) StartOwnClear(*this, k);
        co_return;
    }
    switch (k) {
        case ItemKind::Block:
            ClearBlockNormal(0, gridCol);
            break;
        case ItemKind::BubbleLevel1:
        case ItemKind::BubbleLevel2:
            ClearItemBubbleBooster();
            break;
        case ItemKind::BlockTime:
            controller->CountBlockTime -= 1;
            break;
        case ItemKind::BoxRandom:
            controller->CountSpawnBoxRandom -= 1;
            break;
        case ItemKind::IronBox:
            ClearItemIronBoxBooster();
            break;
        case ItemKind::TimeBombIce:
            controller->CountSpawnBoomIce -= 1;
            break;
        case ItemKind::EmptyBall:
        case ItemKind::BombToxic:
            CountItem(*controller, k, -1);
            break;
        case ItemKind::BoxCotton:
            CollectCottonReward(*controller);
            break;
        case ItemKind::Brick1:
        case ItemKind::Brick2:
            ClearItemBrickBooster();
            break;
        default:
            if (IsRemovalKind(kOwnClearKinds, k)) StartOwnClear(*this, k);
            break;
    }
    RemoveLayers(*controller);
    ResetGrid();
}

void Grid::RemoveLayers(GameplayControl& controller) {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 at = node().Position();
    if (IsShown(TileGhost)) ClearItemGhostBooster();
    if (IsShown(IceNormalRender)) RemoveIce(controller);
    // The cell is reset right after this, so these two layers break now rather than a frame
    // later, when their routines would find nothing shown and leave the cell on their lists.
    // The chocolate goes whole with the cell, whatever its level. A layer a line has already
    // taken to 0 is still shown until its staggered break: it breaks now too, or that break
    // would find the cell reset and leave it listed.
    if (LevelIceSpread > 0 || IsShown(IceSpreadRender)) {
        LevelIceSpread = 0;
        BreakIceSpread(*this);
    }
    if (LevelChocolate > 0 || IsShown(TileSpawnChocolate)) {
        LevelChocolate = 0;
        BreakChocolate(*this);
    }
    if (LevelChainIron > 0) {
        SpawnEffect(registry.FxBreakChainIron, at);
        FlyToQuestIfOpen(controller, QuestKind::ChainIron, at, {.color = gridCol});
        controller.CountSpawnChainIron -= 1;
    }
}

void Grid::RemoveIce(GameplayControl& controller) {
    const Vec3 at = node().Position();
    SetShown(IceNormalRender, false);
    SpawnEffect(BlockColorDefine::Instance().FxBreakIce, at);
    controller.CountSpawnIceNormal -= 1;
    FlyToQuestIfOpen(controller, QuestKind::Ice, at);
}

// The reward is collected where it would have been laid. It was never on the board, so each
// break that counts its item off is first counted on: the counters keep equalling the board.
void Grid::CollectCottonReward(GameplayControl& controller) {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 at = node().Position();
    TypeId = ItemKind::Empty;
    controller.CountSpawnBoxCotton -= 1;
    SpawnEffect(registry.FxBreakBoxCotton, at);
    std::vector<int>& ids = controller.LstIdQuest;
    if (ids.empty()) return;
    ShuffleQuestIds(ids);
    const int reward = ids.front();
    switch (reward) {
        case ItemKind::BubbleLevel1:
            CountItem(controller, reward, 1);
            ClearItemBubbleBooster();
            break;
        case ItemKind::Ghost:
            FlyToQuestIfOpen(controller, QuestKind::Gosh, at);
            SpawnEffect(registry.FxBreakGhost, at);
            break;
        case ItemKind::IronBox:
            CountItem(controller, reward, 1);
            ClearItemIronBoxBooster();
            break;
        case ItemKind::BoomSupport1:
        case ItemKind::BoomSupport2:
            CountItem(controller, reward, 1);
            StartOwnClear(*this, reward);
            break;
        case ItemKind::Brick1:
            CountItem(controller, reward, 1);
            ClearItemBrickBooster();
            break;
        case kRewardIce:
            SpawnEffect(registry.FxBreakIce, at);
            FlyToQuestIfOpen(controller, QuestKind::Ice, at);
            break;
        default:
            ClearBlockNormal(0, gridCol);
            break;
    }
}

void Grid::ClearItemBubbleBooster() {
    const Vec3 at = node().Position();
    haveBlockCell = false;
    SetShown(Bubble, false);
    SpawnEffect(BlockColorDefine::Instance().FxBreakBubble, at);
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    FlyToQuestIfOpen(*controller, QuestKind::Dog, at, {.skinDog = SkinDog});
    controller->CountSpawnBubble -= 1;
}

void Grid::ClearItemIronBoxBooster() {
    const Vec3 at = node().Position();
    SpawnEffect(BlockColorDefine::Instance().FxBreakBoxIron, at);
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr) FlyToQuestIfOpen(*controller, QuestKind::IronBox, at, {.color = gridCol});
    haveBlockCell = false;
    SetShown(BoxIronRender, false);
    if (controller != nullptr) controller->CountSpawnBoxIron -= 1;
}

void Grid::ClearItemGhostBooster() {
    const Vec3 at = node().Position();
    haveBlockCell = false;
    SetShown(TileGhost, false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr) controller->CountSpawnGosh -= 1;
    SpawnEffect(BlockColorDefine::Instance().FxBreakGhost, at);
    if (controller != nullptr) FlyToQuestIfOpen(*controller, QuestKind::Gosh, at);
}

void Grid::ClearItemBrickBooster() {
    const Vec3 at = node().Position();
    haveBlockCell = false;
    SetShown(Brick, false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr) controller->CountSpawnBrick -= 1;
    SpawnEffect(BlockColorDefine::Instance().FxBreakBrick, at);
    if (controller != nullptr) FlyToQuestIfOpen(*controller, QuestKind::Brick, at);
}

}  // namespace tess
