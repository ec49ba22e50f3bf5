/*
 * Runs tweens on scene nodes against the headless app's clock and reads the nodes' transforms
 * between steps. A tween is made through engine.tweens and set up by calls chained onto the
 * result, before a frame has passed. The cases cover timing, callback order, easing curves,
 * angles, shaking, killing, and a routine that waits for a tween while the time scale is 0.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine_test_support.h"
#include "platform/headless.h"

namespace tess {
namespace {

using testing::Host;

class TweenTest : public ::testing::Test {
protected:
    HeadlessApp app;
    Engine& engine = app.engine();
    Node& node = engine.ActiveScene().CreateRoot("moving");
};

TEST_F(TweenTest, MoveReachesItsTargetAtItsDurationAndCallsBackInCreationOrder) {
    std::vector<std::string> order;
    Node& other = engine.ActiveScene().CreateRoot("other");
    // Linear, so that half of the 0.5 s gives half of the way, x = 2.
    engine.tweens.Move(node, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        order.push_back("first");
    });
    engine.tweens.Scale(other, {2, 2, 2}, 0.5f).OnComplete([&] { order.push_back("second"); });
    app.Seconds(0.25f);
    EXPECT_NEAR(node.Position().x, 2.0f, 1e-3f);
    EXPECT_TRUE(order.empty());
    app.Seconds(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // Compared exactly: the last step has to land on the target itself, not on a sum of small
    // steps.
    EXPECT_EQ(node.Position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(other.localScale, (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, EasesKeepTheirEndsAndBackEasesOvershoot) {
    for (Ease ease : {Ease::Linear, Ease::InCubic, Ease::InBack, Ease::OutQuad, Ease::OutBack}) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

TEST_F(TweenTest, RotationTakesTheShortestWayRound) {
    // The short way from 350 to 10 is 20 degrees up, through 360 at half time; the long way would
    // pass 180. The angle ends at 370, hence the fmod below.
    node.localRotation = 350;
    engine.tweens.Rotate(node, 10, 0.2f).SetEase(Ease::Linear);
    app.Seconds(0.1f);
    EXPECT_NEAR(node.localRotation, 360.0f, 0.5f);
    app.Seconds(0.1f);
    EXPECT_NEAR(std::fmod(node.localRotation, 360.0f), 10.0f, 1e-3f);
}

TEST_F(TweenTest, ShakeMovesAwayAndComesBackToWhereItStood) {
    node.localPosition = {1, 2, 0};
    engine.tweens.Shake(node, 0.5f, {0.3f, 0.3f, 0}, 10, 90, true);
    float furthest = 0;
    // The shake lasts 60 frames, 0.5 s at 1/120 s. This loop stops one short, and the frame after
    // it must restore the exact position.
    for (int i = 0; i < 59; ++i) {
        app.Frames(1);
        furthest = std::max(furthest, Distance(node.localPosition, {1, 2, 0}));
    }
    EXPECT_GT(furthest, 0.05f);
    // The limit holds for the length of the offset, not for each axis: 0.3 on both axes would give
    // about 0.42.
    EXPECT_LE(furthest, 0.3f + 1e-4f);
    app.Frames(1);
    EXPECT_EQ(node.localPosition, (Vec3{1, 2, 0}));
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    bool completed = false;
    engine.tweens.Move(node, {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    app.Seconds(0.5f);
    engine.tweens.KillTweensOf(node);
    const Vec3 stopped = node.Position();
    app.Seconds(1.0f);
    EXPECT_EQ(node.Position(), stopped);
    EXPECT_FALSE(completed);

    engine.tweens.Move(node, {-3, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    // No frame has run since the tween was made, so the jump to the target and the callback both
    // happen inside this call.
    engine.tweens.KillAll(true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(node.Position(), (Vec3{-3, 0, 0}));
    EXPECT_EQ(engine.tweens.ActiveCount(), 0u);
}

Routine AwaitTween(Node& node, bool& done) {
    co_await Engine::Get().tweens.MoveLocal(node, {0, 5, 0}, 0.3f);
    done = true;
}

TEST_F(TweenTest, ARoutineCanAwaitATweenAndUnscaledTweensIgnoreThePause) {
    auto& host = node.AddComponent<Host>();
    bool done = false;
    host.StartRoutine(AwaitTween(node, done));
    Node& menu = engine.ActiveScene().CreateRoot("menu");
    engine.tweens.Scale(menu, {0, 0, 0}, 0.3f).SetUnscaled();
    // Both tweens are already under way. The menu's ignores the scale and finishes, while the one
    // the routine awaits stands still.
    engine.time.timeScale = 0;
    app.Seconds(0.4f);
    EXPECT_FALSE(done);
    EXPECT_EQ(menu.localScale, (Vec3{0, 0, 0}));
    engine.time.timeScale = 1;
    app.Seconds(0.4f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tess
