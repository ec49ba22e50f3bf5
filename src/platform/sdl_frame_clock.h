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

}  // namespace tess
