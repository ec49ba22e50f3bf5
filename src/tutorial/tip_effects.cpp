#include "tutorial/tip_effects.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "effects/fx_rocket.h"
#include "effects/quest_flight.h"
#include "engine/display_object.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr int kEffectOrder = kTipEffectOrder;

// Every sprite and text renderer under `node`, hidden ones included.
template <class Visit>
void ForEachRenderer(Node& node, Visit visit) {
    std::vector<SpriteRenderer*> sprites;
    node.GetComponentsInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) visit(sprite->sortingOrder, sprite->color.a);
    std::vector<TextLabel*> labels;
    node.GetComponentsInChildren(labels, true);
    for (TextLabel* label : labels) visit(label->sortingOrder, label->color.a);
}

// A short burst: the node grows (and may turn) while its pieces fly outward and everything
// fades over the last part; it goes back to the pool when done.
class TipBurst : public Component {
public:
    float seconds = 0.45f;
    float fromScale = 0.4f, toScale = 1.0f;
    float fromAngle = 0, toAngle = 0;
    // Pieces that fly out from the centre: each child and its direction times its reach.
    std::vector<std::pair<Node*, Vec3>> pieces;

    void OnEnable() override {
        elapsed_ = 0;
        if (alphas_.empty()) ForEachRenderer(node(), [this](int, float& alpha) { alphas_.push_back(alpha); });
        Engine::Get().pool.Despawn(node(), seconds);
        Apply(0);
    }
    void Update() override {
        elapsed_ += Engine::Get().time.deltaTime;
        Apply(std::min(1.0f, elapsed_ / seconds));
    }

private:
    void Apply(float t) {
        const float grow = Evaluate(Ease::OutQuad, t);
        const float scale = fromScale + (toScale - fromScale) * grow;
        node().localScale = {scale, scale, 1};
        node().localRotation = fromAngle + (toAngle - fromAngle) * grow;
        for (auto& [piece, reach] : pieces) piece->localPosition = reach * grow;
        const float fade = t < 0.45f ? 1.0f : 1.0f - (t - 0.45f) / 0.55f;
        size_t k = 0;
        ForEachRenderer(node(), [&](int, float& alpha) {
            if (k < alphas_.size()) alpha = alphas_[k] * fade;
            ++k;
        });
    }
    float elapsed_ = 0;
    std::vector<float> alphas_;
};

SpriteRenderer& AddSprite(Node& parent, const std::string& sprite, Vec2 size, Color tint,
                          int order = kEffectOrder) {
    Node& child = parent.CreateChild(sprite);
    auto& renderer = child.AddComponent<SpriteRenderer>(sprite, order, size);
    renderer.color = tint;
    return renderer;
}

// A ring of `count` shards of `sprite` flying `reach` units out.
void AddShards(Node& root, TipBurst& burst, const std::string& sprite, Color tint, int count, float reach,
               float size) {
    for (int k = 0; k < count; ++k) {
        const float angle = 6.2831853f * (static_cast<float>(k) + 0.25f) / static_cast<float>(count);
        SpriteRenderer& shard = AddSprite(root, sprite, {size, size}, tint, kEffectOrder + 1);
        shard.node().name = sprite + std::to_string(k);
        shard.node().localRotation = angle * 57.29578f;
        burst.pieces.emplace_back(&shard.node(), Vec3{std::cos(angle) * reach, std::sin(angle) * reach, 0});
    }
}

NodeTemplate Burst(std::string name, std::function<void(Node&, TipBurst&)> build) {
    return {name, [build = std::move(build)](Node& node) {
                auto& burst = node.AddComponent<TipBurst>();
                build(node, burst);
            }};
}

// A break: a pop of `sprite` and shards of `tint` around it.
NodeTemplate BreakOf(std::string name, const std::string& sprite, Color tint, float size) {
    return Burst(std::move(name), [sprite, tint, size](Node& node, TipBurst& burst) {
        AddSprite(node, sprite, {size, size}, Color::White());
        AddShards(node, burst, "fragment", tint, 7, size * 0.75f, size * 0.32f);
        burst.fromScale = 0.6f;
        burst.toScale = 1.15f;
    });
}

Vec3 DogIconPosition(Vec3 from) {
    const GameplayControl* controller = GameplayControl::instance;
    if (controller != nullptr && controller->TransQuestDog != nullptr)
        return controller->TransQuestDog->Position();
    return from + Vec3{0, 8, 0};
}

// The tips' own flights, for a registry without the game's flights. `lift` is what the spawner
// lifted it by, for what it spawns on arrival.
class OwnTipFlight : public Component {
public:
    int lift = 0;
    // Flies to the dog quest icon (`skinDog` picks a bubble's cat), or with `target` to that
    // object, bursting it on arrival; returns itself to the pool.
    virtual void StartTipFlight(int skinDog, Node* target) = 0;
};

