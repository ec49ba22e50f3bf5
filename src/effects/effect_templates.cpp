// The registry's obstacle effects, as two tables: the look of every break burst, and the sprite
// and component of every quest flight. A new obstacle's effects are a row in each.
#include "effects/effect_templates.h"

#include <functional>
#include <string>
#include <utility>

#include "effects/auto_despawn.h"
#include "effects/blast_effects.h"
#include "effects/break_burst.h"
#include "effects/fx_ghost.h"
#include "effects/fx_rocket.h"
#include "effects/quest_flight.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"

namespace tess {
namespace {

// Above the board and the tray; the flights also above the top bar, whose icons they reach.
constexpr int kBurstOrder = 20;
// Halos and trail puffs use one less, 26, which still lies above a burst's pieces at 21.
constexpr int kFlightOrder = 27;
// The flash draws at 30 and its sparkles at 31, so both cover a flight at 27.
constexpr int kIconBurstOrder = 30;
// How long a burst stays out of the pool after its pieces have faded.
constexpr float kBurstMargin = 0.05f;

// The alpha of a tint is the opacity a piece starts with. BreakBurst multiplies its fade by it, so
// kIceBlue pieces go from 0.95 to 0.
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kIceBlue{0.78f, 0.92f, 1.0f, 0.95f};
constexpr Color kBubbleBlue{0.8f, 0.93f, 1.0f, 0.9f};
constexpr Color kGoldTint{1.0f, 0.86f, 0.45f, 0.85f};
constexpr Color kWarm{1.0f, 0.95f, 0.8f, 0.75f};
constexpr Color kToxic{0.56f, 0.9f, 0.34f, 1.0f};

// The slot is a pointer to a member of the registry, so one loop can fill differently named
// members. The name is a separate string: a copied row needs both changed.
struct BurstRow {
    NodeTemplate BlockColorDefine::*slot;
    const char* name;
    BurstLook look;
};

// Fields not set here keep the defaults of BurstLook: gravity 9, lift 1.5, spin 540, 0.45 s, no
// flash and no mixed piece. The helpers below take a look by value and hand it back changed, so
// they can be nested; where two set the same field, the outer one wins.
BurstLook Look(std::string piece, Color tint, int count, float size, float speed) {
    BurstLook look;
    look.piece = std::move(piece);
    look.tint = tint;
    look.count = count;
    look.pieceSize = size;
    look.speed = speed;
    look.order = kBurstOrder;
    return look;
}
// The size is what the flash has grown to when it is fully faded. It starts at 0.45 of that, so a
// size of 1.2 begins at 0.54.
BurstLook WithFlash(BurstLook look, std::string flash, Color tint, float size) {
    look.flash = std::move(flash);
    look.flashTint = tint;
    look.flashSize = size;
    return look;
}
// Mixed pieces take places within the count and add none: 7 pieces with `every` 3 give 5 of the
// main kind and 2 of the other.
BurstLook WithMix(BurstLook look, std::string piece, int every) {
    look.mixPiece = std::move(piece);
    look.mixEvery = every;
    return look;
}
// Floats up instead of falling (smoke, a ghost's sheet, cotton).
BurstLook Floating(BurstLook look, float seconds) {
    // BreakBurst subtracts gravity, so a negative value speeds a piece upward. After 0.5 s the
    // lift has added 0.2 and the gravity about 0.19, some 0.39 units in all. Place this outside a
    // helper whose values it should replace.
    look.gravity = -1.5f;
    look.lift = 0.4f;
    look.spin = 120.0f;
    look.seconds = seconds;
    return look;
}
// The fade and the flash are shares of the life, so a longer life slows both, while the pieces
// keep their speed and fly further.
BurstLook Lasting(BurstLook look, float seconds) {
    look.seconds = seconds;
    return look;
}

// Every break of the registry, by what the obstacle is made of.
std::vector<BurstRow> BurstRows() {
    return {
        {&BlockColorDefine::FxBreakBubble, "FxBreakBubble",
         WithFlash(Look("droplet", kBubbleBlue, 9, 0.2f, 3.4f), "pop_ring", {1, 1, 1, 0.9f}, 1.15f)},
        {&BlockColorDefine::FxBreakBubbleBig, "FxBreakBubbleBig",
         WithFlash(Look("droplet", kBubbleBlue, 12, 0.24f, 4.4f), "pop_ring", {1, 1, 1, 0.95f}, 1.6f)},
        {&BlockColorDefine::FxBreakBalloon, "FxBreakBalloon",
         WithFlash(Look("fragment", {1, 0.56f, 0.76f, 1}, 9, 0.24f, 3.6f), "pop_ring", {1, 0.8f, 0.9f, 0.9f},
                   1.2f)},
        {&BlockColorDefine::FxBreakEmptyBall, "FxBreakEmptyBall",
         WithFlash(Look("shard", {0.86f, 0.93f, 1, 0.95f}, 9, 0.26f, 3.6f), "pop_ring", kWhite, 1.2f)},
        {&BlockColorDefine::FxBreakBoxIron, "FxBreakBoxIron",
         WithFlash(WithMix(Look("plate", kWhite, 7, 0.36f, 3.8f), "bolt", 3), "glow", kWarm, 1.3f)},
        {&BlockColorDefine::FxBreakBoxIronBorder, "FxBreakBoxIronBorder",
         WithFlash(Look("bolt", kWhite, 4, 0.2f, 2.6f), "glow", {1, 0.95f, 0.8f, 0.5f}, 0.9f)},
        {&BlockColorDefine::FxBreakChainIron, "FxBreakChainIron",
         WithFlash(WithMix(Look("shard", {0.62f, 0.66f, 0.74f, 1}, 7, 0.28f, 3.4f), "bolt", 3), "glow", kWarm,
                   1.1f)},
        {&BlockColorDefine::FxBreakIce, "FxBreakIce",
         WithFlash(Look("shard", kIceBlue, 8, 0.28f, 3.4f), "glow", {0.85f, 0.95f, 1, 0.7f}, 1.2f)},
        {&BlockColorDefine::FxBreakTree, "FxBreakTree",
         WithFlash(WithMix(Look("flake", kIceBlue, 8, 0.3f, 2.8f), "shard", 2), "glow",
                   {0.85f, 0.95f, 1, 0.6f}, 1.1f)},
        {&BlockColorDefine::FxBreakBlockTime, "FxBreakBlockTime",
         WithFlash(Look("shard", {0.98f, 0.72f, 0.26f, 1}, 8, 0.28f, 3.6f), "glow", kGoldTint, 1.2f)},
        {&BlockColorDefine::FxBreakGhost, "FxBreakGhost",
         Floating(
             WithFlash(Look("puff", {1, 1, 1, 0.85f}, 7, 0.42f, 1.6f), "glow", {0.9f, 0.9f, 1, 0.6f}, 1.3f),
             0.55f)},
        {&BlockColorDefine::FxBreakBoxRandom, "FxBreakBoxRandom",
         WithFlash(WithMix(Look("splinter", kWhite, 7, 0.4f, 3.8f), "sparkle", 3), "glow", kGoldTint, 1.4f)},
        {&BlockColorDefine::FxBreakBoxCotton, "FxBreakBoxCotton",
         Floating(WithMix(Look("puff", kWhite, 8, 0.4f, 2.2f), "splinter", 3), 0.5f)},
        {&BlockColorDefine::FxBreakChocolate, "FxBreakChocolate",
         Look("chunk", {0.47f, 0.28f, 0.16f, 1}, 8, 0.26f, 3.2f)},
        {&BlockColorDefine::FxBreakCakeCream1, "FxBreakCakeCream1",
         WithMix(Look("chunk", {0.96f, 0.8f, 0.56f, 1}, 5, 0.28f, 3.0f), "cream", 2)},
        {&BlockColorDefine::FxBreakCakeCream2, "FxBreakCakeCream2",
         WithMix(Look("chunk", {0.96f, 0.8f, 0.56f, 1}, 6, 0.3f, 3.3f), "cream", 2)},
        {&BlockColorDefine::FxBreakCakeCream3, "FxBreakCakeCream3",
         WithMix(Look("chunk", {0.96f, 0.8f, 0.56f, 1}, 7, 0.32f, 3.6f), "cream", 2)},
        {&BlockColorDefine::FxBreakCakeCream4, "FxBreakCakeCream4",
         Lasting(WithFlash(WithMix(Look("chunk", {0.96f, 0.8f, 0.56f, 1}, 12, 0.36f, 4.6f), "cream", 2),
                           "glow", kWarm, 2.2f),
                 0.55f)},
        {&BlockColorDefine::FxBreakBrick, "FxBreakBrick",
         WithMix(Look("brick_chip", kWhite, 7, 0.3f, 3.6f), "chunk", 3)},
        {&BlockColorDefine::FxBreakBoxRed, "FxBreakBoxRed",
         WithFlash(WithMix(Look("shard", {0.93f, 0.3f, 0.27f, 1}, 9, 0.28f, 3.8f), "sparkle", 3), "glow",
                   {1, 0.7f, 0.65f, 0.8f}, 1.3f)},
        {&BlockColorDefine::FxBreakBoxYellow, "FxBreakBoxYellow",
         WithFlash(WithMix(Look("shard", {0.98f, 0.83f, 0.24f, 1}, 9, 0.28f, 3.8f), "sparkle", 3), "glow",
                   {1, 0.93f, 0.6f, 0.8f}, 1.3f)},
        {&BlockColorDefine::FxBreakBoxBlue, "FxBreakBoxBlue",
         WithFlash(WithMix(Look("shard", {0.29f, 0.46f, 0.9f, 1}, 9, 0.28f, 3.8f), "sparkle", 3), "glow",
                   {0.7f, 0.8f, 1, 0.8f}, 1.3f)},
        {&BlockColorDefine::FxBreakRocket, "FxBreakRocket",
         WithFlash(Look("fragment", {1, 0.6f, 0.2f, 1}, 10, 0.26f, 4.2f), "glow", {1, 0.75f, 0.35f, 0.9f},
                   1.5f)},
        {&BlockColorDefine::FxBreakRocketToxic, "FxBreakRocketToxic",
         Floating(WithFlash(Look("puff", kToxic, 8, 0.36f, 2.2f), "glow", {0.7f, 1, 0.5f, 0.7f}, 1.3f),
                  0.5f)},
        {&BlockColorDefine::FxBreakBombToxic, "FxBreakBombToxic",
         Floating(WithFlash(Look("puff", kToxic, 11, 0.42f, 2.8f), "glow", {0.7f, 1, 0.5f, 0.8f}, 2.0f),
                  0.6f)},
        {&BlockColorDefine::FxBlockGreyToNormal, "FxBlockGreyToNormal",
         WithFlash(Look("sparkle", kWhite, 6, 0.22f, 2.2f), "glow", {1, 1, 1, 0.6f}, 1.0f)},
        {&BlockColorDefine::FxBoomSp1, "FxBoomSp1",
         Lasting(WithFlash(Look("fragment", {1, 0.55f, 0.2f, 1}, 12, 0.3f, 5.0f), "glow",
                           {1, 0.8f, 0.4f, 0.95f}, 2.0f),
                 0.5f)},
        {&BlockColorDefine::FxBoomSp2, "FxBoomSp2",
         Lasting(WithFlash(Look("fragment", {1, 0.45f, 0.25f, 1}, 14, 0.32f, 4.4f), "glow",
                           {1, 0.7f, 0.4f, 0.95f}, 3.0f),
                 0.5f)},
        // A quest icon's reward: sparkles out of a golden star.
        {&BlockColorDefine::FxStarActionPhase, "FxStarActionPhase",
         [] {
             // Built in a lambda called on the spot, because no helper sets the gravity, the lift
             // or the order.
             BurstLook look =
                 WithFlash(Look("sparkle", {1, 0.9f, 0.5f, 1}, 8, 0.24f, 2.6f), "star_burst", kWhite, 1.1f);
             // Without lift and with weak gravity the sparkles spread almost evenly, sinking only
             // about 0.2 units in 0.45 s.
             look.gravity = 2.0f;
             look.lift = 0;
             // Has to come after Look, which sets the order of the board's bursts.
             look.order = kIconBurstOrder;
             return look;
         }()},
    };
}

// The build runs long after the table is gone, so it keeps its own copy of the look.
NodeTemplate MakeBurst(const BurstRow& row) {
    return {row.name, [look = row.look](Node& node) {
                node.AddComponent<BreakBurst>(look);
                // A burst of 0.45 s goes back at 0.5 s. BreakBurst stops its motion at
                // look.seconds with the pieces fully faded, so nothing is seen during the margin.
                node.AddComponent<AutoDespawn>(look.seconds + kBurstMargin);
            }};
}

// The flights: a halo under the flying item's sprite.
struct FlightRow {
    NodeTemplate BlockColorDefine::*slot;
    const char* name;
    const char* sprite;
    float size;
    // Adds the flight's component to the node it is given. It is a function because the rows use
    // different component types, some with constructor arguments.
    std::function<CellEffect&(Node&)> component;
};

template <class Effect>
std::function<CellEffect&(Node&)> Add() {
    // The return type has to be spelled out: a deduced one would drop the reference and return a
    // copy instead of the component on the node.
    return [](Node& node) -> CellEffect& { return node.AddComponent<Effect>(); };
}
// For flights that differ only in the quest they serve and their style. Both are captured by
// value, so each template keeps its own pair.
std::function<CellEffect&(Node&)> AddFlight(QuestKind kind, QuestFlightStyle style) {
    return [kind, style](Node& node) -> CellEffect& { return node.AddComponent<QuestFlight>(kind, style); };
}

constexpr QuestFlightStyle kPop{};
// Turns off both the pop and its sound; kPop above keeps the defaults of QuestFlightStyle.
constexpr QuestFlightStyle kStraight{.pop = false, .popSound = false};

// The bubble and the rockets have no row here, since their nodes need more than a halo and a plain
// sprite.
std::vector<FlightRow> FlightRows() {
    return {
        {&BlockColorDefine::FxIceNormal, "FxIceNormal", "ice_2", 0.9f, AddFlight(QuestKind::Ice, kStraight)},
        {&BlockColorDefine::FxBoxIron, "FxBoxIron", "iron_box_1", 0.9f, Add<FxIronBox>()},
        {&BlockColorDefine::FxChainIron, "FxChainIron", "chain", 0.9f, Add<FxChainIron>()},
        {&BlockColorDefine::FxBubbleBig, "FxBubbleBig", "bubble_big_1", 1.0f, Add<FxBubbleBig>()},
        {&BlockColorDefine::FxCakeCream, "FxCakeCream", "cake_4", 1.1f,
         AddFlight(QuestKind::CakeCream, kPop)},
        {&BlockColorDefine::FxGhost, "FxGhost", "ghost", 0.95f, Add<FxGhost>()},
        {&BlockColorDefine::FxFruitWaterMelon, "FxFruitWaterMelon", "fruit_water_melon", 0.95f,
         AddFlight(QuestKind::WaterMelon, kPop)},
        {&BlockColorDefine::FxBalloon, "FxBalloon", "balloon", 0.95f, AddFlight(QuestKind::Balloon, kPop)},
        {&BlockColorDefine::FxBrick, "FxBrick", "brick_1", 0.9f, Add<FxBrick>()},
        {&BlockColorDefine::FxBoxRed, "FxBoxRed", "BoxRed", 0.9f, AddFlight(QuestKind::BoxRed, kPop)},
        {&BlockColorDefine::FxBoxYellow, "FxBoxYellow", "BoxYellow", 0.9f,
         AddFlight(QuestKind::BoxYellow, kPop)},
        {&BlockColorDefine::FxBoxBlue, "FxBoxBlue", "BoxBlue", 0.9f, AddFlight(QuestKind::BoxBlue, kPop)},
    };
}

// The halo's size relative to the item: an item of 0.9 gets a halo of about 1.3.
constexpr float kGlowScale = 1.45f;

NodeTemplate MakeFlight(const FlightRow& row) {
    // The whole row is copied, as the table lasts only as long as the filling loop. Its name and
    // sprite are bare pointers, which stay valid because the rows use string literals.
    return {row.name, [row](Node& node) {
                Node& glow = node.CreateChild("Glow");
                glow.AddComponent<SpriteRenderer>("flight_glow", kFlightOrder - 1,
                                                  Vec2{row.size * kGlowScale, row.size * kGlowScale});
                Node& item = node.CreateChild("Item");
                item.AddComponent<SpriteRenderer>(row.sprite, kFlightOrder, Vec2{row.size, row.size});
                // Added last, so the halo and the item already exist when the flight component is
                // created.
                row.component(node);
            }};
}

// The bubble's flight shows an animated creature, which takes the cat of the cell it left.
NodeTemplate MakeBubbleFlight() {
    return {
        "FxBubble", [](Node& node) {
            Node& glow = node.CreateChild("Glow");
            glow.AddComponent<SpriteRenderer>("flight_glow", kFlightOrder - 1,
                                              Vec2{0.95f * kGlowScale, 0.95f * kGlowScale});
            Node& creature = node.CreateChild("Creature");
            // This sprite is only the starting picture, drawn at the same order as the other
            // flights' items.
            creature.AddComponent<SpriteRenderer>("bubble_cat_0_level_1", kFlightOrder, Vec2{0.95f, 0.95f});
            auto& skeleton = creature.AddComponent<SkeletonAnimation>();
            skeleton.animations = {{"idle_1", 1.0f}};
            // The pointer leads to a component on a child of this same node, so the two belong to
            // one object. It is set after AddComponent returns, so FxBubble cannot count on it
            // while it is being added.
            node.AddComponent<FxBubble>().creature = &skeleton;
        }};
}

// The rockets' sprites lean up and to the right; the child turns them to point up at rotation 0.
constexpr float kRocketSpriteLean = 45.0f;

// Serves both rocket kinds; the type given must have a Trail member that takes a template.
template <class Rocket>
NodeTemplate MakeRocket(const char* name, const char* sprite) {
    // Only the pointer to the sprite's name is kept, so callers must pass a string that outlives
    // the template, such as a literal.
    return {name, [sprite](Node& node) {
                Node& body = node.CreateChild("Body");
                // The lean is corrected on the child so that the root's rotation is left free: a
                // sprite pointing 45 degrees above the right, turned by another 45, points
                // straight up.
                body.localRotation = kRocketSpriteLean;
                body.AddComponent<SpriteRenderer>(sprite, kFlightOrder, Vec2{0.85f, 0.85f});
                // The trail draws one order below the body, so fresh puffs lie under the rocket.
                node.AddComponent<Rocket>().Trail = MakeRocketTrail(kFlightOrder - 1);
            }};
}

}  // namespace

void FillEffectTemplates(BlockColorDefine& registry) {
    // Each assignment replaces what the slot held before. The member pointer is applied last, so
    // the expression reads as registry.*(row.slot).
    for (const BurstRow& row : BurstRows()) registry.*row.slot = MakeBurst(row);
    for (const FlightRow& row : FlightRows()) registry.*row.slot = MakeFlight(row);
    registry.FxBubble = MakeBubbleFlight();
    registry.FxRocket = MakeRocket<FxRocket>("FxRocket", "rocket");
    registry.FxRocketToxic = MakeRocket<FxRocketToxic>("FxRocketToxic", "rocket_toxic");
    // The blasts show how far they reach: a flash along the cross, a ring over the square.
    registry.FxBoomSp1 = WithBlastFlash(registry.FxBoomSp1, BlastFlash::Shape::Cross, kBurstOrder);
    // Wrapping must follow the burst loop, which fills these two slots; done earlier, the loop
    // would overwrite the flash. As the loop also resets them, a second call does not stack two
    // flashes. The blast goes back after 0.5 + 0.05 s, which leaves time for the flash's 0.42 s.
    registry.FxBoomSp2 = WithBlastFlash(registry.FxBoomSp2, BlastFlash::Shape::Ring, kBurstOrder);
}

}  // namespace tess
