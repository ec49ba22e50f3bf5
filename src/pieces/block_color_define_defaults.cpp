#include "pieces/block_color_define_defaults.h"

#include <array>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "pieces/break_burst.h"

namespace tess {
namespace {

// Returns its effect to the pool a fixed time after every spawn.
class EffectLifetime : public Component {
public:
    explicit EffectLifetime(float seconds) : seconds_(seconds) {}
    void OnEnable() override { Engine::Get().pool.Despawn(node(), seconds_); }

private:
    float seconds_;
};

struct ColourArt {
    BlockColor colour;
    const char* sprite;
    Color tint;
};

// The block sprites of index.json in BlockColor order, and the tint of the chips they break into.
constexpr std::array<ColourArt, kBlockColorCount> kColourArt = {{
    {BlockColor::BC_0, "block_red", {0.93f, 0.27f, 0.27f, 1}},
    {BlockColor::BC_1, "block_orange", {0.98f, 0.57f, 0.2f, 1}},
    {BlockColor::BC_2, "block_yellow", {0.98f, 0.84f, 0.25f, 1}},
    {BlockColor::BC_3, "block_green", {0.36f, 0.8f, 0.36f, 1}},
    {BlockColor::BC_4, "block_sky", {0.35f, 0.78f, 0.95f, 1}},
    {BlockColor::BC_5, "block_blue", {0.27f, 0.45f, 0.93f, 1}},
    {BlockColor::BC_6, "block_purple", {0.66f, 0.4f, 0.9f, 1}},
}};

// The breaks of a small, a double and a large combo: thrown harder and a little longer. A bigger
// combo breaks more blocks at once, so each throws fewer chips: a clear of three lines draws
// about as many chips as one of two, and stays within the frame's time.
constexpr std::array<BreakBurstStyle, 3> kBreakStyles = {{
    {6, 0.4f, 4.0f},
    {5, 0.45f, 4.8f},
    {4, 0.5f, 5.6f},
}};

}  // namespace

NodeTemplate MakeSpriteEffect(std::string name, std::string sprite, Color tint, float lifetimeSeconds,
                              int sortingOrder) {
    return {name, [sprite = std::move(sprite), tint, lifetimeSeconds, sortingOrder](Node& node) {
                auto& renderer = node.AddComponent<SpriteRenderer>(sprite, sortingOrder);
                renderer.color = tint;
                if (lifetimeSeconds > 0) node.AddComponent<EffectLifetime>(lifetimeSeconds);
            }};
}

void FillDefaultBlockColorDefine(BlockColorDefine& registry) {
    registry.sprGrid = "sprGrid";
    registry.colorBg = "colorBg";
    registry.LstIceNormal = {"ice_1", "ice_2"};
    registry.LstBoxIron = {"iron_box_1", "iron_box_2", "iron_box_3", "iron_box_4", "iron_box_5"};
    registry.LstCakeCream = {"cake_1", "cake_2", "cake_3", "cake_4"};
    registry.LstChocolate = {"chocolate_1", "chocolate_2"};
    registry.LstBubbleBig = {"bubble_big_1", "bubble_big_2"};
    registry.LstBrick = {"brick_1", "brick_2"};
    registry.BoxRed = "BoxRed";
    registry.BoxYellow = "BoxYellow";
    registry.BoxBlue = "BoxBlue";
    registry.LstBubble = {"level_1", "level_2"};

    registry.listBlockColorStruct.clear();
    for (const auto& art : kColourArt) {
        const std::string base = std::string("FxBreakBlock_") + art.sprite;
        const auto burst = [&](int combo) {
            return MakeBreakBurst(base + "_" + std::to_string(combo), art.tint,
                                  kBreakStyles[static_cast<size_t>(combo - 1)], PlayLayer::Effect);
        };
        registry.listBlockColorStruct.push_back({art.colour, art.sprite, burst(1), burst(2), burst(3)});
    }

    const Color white = Color::White();
    registry.DestroyItemFall =
        MakeSpriteEffect("DestroyItemFall", "marker_collect_fall", white, 0, PlayLayer::BoardMarker);
    registry.DestroyItemFly =
        MakeSpriteEffect("DestroyItemFly", "marker_collect_fly", white, 0, PlayLayer::BoardMarker);
    registry.FxSpawnItem = MakeSpriteEffect("FxSpawnItem", "sparkle", white, 0.5f);
    registry.FxClearBlock = MakeSpriteEffect("FxClearBlock", "sparkle", {1, 0.6f, 0.85f, 1}, 0.5f);
    registry.FxStarActionPhase =
        MakeSpriteEffect("FxStarActionPhase", "star_burst", white, 0.6f, PlayLayer::QuestEffect);
}

}  // namespace tess