// Pops, then flies to the dog quest icon and leaves. A bubble shows the cat it is given.
class QuestIconFlight : public OwnTipFlight {
public:
    SpriteRenderer* sprite = nullptr;
    std::vector<std::string> skins;  // by skinDog; empty: the sprite stays

    void StartTipFlight(int skinDog, Node*) override {
        Engine& engine = Engine::Get();
        engine.tweens.KillTweensOf(node());
        node().localScale = {1, 1, 1};
        if (sprite != nullptr && !skins.empty())
            sprite->sprite =
                skins[static_cast<size_t>(std::clamp(skinDog, 0, static_cast<int>(skins.size()) - 1))];
        const Vec3 target = DogIconPosition(node().Position());
        engine.tweens.Scale(node(), {1.3f, 1.3f, 1}, 0.15f).SetEase(Ease::OutBack).OnComplete([this, target] {
            Engine& current = Engine::Get();
            current.tweens.Scale(node(), {0.7f, 0.7f, 1}, 0.6f);
            current.tweens.Move(node(), target, 0.6f).SetEase(Ease::InBack).OnComplete([this] {
                Engine::Get().pool.Despawn(node());
            });
        });
    }
};

// Turns to its target, flies at it and bursts it: the object hides, a big bubble's break and a
// freed cat take its place.
class RocketFlight : public OwnTipFlight {
public:
    void StartTipFlight(int, Node* target) override {
        Engine& engine = Engine::Get();
        engine.tweens.KillTweensOf(node());
        node().localScale = {1, 1, 1};
        node().localRotation = 0;
        const Vec3 from = node().Position();
        const Vec3 to = target != nullptr ? target->Position() : from + Vec3{0, 8, 0};
        // Drawn pointing up at angle 0, so it then points at the target.
        const float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - 90.0f;
        engine.tweens.Rotate(node(), angle, 0.3f).OnComplete([this, target, to] {
            Engine& current = Engine::Get();
            current.tweens.Scale(node(), {1.5f, 1.5f, 1}, 0.5f);
            current.tweens.Move(node(), to, 0.5f).SetEase(Ease::InBack).OnComplete([this, target, to] {
                Arrive(target, to);
            });
        });
    }

private:
    void Arrive(Node* target, Vec3 at) {
        SetShown(target, false);
        const BlockColorDefine& registry = BlockColorDefine::Instance();
        const TipOwnEffects& own = OwnTipEffects();
        SpawnTipEffect(TipEffectOr(registry.FxBreakBubbleBig, own.breakBubbleBig), at, lift);
        SpawnTipFlight(registry.FxBubble, own.bubbleFlight, at, 0, nullptr, lift);
        Engine::Get().pool.Despawn(node());
    }
};

NodeTemplate QuestFlightOf(std::string name, std::string sprite, std::vector<std::string> skins, float size) {
    return {name, [sprite = std::move(sprite), skins = std::move(skins), size](Node& node) {
                auto& flight = node.AddComponent<QuestIconFlight>();
                flight.sprite = &AddSprite(node, sprite, {size, size}, Color::White(), kEffectOrder + 2);
                flight.skins = skins;
            }};
}

