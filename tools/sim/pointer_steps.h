#pragma once

#include "sim/failure.h"
#include "sim/scenario.h"

namespace tess::sim {

class SimGame;
class SimSession;

// The steps that move the finger itself, anywhere on the screen, on or off the board: a press
// (down), a glide (move), a release (up), a press held for a time (hold) and a recorded input
// (whose frames up to it the caller has run). Each but the recorded input ends with the frame
// that handles it.
Failure RunPointerStep(SimSession& session, SimGame& game, const Step& step);

// Runs frames until the engine's frame count is `frame`; an error when it is past that already.
Failure RunUntilFrame(SimSession& session, long long frame);

}  // namespace tess::sim
