#include "effects/quest_flight.h"

#include <algorithm>
#include <string>

#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/quest_steps.h"

namespace tess {
namespace {

constexpr float kPopScale = 1.3f;
constexpr float kFlightPopSeconds = 0.3f;
// The flight bows out to the side of the straight way to the icon, by this share of its length,
// and lands shrunk and fading over its last stretch.
constexpr float kBow = 0.3f;
constexpr float kLandScale = 0.55f;
constexpr float kFadeFrom = 0.75f;

// A point of the quadratic curve from `from` through the pull of `bend` to `to`.
Vec3 OnCurve(Vec3 from, Vec3 bend, Vec3 to, float t) {
    return Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t);
}

// The curve's pull: off the middle of the way, towards the board's middle, so flights from
// either side arc inwards and do not leave the screen.
Vec3 BendPoint(Vec3 from, Vec3 to) {
    const Vec3 middle = Lerp(from, to, 0.5f);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The perpendicular to the way, turned to point towards x = 0.
    float px = -dy, py = dx;
    if (px * middle.x > 0) {
        px = -px;
        py = -py;
    }
    return {middle.x + px * kBow, middle.y + py * kBow, middle.z};
}

void SetAlpha(Node& node, float alpha) {
    for (const auto& child : node.Children()) {
        if (auto* sprite = child->GetComponent<SpriteRenderer>()) sprite->color.a = alpha;
    }
}

Node* IconOf(QuestKind kind) {
    const GameplayControl* controller = GameplayControl::instance;
    return controller != nullptr ? controller->*Quest(kind).icon : nullptr;
}

}  // namespace

void QuestFlight::Awake() {
    _scale = node().localScale;
    // Items that travel before they are collected (a falling watermelon) start the flight by name.
    BindOperation("Init", [this] { StartFromCell({}); });
}

void QuestFlight::StartFromCell(const Start&) {
    Init();
}

void QuestFlight::Restore() {
    node().localScale = _scale;
    SetAlpha(node(), 1);
    Engine::Get().tweens.KillTweensOf(node());
    if (flight_) StopRoutine(flight_);
}

void QuestFlight::Init() {
    // Counted before it is seen: the win test may end the level while the flight is in the air.
    if (GameplayControl* controller = GameplayControl::instance) RaiseQuest(*controller, quest_, 1);
    Restore();
    flight_ = StartRoutine(Fly(IconOf(quest_), true));
}

void QuestFlight::InitTutorial() {
    Restore();
    flight_ = StartRoutine(Fly(IconOf(QuestKind::Dog), false));
}

Routine QuestFlight::Fly(Node* target, bool counted) {
    Engine& engine = Engine::Get();
    TweenManager& tweens = engine.tweens;
    const float seconds = FlightSeconds();
    if (style_.pop) {
        if (style_.popSound && counted) PlaySound("UiStar");
        co_await tweens.Scale(node(), _scale * kPopScale, kFlightPopSeconds);
        tweens.Scale(node(), _scale, seconds * kFadeFrom);
    }
    if (target != nullptr) {
        // Along the curve, pulling back a little before it speeds off; the icon may move with
        // the top bar's layout, so its position is read every frame.
        const Vec3 from = node().Position();
        for (float elapsed = 0; elapsed < seconds;) {
            co_await NextFrame();
            elapsed += engine.time.deltaTime;
            const float t = std::min(elapsed / seconds, 1.0f);
            const Vec3 to = target->Position();
            node().SetPosition(OnCurve(from, BendPoint(from, to), to, Evaluate(Ease::InBack, t)));
            if (t > kFadeFrom) {
                const float landing = (t - kFadeFrom) / (1 - kFadeFrom);
                node().localScale = _scale * (1 - (1 - kLandScale) * landing);
                SetAlpha(node(), 1 - 0.8f * landing);
            }
        }
    }
    flight_ = {};
    if (counted && target != nullptr) {
        PlaySound("EatGoal");
        if (const GameplayControl* controller = GameplayControl::instance)
            PlayQuestIconCollected(*controller, quest_);
        const NodeTemplate& star = BlockColorDefine::Instance().FxStarActionPhase;
        if (HasTemplate(star)) engine.pool.Spawn(star, target->Position());
        RedrawQuests();
    }
    engine.pool.Despawn(node());
}

void FxBubble::TakeSkin(int skinDog) {
    const GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || creature == nullptr) return;
    const auto& skins = controller->LstBallSmallDogFx;
    if (skinDog < 0 || static_cast<size_t>(skinDog) >= skins.size()) return;
    creature->skeletonData = skins[static_cast<size_t>(skinDog)];
    const auto& levels = BlockColorDefine::Instance().LstBubble;
    creature->skin = levels.empty() ? std::string() : levels.front();
    // The creature is drawn as the board draws a bubble of level 1 with that cat.
    if (auto* sprite = creature->node().GetComponent<SpriteRenderer>())
        sprite->sprite = creature->skeletonData + (creature->skin.empty() ? "" : "_" + creature->skin);
}

void FxBubble::Init(int skinDog) {
    TakeSkin(skinDog);
    QuestFlight::Init();
}

void FxBubble::InitTutorial(int skinDog) {
    TakeSkin(skinDog);
    QuestFlight::InitTutorial();
}

void FxIronBox::Init(BlockColor) {
    QuestFlight::Init();
}

void FxChainIron::Init(BlockColor) {
    QuestFlight::Init();
}

}  // namespace tess
