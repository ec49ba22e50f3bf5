#include "pieces/break_burst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "pieces/block_color_define_defaults.h"
#include "platform/headless.h"

namespace tess {
namespace {

constexpr Color kGreen{0.36f, 0.8f, 0.36f, 1};
constexpr BreakBurstStyle kStyle{8, 0.45f, 4.6f};

class BreakBurstTest : public ::testing::Test {
protected:
    std::vector<Node*> Chips(Node& burst) {
        std::vector<Node*> chips;
        for (const auto& child : burst.Children()) {
            if (child->name.starts_with("Shard")) chips.push_back(child.get());
        }
        return chips;
    }
    SpriteRenderer& Sprite(Node* node) { return *node->GetComponent<SpriteRenderer>(); }
    // Plays on, then looks as a drawn frame would: the chips are placed when the scene is drawn.
    void Seconds(float seconds) {
        app.Seconds(seconds);
        engine.PrepareDraw();
    }
    void Frames(int frames) {
        app.Frames(frames);
        engine.PrepareDraw();
    }
    Node& Spawn(Vec3 at) {
        Node& node = engine.pool.Spawn(burst, at);
        engine.PrepareDraw();
        return node;
    }
    float Alpha(Node* node) { return Sprite(node).color.a; }

    HeadlessApp app;
    Engine& engine = app.engine();
    NodeTemplate burst = MakeBreakBurst("Burst", kGreen, kStyle, 26);
};

// The chips are pieces of the block: its colour (some a little lighter, catching the light), in
// four outlines of different sizes, thrown every way from where it stood, each spinning its own
// way. Every chip is drawn at one size all the way, so no texture is made in the middle of play.
TEST_F(BreakBurstTest, ChipsOfTheBlocksColourFlyOutSpinningThenFallAndFade) {
    Node& node = Spawn({1, 2, 0});
    const auto chips = Chips(node);
    ASSERT_EQ(chips.size(), static_cast<size_t>(kStyle.shards));
    std::set<std::string> shapes;
    for (Node* chip : chips) {
        const Color c = Sprite(chip).color;
        // On the way from the block's colour to white, at most halfway.
        const float light = (c.g - kGreen.g) / (1 - kGreen.g);
        EXPECT_GE(light, 0);
        EXPECT_LE(light, 0.5f);
        EXPECT_NEAR(c.r, kGreen.r + (1 - kGreen.r) * light, 1e-4f);
        shapes.insert(Sprite(chip).sprite.substr(0, 7));  // "shard_N"
        EXPECT_FLOAT_EQ(Sprite(chip).size.x, Sprite(chips[0]).size.x);
        EXPECT_FLOAT_EQ(c.a, 1);
    }
    EXPECT_EQ(shapes.size(), 4u);

    Seconds(0.1f);
    int left = 0, right = 0, up = 0, down = 0;
    for (Node* chip : chips) {
        const Vec3 at = chip->localPosition;
        left += at.x < -0.3f;
        right += at.x > 0.3f;
        up += at.y > 0.3f;
        down += at.y < -0.3f;
        EXPECT_GT(std::hypot(at.x, at.y), 0.3f) << "thrown out";
        EXPECT_FLOAT_EQ(Alpha(chip), 1) << "still whole early on";
    }
    EXPECT_TRUE(left && right && up && down) << "a burst every way, not a jet";
    // Each chip shows itself turned further as it spins (drawn upright, from its turned art).
    std::vector<std::string> turns;
    for (Node* chip : chips) turns.push_back(Sprite(chip).sprite);
    Seconds(0.1f);
    for (size_t k = 0; k < chips.size(); ++k) {
        EXPECT_NE(Sprite(chips[k]).sprite, turns[k]) << "spinning";
        EXPECT_EQ(chips[k]->localRotation, 0);
    }

    // Past the highest rise of any chip: every one is falling now, and fading.
    Seconds(0.14f);
    std::vector<float> heights;
    for (Node* chip : chips) heights.push_back(chip->localPosition.y);
    Frames(1);
    for (size_t k = 0; k < chips.size(); ++k) {
        EXPECT_LT(chips[k]->localPosition.y, heights[k]) << "falling";
        EXPECT_LT(Alpha(chips[k]), 1) << "fading at the end";
        EXPECT_FLOAT_EQ(Sprite(chips[k]).size.x, Sprite(chips[0]).size.x) << "drawn at one size throughout";
        EXPECT_EQ(chips[k]->localScale.x, 1);
    }
}

TEST_F(BreakBurstTest, TheFlashIsShortAndTheBurstReturnsToThePoolWhenItIsOver) {
    Node& node = Spawn({0, 0, 0});
    Node* flash = node.Find("Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(Alpha(flash), 1);
    Seconds(BlockBreakBurst::kFlashSeconds / 2);
    EXPECT_GT(Alpha(flash), 0);
    EXPECT_LT(Alpha(flash), 1);
    EXPECT_EQ(flash->localScale.x, 1) << "faded, not grown";
    Seconds(BlockBreakBurst::kFlashSeconds / 2 + 0.02f);
    EXPECT_FLOAT_EQ(Alpha(flash), 0);
    Seconds(kStyle.seconds - BlockBreakBurst::kFlashSeconds - 0.07f);
    EXPECT_TRUE(engine.pool.IsSpawned(node)) << "still breaking";
    Seconds(0.06f);
    EXPECT_FALSE(engine.pool.IsSpawned(node)) << "back in the pool";

    // The next break reuses the copy and throws a fresh burst from its own place.
    Node& again = Spawn({3, -1, 0});
    EXPECT_EQ(&again, &node);
    EXPECT_EQ(engine.pool.SpawnedCount() + engine.pool.ParkedCount(), 1u);
    EXPECT_FLOAT_EQ(Alpha(again.Find("Flash")), 1);
    for (Node* chip : Chips(again)) {
        EXPECT_FLOAT_EQ(Alpha(chip), 1);
        EXPECT_LT(std::hypot(chip->localPosition.x, chip->localPosition.y), 0.3f)
            << "starts where the block was";
    }
}

// The game's own draws (the next pieces, the shuffles) do not depend on the effects shown.
TEST_F(BreakBurstTest, ABurstDrawsNothingFromTheGamesRandomSource) {
    Random before = engine.random;
    for (int k = 0; k < 5; ++k) engine.pool.Spawn(burst, {static_cast<float>(k), 0, 0});
    app.Seconds(0.2f);
    EXPECT_EQ(engine.random.NextBits(), before.NextBits());
}

// A double and a large combo break bigger: thrown harder, for a little longer. They break more
// blocks at once, so each throws no more chips than a small one, and a big clear stays light.
TEST_F(BreakBurstTest, TheRegistryGivesBiggerCombosHarderLongerBurstsOfNoMoreChips) {
    Node& holder = engine.ActiveScene().CreateRoot("Registry");
    auto& registry = holder.AddComponent<BlockColorDefine>();
    FillDefaultBlockColorDefine(registry);
    BreakBurstStyle last{1000, 0, 0};
    for (int combo : {1, 2, 3}) {
        SCOPED_TRACE(combo);
        const NodeTemplate* effect = registry.GetBreakEffectByColor(BlockColor::BC_3, combo);
        ASSERT_NE(effect, nullptr);
        const auto* burst = engine.pool.Spawn(*effect).GetComponent<BlockBreakBurst>();
        ASSERT_NE(burst, nullptr);
        const BreakBurstStyle& style = burst->Style();
        EXPECT_GT(style.speed, last.speed);
        EXPECT_GT(style.seconds, last.seconds);
        EXPECT_LE(style.seconds, 0.5f) << "short and snappy";
        EXPECT_LE(style.shards, last.shards);
        EXPECT_GE(style.shards, 4) << "still a burst";
        last = style;
    }
}

// The chips are placed only when a frame is drawn: a burst drawn on every frame and one drawn
// only at the end look exactly alike at the end.
TEST(BreakBurstDrawTest, ABurstLooksTheSameWhetherEveryFrameOrOnlyTheLastIsDrawn) {
    struct Chip {
        Vec3 at;
        std::string sprite;
        float alpha;
        bool operator==(const Chip&) const = default;
    };
    const auto play = [](bool drawEveryFrame) {
        HeadlessApp app;
        Node& node = app.engine().pool.Spawn(MakeBreakBurst("Burst", kGreen, kStyle, 26), {1, 2, 0});
        for (int frame = 0; frame < 30; ++frame) {
            app.Frames(1);
            if (drawEveryFrame) app.engine().PrepareDraw();
        }
        app.engine().PrepareDraw();
        std::vector<Chip> chips;
        for (const auto& child : node.Children()) {
            const auto& sprite = *child->GetComponent<SpriteRenderer>();
            chips.push_back({child->localPosition, sprite.sprite, sprite.color.a});
        }
        return chips;
    };
    const std::vector<Chip> everyFrame = play(true);
    const std::vector<Chip> lastOnly = play(false);
    ASSERT_EQ(everyFrame.size(), static_cast<size_t>(kStyle.shards) + 1);  // and the flash
    EXPECT_TRUE(everyFrame == lastOnly);
}

}  // namespace
}  // namespace tess
