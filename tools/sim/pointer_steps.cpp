/*
 * Turns a scenario's finger steps into pointer input for the headless app and runs the frames that
 * handle them. RunPointerStep first resolves the step's place to world coordinates through
 * WorldOf, then presses, glides or releases there. A press needs the finger up and a release needs
 * it down; otherwise the step fails before it touches the pointer. Recorded input goes straight to
 * the engine in screen pixels and relies on RunUntilFrame having been called first.
 */
#include "sim/pointer_steps.h"

#include "engine/engine.h"
#include "sim/sim_game.h"
#include "sim/sim_session.h"

namespace tess::sim {
namespace {

// A screen pixel as a scenario writes it (top-left origin, y down) in the engine's screen
// (bottom-left origin, y up).
Vec2 EngineScreenPixel(const Engine& engine, double x, double y) {
    // On a screen 1000 pixels high, y = 100 from the top becomes 900 from the bottom.
    return {static_cast<float>(x), static_cast<float>(engine.screen.height - y)};
}

Failure WorldOf(SimSession& session, SimGame& game, const PointerTarget& target, Vec3& world) {
    Engine& engine = session.engine();
    switch (target.kind) {
        case PointerTarget::Kind::World:
            world = {static_cast<float>(target.x), static_cast<float>(target.y), 0};
            return std::nullopt;
        case PointerTarget::Kind::Screen:
            world = engine.camera.ScreenToWorld(EngineScreenPixel(engine, target.x, target.y), engine.screen);
            return std::nullopt;
        case PointerTarget::Kind::Cell:
        case PointerTarget::Kind::Node:
            return game.Locate(target, world);
    }
    return "unknown place";
}

}  // namespace

// At frame 100, a step for frame 120 runs 20 frames; one for frame 100 runs none and succeeds.
Failure RunUntilFrame(SimSession& session, long long frame) {
    const auto now = static_cast<long long>(session.engine().time.frameCount);
    if (frame < now) {
        return "the step is for frame " + std::to_string(frame) + " but the game is at frame " +
               std::to_string(now) + " already";
    }
    session.app().Frames(static_cast<int>(frame - now));
    return std::nullopt;
}

Failure RunPointerStep(SimSession& session, SimGame& game, const Step& step) {
    HeadlessApp& app = session.app();
    Engine& engine = session.engine();
    // A step without a place acts where the pointer is now, so a bare "up" lets go on the spot.
    Vec3 world = engine.PointerWorld();
    // A recorded input keeps its raw screen pixel, which is used further down without going
    // through the camera.
    if (step.target && step.kind != StepKind::Input) {
        if (Failure failure = WorldOf(session, game, *step.target, world)) return failure;
    }
    switch (step.kind) {
        case StepKind::Down:
            if (engine.pointer.held) return "the finger is already down: add an \"up\" first";
            app.PressAt(world);
            app.Frames(1);
            return std::nullopt;
        case StepKind::Move: {
            // The start is fixed before the loop; reading it again in each frame would bend the
            // even glide. With 4 frames the finger goes to 1/4, 1/2, 3/4 and then exactly to the
            // target. With none it stays put.
            const Vec3 from = engine.PointerWorld();
            for (int frame = 1; frame <= step.moveFrames; ++frame) {
                const float t = static_cast<float>(frame) / static_cast<float>(step.moveFrames);
                app.MoveTo(from + (world - from) * t);
                app.Frames(1);
            }
            return std::nullopt;
        }
        case StepKind::Up:
            if (!engine.pointer.held) return "the finger is not down: add a \"down\" first";
            // Moves first, so that the release happens at the target and not where the last step
            // left the finger.
            app.MoveTo(world);
            app.Release();
            app.Frames(1);
            return std::nullopt;
        case StepKind::Hold:
            if (engine.pointer.held) return "the finger is already down: add an \"up\" first";
            app.PressAt(world);
            app.Seconds(static_cast<float>(step.seconds));
            app.Release();
            app.Frames(1);
            return std::nullopt;
        case StepKind::Input:
            // A recorded report: the runner has already run the frames up to it.
            engine.SetPointer(step.held, EngineScreenPixel(engine, step.target->x, step.target->y));
            return std::nullopt;
        default:
            return "not a pointer step";
    }
}

}  // namespace tess::sim
