// The cells of a lesson board. A lesson shows a handful of kinds in a fixed way of its own (not as
// a level sets its tiles up): no random colours, no timers by the level's switches, and no spawn
// counter of the controller raised.
#include <array>
#include <string>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/map_infor.h"
#include "tutorial/tutorial_control.h"

namespace tess {
namespace {

constexpr int kLessonSkins = 3;
constexpr int kLessonBombSeconds = 10;

// The object a lesson kind shows and whether it fills its cell.
struct LessonKind {
    int TypeId;
    Node* Grid::*object;
    bool filled;
};

// Kind 12 shows the chocolate spawner in a lesson, whatever it is on a level's board.
constexpr std::array<LessonKind, 12> kLessonKinds = {{
    {ItemKind::Block, nullptr, true},
    {ItemKind::BubbleLevel1, &Grid::Bubble, true},
    {ItemKind::Ghost, &Grid::TileGhost, true},
    {ItemKind::Blocked, &Grid::TileX, false},
    {ItemKind::BubbleLevel2, &Grid::Bubble, true},
    {ItemKind::BoxRandom, &Grid::BoxRandom, true},
    {ItemKind::BubbleSpawner, &Grid::TileSpawnBb, true},
    {ItemKind::IronBox, &Grid::BoxIronRender, true},
    {ItemKind::TimeBombIce, &Grid::TileTimeBombIce, true},
    {12, &Grid::TileSpawnChocolate, true},
    {ItemKind::IronBoxSpawner, &Grid::TileSpawnIronBox, true},
    {ItemKind::BoxCotton, &Grid::BoxCotton, true},
}};

SkeletonAnimation* LessonSkeleton(Node* object) {
    return object != nullptr ? object->GetComponent<SkeletonAnimation>() : nullptr;
}

// A random skin of the creatures, and the skeleton of that skin from `skeletons`.
void GiveLessonSkin(Grid& grid, Node* object, const std::vector<std::string>& skeletons) {
    grid.SkinDog = Engine::Get().random.Range(0, kLessonSkins);
    if (SkeletonAnimation* skeleton = LessonSkeleton(object)) {
        if (static_cast<size_t>(grid.SkinDog) < skeletons.size())
            skeleton->skeletonData = skeletons[static_cast<size_t>(grid.SkinDog)];
    }
}

}  // namespace

void SetUpLessonCell(Grid& grid, const Tile& tile) {
    GameplayControl& controller = *GameplayControl::instance;
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    grid.TypeId = tile.TypeId;
    for (const LessonKind& kind : kLessonKinds) {
        if (kind.TypeId != tile.TypeId) continue;
        Node* object = kind.object != nullptr ? grid.*kind.object : nullptr;
        SetShown(object, true);
        grid.haveBlockCell = kind.filled;
        break;
    }
    switch (tile.TypeId) {
        case ItemKind::Block:
            if (!controller.ListColorBlock.empty()) grid.ShowPlacedBlock(controller.ListColorBlock.front());
            break;
        case ItemKind::BubbleLevel1:
        case ItemKind::BubbleLevel2:
            grid.LevelBubble = tile.TypeId == ItemKind::BubbleLevel1 ? 0 : 1;
            GiveLessonSkin(grid, grid.Bubble, controller.LstBallSmallDog);
            if (SkeletonAnimation* creature = LessonSkeleton(grid.Bubble)) {
                if (static_cast<size_t>(grid.LevelBubble) < registry.LstBubble.size())
                    creature->skin = registry.LstBubble[static_cast<size_t>(grid.LevelBubble)];
                SetSprite(grid.Bubble, creature->skeletonData + "_" + creature->skin);
            }
            break;
        case ItemKind::Ghost:
            grid.LevelGhost = 1;
            if (SkeletonAnimation* ghost = LessonSkeleton(grid.TileGhost))
                ghost->SetAnimation(0, "idle", true);
            controller.LstGhost.push_back(&grid);
            break;
        case ItemKind::BubbleSpawner:
            GiveLessonSkin(grid, grid.TileSpawnBb, controller.LstSpawnSmallDog);
            if (SkeletonAnimation* spawner = LessonSkeleton(grid.TileSpawnBb))
                SetSprite(grid.TileSpawnBb, spawner->skeletonData);
            break;
        case ItemKind::IronBox:
            grid.LevelBoxIron = tile.LevelBoxIron;
            if (tile.LevelBoxIron >= 1 &&
                static_cast<size_t>(tile.LevelBoxIron) <= registry.LstBoxIron.size())
                SetSprite(grid.BoxIronRender,
                          registry.LstBoxIron[static_cast<size_t>(tile.LevelBoxIron - 1)]);
            break;
        case ItemKind::TimeBombIce:
            grid.TimeBombIce = kLessonBombSeconds;
            if (grid.TxtTimeBombIce != nullptr) grid.TxtTimeBombIce->text = std::to_string(grid.TimeBombIce);
            grid.TimeBombIce_Handle();
            break;
        default:
            break;
    }
    SetShown(grid.hintGrid, tile.IsHint);
    // The ice of a lesson cell is the level's ice, but it is no spawned ice the level counts.
    const int spawnedIce = controller.CountSpawnIceNormal;
    controller.Set_IceNormal(grid, tile.LevelIceNormal);
    controller.CountSpawnIceNormal = spawnedIce;
}

}  // namespace tess
