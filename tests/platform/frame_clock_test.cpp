// The simulation must advance by whole 1/120 s steps whatever the display does, carry the
// remainder, and recover from a stall without a burst of hundreds of steps.
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

constexpr double kStep = FrameClock::kStepSeconds;

TEST(FrameClockTest, StepsFollowRealTimeAtCommonDisplayRates) {
    struct Case {
        double frameSeconds;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.0 / 60, 60, 120},    // 60 Hz: two steps a frame
        {1.0 / 120, 120, 120},  // 120 Hz: one a frame
        {1.0 / 144, 144, 120},  // 144 Hz: some frames run none
        {1.0 / 30, 30, 120},    // 30 Hz: four a frame
        {1.0 / 50, 50, 120},    // 50 Hz: 2.4 a frame on average
    };
    for (const auto& c : cases) {
        FrameClock clock;
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) steps += clock.Advance(c.frameSeconds);
        // One second of frames gives one second of steps, give or take the carried remainder.
        EXPECT_NEAR(steps, c.expectedSteps, 1) << "frame of " << c.frameSeconds;
        EXPECT_LT(clock.Carried(), kStep);
        EXPECT_EQ(clock.Dropped(), 0);
    }
}

TEST(FrameClockTest, RemainderCarriesIntoTheNextFrame) {
    FrameClock clock;
    EXPECT_EQ(clock.Advance(kStep * 0.6), 0);
    EXPECT_EQ(clock.Advance(kStep * 0.6), 1);
    EXPECT_NEAR(clock.Carried(), kStep * 0.2, 1e-12);
    EXPECT_EQ(clock.Advance(kStep), 1);  // exactly one step's worth is one step, not zero
}

TEST(FrameClockTest, StallIsCappedAndTheRestDropped) {
    FrameClock clock;
    EXPECT_EQ(clock.Advance(2.0), FrameClock::kMaxStepsPerFrame);
    EXPECT_NEAR(clock.Dropped(), 2.0 - FrameClock::kMaxStepsPerFrame * kStep, 1e-6);
    EXPECT_LT(clock.Carried(), kStep);
    // Normal frames afterwards run normally.
    EXPECT_EQ(clock.Advance(2 * kStep), 2);
}

TEST(FrameClockTest, NegativeOrInvalidTimeRunsNothing) {
    FrameClock clock;
    EXPECT_EQ(clock.Advance(-1.0), 0);
    EXPECT_EQ(clock.Advance(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clock.Carried(), 0);
}

TEST(FrameClockTest, FrameBudgetFollowsTheTargetRate) {
    EXPECT_DOUBLE_EQ(FrameBudgetSeconds(120), 1.0 / 120);
    EXPECT_DOUBLE_EQ(FrameBudgetSeconds(60), 1.0 / 60);
    EXPECT_EQ(FrameBudgetSeconds(0), 0);
    EXPECT_EQ(FrameBudgetSeconds(-1), 0);
}

TEST(FrameClockTest, PacingWaitsForWholeRefreshesWithVsync) {
    struct Case {
        int target;
        bool vsync;
        int refresh;
        double wait;
    };
    const Case cases[] = {
        {60, false, 60, 1.0 / 60},  // no vsync: the target's budget
        {120, false, 144, 1.0 / 120},
        {0, false, 60, 1.0 / 60},  // no target and no vsync: 60 a second, not a busy loop
        {-1, false, 0, 1.0 / 60},
        {120, true, 60, 0},  // the display is the limit
        {60, true, 60, 0},
        {120, true, 144, 0},  // 144 Hz, faster than asked: fine
        {0, true, 144, 0},
        {30, true, 60, 1.5 / 60},    // every second refresh
        {60, true, 144, 1.5 / 144},  // every second refresh: 72 a second
        {30, true, 0, 1.5 / 60},     // unknown refresh rate counts as 60
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FrameWaitSeconds(c.target, c.vsync, c.refresh), c.wait)
            << c.target << " " << c.vsync << " " << c.refresh;
    }
}

}  // namespace
}  // namespace tess
