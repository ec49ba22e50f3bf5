/*
 * Plays a parsed scenario against a headless session of the game and writes its snapshots as JSON
 * lines. Run prepares the services, the session and the game in that order, checks the drag cells,
 * then hands the steps one by one to RunStep, which passes them on to the game, the app or the
 * session. A Failure is empty on success; the first one that holds a message goes through Fail,
 * which writes the error line and builds the outcome. Run creates the picture writer before any
 * step, because Picture steps and TakeSnapshot draw through it.
 */
#include "sim/scenario_runner.h"

#include <nlohmann/json.hpp>

#include "engine/game_key.h"
#include "services/replay_services.h"
#include "services/service_host.h"
#include "sim/pointer_steps.h"
#include "sim/sim_session.h"
#include "sim/snapshot_writer.h"

namespace tess::sim {

// The scene test comes first, so a drag outside play is reported as that and not as a cell off
// some board.
Failure CheckCellOnBoard(const PlayState& state, int x, int y) {
    if (!state.playing) return "no play scene is loaded";
    if (state.OnBoard(x, y)) return std::nullopt;
    return "cell [" + std::to_string(x) + ", " + std::to_string(y) + "] is off the " +
           std::to_string(state.width) + " x " + std::to_string(state.height) + " board";
}

// A null `step` stands for trouble before the first step and is written as step 0 of kind
// "set-up". The outcome still counts the snapshots already written.
RunOutcome ScenarioRunner::Fail(const std::string& message, const Step* step) {
    nlohmann::ordered_json line;
    line["error"] = message;
    line["step"] = step != nullptr ? step->index : 0;
    line["kind"] = step != nullptr ? StepKindName(step->kind) : "set-up";
    out_ << JsonLine(line) << '\n';
    out_.flush();
    return {kExitScenarioError, message, snapshots_};
}

RunOutcome ScenarioRunner::Run(const Scenario& scenario, const RunOptions& options) {
    snapshots_ = 0;
    const ScenarioSetup& setup = scenario.setup;
    picturePerSnapshot_ = options.picturesFolder.has_value();
    // The writer is made even without a folder, since a Picture step uses it regardless.
    pictures_ = std::make_unique<PictureWriter>(options.picturesFolder.value_or("."), setup.screenWidth,
                                                setup.screenHeight);
    // The services come before the session's engine and go after it, as on the desktop.
    std::optional<ReplayServices> services;
    // Declared after `services`, so it is destroyed before the object whose Host() it was given.
    std::optional<ScopedServiceHost> serviceHost;
    if (setup.services) serviceHost.emplace(services.emplace(*setup.services).Host());
    SimSession session(setup.seed, options.echoLog);
    // The game lays itself out for the screen it is shown on, as in a window of that size.
    session.engine().screen.Resize(setup.screenWidth, setup.screenHeight);
    if (Failure failure = session.ApplyPreferences(setup)) return Fail(*failure, nullptr);
    if (Failure failure = game_.Start(session, setup)) return Fail("set-up: " + *failure, nullptr);

    const PlayState start = game_.Read();
    // Tested against the board as it started: a scenario with a drag fails here when no play scene
    // is loaded yet, whatever its earlier steps would do.
    for (const Step& step : scenario.steps) {
        if (step.kind != StepKind::Drag) continue;
        if (Failure failure = CheckCellOnBoard(start, step.cellX, step.cellY)) {
            return Fail(DescribeStep(step) + ": " + *failure, &step);
        }
    }

    for (const Step& step : scenario.steps) {
        if (Failure failure = RunStep(session, step))
            return Fail(DescribeStep(step) + ": " + *failure, &step);
        // Quitting on the last step is a normal end. Comparing addresses works because `step`
        // refers to the element itself, not to a copy.
        if (session.app().platform().QuitRequested() && &step != &scenario.steps.back()) {
            return Fail(DescribeStep(step) + ": the game quit; the steps after it cannot run", &step);
        }
    }
    out_.flush();
    return {kExitOk, {}, snapshots_};
}

Failure ScenarioRunner::RunStep(SimSession& session, const Step& step) {
    HeadlessApp& app = session.app();
    if (step.frame) {
        if (Failure failure = RunUntilFrame(session, *step.frame)) return failure;
    }
    // A report made at a recorded frame is seen by the next frame as it comes; a scripted one
    // gets the frame that handles it.
    const int handlingFrames = step.frame ? 0 : 1;
    switch (step.kind) {
        case StepKind::Drag: {
            // The board may have changed size since the start (a next level).
            if (Failure failure = CheckCellOnBoard(game_.Read(), step.cellX, step.cellY)) return failure;
            return game_.Drag(step.slot, step.cellX, step.cellY, step.moveFrames);
        }
        case StepKind::Press:
            return game_.Press(step.operation, step.node);
        case StepKind::Tap:
            return game_.Tap(step.node);
        case StepKind::Down:
        case StepKind::Move:
        case StepKind::Up:
        case StepKind::Hold:
        case StepKind::Input:
            return RunPointerStep(session, game_, step);
        case StepKind::Key:
            session.engine().ReportKey(*GameKeyFromName(step.key));
            app.Frames(handlingFrames);
            return std::nullopt;
        case StepKind::Pause:
        case StepKind::Resume:
            if (step.kind == StepKind::Pause) {
                app.Pause();
            } else {
                app.Resume();
            }
            app.Frames(handlingFrames);
            return std::nullopt;
        case StepKind::Wait:
            app.Seconds(static_cast<float>(step.seconds));
            return std::nullopt;
        case StepKind::Frames: {
            // The changed frame length holds for this step alone, so a failure is kept until
            // `app.step` is restored instead of being returned at once.
            const float usual = app.step;
            if (step.frameSeconds) app.step = static_cast<float>(*step.frameSeconds);
            Failure failure;
            if (step.untilFrame) {
                failure = RunUntilFrame(session, *step.untilFrame);
            } else {
                app.Frames(step.frames);
            }
            app.step = usual;
            return failure;
        }
        case StepKind::Set:
            for (const PreferenceSetting& setting : step.setPreferences) session.Store(setting);
            if (step.setScore || step.setLevel) return game_.Set(step.setScore, step.setLevel);
            return std::nullopt;
        case StepKind::Snapshot:
            return TakeSnapshot(session, step);
        case StepKind::Picture:
            return pictures_->Write(session.engine(), step.file);
    }
    // Every case above returns, so only a kind the switch does not list gets here.
    return "unknown step";
}

Failure ScenarioRunner::TakeSnapshot(SimSession& session, const Step& step) {
    nlohmann::ordered_json snapshot = MakeSnapshot(session, game_.Read(), {step.index, step.label});
    snapshot["screen"] = game_.ReadScreen();
    snapshot["stored"] = StoredWritesJson(session.TakeWrites());
    // The line is written and counted before the picture is drawn, so a failed picture still
    // leaves its snapshot in the output, followed by the error line.
    out_ << JsonLine(snapshot) << '\n';
    ++snapshots_;
    if (!picturePerSnapshot_) return std::nullopt;
    return pictures_->Write(session.engine(), SnapshotPictureName(step.index, step.label));
}

}  // namespace tess::sim
