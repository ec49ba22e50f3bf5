// Line destruction: what a completed row or column does to each of its cells and to the cells
// beside it. The check starts the clearing routine of whatever each cell holds (grid_items*.cpp),
// staggered outward from the cell that completed the line, counts the lines for the combo and
// the obstacles hit for the board shift, plays the sounds of the clear and pops the bubbles that
// float beside a cleared row. Full-cell removal and the board shifts that follow a clear are
// started from here too; their features complete them.
#include <algorithm>
#include <string>
#include <vector>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "pieces/block.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {
namespace {

constexpr const char* kOutsideBubbleTag = "BubblePrefaps";
// The row test for the bubbles beside the board spans the play area, x from -6.5 to 6.5.
constexpr float kOutsideBubbleReach = 6.5f;

// What one check hit, for the counts and the sounds that follow the whole list.
struct LineHits {
    int obstacles = 0;
    bool ice = false;
    bool iceSpread = false;
    bool block = false;
};

// The colour every block of the line takes before it breaks: the piece in hand.
struct LineColour {
    bool fromProxy = false;
    BlockColor color = BlockColor::BC_0;
    std::string sprite;
};

// Right, left, below, above.
constexpr int kNeighbourSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A cake takes one hit per check however many of its neighbours clear; a brick one per neighbour.
void HitNeighbours(GameplayControl& controller, const Grid& cell, float delay, std::vector<int>& cakesHit) {
    for (const auto& step : kNeighbourSteps) {
        Grid* neighbour = controller.grids.At(cell.X + step[0], cell.Y + step[1]);
        if (neighbour == nullptr) continue;
        if (neighbour->TypeId == ItemKind::CakeCream) {
            const int id = neighbour->IdCakeCream;
            if (std::find(cakesHit.begin(), cakesHit.end(), id) != cakesHit.end()) continue;
            cakesHit.push_back(id);
            if (id < 0 || static_cast<size_t>(id) >= controller.ListAllGrids.size() ||
                controller.ListAllGrids[static_cast<size_t>(id)] == nullptr) {
                LogLine("Grid: cake cream at [" + std::to_string(neighbour->X) + ", " +
                        std::to_string(neighbour->Y) + "] names no cell (" + std::to_string(id) +
                        "), not hit");
                continue;
            }
            Grid& anchor = *controller.ListAllGrids[static_cast<size_t>(id)];
            anchor.StartRoutine(anchor.ClearCoroutineItemCakeCream(delay));
        } else if (neighbour->TypeId == ItemKind::Brick1 || neighbour->TypeId == ItemKind::Brick2) {
            neighbour->StartRoutine(neighbour->ClearCoroutineItemBrick(delay));
        }
    }
}

// Ice breaks at once, without the line's stagger.
void HitIce(GameplayControl& controller, Grid& cell, LineHits& hits) {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 position = cell.node().Position();
    hits.obstacles += 1;
    cell.LevelIceNormal -= 1;
    if (cell.LevelIceNormal == 0) {
        if (IsQuestOpen(controller.TransQuestIce, controller.QuestIce, controller.CurrentMap().CountQuestIce))
            SpawnQuestEffect(registry.FxIceNormal, position);
        SetShown(cell.IceNormalRender, false);
        // The creatures frozen under the ice move again.
        for (Node* creature : {cell.Bubble, cell.TileSpawnBb, cell.TileGhost}) {
            if (!IsShown(creature)) continue;
            if (auto* animation = creature->GetComponent<SkeletonAnimation>()) animation->timeScale = 1;
        }
        controller.CountSpawnIceNormal -= 1;
    } else {
        const auto index = static_cast<size_t>(cell.LevelIceNormal - 1);
        if (index < registry.LstIceNormal.size())
            SetSprite(cell.IceNormalRender, registry.LstIceNormal[index]);
    }
    SpawnEffect(registry.FxBreakIce, position);
    hits.ice = true;
}

// The item of a cell that no layer shields. Returns whether it counts as an obstacle: the kinds
// that never leave the board, and the items that survive this hit (read after the hit, which
// the routine makes at once).
bool HitItem(Grid& cell, float delay, const LineColour& colour, LineHits& hits) {
    switch (cell.TypeId) {
        case ItemKind::Block: {
            const BlockColor color = colour.fromProxy ? colour.color : cell.gridCol;
            SetSprite(cell.subRender, colour.fromProxy
                                          ? colour.sprite
                                          : BlockColorDefine::Instance().GetBlockSpriteByColor(color));
            cell.StartRoutine(cell.ClearCoroutineBlockNormal(delay, color));
            hits.block = true;
            return false;
        }
        case ItemKind::BubbleLevel1:
            cell.StartRoutine(cell.ClearCoroutineItemBubble(delay));
            return false;
        case ItemKind::Ghost:
            cell.StartRoutine(cell.ClearCoroutineItemGhost(delay));
            return cell.LevelGhost >= 1;
        case ItemKind::BlockTime:
            cell.StartRoutine(cell.ClearCoroutineItemBlockTime(delay));
            return false;
        case ItemKind::BubbleLevel2:
            cell.StartRoutine(cell.ClearCoroutineItemBubble(delay));
            return cell.LevelBubble >= 1;
        case ItemKind::BoxRandom:
            cell.StartRoutine(cell.ClearCoroutineItemBoxRandom(delay));
            return true;
        case ItemKind::BubbleSpawner:
            cell.StartRoutine(cell.ClearCoroutineTileSpawmBb(delay));
            return true;
        case ItemKind::IronBox:
            cell.StartRoutine(cell.ClearCoroutineItemBoxIron(delay));
            return cell.LevelBoxIron >= 1;
        case ItemKind::TimeBombIce:
            cell.StartRoutine(cell.ClearCoroutineItemTimeBombIce(delay));
            return false;
        case ItemKind::ThreeRocket:
            cell.StartRoutine(cell.ClearCoroutineItemThreeRocket(delay));
            return false;
        case ItemKind::IronBoxSpawner:
            cell.StartRoutine(cell.ClearCoroutineTileSpawmIronBox(delay));
            return true;
        case ItemKind::BoxCotton:
            cell.StartRoutine(cell.ClearCoroutineBoxCotton(delay));
            return true;
        case ItemKind::BoomSupport1:
            cell.StartRoutine(cell.ClearCoroutineItemBoomSupport1(delay));
            return true;
        case ItemKind::BoomSupportAuto1:
            cell.StartRoutine(cell.ClearCoroutineItemBoomSupportAutoSpawn1(delay));
            return true;
        case ItemKind::BoomSupport2:
            cell.StartRoutine(cell.ClearCoroutineItemBoomSupport2(delay));
            return true;
        case ItemKind::BoomSupportAuto2:
            cell.StartRoutine(cell.ClearCoroutineItemBoomSupportAutoSpawn2(delay));
            return true;
        case ItemKind::Rocket:
            cell.StartRoutine(cell.ClearCoroutineItemRocket(delay));
            return false;
        case ItemKind::EmptyBall:
            cell.StartRoutine(cell.ClearCoroutineItemEmptyBall(delay));
            return false;
        case ItemKind::BombToxic:
            cell.StartRoutine(cell.ClearCoroutineItemBombToxic(delay));
            return false;
        case ItemKind::RocketToxic:
            cell.StartRoutine(cell.ClearCoroutineItemRocketToxic(delay));
            return false;
        case ItemKind::BoxRed:
            cell.StartRoutine(cell.ClearCoroutineItemBoxRed(delay));
            return false;
        case ItemKind::BoxYellow:
            cell.StartRoutine(cell.ClearCoroutineItemBoxYellow(delay));
            return false;
        case ItemKind::BoxBlue:
            cell.StartRoutine(cell.ClearCoroutineItemBoxBlue(delay));
            return false;
        default:
            return false;  // empty, cake, blocked, bricks, brick spawner, fruit, grey block, hole
    }
}

// The layers shield the item: a chain everything, else spreading ice, ice or chocolate takes the
// hit in its place.
void HitLayersOrItem(GameplayControl& controller, Grid& cell, float delay, const LineColour& colour,
                     LineHits& hits) {
    if (cell.LevelChainIron > 0) return;
    if (cell.LevelIceSpread >= 1) {
        hits.obstacles += 1;
        cell.LevelIceSpread = 0;
        cell.StartRoutine(cell.ClearCoroutineItemIceSpread(delay));
        hits.iceSpread = true;
    } else if (cell.LevelIceNormal >= 1) {
        HitIce(controller, cell, hits);
    } else if (cell.LevelChocolate >= 1) {
        hits.obstacles += 1;
        cell.StartRoutine(cell.ClearCoroutineTileSpawnChocolate(delay));
    } else if (HitItem(cell, delay, colour, hits)) {
        hits.obstacles += 1;
    }
}

void PlayClearSounds(GameplayControl& controller, const LineHits& hits) {
    if (hits.ice) PlaySound("IceDestroy");
    if (hits.block) {
        PlaySound("EatGoal");
        Node* icon = controller.TransQuestBlock;
        if (IsQuestOpen(icon, controller.QuestBlock, controller.CurrentMap().CountQuestBlock)) {
            PlayIconCollected(icon);
            SpawnEffect(BlockColorDefine::Instance().FxStarActionPhase, icon->Position());
        }
    }
    if (hits.iceSpread) PlaySound("Crushice");
}

bool CrossesRow(const Node& bubble, float rowY) {
    const auto* collider = bubble.GetComponent<BoxCollider2D>();
    if (collider == nullptr || !collider->IsActiveAndEnabled()) return false;
    const Rect box = collider->WorldRect();
    return rowY >= box.y && rowY <= box.y + box.height && box.x <= kOutsideBubbleReach &&
           box.x + box.width >= -kOutsideBubbleReach;
}

// The bubbles beside the board are the controller's own list, so the row test looks at them
// rather than at every collider of the scene.
void PopOutsideBubbles(GameplayControl& controller, float rowY, int skinDog) {
    if (controller._lstAutoBubble.empty()) return;
    std::vector<Node*> popped;
    for (Node* bubble : controller._lstAutoBubble) {
        if (bubble != nullptr && bubble->ActiveInHierarchy() && bubble->tag == kOutsideBubbleTag &&
            CrossesRow(*bubble, rowY))
            popped.push_back(bubble);
    }
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    Engine& engine = Engine::Get();
    for (Node* bubble : popped) {
        const Vec3 position = bubble->Position();
        engine.pool.Despawn(*bubble);
        PlaySound("BubbleBreak");
        SpawnEffect(registry.FxBreakBubble, position);
        // The bubble's flight takes the checking cell's creature once the quest effects exist
        // with their skin argument; until then it starts without one.
        (void)skinDog;
        SpawnQuestEffect(registry.FxBubble, position);
        controller.CountBubbleOutBoder -= 1;
        if (controller.CountBubbleOutBoder < 1) controller.SpawnBubbleOutBoder();
    }
}

}  // namespace

