/*
 * Converts uneven frame times into whole simulation steps and works out how long the loop should
 * wait per frame. The clock keeps a remainder between calls; the two free functions hold no state.
 */
#include "platform/frame_clock.h"

#include <cmath>

namespace tess {

int FrameClock::Advance(double realSeconds) {
    if (!(realSeconds > 0)) realSeconds = 0;  // also catches NaN
    carried_ += realSeconds;
    // A hair of tolerance so that exactly one step's worth of time gives one step, not zero.
    const double tolerance = 1e-9;
    // A carry of 0.020 s gives floor(2.4) = 2 steps and leaves about 0.0033 s.
    double whole = std::floor((carried_ + tolerance) / kStepSeconds);
    if (whole > kMaxStepsPerFrame) {
        dropped_ += (whole - kMaxStepsPerFrame) * kStepSeconds;
        whole = kMaxStepsPerFrame;
        carried_ = std::fmod(carried_, kStepSeconds);
    } else {
        carried_ -= whole * kStepSeconds;
    }
    // The tolerance can grant a step slightly early, which would leave a tiny negative remainder.
    if (carried_ < 0) carried_ = 0;
    return static_cast<int>(whole);
}

double FrameBudgetSeconds(int targetFrameRate) {
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
}

double FrameWaitSeconds(int targetFrameRate, bool vsync, int refreshRate) {
    constexpr int kDefaultRate = 60;
    if (!vsync) return FrameBudgetSeconds(targetFrameRate > 0 ? targetFrameRate : kDefaultRate);
    if (targetFrameRate <= 0) return 0;
    const int refresh = refreshRate > 0 ? refreshRate : kDefaultRate;
    const int refreshesPerFrame = refresh / targetFrameRate;
    if (refreshesPerFrame <= 1) return 0;
    // Half a refresh short, so presenting catches the intended one: 60 on 144 Hz gives k = 2 and
    // 1.5 / 144, about 10.4 ms.
    return (refreshesPerFrame - 0.5) / refresh;
}

}  // namespace tess
