/*
 * Replays a scene of tweens and random draws from a seed and compares the recorded trails float by
 * float, then checks the bounds of the generator's ranges.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/random.h"
#include "platform/headless.h"

namespace tess {
namespace {

class Wanderer : public Component {
public:
    std::vector<float> trail;
    void Update() override {
        auto& engine = Engine::Get();
        if (engine.time.frameCount % 10 == 0) {
            engine.tweens.Shake(node(), 0.2f, {0.5f, 0.5f, 0});
            engine.tweens.Move(node(),
                               {engine.random.Range(-3.0f, 3.0f), engine.random.Range(-3.0f, 3.0f), 0}, 0.1f);
        }
        // The draw here moves the generator on in each frame, so one extra or missing draw
        // elsewhere shifts the values that follow.
        trail.push_back(node().Position().x + node().Position().y * 7 +
                        static_cast<float>(engine.random.Range(0, 9)));
    }
};

std::vector<float> PlayTrail(uint64_t seed) {
    HeadlessApp app(seed);
    auto& wanderer = app.engine().ActiveScene().CreateRoot("w").AddComponent<Wanderer>();
    app.Frames(600);
    // The trail is copied out before app, which holds the component, goes away.
    return wanderer.trail;
}

TEST(DeterminismTest, TheSameSeedReplaysBitForBitAndAnotherSeedDoesNot) {
    const auto first = PlayTrail(42);
    EXPECT_EQ(first, PlayTrail(42));
    EXPECT_NE(first, PlayTrail(43));
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndCoverThem) {
    Random random(7);
    std::vector<int> seen(5);
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Range(0, 5);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++seen[value];
        const float f = random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // 5000 draws over five values average 1000 each, and 800 leaves room for chance.
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random.Range(3, 3), 3);
}

}  // namespace
}  // namespace tess
