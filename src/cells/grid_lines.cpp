// Line destruction: what a completed row or column does to each of its cells and to the cells
// beside it. The check starts the clearing routine of whatever each cell holds (by the rows of
// cell_kinds.h and cell_layers.h; the routines are grid_items.cpp and grid_clear_*.cpp),
// staggered outward from the cell that completed the line, counts the lines for the combo and
// the obstacles hit for the board shift, plays the sounds of the clear and pops the bubbles that
// float beside a cleared row.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cells/cell_kinds.h"
#include "cells/cell_layers.h"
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
#include "play/bubble_prefaps.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/quest_steps.h"

namespace tess {
namespace {

// The row test for the bubbles beside the board spans the play area, x from -6.5 to 6.5.
constexpr float kOutsideBubbleReach = 6.5f;

// What one check hit, for the counts and the sounds that follow the whole list.
struct LineHits {
    int obstacles = 0;
    // By LayerKind: the layers that took a hit in place of their item.
    std::array<bool, kCellLayers.size()> layers{};
    bool block = false;

    bool Layer(LayerKind kind) const { return layers[static_cast<size_t>(kind)]; }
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
        const CellKind* kind = FindCellKind(neighbour->TypeId);
        if (kind == nullptr || kind->beside == BesideLine::Untouched) continue;
        if (kind->beside == BesideLine::EveryNeighbour) {
            neighbour->StartRoutine((neighbour->*kind->clear)(delay));
            continue;
        }
        const int id = neighbour->IdCakeCream;
        if (std::find(cakesHit.begin(), cakesHit.end(), id) != cakesHit.end()) continue;
        cakesHit.push_back(id);
        if (id < 0 || static_cast<size_t>(id) >= controller.ListAllGrids.size() ||
            controller.ListAllGrids[static_cast<size_t>(id)] == nullptr) {
            LogLine("Grid: cake cream at [" + std::to_string(neighbour->X) + ", " +
                    std::to_string(neighbour->Y) + "] names no cell (" + std::to_string(id) + "), not hit");
            continue;
        }
        Grid& anchor = *controller.ListAllGrids[static_cast<size_t>(id)];
        anchor.StartRoutine((anchor.*kind->clear)(delay));
    }
}

// Ice breaks at once, without the line's stagger.
void HitIce(GameplayControl& controller, Grid& cell) {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const Vec3 position = cell.node().Position();
    cell.LevelIceNormal -= 1;
    if (cell.LevelIceNormal == 0) {
        if (IsQuestOpen(controller, QuestKind::Ice)) SpawnQuestEffect(registry.FxIceNormal, position);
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
}

// A placed block takes the colour of the piece in hand before it breaks.
void HitBlock(Grid& cell, float delay, const LineColour& colour, LineHits& hits) {
    const BlockColor color = colour.fromProxy ? colour.color : cell.gridCol;
    SetSprite(cell.subRender,
              colour.fromProxy ? colour.sprite : BlockColorDefine::Instance().GetBlockSpriteByColor(color));
    cell.StartRoutine(cell.ClearCoroutineBlockNormal(delay, color));
    hits.block = true;
}

// The item of a cell that no layer shields. Returns whether it counts as an obstacle, by its
// kind's rule; a level left is read after the hit, which the routine makes at once.
bool HitItem(Grid& cell, float delay, const LineColour& colour, LineHits& hits) {
    const CellKind* kind = FindCellKind(cell.TypeId);
    if (kind == nullptr) return false;
    switch (kind->line) {
        case LineHit::PassOver:
            return false;
        case LineHit::ClearBlock:
            HitBlock(cell, delay, colour, hits);
            break;
        case LineHit::Clear:
            cell.StartRoutine((cell.*kind->clear)(delay));
            break;
    }
    switch (kind->obstacle) {
        case Obstacle::Never:
            return false;
        case Obstacle::Always:
            return true;
        case Obstacle::WhileLevelLeft:
            return cell.*kind->level >= 1;
    }
    return false;
}

// The first layer of the cell that takes a line's hit in place of its item, or nullptr.
const CellLayer* ShieldingLayer(const Grid& cell) {
    for (LayerKind kind : kLineShieldOrder) {
        const CellLayer& layer = Layer(kind);
        if (cell.*layer.level >= 1) return &layer;
    }
    return nullptr;
}

// The layers shield the item: a chain everything, else spreading ice, ice or chocolate takes the
// hit in its place.
void HitLayersOrItem(GameplayControl& controller, Grid& cell, float delay, const LineColour& colour,
                     LineHits& hits) {
    const CellLayer* shield = ShieldingLayer(cell);
    if (shield == nullptr) {
        if (HitItem(cell, delay, colour, hits)) hits.obstacles += 1;
        return;
    }
    if (shield->obstacle) hits.obstacles += 1;
    switch (shield->line) {
        case LayerHit::Shields:
        case LayerHit::Independent:
            break;
        case LayerHit::AtOnce:
            HitIce(controller, cell);
            break;
        case LayerHit::Clear:
            (cell.*shield->clearItem)(delay);
            break;
    }
    hits.layers[static_cast<size_t>(shield->kind)] = true;
}

void PlayClearSounds(GameplayControl& controller, const LineHits& hits) {
    if (hits.Layer(LayerKind::IceNormal)) PlaySound("IceDestroy");
    if (hits.block) {
        PlaySound("EatGoal");
        if (IsQuestOpen(controller, QuestKind::Block)) {
            PlayQuestIconCollected(controller, QuestKind::Block);
            SpawnEffect(BlockColorDefine::Instance().FxStarActionPhase,
                        controller.TransQuestBlock->Position());
        }
    }
    if (hits.Layer(LayerKind::IceSpread)) PlaySound("Crushice");
}

bool CrossesRow(const Node& bubble, float rowY) {
    const auto* collider = bubble.GetComponent<BoxCollider2D>();
    if (collider == nullptr || !collider->IsActiveAndEnabled()) return false;
    const Rect box = collider->WorldRect();
    return rowY >= box.y && rowY <= box.y + box.height && box.x <= kOutsideBubbleReach &&
           box.x + box.width >= -kOutsideBubbleReach;
}

// The bubbles beside the board are the controller's own list, so the row test looks at them
// rather than at every collider of the scene. A popped bubble's cat flies to the dog quest.
void PopOutsideBubbles(GameplayControl& controller, float rowY) {
    if (controller._lstAutoBubble.empty()) return;
    std::vector<Node*> popped;
    for (Node* bubble : controller._lstAutoBubble) {
        if (bubble != nullptr && bubble->ActiveInHierarchy() && bubble->tag == BubblePrefaps::kTag &&
            CrossesRow(*bubble, rowY))
            popped.push_back(bubble);
    }
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    Engine& engine = Engine::Get();
    for (Node* bubble : popped) {
        const Vec3 position = bubble->Position();
        const auto* data = bubble->GetComponent<BubblePrefaps>();
        const int skinDog = data != nullptr ? data->SkinDog : 0;
        engine.pool.Despawn(*bubble);
        PlaySound("BubbleBreak");
        SpawnEffect(registry.FxBreakBubble, position);
        SpawnQuestEffect(registry.FxBubble, position, {.skinDog = skinDog});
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
        const CellLayer& bubbleBig = Layer(LayerKind::BubbleBig);
        if (cell.*bubbleBig.level > 0) (cell.*bubbleBig.clearItem)(delay);
        if (cell.TypeId != ItemKind::NoCell) HitNeighbours(*controller, cell, delay, cakesHit);
        HitLayersOrItem(*controller, cell, delay, colour, hits);
    }
    _haveDestroyFull += hits.obstacles;
    PlayClearSounds(*controller, hits);
    // A cleared row pops the bubbles beside it, a cross too. The line test's own flag says so;
    // the order of the list would not, for a cross whose first cells could come from the column.
    if (rowCleared) PopOutsideBubbles(*controller, grids.node().Position().y);
    return _haveDestroyFull == 0;
}

}  // namespace tess
