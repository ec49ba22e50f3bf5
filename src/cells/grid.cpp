#include "cells/grid.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr int kCountdownTextOrder = 4;
constexpr float kAppearStartScale = 0.2f;
constexpr float kAppearSpeed = 5.0f;  // 0.2 s
constexpr float kLoseFadeSeconds = 0.5f;

}  // namespace

void Grid::Awake() {
    // The countdowns draw above the item sprites.
    for (TextLabel* text : {TxtBlockTime, TxtTimeBombIce, TxtTimeEmptyBall, TxtTimeBlockGrey,
                            TxtTimeBombToxic, TxtTimeRocketToxic}) {
        if (text != nullptr) text->sortingOrder = kCountdownTextOrder;
    }
}

void Grid::Start() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || subscribedTo_ != nullptr) return;
    subscribedTo_ = controller;
    tickTokens_ = {controller->ActionBlockTime.Subscribe([this] { BlockTime_Handle(); }),
                   controller->ActionTimeBombIce.Subscribe([this] { TimeBombIce_Handle(); }),
                   controller->ActionTimeEmptyBall.Subscribe([this] { TimeEmptyBall_Handle(); }),
                   controller->ActionTimeBlockGrey.Subscribe([this] { TimeBlockGrey_Handle(); }),
                   controller->ActionTimeBombToxic.Subscribe([this] { TimeBombToxic_Handle(); }),
                   controller->ActionTimeRocketToxic.Subscribe([this] { TimeRocketToxic_Handle(); }),
                   controller->ActionSpawnBrick.Subscribe([this] { SpawnBrick_Handle(); }),
                   controller->ActionBoxColor.Subscribe([this] { BoxColor_Handle(); })};
}

void Grid::OnDestroy() {
    // Only while the controller is still there: it may have gone first when the scene closes.
    GameplayControl* controller = subscribedTo_;
    if (controller == nullptr || controller != GameplayControl::instance) return;
    MoveTickEvent* events[] = {&controller->ActionBlockTime,     &controller->ActionTimeBombIce,
                               &controller->ActionTimeEmptyBall, &controller->ActionTimeBlockGrey,
                               &controller->ActionTimeBombToxic, &controller->ActionTimeRocketToxic,
                               &controller->ActionSpawnBrick,    &controller->ActionBoxColor};
    for (size_t k = 0; k < tickTokens_.size(); ++k) events[k]->Unsubscribe(tickTokens_[k]);
    subscribedTo_ = nullptr;
}

std::vector<Node*> Grid::ItemObjects() const {
    return {hintGrid,
            clearGrid,
            subRender,
            IceNormalRender,
            IceSpreadRender,
            BoxIronRender,
            TileGhost,
            TileX,
            TileBlockTime,
            Bubble,
            BoxRandom,
            TileSpawnBb,
            TileSpawnChocolate,
            TileSpawnIronBox,
            BoxCotton,
            TileTimeBombIce,
            BoomSport1,
            BoomSport2,
            BoomSportAuto1,
            BoomSportAuto2,
            BubbleBig,
            CakeCream,
            Rocket,
            ThreeRocket,
            ChainIron,
            Brick,
            SpawnBrick,
            FruitWaterMelon,
            EmptyBall,
            BombToxic,
            BlockGrey,
            RocketToxic,
            Balloon,
            BoxColor,
            _loseGrid};
}

void Grid::ResetCommon(bool keepBubbleBig) {
    haveBlockCell = false;
    if (!keepBubbleBig) LevelBubbleBig = 0;
    LevelCakeCream = LevelChocolate = LevelChainIron = LevelIceNormal = LevelIceSpread = 0;
    LevelBoxIron = LevelBubble = LevelGhost = LevelBrick = 0;
    IdCakeCream = -1;
    SkinDog = 0;
    TypeId = 0;
    // The six countdown values stay: a timed item spawned later sets its own.

    const BlockColorDefine& registry = BlockColorDefine::Instance();
    SetTint(subRender, col1);
    SetSprite(RenderGrid, registry.sprGrid);
    SetTint(RenderGrid, Color::White());
    SetShown(RenderGrid, true);
    SetSprite(RenderColorBg, registry.colorBg);
    SetShown(RenderColorBg, true);
    for (Node* object : ItemObjects()) {
        if (keepBubbleBig && object == BubbleBig) continue;
        SetShown(object, false);
    }
}

void Grid::ResetGrid() {
    ResetCommon(false);
}

void Grid::ResetGridSpawnItem() {
    ResetCommon(true);
}

