/*
 * Runs a rocket from launch to hit as a coroutine that spans many frames. Init and InitTipLoading
 * first reset the pooled node, then start a routine that picks a destination, awaits FlyTo,
 * applies the hit there and hands the node back to the pool. Ordinary rockets draw from the
 * controller's LstGridTarget, while toxic ones search the whole board for themselves. Awake has to
 * run before the first start, because the reset relies on the scale it stores.
 */
#include "effects/fx_rocket.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "effects/quest_flight.h"
#include "engine/display_object.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr float kRocketTurnSeconds = 0.3f;
constexpr float kFlightScale = 1.5f;
constexpr float kDegreesPerRadian = 57.29578f;

// The point at `t` (0 to 1) of the rocket's curve from `a` to `c`, bowed towards `b`.
Vec3 RocketCurvePoint(Vec3 a, Vec3 b, Vec3 c, float t) {
    // The three weights add up to 1, so t = 0 gives a and t = 1 gives c. At t = 0.5 they are 0.25,
    // 0.5 and 0.25, so the curve gets only halfway to b.
    return a * ((1 - t) * (1 - t)) + b * (2 * (1 - t) * t) + c * (t * t);
}

// The cell of an entry of LstGridTarget; a stale index names none.
Grid* TargetCell(const GameplayControl& controller, int index) {
    // A slot within range can hold null too; TakeTarget treats both cases alike and draws again.
    if (index < 0 || static_cast<size_t>(index) >= controller.ListAllGrids.size()) return nullptr;
    return controller.ListAllGrids[static_cast<size_t>(index)];
}

// Takes one entry of the shared target list at random, so two rockets never share a target.
Grid* TakeTarget(GameplayControl& controller) {
    std::vector<int>& targets = controller.LstGridTarget;
    while (!targets.empty()) {
        const auto pick =
            static_cast<size_t>(Engine::Get().random.Range(0, static_cast<int>(targets.size())));
        const int index = targets[pick];
        // The entry goes before it is checked, so a stale one is dropped for good and the loop
        // must end.
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(pick));
        if (Grid* cell = TargetCell(controller, index)) return cell;
        LogLine("FxRocket: target " + std::to_string(index) + " is not a cell of the board, skipped");
    }
    return nullptr;
}

// What a toxic rocket may turn grey: a placed block that nothing covers.
bool PlainBlock(const Grid& cell) {
    return cell.TypeId == ItemKind::Block && cell.LevelIceNormal <= 0 && cell.LevelIceSpread <= 0 &&
           cell.LevelChocolate <= 0 && cell.LevelChainIron <= 0;
}

}  // namespace

float FxRocket::GetAngle(Vec3 t, Vec3 target) {
    // atan2 measures from the x axis, so 90 is taken off for art that points up: a target straight
    // above gives 0, one to the right gives -90.
    return std::atan2(target.y - t.y, target.x - t.x) * kDegreesPerRadian - 90.0f;
}

void FxRocket::Awake() {
    // Taken before any flight enlarges the node; both Restore and the growth in FlyTo start from
    // this value.
    _scale = node().localScale;
}

void FxRocket::Restore() {
    node().localScale = _scale;
    node().localRotation = 0;
    Engine::Get().tweens.KillTweensOf(node());
    // An earlier flight still running would go on moving the node against the new one.
    if (flight_) StopRoutine(flight_);
}

void FxRocket::Init() {
    Restore();
    // Launch is virtual, so a toxic rocket started here runs its own version.
    flight_ = StartRoutine(Launch());
}

void FxRocket::InitTipLoading(Node& bubbleBig) {
    Restore();
    flight_ = StartRoutine(TipLoading(&bubbleBig));
}

