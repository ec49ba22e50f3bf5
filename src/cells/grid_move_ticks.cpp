// The move-tick handlers of a cell, one per event of the controller (cell_ticks.h), and what the
// timed items do when their count runs out: the timed block loses the level, the ice bomb freezes
// its neighbours, the empty ball breaks, the toxic bomb and the toxic rocket turn blocks grey,
// and a grey block turns back. A brick kiln grows a brick on each of its ticks and a colour box
// changes colour. Each handler acts only on a cell that holds its item.
#include <string>
#include <vector>

#include "cells/cell_countdowns.h"
#include "cells/cell_displays.h"
#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

// The timed block warns from this value down.
constexpr int kTimedBlockWarnsBelow = 3;
constexpr int kIceBombIce = 2;

// The eight neighbours in the order each blast visits them.
constexpr int kIceBombOrder[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {1, -1}, {0, -1}, {-1, -1}, {1, 0}, {-1, 0}};
constexpr int kToxicBombOrder[8][2] = {{0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}};
// Right, left, below, above: where a brick kiln tries to grow.
constexpr int kBrickOrder[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool Covered(const Grid& grid) {
    return grid.LevelIceNormal > 0 || grid.LevelChocolate > 0 || grid.LevelIceSpread > 0;
}

template <size_t N>
void ForNeighbours(const Grid& grid, const int (&order)[N][2], void (Grid::*act)()) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    for (const auto& step : order) {
        if (Grid* neighbour = controller->grids.At(grid.X + step[0], grid.Y + step[1])) (neighbour->*act)();
    }
}

// The rocket of a toxic rocket that went off flies to a plain block and turns it grey. Without a
// rocket to fly (a scene whose registry has none) the hit lands at once.
void LaunchToxicRocket(const Grid& from) {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    if (HasTemplate(registry.FxRocketToxic)) {
        SpawnQuestEffect(registry.FxRocketToxic, from.node().Position());
        return;
    }
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    std::vector<Grid*> targets;
    for (Grid* cell : controller->ListAllGrids) {
        if (cell != nullptr && cell->IsFreeBlock()) targets.push_back(cell);
    }
    if (targets.empty()) return;
    Grid& target =
        *targets[static_cast<size_t>(Engine::Get().random.Range(0, static_cast<int>(targets.size())))];
    target.SetBombToxic();
    SpawnEffect(registry.FxBreakRocketToxic, target.node().Position());
}

}  // namespace

// The step all six countdowns share: show the value; at 0 or below the item acts and keeps its
// value, otherwise the value falls by one. So an item made with n shows n at once, n - 1 ... 1 on
// the ticks that follow, and acts on the n-th tick, showing 0.
bool Grid::CountDown(int& value, TextLabel* text) {
    if (text != nullptr) text->text = std::to_string(value);
    if (value <= 0) return true;
    value -= 1;
    return false;
}

void Grid::BlockTime_Handle() {
    GameplayControl* controller = GameplayControl::instance;
    if (!IsShown(TileBlockTime) || TypeId == ItemKind::Empty || controller == nullptr || controller->IsFailed)
        return;
    SetShown(MarkerOf(TileBlockTime), TimeBlockTime < kTimedBlockWarnsBelow);
    if (!CountDown(TimeBlockTime, TxtBlockTime)) return;
    // Out of time: the level is lost, once, through the lose popup that points at this block.
    controller->LoseByTimedBlock(*this);
}

void Grid::TimeBombIce_Handle() {
    if (!IsShown(TileTimeBombIce) || TypeId == ItemKind::Empty) return;
    if (!CountDown(TimeBombIce, TxtTimeBombIce)) return;
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnBoomIce -= 1;
    ResetGridSpawnItem();
    PlaySound("BombBooster");
    SpawnEffect(BlockColorDefine::Instance().FxBoomIce, node().Position());
    ForNeighbours(*this, kIceBombOrder, &Grid::SetBlockBoomIce);
}

// Ice of level 2 over whatever stands here, weaker ice included; never on an empty cell, a cake,
// a stone, a timed block or a hole. New ice is counted (the ice quest's counter must match the
// board); ice that was already there is not counted twice.
void Grid::SetBlockBoomIce() {
    switch (TypeId) {
        case ItemKind::Empty:
        case ItemKind::CakeCream:
        case ItemKind::Blocked:
        case ItemKind::BlockTime:
        case ItemKind::NoCell:
            return;
        default:
            break;
    }
    GameplayControl* controller = GameplayControl::instance;
    if (LevelIceNormal <= 0 && controller != nullptr) controller->CountSpawnIceNormal += 1;
    LevelIceNormal = kIceBombIce;
    const auto& looks = BlockColorDefine::Instance().LstIceNormal;
    if (looks.size() >= static_cast<size_t>(kIceBombIce)) SetSprite(IceNormalRender, looks[kIceBombIce - 1]);
    SetShown(IceNormalRender, true);
}

