#include "cells/grid_prefab.h"

#include <string>

#include "cells/grid.h"
#include "engine/animator.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"

namespace tess {
namespace {

// Drawing order inside a cell, back to front.
enum Layer { kBackground = 0, kCell = 1, kItem = 3, kOverlay = 6, kHint = 7, kLose = 9 };

Node* AddObject(Node& cell, const std::string& name, const std::string& sprite, int order,
                bool shown = false) {
    Node& object = cell.CreateChild(name);
    object.AddComponent<SpriteRenderer>(sprite, order);
    object.SetActive(shown);
    return &object;
}

// An item that plays a state of its own (a block's appear, a bomb's idle).
Node* AddAnimated(Node& cell, const std::string& name, const std::string& sprite, int order) {
    Node* object = AddObject(cell, name, sprite, order);
    auto& animator = object->AddComponent<Animator>();
    AnimatorState idle;
    idle.name = "Idle";
    idle.length = 0.3f;
    animator.AddState(std::move(idle));
    return object;
}

Node* AddSkeleton(Node& cell, const std::string& name, const std::string& sprite, int order) {
    Node* object = AddObject(cell, name, sprite, order);
    auto& skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton.animations = {
        {"idle", 1.0f}, {"idle_1", 1.0f}, {"idle_2", 1.2f}, {"stun", 0.8f}, {"break", 0.5f}};
    return object;
}

TextLabel* AddCountdown(Node& item) {
    Node& text = item.CreateChild("Countdown");
    return &text.AddComponent<TextLabel>("", 0.45f, 4);
}

}  // namespace

NodeTemplate MakeGridPrefab() {
    return {"Grid", [](Node& cell) {
                auto& grid = cell.AddComponent<Grid>();
                grid.RenderColorBg = AddObject(cell, "RenderColorBg", "colorBg", kBackground, true);
                grid.RenderGrid = AddObject(cell, "RenderGrid", "sprGrid", kCell, true);
                grid.subRender = AddAnimated(cell, "subRender", "", kItem);
                grid.TileX = AddObject(cell, "TileX", "tile_x", kItem);
                grid.TileBlockTime = AddObject(cell, "TileBlockTime", "timed_block", kItem);
                AddObject(*grid.TileBlockTime, "Warning", "timed_block_warning", kItem + 1);
                grid.TxtBlockTime = AddCountdown(*grid.TileBlockTime);
                grid.TileTimeBombIce = AddObject(cell, "TileTimeBombIce", "ice_bomb", kItem);
                grid.TxtTimeBombIce = AddCountdown(*grid.TileTimeBombIce);
                grid.EmptyBall = AddObject(cell, "EmptyBall", "empty_ball", kItem);
                grid.TxtTimeEmptyBall = AddCountdown(*grid.EmptyBall);
                grid.BlockGrey = AddObject(cell, "BlockGrey", "grey_block", kItem);
                grid.TxtTimeBlockGrey = AddCountdown(*grid.BlockGrey);
                grid.BombToxic = AddObject(cell, "BombToxic", "bomb_toxic", kItem);
                grid.TxtTimeBombToxic = AddCountdown(*grid.BombToxic);
                grid.RocketToxic = AddObject(cell, "RocketToxic", "rocket_toxic", kItem);
                grid.TxtTimeRocketToxic = AddCountdown(*grid.RocketToxic);
                grid.TileGhost = AddSkeleton(cell, "TileGhost", "ghost", kItem);
                grid.Bubble = AddSkeleton(cell, "Bubble", "bubble_cat_0_level_1", kItem);
                grid.TileSpawnBb = AddSkeleton(cell, "TileSpawnBb", "spawn_bubble_cat_0", kItem);
                grid.TileSpawnIronBox = AddSkeleton(cell, "TileSpawnIronBox", "spawn_iron_box", kItem);
                grid.SpawnBrick = AddSkeleton(cell, "SpawnBrick", "spawn_brick", kItem);
                grid.BoomSportAuto1 = AddSkeleton(cell, "BoomSportAuto1", "boom_sport_auto_1", kItem);
                grid.BoomSportAuto2 = AddSkeleton(cell, "BoomSportAuto2", "boom_sport_auto_2", kItem);
                grid.BoomSport1 = AddAnimated(cell, "BoomSport1", "boom_sport_1", kItem);
                grid.BoomSport2 = AddAnimated(cell, "BoomSport2", "boom_sport_2", kItem);
                grid.BoxRandom = AddObject(cell, "BoxRandom", "box_random", kItem);
                grid.BoxCotton = AddObject(cell, "BoxCotton", "box_cotton", kItem);
                grid.BoxIronRender = AddObject(cell, "BoxIronRender", "iron_box_1", kItem);
                grid.CakeCream = AddObject(cell, "CakeCream", "cake_4", kItem);
                grid.Rocket = AddObject(cell, "Rocket", "rocket", kItem);
                grid.ThreeRocket = AddObject(cell, "ThreeRocket", "three_rocket", kItem);
                grid.Brick = AddObject(cell, "Brick", "brick_1", kItem);
                grid.FruitApple = AddObject(cell, "FruitApple", "", kItem);
                grid.FruitWaterMelon = AddObject(cell, "FruitWaterMelon", "fruit_water_melon", kItem);
                grid.FruitCoconut = AddObject(cell, "FruitCoconut", "", kItem);
                grid.Balloon = AddObject(cell, "Balloon", "balloon", kItem);
                grid.BoxColor = AddObject(cell, "BoxColor", "BoxRed", kItem);
                grid.IceNormalRender = AddObject(cell, "IceNormalRender", "ice_1", kOverlay);
                grid.IceSpreadRender = AddObject(cell, "IceSpreadRender", "ice_spread", kOverlay);
                grid.TileSpawnChocolate = AddObject(cell, "TileSpawnChocolate", "chocolate_2", kOverlay);
                grid.ChainIron = AddObject(cell, "ChainIron", "chain", kOverlay);
                grid.BubbleBig = AddObject(cell, "BubbleBig", "bubble_big_1", kOverlay);
                grid.hintGrid = AddObject(cell, "hintGrid", "hintGrid", kHint);
                grid.clearGrid = AddObject(cell, "clearGrid", "clearGrid", kHint);
                grid._loseGrid = AddObject(cell, "loseGrid", "loseGrid", kLose);
            }};
}

}  // namespace tess
