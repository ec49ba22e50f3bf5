#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "platform/headless.h"
#include "sim/failure.h"
#include "sim/recording_preferences.h"
#include "sim/scenario.h"

namespace tess::sim {

// One headless run of the engine: its own preferences in memory (the player's real store is
// never opened), its own log capture and the seeded engine with the recording sound device.
// It also remembers how much of the clip history and of the log has been reported, so that
// each snapshot carries what happened since the one before.
class SimSession {
public:
    explicit SimSession(std::uint64_t seed, bool echoLog = false);
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    HeadlessApp& app() { return app_; }
    Engine& engine() { return app_.engine(); }
    MemoryPreferences& preferences() { return preferences_; }
    const LogCapture& log() const { return log_; }

    // Stores the scenario's preferences and save record before the game reads them.
    Failure ApplyPreferences(const ScenarioSetup& setup);
    // Stores one preference as the scenario gives it (a string or an integer).
    void Store(const PreferenceSetting& setting);

    // Clips played and log lines written since the previous call.
    std::vector<RecordingAudio::Played> TakeClips();
    std::vector<std::string> TakeLogLines();
    // Every write to the store since the previous call, from the end of ApplyPreferences on.
    std::vector<RecordingPreferences::Write> TakeWrites() { return preferences_.TakeWrites(); }

private:
    // Declared in this order so that the engine goes first and its last lines are still captured.
    RecordingPreferences preferences_;
    LogCapture log_;
    HeadlessApp app_;
    size_t clipsReported_ = 0;
    size_t linesReported_ = 0;
};

}  // namespace tess::sim