void Grid::TimeEmptyBall_Handle() {
    if (!IsShown(EmptyBall) || TypeId == ItemKind::Empty) return;
    if (CountDown(TimeEmptyBall, TxtTimeEmptyBall)) ClearItemEmptyBall(0);
}

void Grid::TimeBlockGrey_Handle() {
    if (!IsShown(BlockGrey) || TypeId == ItemKind::Empty) return;
    if (!CountDown(TimeBlockGrey, TxtTimeBlockGrey)) return;
    // Back to the block it was: the colour stayed on the cell while it was grey. Ice an ice bomb
    // laid on the grey block stays on the block, drawn and counted as before.
    const int ice = LevelIceNormal;
    ResetGridSpawnItem();
    ShowPlacedBlock(gridCol);
    if (ice > 0) {
        LevelIceNormal = ice;
        SetShown(IceNormalRender, true);
    }
    SpawnEffect(BlockColorDefine::Instance().FxBlockGreyToNormal, node().Position());
    PlaySound("LifeFill");
}

void Grid::TimeBombToxic_Handle() {
    if (!IsShown(BombToxic) || TypeId == ItemKind::Empty || Covered(*this)) return;
    if (!CountDown(TimeBombToxic, TxtTimeBombToxic)) return;
    TypeId = ItemKind::Empty;
    haveBlockCell = false;
    SetShown(BombToxic, false);
    SpawnEffect(BlockColorDefine::Instance().FxBreakBombToxic, node().Position());
    PlaySound("BombBooster");
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnBombToxic -= 1;
    ForNeighbours(*this, kToxicBombOrder, &Grid::SetBombToxic);
}

void Grid::TimeRocketToxic_Handle() {
    GameplayControl* controller = GameplayControl::instance;
    if (!IsShown(RocketToxic) || TypeId == ItemKind::Empty || Covered(*this)) return;
    if (!CountDown(TimeRocketToxic, TxtTimeRocketToxic)) return;
    TypeId = ItemKind::Empty;
    if (controller != nullptr) controller->CountSpawnRocketToxic -= 1;
    haveBlockCell = false;
    SetShown(RocketToxic, false);
    LaunchToxicRocket(*this);
    PlaySound("RocketCreat");
    // A cell became free: the tray may fit again.
    if (controller != nullptr) controller->CheckHaveStartBlockMatch();
}

void Grid::SpawnBrick_Handle() {
    GameplayControl* controller = GameplayControl::instance;
    if (!IsShown(SpawnBrick) || controller == nullptr) return;
    // The kiln heads its own list.
    if (ListGridsBrick.empty()) ListGridsBrick.push_back(this);
    for (size_t index = 0; index < ListGridsBrick.size();) {
        // A brick broken since it grew leaves the list; the kiln itself stays first.
        if (index > 0 && !IsShown(ListGridsBrick[index]->Brick)) {
            ListGridsBrick.erase(ListGridsBrick.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        const Grid& from = *ListGridsBrick[index];
        for (const auto& step : kBrickOrder) {
            Grid* target = controller->grids.At(from.X + step[0], from.Y + step[1]);
            if (target != nullptr && SpawnBrickMove(*target)) return;
        }
        ++index;
    }
}

// A brick grown by a kiln breaks at the first hit. It is counted like any brick, so the brick
// counter keeps matching the board.
bool Grid::SpawnBrickMove(Grid& grid) {
    if (!grid.IsFreeBlock()) return false;
    if (auto* kiln = SpawnBrick != nullptr ? SpawnBrick->GetComponent<SkeletonAnimation>() : nullptr)
        kiln->SetAnimation(0, "animation", false);
    PlaySound("Createice");
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    SpawnEffect(registry.FxSpawnItem, grid.node().Position());
    grid.ResetGridSpawnItem();
    grid.TypeId = ItemKind::Brick1;
    // Drawn as the weakest brick: it breaks as one.
    if (!registry.LstBrick.empty()) SetSprite(grid.Brick, registry.LstBrick.front());
    SetShown(grid.Brick, true);
    grid.haveBlockCell = false;
    ListGridsBrick.push_back(&grid);
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnBrick += 1;
    return true;
}

void Grid::BoxColor_Handle() {
    if (!IsShown(BoxColor)) return;
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    switch (TypeId) {
        case ItemKind::BoxRed:
            TypeId = ItemKind::BoxYellow;
            SetSprite(BoxColor, registry.BoxYellow);
            break;
        case ItemKind::BoxYellow:
            TypeId = ItemKind::BoxBlue;
            SetSprite(BoxColor, registry.BoxBlue);
            break;
        case ItemKind::BoxBlue:
            TypeId = ItemKind::BoxRed;
            SetSprite(BoxColor, registry.BoxRed);
            break;
        default:
            break;
    }
}

}  // namespace tess
