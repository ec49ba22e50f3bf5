#include "effects/quest_flight.h"

#include <string>

#include "engine/engine.h"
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

Node* QuestIcon(QuestKind kind) {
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
    Engine::Get().tweens.KillTweensOf(node());
    if (flight_) StopRoutine(flight_);
}

void QuestFlight::Init() {
    // Counted before it is seen: the win test may end the level while the flight is in the air.
    if (GameplayControl* controller = GameplayControl::instance) RaiseQuest(*controller, quest_, 1);
    Restore();
    flight_ = StartRoutine(Fly(QuestIcon(quest_), true));
}

void QuestFlight::InitTutorial() {
    Restore();
    flight_ = StartRoutine(Fly(QuestIcon(QuestKind::Dog), false));
}

Routine QuestFlight::Fly(Node* target, bool counted) {
    Engine& engine = Engine::Get();
    TweenManager& tweens = engine.tweens;
    const float seconds = FlightSeconds();
    if (style_.pop) {
        if (style_.popSound && counted) PlaySound("UiStar");
        co_await tweens.Scale(node(), _scale * kPopScale, kFlightPopSeconds);
        tweens.Scale(node(), _scale, seconds);
    }
    if (target != nullptr) co_await tweens.Move(node(), target->Position(), seconds).SetEase(Ease::InBack);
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
