#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/memory_preferences.h"
#include "sim/play_state.h"
#include "sim/sim_session.h"

namespace tess::sim {

// Where in a scenario a snapshot was taken.
struct SnapshotPlace {
    int step = 0;  // the snapshot step's position; 0 for snapshots outside a scenario
    std::string label;
};

// One snapshot as a JSON object: the clock, the play state, the clips and log lines since the
// previous snapshot (which it takes from the session), the stored preferences and the save
// record decoded. Members come in a fixed order so that two runs diff line by line.
nlohmann::ordered_json MakeSnapshot(SimSession& session, const PlayState& state, const SnapshotPlace& place);

// The play state alone, as MakeSnapshot writes it.
nlohmann::ordered_json PlayStateJson(const PlayState& state);

// The stored preferences, each as stored.
nlohmann::ordered_json PreferencesJson(const MemoryPreferences& preferences);
// The stored save record decoded, as the game would read it back; null when there is none or
// it cannot be read.
nlohmann::ordered_json StoredRecordJson(const MemoryPreferences& preferences);

// One line of output: compact JSON, with any bytes that are not UTF-8 replaced, so that a
// strange log line cannot stop the run.
std::string JsonLine(const nlohmann::ordered_json& value);

}  // namespace tess::sim
