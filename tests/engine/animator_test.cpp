/*
 * Runs animator states and skeleton animations on a headless app and checks where they stand after
 * given stretches of game time. An animator state moves its node by a function of normalized time
 * and fires named events, which reach operations bound on another component of that node. The
 * skeleton case works through a queue of named animations instead.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/skeleton_animation.h"
#include "platform/headless.h"

namespace tess {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    HeadlessApp app;
    Node& node = app.engine().ActiveScene().CreateRoot("TopBar");
};

TEST_F(AnimatorTest, EventsCallTheirOperationWhenTheirTimeIsCrossedAndPlayCanJumpToTheEnd) {
    auto& animator = node.AddComponent<Animator>();
    struct Listener : Component {};
    auto& listener = node.AddComponent<Listener>();
    int sounds = 0;
    listener.BindOperation("PlaySoundPopup", [&] { ++sounds; });
    // The event time is in seconds, not a fraction of the state: 0.25 is not reached after 0.2 s
    // but is after 0.3 s, whereas a quarter of the 0.5 s state would have passed at 0.125 s.
    animator.AddState({"TopAppear2",
                       0.5f,
                       false,
                       [](Node& n, float t) { n.localPosition.y = 10 - 10 * t; },
                       {{0.25f, "PlaySoundPopup"}}});
    animator.Play("TopAppear2");
    app.Seconds(0.2f);
    EXPECT_EQ(sounds, 0);
    app.Seconds(0.1f);
    EXPECT_EQ(sounds, 1);
    app.Seconds(1.0f);
    EXPECT_EQ(sounds, 1);
    EXPECT_FLOAT_EQ(node.localPosition.y, 0);

    // Starting at the end does not cross the event at 0.25 s, so the sound count stays at one.
    animator.Play("TopAppear2", 1.0f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    app.Seconds(0.5f);
    EXPECT_EQ(sounds, 1);

    LogCapture log;
    animator.Play("Missing");
    EXPECT_TRUE(log.Contains("Missing"));
    EXPECT_EQ(animator.CurrentState(), "TopAppear2");
}

TEST_F(AnimatorTest, StatesAddedWhileAStatePlaysLeaveItPlayingByName) {
    auto& animator = node.AddComponent<Animator>();
    // Each slope marks one definition, so the ratio of x to normalized time tells whose function
    // is running.
    auto moveTo = [](float x) { return [x](Node& n, float t) { n.localPosition.x = x * t; }; };
    animator.AddState({"Shine", 1.0f, false, moveTo(1), {}});
    animator.AddState({"Pulse", 1.0f, false, moveTo(2), {{0.1f, "Restyle"}}});
    // An event that redefines the first state, which moves the playing one in the list.
    struct Listener : Component {};
    auto& listener = node.AddComponent<Listener>();
    listener.BindOperation("Restyle", [&] { animator.AddState({"Shine", 1.0f, false, moveTo(3), {}}); });
    animator.Play("Pulse");
    app.Seconds(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Pulse");
    EXPECT_NEAR(node.localPosition.x, 2 * animator.NormalizedTime(), 1e-4f);
    // Redefining the playing state swaps its function under it: the slope goes from 2 to 4 without
    // another Play.
    animator.AddState({"Pulse", 2.0f, false, moveTo(4), {}});
    app.Seconds(0.5f);
    EXPECT_NEAR(node.localPosition.x, 4 * animator.NormalizedTime(), 1e-4f);
}

TEST_F(AnimatorTest, SkeletonQueuesAfterTheCurrentAnimationAndFreezesAtTimeScaleZero) {
    auto& skeleton = node.AddComponent<SkeletonAnimation>();
    skeleton.animations = {{"appear", 0.5f}, {"idle_1", 1.0f}};
    std::vector<std::string> ended;
    skeleton.onComplete = [&](const std::string& name) { ended.push_back(name); };
    skeleton.SetAnimation(0, "appear", false);
    skeleton.AddAnimation(0, "idle_1", true);
    app.Seconds(0.4f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "appear");
    app.Seconds(0.2f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle_1");
    skeleton.timeScale = 0;
    const float frozen = skeleton.TrackTime();
    app.Seconds(2.0f);
    EXPECT_EQ(skeleton.TrackTime(), frozen);
    skeleton.timeScale = 1;
    // About 0.1 s of idle_1 had played before the freeze, so one more second passes its 1 s length
    // once. It loops, so it completes and yet stays current.
    app.Seconds(1.0f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle_1");
    EXPECT_EQ(ended, (std::vector<std::string>{"appear", "idle_1"}));
}

}  // namespace
}  // namespace tess
