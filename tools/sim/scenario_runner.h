#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "sim/exit_status.h"
#include "sim/picture_writer.h"
#include "sim/scenario.h"
#include "sim/sim_game.h"

namespace tess::sim {

struct RunOptions {
    bool echoLog = false;  // also print the game's log lines on standard error
    // Where pictures go: every snapshot then also draws one; "picture" steps write here too
    // (in the working folder when this is not given).
    std::optional<std::filesystem::path> picturesFolder;
};

struct RunOutcome {
    int exitStatus = kExitOk;
    std::string error;  // empty on success
    int snapshots = 0;
};

// The step machine: one session, the game started as the set-up says, then every step in
// order. Snapshots go to `out` as they are taken, one JSON object a line. The first step that
// cannot run ends the run: an error line {"error": ..., "step": ..., "kind": ...} follows the
// snapshots already written and the status is kExitScenarioError, so that no half-run scenario
// passes for a finished one. Drag targets are checked against the board before the first step,
// so a scenario with a cell off the board fails without running anything.
class ScenarioRunner {
public:
    ScenarioRunner(SimGame& game, std::ostream& out) : game_(game), out_(out) {}

    // `echoLog` also prints the game's log lines on standard error as they are written.
    RunOutcome Run(const Scenario& scenario, bool echoLog = false) {
        return Run(scenario, RunOptions{echoLog, {}});
    }
    RunOutcome Run(const Scenario& scenario, const RunOptions& options);

private:
    RunOutcome Fail(const std::string& message, const Step* step);
    Failure RunStep(SimSession& session, const Step& step);
    Failure TakeSnapshot(SimSession& session, const Step& step);

    SimGame& game_;
    std::ostream& out_;
    int snapshots_ = 0;
    bool picturePerSnapshot_ = false;
    std::unique_ptr<PictureWriter> pictures_;
};

// "cell [12, 0] is off the 10 x 10 board", or nothing when the cell is on it.
Failure CheckCellOnBoard(const PlayState& state, int x, int y);

}  // namespace tess::sim
