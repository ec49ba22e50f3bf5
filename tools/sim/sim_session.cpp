/*
 * Prepares the preferences a simulated game starts from, then hands out what the game has played
 * and logged since the last request. The app gets a pointer to the session's own preferences, so
 * values stored here are the ones it sees.
 */
#include "sim/sim_session.h"

#include "save/record_json.h"
#include "save/save_storage.h"

namespace tess::sim {

SimSession::SimSession(std::uint64_t seed, bool echoLog) : log_(echoLog), app_(seed, &preferences_) {}

Failure SimSession::ApplyPreferences(const ScenarioSetup& setup) {
    for (const auto& setting : setup.preferences) Store(setting);
    if (setup.saveRecordJson) {
        auto record = ReadRecordJson(*setup.saveRecordJson);
        // Settings stored before this return stay in memory, but Save() is not reached.
        if (!record) return "set-up: \"saveRecord\" is not a record the game can read";
        if (!SaveRecord(preferences_, *record)) return "set-up: the save record could not be stored";
    }
    preferences_.Save();
    // Recording starts last, so the set-up's own writes come before it.
    preferences_.StartRecording();
    return std::nullopt;
}

void SimSession::Store(const PreferenceSetting& setting) {
    if (const auto* text = std::get_if<std::string>(&setting.value)) {
        preferences_.SetString(setting.key, *text);
    } else {
        preferences_.SetInt(setting.key, std::get<int>(setting.value));
    }
}

std::vector<RecordingAudio::Played> SimSession::TakeClips() {
    const auto& history = app_.audio().History();
    // With 5 clips reported and a history of 2, the start falls back to 0 and both are returned;
    // otherwise begin() + 5 would lie past the end.
    if (clipsReported_ > history.size()) clipsReported_ = 0;  // someone cleared the history
    std::vector<RecordingAudio::Played> clips(history.begin() + static_cast<std::ptrdiff_t>(clipsReported_),
                                              history.end());
    clipsReported_ = history.size();
    return clips;
}

std::vector<std::string> SimSession::TakeLogLines() {
    const auto& lines = log_.Lines();
    if (linesReported_ > lines.size()) linesReported_ = 0;
    std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(linesReported_), lines.end());
    linesReported_ = lines.size();
    return fresh;
}

}  // namespace tess::sim
