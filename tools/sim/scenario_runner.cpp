#include "sim/scenario_runner.h"

#include <nlohmann/json.hpp>

#include "sim/sim_session.h"
#include "sim/snapshot_writer.h"

namespace tess::sim {

Failure CheckCellOnBoard(const PlayState& state, int x, int y) {
    if (!state.playing) return "no play scene is loaded";
    if (state.OnBoard(x, y)) return std::nullopt;
    return "cell [" + std::to_string(x) + ", " + std::to_string(y) + "] is off the " +
           std::to_string(state.width) + " x " + std::to_string(state.height) + " board";
}

RunOutcome ScenarioRunner::Fail(const std::string& message, const Step* step) {
    nlohmann::ordered_json line;
    line["error"] = message;
    line["step"] = step != nullptr ? step->index : 0;
    line["kind"] = step != nullptr ? StepKindName(step->kind) : "set-up";
    out_ << JsonLine(line) << '\n';
    out_.flush();
    return {kExitScenarioError, message, snapshots_};
}

RunOutcome ScenarioRunner::Run(const Scenario& scenario, bool echoLog) {
    snapshots_ = 0;
    SimSession session(scenario.setup.seed, echoLog);
    if (Failure failure = session.ApplyPreferences(scenario.setup)) return Fail(*failure, nullptr);
    if (Failure failure = game_.Start(session, scenario.setup)) return Fail("set-up: " + *failure, nullptr);

    const PlayState start = game_.Read();
    for (const Step& step : scenario.steps) {
        if (step.kind != StepKind::Drag) continue;
        if (Failure failure = CheckCellOnBoard(start, step.cellX, step.cellY)) {
            return Fail(DescribeStep(step) + ": " + *failure, &step);
        }
    }

    for (const Step& step : scenario.steps) {
        Failure failure;
        switch (step.kind) {
            case StepKind::Drag:
                // The board may have changed size since the start (a next level).
                failure = CheckCellOnBoard(game_.Read(), step.cellX, step.cellY);
                if (!failure) failure = game_.Drag(step.slot, step.cellX, step.cellY, step.moveFrames);
                break;
            case StepKind::Press:
                failure = game_.Press(step.operation, step.node);
                break;
            case StepKind::Wait:
                session.app().Seconds(static_cast<float>(step.seconds));
                break;
            case StepKind::Frames:
                session.app().Frames(step.frames);
                break;
            case StepKind::Snapshot:
                out_ << JsonLine(MakeSnapshot(session, game_.Read(), {step.index, step.label})) << '\n';
                ++snapshots_;
                break;
        }
        if (failure) return Fail(DescribeStep(step) + ": " + *failure, &step);
        if (session.app().platform().QuitRequested() && &step != &scenario.steps.back()) {
            return Fail(DescribeStep(step) + ": the game quit; the steps after it cannot run", &step);
        }
    }
    out_.flush();
    return {kExitOk, {}, snapshots_};
}

}  // namespace tess::sim