bool Grid::CheckDestroyRowColl(Grid& grids) {
    GameplayControl* controller = GameplayControl::instance;
    _haveDestroyFull = 1;
    if (controller == nullptr) return false;
    // A copy: the controller reuses its buffers for the next line test.
    const std::vector<Grid*> list = controller->CheckMatch(grids);
    if (list.empty()) return false;
    const bool rowCleared = controller->DestroyHorizontal;
    controller->LoadListGridTargetRocket();
    _haveDestroyFull = 0;
    _countListGridMatch = static_cast<int>(list.size());
    // Longer than a board side: a row and a column completed through the same cell.
    comboScore +=
        static_cast<int>(list.size()) > std::max(controller->SizeMatrixX, controller->SizeMatrixY) ? 2 : 1;

    LineColour colour;
    if (controller->moveBlock != nullptr) {
        colour.fromProxy = true;
        colour.color = controller->moveBlock->blockColor();
        colour.sprite = BlockColorDefine::Instance().GetBlockSpriteByColor(colour.color);
    }
    LineHits hits;
    std::vector<int> cakesHit;
    for (size_t i = 0; i < list.size(); ++i) {
        Grid& cell = *list[i];
        const float delay = _timeDelayDestroy * static_cast<float>(i);
        // The big bubble bursts whatever lies under it, and never counts as an obstacle.
        if (cell.LevelBubbleBig > 0) cell.StartRoutine(cell.ClearCoroutineItemBubbleBig(delay));
        if (cell.TypeId != ItemKind::NoCell) HitNeighbours(*controller, cell, delay, cakesHit);
        HitLayersOrItem(*controller, cell, delay, colour, hits);
    }
    _haveDestroyFull += hits.obstacles;
    PlayClearSounds(*controller, hits);
    // A cleared row pops the bubbles beside it, a cross too. The line test's own flag says so;
    // the order of the list would not, for a cross whose first cells could come from the column.
    if (rowCleared) PopOutsideBubbles(*controller, grids.node().Position().y, SkinDog);
    return _haveDestroyFull == 0;
}

// Full-cell removal: for now the cell is emptied after its delay.
Routine Grid::CrotinueBoosterRemoveGrid(int i, bool isClearBooster) {
    (void)isClearBooster;
    co_await WaitSeconds(_timeDelayDestroy * static_cast<float>(i));
    ResetGrid();
}

// Board shifts: for now the board stays and input is given back.
Routine Grid::AutoMoveDownHandle(int countBlock) {
    (void)countBlock;
    co_await NextFrame();
    if (GameplayControl::instance != nullptr) GameplayControl::instance->IsFailed = false;
}

Routine Grid::AutoMoveUpHandle(int countBlock) {
    (void)countBlock;
    co_await NextFrame();
    if (GameplayControl::instance != nullptr) GameplayControl::instance->IsFailed = false;
}

}  // namespace tess