Routine FxRocket::FlyTo(Vec3 target) {
    Engine& engine = Engine::Get();
    const Vec3 start = node().Position();
    // The curve's middle point lies off the straight line, always bowing upward, so rockets that
    // leave together fan out. (No random draw: the flight must not change what a seed replays.)
    const Vec3 line = target - start;
    // The sign flips the perpendicular so that its y is never negative. A way of (10, 0) and one
    // of (-10, 0) both give a bow of (0, 2.8), which lifts the curve by 1.4 at its middle.
    const float side = line.x >= 0 ? 1.0f : -1.0f;
    const Vec3 bow{-line.y * kCurveBow * side, line.x * kCurveBow * side, 0};
    const Vec3 middle = (start + target) * 0.5f + bow;
    // Aims at a point 5% along the curve, not at the target, so the heading already fits when the
    // flight starts. The turn is awaited and adds its 0.3 seconds to Speed.
    co_await engine.tweens.Rotate(node(), GetAngle(start, RocketCurvePoint(start, middle, target, 0.05f)),
                                  kRocketTurnSeconds);
    // Not awaited: the growth runs alongside the flight below.
    engine.tweens.Scale(node(), _scale * kFlightScale, Speed).SetEase(Ease::InBack);
    float elapsed = 0;
    // Starts full, so the first frame of flight already leaves a puff.
    float sinceTrail = kTrailEvery;
    while (elapsed < Speed) {
        co_await NextFrame();
        const float dt = engine.time.deltaTime;
        elapsed = std::min(Speed, elapsed + dt);
        const float t = Evaluate(Ease::InOutSine, elapsed / Speed);
        const Vec3 at = RocketCurvePoint(start, middle, target, t);
        const Vec3 ahead = RocketCurvePoint(start, middle, target, std::min(1.0f, t + 0.02f));
        // At the end of the curve both points coincide and give no direction, so the last heading
        // stays.
        if (Distance2D(at, ahead) > 1e-4f) node().localRotation = GetAngle(at, ahead);
        node().SetPosition(at);
        sinceTrail += dt;
        if (HasTemplate(Trail) && sinceTrail >= kTrailEvery) {
            sinceTrail = 0;
            engine.pool.Spawn(Trail, at);
        }
    }
    node().SetPosition(target);
}

Routine FxRocket::Launch() {
    GameplayControl* controller = GameplayControl::instance;
    Grid* target = controller != nullptr ? TakeTarget(*controller) : nullptr;
    if (target != nullptr) {
        // Lives in the coroutine's frame from before the flight until the hit is done.
        const PendingBoardChange hit;
        co_await FlyTo(target->node().Position());
        target->RocketRemoveGrid();
    }
    Engine::Get().pool.Despawn(node());
}

Routine FxRocket::TipLoading(Node* bubbleBig) {
    co_await FlyTo(bubbleBig->Position());
    // Read again after the flight, since FlyTo took the position only once, at its start.
    const Vec3 at = bubbleBig->Position();
    bubbleBig->SetActive(false);
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    Engine& engine = Engine::Get();
    if (HasTemplate(registry.FxBreakBubbleBig)) engine.pool.Spawn(registry.FxBreakBubbleBig, at);
    if (HasTemplate(registry.FxBubble)) {
        Node& bubble = engine.pool.Spawn(registry.FxBubble, at);
        if (auto* flight = bubble.GetComponent<FxBubble>()) flight->InitTutorial(0);
    }
    flight_ = {};
    engine.pool.Despawn(node());
}

Routine FxRocketToxic::Launch() {
    Engine& engine = Engine::Get();
    GameplayControl* controller = GameplayControl::instance;
    std::vector<Grid*> candidates;
    if (controller != nullptr) {
        // Gathered afresh at each launch; with no candidate the rocket goes straight back to the
        // pool.
        for (Grid* cell : controller->ListAllGrids) {
            if (cell != nullptr && PlainBlock(*cell)) candidates.push_back(cell);
        }
    }
    if (!candidates.empty()) {
        Grid* target =
            candidates[static_cast<size_t>(engine.random.Range(0, static_cast<int>(candidates.size())))];
        const PendingBoardChange hit;
        co_await FlyTo(target->node().Position());
        target->SetBombToxic();
        const NodeTemplate& burst = BlockColorDefine::Instance().FxBreakRocketToxic;
        if (HasTemplate(burst)) engine.pool.Spawn(burst, node().Position());
    }
    engine.pool.Despawn(node());
}

}  // namespace tess
