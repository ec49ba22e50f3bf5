#pragma once

namespace tess::sim {

// Exit statuses of tessellia-sim.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCheckFailed = 1;    // --check found a broken invariant
inline constexpr int kExitScenarioError = 2;  // bad arguments, a bad scenario, or a step that cannot run
inline constexpr int kExitGameFailed = 3;     // the game could not be started or played on

}  // namespace tess::sim
