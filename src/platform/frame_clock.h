#pragma once

namespace tess {

// Turns the real time between presented frames into whole simulation steps of 1/120 s, so that
// the game behaves the same at any display rate. Time left over carries into the next frame.
// After a stall (a dragged window, a breakpoint) at most kMaxStepsPerFrame steps run and the
// rest is dropped: the game slows down for a moment instead of freezing while it catches up.
class FrameClock {
public:
    static constexpr double kStepSeconds = 1.0 / 120.0;
    static constexpr int kMaxStepsPerFrame = 8;

    // Adds `realSeconds` (negative values count as 0) and returns how many steps to run now.
    int Advance(double realSeconds);
    // Time carried over to the next frame, always below one step.
    double Carried() const { return carried_; }
    // Seconds dropped because of the catch-up cap since the clock was made.
    double Dropped() const { return dropped_; }

private:
    double carried_ = 0;
    double dropped_ = 0;
};

// Seconds one frame should last at the engine's target rate; 0 when the rate asks for no cap
// (zero or negative: the display's own rate decides).
double FrameBudgetSeconds(int targetFrameRate);

// How long the loop should let a frame last before presenting it, 0 for no wait.
// Without vsync: the target rate's budget (60 frames a second when the game sets none).
// With vsync, presenting waits for the display, so only whole numbers of refreshes can be had:
// the loop waits out all but the last of the k refreshes that keep the rate at or above the
// target (k = refresh / target, rounded down), so a 120 target on a 144 Hz display runs at 144
// and a 60 target there at 72, not at an uneven 60. `refreshRate` 0 means unknown (60).
double FrameWaitSeconds(int targetFrameRate, bool vsync, int refreshRate);

}  // namespace tess