TipOwnEffects MakeOwnEffects() {
    TipOwnEffects own;
    const Color white = Color::White();
    own.boosterTnt = Burst("TipFxBoosterTnt", [](Node& node, TipBurst& burst) {
        AddSprite(node, "blast_ring", {3.0f, 3.0f}, {1, 0.72f, 0.3f, 1});
        AddSprite(node, "star_burst", {2.1f, 2.1f}, {1, 0.55f, 0.2f, 1});
        AddShards(node, burst, "fragment", {1, 0.45f, 0.2f, 1}, 10, 1.6f, 0.36f);
        burst.seconds = 0.55f;
        burst.fromScale = 0.3f;
    });
    own.boosterBomb = Burst("TipFxBoosterBomb", [](Node& node, TipBurst& burst) {
        AddSprite(node, "blast_beam", {6.4f, 1.0f}, {0.7f, 0.9f, 1, 1});
        AddSprite(node, "blast_beam", {6.4f, 1.0f}, {0.7f, 0.9f, 1, 1}).node().localRotation = 90;
        AddSprite(node, "star_burst", {1.6f, 1.6f}, {0.6f, 0.85f, 1, 1});
        burst.seconds = 0.5f;
        burst.fromScale = 0.2f;
    });
    own.boosterHammer = Burst("TipFxBoosterHammer", [](Node& node, TipBurst& burst) {
        SpriteRenderer& hammer = AddSprite(node, "hammer", {1.5f, 1.5f}, Color::White(), kEffectOrder + 2);
        hammer.node().localPosition = {0.35f, 0.45f, 0};
        AddSprite(node, "star_burst", {1.4f, 1.4f}, {1, 0.9f, 0.55f, 1});
        burst.seconds = 0.55f;
        burst.fromScale = 0.9f;
        burst.toScale = 1.1f;
        burst.fromAngle = 35;
        burst.toAngle = -10;
    });
    own.breakBubble = BreakOf("TipFxBreakBubble", "bubble_pop", {0.75f, 0.9f, 1, 1}, 1.0f);
    own.breakBubbleBig = BreakOf("TipFxBreakBubbleBig", "bubble_pop", {0.85f, 0.75f, 1, 1}, 1.3f);
    own.breakCake = BreakOf("TipFxBreakCakeCream", "sparkle", {1, 0.85f, 0.9f, 1}, 1.6f);
    own.breakBrick = BreakOf("TipFxBreakBrick", "sparkle", {0.8f, 0.3f, 0.22f, 1}, 1.0f);
    own.breakChocolate = BreakOf("TipFxBreakChocolate", "sparkle", {0.45f, 0.26f, 0.15f, 1}, 1.0f);
    own.breakChain = BreakOf("TipFxBreakChainIron", "sparkle", {0.7f, 0.72f, 0.78f, 1}, 1.0f);
    own.bubbleFlight =
        QuestFlightOf("TipFxBubble", "bubble_cat_0_level_1",
                      {"bubble_cat_0_level_1", "bubble_cat_1_level_1", "bubble_cat_2_level_1"}, 0.9f);
    own.bubbleBigFlight = QuestFlightOf("TipFxBubbleBig", "bubble_big_1", {}, 0.9f);
    own.melonFlight = QuestFlightOf("TipFxFruitWaterMelon", "fruit_water_melon", {}, 0.9f);
    own.rocketFlight = {
        "TipFxRocket", [white](Node& node) {
            node.AddComponent<RocketFlight>();
            // The art points up and to the right; turned, it points up.
            AddSprite(node, "rocket", {0.9f, 0.9f}, white, kEffectOrder + 2).node().localRotation = 45;
        }};
    return own;
}

}  // namespace

const TipOwnEffects& OwnTipEffects() {
    static const TipOwnEffects own = MakeOwnEffects();
    return own;
}

const NodeTemplate& TipEffectOr(const NodeTemplate& registered, const NodeTemplate& own) {
    return HasTemplate(registered) ? registered : own;
}

void DrawOrderLift::Lift(int by) {
    if (by == 0) return;
    lifted_ += by;
    ForEachRenderer(node(), [by](int& order, float&) { order += by; });
}

void DrawOrderLift::OnDisable() {
    if (lifted_ == 0) return;
    const int by = lifted_;
    lifted_ = 0;
    ForEachRenderer(node(), [by](int& order, float&) { order -= by; });
}

Node* SpawnTipEffect(const NodeTemplate& effect, Vec3 position, int lift) {
    if (!HasTemplate(effect)) return nullptr;
    Node& node = Engine::Get().pool.Spawn(effect, position, 0);
    auto* lifter = node.GetComponent<DrawOrderLift>();
    if (lifter == nullptr) lifter = &node.AddComponent<DrawOrderLift>();
    lifter->Lift(lift);
    return &node;
}

namespace {

// Starts the tips' flight of one of the game's own flights (the quest flights and the rocket):
// it counts no quest and plays nothing on arrival. False when `node` holds none of them.
bool StartGameTipFlight(Node& node, int skinDog, Node* target) {
    if (auto* bubble = node.GetComponent<FxBubble>()) {
        bubble->InitTutorial(skinDog);
        return true;
    }
    if (auto* bubbleBig = node.GetComponent<FxBubbleBig>()) {
        bubbleBig->InitTips();
        return true;
    }
    if (auto* rocket = node.GetComponent<FxRocket>()) {
        if (target == nullptr) return false;
        rocket->InitTipLoading(*target);
        return true;
    }
    if (auto* flight = node.GetComponent<QuestFlight>()) {
        flight->InitTutorial();
        return true;
    }
    return false;
}

}  // namespace

void SpawnTipFlight(const NodeTemplate& registered, const NodeTemplate& own, Vec3 position, int skinDog,
                    Node* target, int lift) {
    if (Node* node = SpawnTipEffect(registered, position, lift)) {
        if (StartGameTipFlight(*node, skinDog, target)) return;
        // The registry's effect does not fly a tip flight: the tips' own flies instead.
        Engine::Get().pool.Despawn(*node);
    }
    Node* node = SpawnTipEffect(own, position, lift);
    auto* flight = node != nullptr ? node->GetComponent<OwnTipFlight>() : nullptr;
    if (flight == nullptr) return;
    flight->lift = lift;
    flight->StartTipFlight(skinDog, target);
}

}  // namespace tess
