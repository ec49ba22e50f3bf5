/*
 * Puts an item on a board cell from table data: the row of its kind names the display object to
 * show, the level field to fill, the sprite to use and the counter or list of the controller that
 * tracks it. Plain blocks leave that path early with a random colour. Creatures and spawners get a
 * last step after the table-driven part, which draws a random skin and starts an idle animation.
 */
#include "cells/item_placing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cells/cell_displays.h"
#include "cells/cell_kinds.h"
#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr const char* kIdle = "idle";
// Creatures start their idle animation after a random delay, so that a board of them does not
// breathe in step.
constexpr float kIdleDelaySeconds = 2.0f;
// The upper bound of the draw is exclusive, so a skin is 0, 1 or 2.
constexpr int kSkins = 3;

// Matches on the member pointer itself, and gives null for a field that has no row.
const CellDisplay* DisplayRow(Node* Grid::*field) {
    for (const CellDisplay& display : kCellDisplays) {
        if (display.field == field) return &display;
    }
    return nullptr;
}

// Loops `animation` after a random delay of up to two seconds.
void IdleAfterARandomDelay(SkeletonAnimation& skeleton, const std::string& animation) {
    const float delay = Engine::Get().random.Range(0.0f, kIdleDelaySeconds);
    skeleton.SetAnimation(0, "", false);
    skeleton.AddAnimation(0, animation, true, delay);
}

void StartSpawner(GameplayControl& controller, Grid& grid) {
    // Drawn before the skeleton is looked up, so the cell has a skin number even when there is
    // nothing to animate.
    grid.SkinDog = Engine::Get().random.Range(0, kSkins);
    SkeletonAnimation* spawner = SkeletonOf(grid.TileSpawnBb);
    if (spawner == nullptr) return;
    // With fewer entries than skins, the skeleton keeps the data it already has.
    if (static_cast<size_t>(grid.SkinDog) < controller.LstSpawnSmallDog.size()) {
        spawner->skeletonData = controller.LstSpawnSmallDog[static_cast<size_t>(grid.SkinDog)];
        SetSprite(grid.TileSpawnBb, spawner->skeletonData);
    }
    IdleAfterARandomDelay(*spawner, kIdle);
}

}  // namespace

// Levels count from 1: in a list of three, level 3 gives index 2, while 0 and 4 give null. The
// pointer leads into the list itself, so it holds only while the list is unchanged.
const std::string* ByLevel(const std::vector<std::string>& list, int level) {
    if (level < 1 || static_cast<size_t>(level) > list.size()) return nullptr;
    return &list[static_cast<size_t>(level - 1)];
}

SkeletonAnimation* SkeletonOf(Node* object) {
    return object != nullptr ? object->GetComponent<SkeletonAnimation>() : nullptr;
}

// Reads `LevelBubble` to pick the skin, so the level must be set before the call.
void StartBubbleCreature(GameplayControl& controller, Grid& grid) {
    Random& random = Engine::Get().random;
    grid.SkinDog = random.Range(0, kSkins);
    SkeletonAnimation* creature = SkeletonOf(grid.Bubble);
    if (creature == nullptr) return;
    if (static_cast<size_t>(grid.SkinDog) < controller.LstBallSmallDog.size())
        creature->skeletonData = controller.LstBallSmallDog[static_cast<size_t>(grid.SkinDog)];
    if (const std::string* skin = ByLevel(BlockColorDefine::Instance().LstBubble, grid.LevelBubble))
        creature->skin = *skin;
    // The sprite name joins data and skin, so both must be settled first.
    SetSprite(grid.Bubble, creature->skeletonData + "_" + creature->skin);
    if (controller.LstStringIdle_SmallDog.empty()) return;
    const auto& idles = controller.LstStringIdle_SmallDog;
    const auto idle = static_cast<size_t>(random.Range(0, static_cast<int>(idles.size())));
    IdleAfterARandomDelay(*creature, idles[idle]);
}

void PlaceItem(GameplayControl& controller, Grid& grid, int TypeId, int level) {
    // Written before the lookup: a kind without a row still leaves its number on the cell, but
    // nothing else changes.
    grid.TypeId = TypeId;
    const CellKind* kind = FindCellKind(TypeId);
    if (kind == nullptr) return;
    if (TypeId == ItemKind::Block) {
        const std::vector<BlockColor>& colours = controller.ListColorBlock;
        // An empty colour list falls back to the first colour, as there is nothing to draw an
        // index from.
        const BlockColor colour = colours.empty() ? BlockColor::BC_0
                                                  : colours[static_cast<size_t>(Engine::Get().random.Range(
                                                        0, static_cast<int>(colours.size())))];
        grid.ShowPlacedBlock(colour);
        return;
    }
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    Node* object = kind->display != nullptr ? grid.*kind->display : nullptr;
    SetShown(object, true);
    // A spawner that was hit shrinks until it grows back; a pooled cell may still hold one small.
    if (object != nullptr) object->localScale = {1, 1, 1};
    grid.haveBlockCell = kind->filled;
    // Level 0 means the kind's own start level; any other value is taken as given.
    if (kind->level != nullptr) grid.*kind->level = level != 0 ? level : kind->startLevel;
    if (kind->look != nullptr) SetSprite(object, registry.*kind->look);
    // Sprites by strength (iron box, brick, cake): the one of the item's level.
    const CellDisplay* row = kind->display != nullptr ? DisplayRow(kind->display) : nullptr;
    if (row != nullptr && row->looks != nullptr && row->kind == DisplayKind::Sprite &&
        kind->level != nullptr) {
        // A level below 1 uses the first look; one past the end of the list keeps the sprite set
        // above.
        if (const std::string* look = ByLevel(registry.*row->looks, std::max(1, grid.*kind->level)))
            SetSprite(object, *look);
    }
    // Nothing here checks for an earlier entry: placing the same item twice on a cell counts and
    // lists it twice.
    if (kind->counter != nullptr) controller.*kind->counter += 1;
    if (kind->list != nullptr) (controller.*kind->list).push_back(&grid);

    switch (TypeId) {
        case ItemKind::BubbleLevel1:
        case ItemKind::BubbleLevel2:
            StartBubbleCreature(controller, grid);
            break;
        case ItemKind::BubbleSpawner:
            StartSpawner(controller, grid);
            break;
        case ItemKind::Ghost:
            if (SkeletonAnimation* ghost = SkeletonOf(grid.TileGhost)) ghost->SetAnimation(0, kIdle, true);
            break;
        case ItemKind::BrickSpawner:
            // The list starts over with the spawner's own cell as its one entry.
            grid.ListGridsBrick = {&grid};
            break;
        default:
            break;
    }
}

}  // namespace tess
