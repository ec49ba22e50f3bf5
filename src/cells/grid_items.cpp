// The steps every clearing routine shares, and the clearing of a placed block. The obstacles'
// routines live in the grid_clear_*.cpp files by topic (boxes, creatures, layers, rockets, ...).
#include "cells/grid_items.h"

#include <algorithm>
#include <utility>

#include "cells/cell_kinds.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/random.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/quest_steps.h"

namespace tess {
namespace {

// How long a block's break effect stays out of the pool at most.
constexpr float kBreakEffectSeconds = 2.0f;

}  // namespace

void LoseOneLevel(Grid& grid, int& level) {
    level -= 1;
    if (level <= 0) grid.TypeId = ItemKind::Empty;
}

Node* SpawnEffect(const NodeTemplate& effect, Vec3 position) {
    if (!HasTemplate(effect)) return nullptr;
    return &Engine::Get().pool.Spawn(effect, position);
}

Node* SpawnQuestEffect(const NodeTemplate& effect, Vec3 position, CellEffect::Start start) {
    Node* spawned = SpawnEffect(effect, position);
    if (spawned == nullptr) return nullptr;
    if (auto* started = spawned->GetComponent<CellEffect>()) {
        started->StartFromCell(start);
    } else {
        // An effect that cannot fly only shows where it was spawned.
        Engine::Get().pool.Despawn(*spawned, kBreakEffectSeconds);
    }
    return spawned;
}

bool FlyToQuestIfOpen(GameplayControl& controller, QuestKind kind, Vec3 position, CellEffect::Start start) {
    const QuestRow& quest = Quest(kind);
    if (quest.effect == nullptr || !IsQuestOpen(controller, kind)) return false;
    return SpawnQuestEffect(BlockColorDefine::Instance().*quest.effect, position, start) != nullptr;
}

void ShuffleQuestIds(std::vector<int>& ids) {
    Random& random = Engine::Get().random;
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(ids.size());
    for (int id : ids) keyed.emplace_back(random.Value(), id);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = keyed[k].second;
}

void CountItem(GameplayControl& controller, int TypeId, int amount) {
    const CellKind* kind = FindCellKind(TypeId);
    if (kind != nullptr && kind->counter != nullptr) controller.*kind->counter += amount;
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
    if (controller != nullptr && IsQuestOpen(*controller, QuestKind::Block))
        CollectQuest(*controller, QuestKind::Block, 1);
}

}  // namespace tess
