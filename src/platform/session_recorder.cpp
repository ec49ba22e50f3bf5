/*
 * Collects what the engine reports during play as an ordered list of JSON steps and assembles them
 * into a scenario on request. Pointer, key and pause reports first let CloseFrames write down any
 * pending run of frames with an unusual time step, then append themselves through Add. OnStep
 * tracks the current time step and the last frame reached. Scenario adds the closing steps to a
 * copy, so it can be called while recording goes on.
 */
#include "platform/session_recorder.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/memory_preferences.h"
#include "platform/file_preferences.h"

namespace tess {
namespace {

// The engine's fixed step; runs of frames at another step are written down with theirs.
constexpr float kUsualStepSeconds = 1.0f / 120.0f;

}  // namespace

std::optional<SessionRecorder::Values> ListPreferences(const Preferences& store) {
    if (const auto* memory = dynamic_cast<const MemoryPreferences*>(&store)) {
        return SessionRecorder::Values(memory->Values().begin(), memory->Values().end());
    }
    if (const auto* file = dynamic_cast<const FilePreferences*>(&store)) {
        return SessionRecorder::Values(file->Values().begin(), file->Values().end());
    }
    // Distinct from an empty map, which means a store that holds no preferences.
    return std::nullopt;
}

SessionRecorder::SessionRecorder(Engine& engine, uint64_t seed, Values preferencesAtStart)
    : engine_(engine),
      seed_(seed),
      preferences_(std::move(preferencesAtStart)),
      width_(engine.screen.width),
      height_(engine.screen.height),
      runSeconds_(kUsualStepSeconds),
      lastFrame_(engine.time.frameCount),
      writtenFrame_(engine.time.frameCount) {
    // The engine keeps a plain pointer to this recorder and must outlive it, since the destructor
    // accesses the engine again.
    engine_.inputObserver = this;
    lifecycle_ = AppLifecycle::Listen([this](bool paused) {
        CloseFrames(engine_.time.frameCount, false);
        nlohmann::ordered_json step;
        step["step"] = paused ? "pause" : "resume";
        step["frame"] = engine_.time.frameCount;
        Add(std::move(step));
    });
}

SessionRecorder::~SessionRecorder() {
    // An observer that has since taken this one's place is left attached.
    if (engine_.inputObserver == this) engine_.inputObserver = nullptr;
}

void SessionRecorder::Add(nlohmann::ordered_json step) {
    // Steps of kind "frames" carry "untilFrame" instead, so CloseFrames moves writtenFrame_
    // itself.
    if (const auto frame = step.find("frame"); frame != step.end()) writtenFrame_ = frame->get<uint64_t>();
    steps_.push_back(std::move(step));
}

void SessionRecorder::CloseFrames(uint64_t frame, bool always) {
    // Several reports within one frame close the run only once.
    if (frame <= writtenFrame_) return;
    if (!always && runSeconds_ == kUsualStepSeconds) return;  // the next step's frame covers them
    nlohmann::ordered_json step;
    step["step"] = "frames";
    step["untilFrame"] = frame;
    if (runSeconds_ != kUsualStepSeconds) step["frameSeconds"] = runSeconds_;
    Add(std::move(step));
    writtenFrame_ = frame;
}

void SessionRecorder::OnStep(uint64_t frame, float realSeconds) {
    if (realSeconds != runSeconds_) {
        // The old run is closed before runSeconds_ changes, as it is written with the old value.
        // After 100 usual frames, a change writes "untilFrame" 100 without "frameSeconds";
        // unwritten, those frames would be counted into the new run.
        CloseFrames(frame, true);
        runSeconds_ = realSeconds;
    }
    lastFrame_ = frame + 1;
}

void SessionRecorder::OnPointer(uint64_t frame, bool held, Vec2 screenPixel) {
    CloseFrames(frame, false);
    // In pixels of the screen at the start, top-left origin.
    const double x = static_cast<double>(screenPixel.x) * width_ / std::max(engine_.screen.width, 1);
    const double y =
        height_ - static_cast<double>(screenPixel.y) * height_ / std::max(engine_.screen.height, 1);
    nlohmann::ordered_json step;
    step["step"] = "input";
    step["frame"] = frame;
    step["held"] = held;
    step["screen"] = {x, y};
    Add(std::move(step));
}

void SessionRecorder::OnKey(uint64_t frame, GameKey key) {
    CloseFrames(frame, false);
    nlohmann::ordered_json step;
    step["step"] = "key";
    step["frame"] = frame;
    step["key"] = GameKeyName(key);
    Add(std::move(step));
}

nlohmann::ordered_json SessionRecorder::Scenario() const {
    nlohmann::ordered_json scenario;
    scenario["description"] = "A session recorded with tessellia --record";
    scenario["seed"] = seed_;
    scenario["start"] = "menu";
    scenario["size"] = {width_, height_};
    if (!services_.is_null()) scenario["services"] = services_;
    // Starts as an object so that an empty set is written as {} and not null.
    nlohmann::ordered_json preferences = nlohmann::ordered_json::object();
    for (const auto& [key, value] : preferences_) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            preferences[key] = *text;
        } else {
            preferences[key] = std::get<int>(value);
        }
    }
    scenario["preferences"] = preferences;
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const auto& step : steps_) steps.push_back(step);
    // The tail is written even at the usual step, because no later report's frame number covers
    // it.
    nlohmann::ordered_json end;
    end["step"] = "frames";
    end["untilFrame"] = lastFrame_;
    if (runSeconds_ != kUsualStepSeconds) end["frameSeconds"] = runSeconds_;
    steps.push_back(end);
    steps.push_back({{"step", "snapshot"}, {"label", "end"}});
    scenario["steps"] = steps;
    return scenario;
}

bool SessionRecorder::Write(const std::string& path, std::string* error) const {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Scenario().dump(1) << '\n';
        // Flushing brings out write errors before the check, which also catches a file that did
        // not open. The block closes the stream before the rename.
        out.flush();
        if (!out) {
            if (error != nullptr) *error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (error != nullptr) *error = "cannot move the recording into " + path;
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace tess
