#include "cells/grid.h"

#include <algorithm>
#include <tuple>

#include "cells/cell_displays.h"
#include "cells/cell_ticks.h"
#include "cells/cell_values.h"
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

constexpr float kAppearStartScale = 0.2f;
constexpr float kAppearSpeed = 5.0f;  // 0.2 s
constexpr float kLoseFadeSeconds = 0.5f;

}  // namespace

void Grid::Awake() {
    // The countdowns draw above the item sprites.
    for (const CellValue& value : kCellValues) {
        if (value.text == nullptr) continue;
        if (TextLabel* text = this->*value.text) text->sortingOrder = CellDrawOrder::kCountdown;
    }
}

void Grid::Start() {
    // A cell first started on the board joins it here; one the pool hands out for a moving copy
    // is on no board and hears no ticks.
    GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr && subscribedTo_ == nullptr && controller->grids.At(X, Y) == this)
        JoinBoard(*controller);
}

// A hit takes a layer's level down at once and breaks it after the line's stagger; until then
// the layer is still drawn and listed, and an item placed on the block would outlive the break
// and leave the cell on its list.
bool Grid::IsFreeBlock() const {
    return TypeId == 1 && LevelIceNormal <= 0 && LevelIceSpread <= 0 && LevelChocolate <= 0 &&
           LevelChainIron <= 0 && !IsShown(TileSpawnChocolate) && !IsShown(IceSpreadRender);
}

bool Grid::OnBoard() const {
    const GameplayControl* controller = GameplayControl::instance;
    return controller != nullptr && controller->grids.At(X, Y) == this;
}

void Grid::JoinBoard(GameplayControl& controller) {
    static_assert(kMoveTickCount == std::tuple_size_v<decltype(tickTokens_)>);
    LeaveBoard();
    subscribedTo_ = &controller;
    for (size_t k = 0; k < kMoveTickCount; ++k) {
        const auto handler = kMoveTicks[k].handler;
        const auto item = kMoveTicks[k].item;
        tickTokens_[k] = (controller.*kMoveTicks[k].event)
                             .Subscribe([this, handler] { (this->*handler)(); },
                                        [this] {
                                            const GameplayControl* board = subscribedTo_;
                                            return board != nullptr ? X * board->SizeMatrixY + Y : 0;
                                        },
                                        [this, item] { return IsShown(this->*item); });
    }
}

void Grid::LeaveBoard() {
    // Only while the controller is still there: it may have gone first when the scene closes.
    GameplayControl* controller = subscribedTo_;
    subscribedTo_ = nullptr;
    if (controller == nullptr || controller != GameplayControl::instance) return;
    for (size_t k = 0; k < kMoveTickCount; ++k)
        (controller->*kMoveTicks[k].event).Unsubscribe(tickTokens_[k]);
}

void Grid::OnDisable() {
    // Taken back by the pool (a new board, or a moving copy that landed): whatever it showed goes,
    // so that nothing parked can act, and it hears no more ticks until a board takes it again.
    Engine& engine = Engine::Get();
    if (node().IsDestroyed() || engine.pool.IsSpawned(node())) return;
    LeaveBoard();
    if (BlockColorDefine::instance != nullptr) ResetGrid();
    ListGridsBrick.clear();
}

void Grid::OnDestroy() {
    LeaveBoard();
}

void Grid::ResetCommon(bool keepBubbleBig) {
    haveBlockCell = false;
    TypeId = 0;
    IsRegrowing = false;
    for (const CellValue& value : kCellValues) {
        switch (value.reset) {
            case OnReset::Zero:
                this->*value.field = 0;
                break;
            case OnReset::MinusOne:
                this->*value.field = -1;
                break;
            case OnReset::KeptBySpawnReset:
                if (!keepBubbleBig) this->*value.field = 0;
                break;
            case OnReset::Kept:
                break;
        }
    }

    const BlockColorDefine& registry = BlockColorDefine::Instance();
    SetTint(subRender, col1);
    SetSprite(RenderGrid, registry.sprGrid);
    SetTint(RenderGrid, Color::White());
    SetSprite(RenderColorBg, registry.colorBg);
    for (const CellDisplay& display : kCellDisplays) {
        Node* object = this->*display.field;
        switch (display.reset) {
            case DisplayReset::Shown:
                SetShown(object, true);
                break;
            case DisplayReset::HiddenByFullReset:
                if (!keepBubbleBig) SetShown(object, false);
                break;
            case DisplayReset::Hidden:
                SetShown(object, false);
                break;
            case DisplayReset::Untouched:
                break;
        }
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
    for (const CellValue& value : kCellValues) {
        if (value.copy == OnCopy::Keeps) continue;
        this->*value.field = grid.*value.field;
        if (value.text == nullptr) continue;
        TextLabel* mine = this->*value.text;
        const TextLabel* theirs = grid.*value.text;
        if (mine != nullptr && theirs != nullptr) mine->text = theirs->text;
    }

    // Each object with the look it has there: the iron box, ice and chocolate by their level.
    for (const CellDisplay& display : kCellDisplays) {
        if (display.copy != OnCopy::Takes) continue;
        SetShown(this->*display.field, IsShown(grid.*display.field));
        if (SpriteOf(grid.*display.field) != nullptr)
            SetSprite(this->*display.field, SpriteName(grid.*display.field));
        // The timed block's warning goes with it.
        if (display.marker != nullptr)
            SetShown(MarkerOf(this->*display.field), IsShown(MarkerOf(grid.*display.field)));
    }

    // The bubble takes the skin of its level before it is shown.
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    if (LevelBubble >= 1 && Bubble != nullptr) {
        auto* creature = Bubble->GetComponent<SkeletonAnimation>();
        const auto skin = static_cast<size_t>(LevelBubble - 1);
        if (creature != nullptr && skin < registry.LstBubble.size()) {
            creature->skin = registry.LstBubble[skin];
            // Which of the cats it is travels with it too.
            if (const auto* theirs =
                    grid.Bubble != nullptr ? grid.Bubble->GetComponent<SkeletonAnimation>() : nullptr)
                creature->skeletonData = theirs->skeletonData;
        }
        SetSprite(Bubble, SpriteName(grid.Bubble));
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