void Grid::CopyGrid(const Grid& grid) {
    TypeId = grid.TypeId;
    haveBlockCell = grid.haveBlockCell;
    LevelBoxIron = grid.LevelBoxIron;
    LevelBubble = grid.LevelBubble;
    LevelGhost = grid.LevelGhost;
    LevelIceNormal = grid.LevelIceNormal;
    LevelIceSpread = grid.LevelIceSpread;
    LevelChocolate = grid.LevelChocolate;
    LevelChainIron = grid.LevelChainIron;
    LevelBubbleBig = grid.LevelBubbleBig;
    LevelBrick = grid.LevelBrick;
    SkinDog = grid.SkinDog;
    // The countdowns that travel with movable items.
    TimeBlockTime = grid.TimeBlockTime;
    TimeBombIce = grid.TimeBombIce;
    if (TxtBlockTime != nullptr && grid.TxtBlockTime != nullptr) TxtBlockTime->text = grid.TxtBlockTime->text;
    if (TxtTimeBombIce != nullptr && grid.TxtTimeBombIce != nullptr)
        TxtTimeBombIce->text = grid.TxtTimeBombIce->text;

    const std::pair<Node*, Node*> objects[] = {{hintGrid, grid.hintGrid},
                                               {clearGrid, grid.clearGrid},
                                               {RenderGrid, grid.RenderGrid},
                                               {RenderColorBg, grid.RenderColorBg},
                                               {subRender, grid.subRender},
                                               {IceNormalRender, grid.IceNormalRender},
                                               {IceSpreadRender, grid.IceSpreadRender},
                                               {TileGhost, grid.TileGhost},
                                               {TileX, grid.TileX},
                                               {TileBlockTime, grid.TileBlockTime},
                                               {TileTimeBombIce, grid.TileTimeBombIce},
                                               {BoxRandom, grid.BoxRandom},
                                               {TileSpawnBb, grid.TileSpawnBb},
                                               {TileSpawnChocolate, grid.TileSpawnChocolate},
                                               {TileSpawnIronBox, grid.TileSpawnIronBox},
                                               {BoxCotton, grid.BoxCotton},
                                               {BoomSport1, grid.BoomSport1},
                                               {BoomSportAuto1, grid.BoomSportAuto1},
                                               {BoomSport2, grid.BoomSport2},
                                               {BoomSportAuto2, grid.BoomSportAuto2},
                                               {BubbleBig, grid.BubbleBig},
                                               {CakeCream, grid.CakeCream},
                                               {Rocket, grid.Rocket},
                                               {ThreeRocket, grid.ThreeRocket},
                                               {ChainIron, grid.ChainIron},
                                               {Brick, grid.Brick},
                                               {SpawnBrick, grid.SpawnBrick},
                                               {FruitApple, grid.FruitApple},
                                               {FruitWaterMelon, grid.FruitWaterMelon},
                                               {FruitCoconut, grid.FruitCoconut},
                                               {EmptyBall, grid.EmptyBall},
                                               {BombToxic, grid.BombToxic},
                                               {BlockGrey, grid.BlockGrey},
                                               {RocketToxic, grid.RocketToxic},
                                               {Balloon, grid.Balloon},
                                               {BoxColor, grid.BoxColor},
                                               {BoxIronRender, grid.BoxIronRender}};
    for (const auto& [mine, theirs] : objects) SetShown(mine, IsShown(theirs));
    SetSprite(BoxIronRender, SpriteName(grid.BoxIronRender));

    const BlockColorDefine& registry = BlockColorDefine::Instance();
    if (LevelBubble >= 1 && Bubble != nullptr) {
        auto* creature = Bubble->GetComponent<SkeletonAnimation>();
        const auto skin = static_cast<size_t>(LevelBubble - 1);
        if (creature != nullptr && skin < registry.LstBubble.size())
            creature->skin = registry.LstBubble[skin];
    }
    SetShown(Bubble, IsShown(grid.Bubble));

    SetTint(subRender, col1);
    gridCol = grid.gridCol;
    SetSprite(subRender, registry.GetBlockSpriteByColor(gridCol));
    JumpAnimationToEnd(subRender);
    JumpAnimationToEnd(BoomSport1);
    JumpAnimationToEnd(BoomSport2);
}

std::string Grid::BlockSprite() const {
    return SpriteName(subRender);
}

void Grid::ShowPlacedBlock(BlockColor color) {
    TypeId = 1;
    SetShown(subRender, true);
    haveBlockCell = true;
    SetTint(subRender, Color::White());
    SetSprite(subRender, BlockColorDefine::Instance().GetBlockSpriteByColor(color));
    gridCol = color;
}

void Grid::AppearEffect() {
    if (appearRoutine_) StopRoutine(appearRoutine_);
    appearRoutine_ = StartRoutine(AppearRoutine());
}

Routine Grid::AppearRoutine() {
    const float start = kAppearStartScale;
    node().localScale = {start, start, start};
    float t = 0;
    while (true) {
        t += Engine::Get().time.deltaTime * kAppearSpeed;
        const float scale = Lerp(start, 1.0f, std::clamp(t, 0.0f, 1.0f));
        node().localScale = {scale, scale, scale};
        if (t >= 1) break;
        co_await NextFrame();
    }
    node().localScale = {1, 1, 1};
    appearRoutine_ = {};
}

void Grid::SetGridLose() {
    if (_loseGrid == nullptr) return;
    SetShown(_loseGrid, true);
    SetTint(_loseGrid, {1, 1, 1, 0});
    Random& random = Engine::Get().random;
    const float first = random.Range(0.0f, 1.0f);
    const float targetAlpha = first + random.Range(0.0f, 0.2f);
    if (loseRoutine_) StopRoutine(loseRoutine_);
    loseRoutine_ = StartRoutine(LoseRoutine(targetAlpha));
}

Routine Grid::LoseRoutine(float targetAlpha) {
    const Color from{1, 1, 1, 0};
    const Color to{1, 1, 1, targetAlpha};
    float t = 0;
    while (t < kLoseFadeSeconds) {
        t += Engine::Get().time.deltaTime;
        // A reset meanwhile hides the overlay: the fade ends without touching it again.
        if (!IsShown(_loseGrid)) break;
        const float k = std::clamp(2 * t, 0.0f, 1.0f);
        SetTint(_loseGrid,
                {Lerp(from.r, to.r, k), Lerp(from.g, to.g, k), Lerp(from.b, to.b, k), Lerp(from.a, to.a, k)});
        co_await NextFrame();
    }
    loseRoutine_ = {};
}

}  // namespace tess
