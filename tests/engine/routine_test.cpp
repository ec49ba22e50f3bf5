/*
 * Pins down when coroutines and named delayed calls run, by stepping a headless app frame by
 * frame. A Host component on a scene node starts the routines, and these report through references
 * to the test's locals, which the test reads between steps. The cases cover the first step, scaled
 * and real waits, nesting, stopping, the end of the owning node, and calls bound to a name before
 * they are invoked.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine_test_support.h"
#include "platform/headless.h"

namespace tess {
namespace {

using testing::Host;

class RoutineTest : public ::testing::Test {
protected:
    HeadlessApp app;
    Engine& engine = app.engine();
    // Each member is made from the one before, so the declaration order is also the set-up order.
    Node& node = engine.ActiveScene().CreateRoot("host");
    Host& host = node.AddComponent<Host>();
};

// The coroutine keeps the wait by value but done as a reference, so the caller's flag has to
// outlive the routine.
Routine WaitThenMark(WaitSeconds wait, bool& done) {
    co_await wait;
    done = true;
}

Routine WaitRealThenMark(float seconds, bool& done) {
    co_await WaitRealSeconds(seconds);
    done = true;
}

Routine CountFrames(std::vector<uint64_t>& frames) {
    for (int i = 0; i < 3; ++i) {
        // The count is taken before the await, so the first entry belongs to the frame in which
        // StartRoutine was called.
        frames.push_back(Engine::Get().time.frameCount);
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, FirstStepRunsAtStartAndNextFrameResumesOneFrameLater) {
    std::vector<uint64_t> frames;
    app.Frames(2);
    host.StartRoutine(CountFrames(frames));
    EXPECT_EQ(frames, (std::vector<uint64_t>{2}));
    app.Frames(2);
    EXPECT_EQ(frames, (std::vector<uint64_t>{2, 3, 4}));
}

TEST_F(RoutineTest, ScaledWaitsPauseWithTheTimeScaleAndRealWaitsDoNot) {
    bool scaledDone = false, realDone = false;
    host.StartRoutine(WaitThenMark(WaitSeconds(0.5f), scaledDone));
    host.StartRoutine(WaitRealThenMark(0.5f, realDone));
    // Set after both routines have begun, so the scale has to act on waits already under way.
    engine.time.timeScale = 0;
    app.Seconds(1.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    engine.time.timeScale = 1;
    app.Seconds(0.49f);
    EXPECT_FALSE(scaledDone);
    // The second spent at scale 0 counts for nothing: only 0.49 + 0.02 = 0.51 scaled seconds have
    // passed.
    app.Seconds(0.02f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, AWaitOfFortyFiveHundredthsEndsOnTheFiftyFourthFrame) {
    // 0.45 s at 1/120 s is 54 frames; float steps must not push it to the 55th.
    bool done = false;
    host.StartRoutine(WaitThenMark(WaitSeconds(0.45f), done));
    app.Frames(53);
    EXPECT_FALSE(done);
    app.Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StoppingByHandleEndsOnlyThatRoutine) {
    bool first = false, second = false;
    RoutineHandle handle = host.StartRoutine(WaitThenMark(WaitSeconds(0.1f), first));
    // Same host and same wait as the first, so only the handle tells the two apart.
    host.StartRoutine(WaitThenMark(WaitSeconds(0.1f), second));
    EXPECT_TRUE(engine.routines.IsRunning(handle));
    host.StopRoutine(handle);
    EXPECT_FALSE(handle);
    app.Seconds(0.2f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectWhenItIsHiddenOrDestroyed) {
    struct Case {
        const char* name;
        void (*end)(Node&);
    };
    const Case cases[] = {
        {"hidden", [](Node& n) { n.SetActive(false); }},
        {"destroyed", [](Node& n) { n.Destroy(); }},
    };
    for (const auto& c : cases) {
        Node& owner = engine.ActiveScene().CreateRoot(c.name);
        auto& component = owner.AddComponent<Host>();
        bool done = false;
        component.StartRoutine(WaitThenMark(WaitSeconds(0.1f), done));
        c.end(owner);
        // Twice the wait, so a routine that outlived its owner would have set the flag by now.
        app.Seconds(0.2f);
        EXPECT_FALSE(done) << c.name;
        EXPECT_EQ(engine.routines.Count(), 0u) << c.name;
    }
}

Routine Child(std::vector<int>& trace) {
    trace.push_back(2);
    co_await WaitSeconds(0.1f);
    trace.push_back(3);
}

Routine Parent(std::vector<int>& trace) {
    trace.push_back(1);
    // The child starts inside this await, with no frame between, which is why the trace already
    // reads 1, 2 when StartRoutine returns.
    co_await Child(trace);
    trace.push_back(4);
    co_await NextFrame();
    trace.push_back(5);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEndFirst) {
    std::vector<int> trace;
    host.StartRoutine(Parent(trace));
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    app.Seconds(0.1f);
    // The 4 comes in the same frame as the 3: the parent goes on as soon as the child ends.
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4}));
    app.Frames(1);
    EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RoutineTest, DelayedCallsFireByNameAndCancelByName) {
    int ticks = 0, spawns = 0;
    host.BindOperation("CountTimeGame", [&] { ++ticks; });
    host.BindOperation("SpawnRandom_Ice", [&] { ++spawns; });
    host.InvokeRepeating("CountTimeGame", 1.0f, 1.0f);
    host.Invoke("SpawnRandom_Ice", 0.5f);
    EXPECT_TRUE(host.IsInvoking("CountTimeGame"));
    app.Seconds(0.5f);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(ticks, 0);
    // Three seconds in all, so the repeating call has fired at 1, 2 and 3 s, while the single call
    // stays at one.
    app.Seconds(2.5f);
    EXPECT_EQ(ticks, 3);
    host.CancelInvoke("CountTimeGame");
    app.Seconds(2.0f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(spawns, 1);

    host.InvokeRepeating("CountTimeGame", 0.1f, 0.1f);
    host.Invoke("SpawnRandom_Ice", 0.1f);
    // Without a name it drops both pending calls, the repeating one and the single one.
    host.CancelInvoke();
    app.Seconds(1.0f);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(spawns, 1);
}

TEST_F(RoutineTest, ADelayedCallToAMissingOperationIsLoggedNotFatal) {
    // Opened before Invoke, so the message is caught whether it is written at the call or when the
    // delay ends.
    LogCapture log;
    host.Invoke("NoSuchThing", 0.0f);
    app.Frames(1);
    EXPECT_TRUE(log.Contains("NoSuchThing"));
}

}  // namespace
}  // namespace tess
