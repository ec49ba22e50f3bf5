/*
 * Passes writes on to the store in memory and, once recording has started, also logs them with the
 * engine's frame count. TakeWrites hands the log over and leaves it empty, so a write is reported
 * once; StoredWritesJson turns such a list into JSON.
 */
#include "sim/recording_preferences.h"

#include "engine/engine.h"

namespace tess::sim {

void RecordingPreferences::SetString(const std::string& key, const std::string& value) {
    MemoryPreferences::SetString(key, value);
    Remember(key, Value{value});
}

void RecordingPreferences::SetInt(const std::string& key, int value) {
    MemoryPreferences::SetInt(key, value);
    Remember(key, Value{value});
}

void RecordingPreferences::DeleteKey(const std::string& key) {
    MemoryPreferences::DeleteKey(key);
    Remember(key, std::nullopt);
}

void RecordingPreferences::DeleteAll() {
    MemoryPreferences::DeleteAll();
    // The empty key without a value stands for the deletion of everything, and StoredWritesJson
    // tests for just that pair.
    Remember({}, std::nullopt);
}

void RecordingPreferences::Remember(const std::string& key, std::optional<Value> value) {
    if (!recording_) return;
    // With no engine present, the write is logged under frame 0.
    const Engine* engine = Engine::TryGet();
    writes_.push_back({engine != nullptr ? engine->time.frameCount : 0, key, std::move(value)});
}

std::vector<RecordingPreferences::Write> RecordingPreferences::TakeWrites() {
    std::vector<Write> taken;
    taken.swap(writes_);
    return taken;
}

nlohmann::ordered_json StoredWritesJson(const std::vector<RecordingPreferences::Write>& writes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& write : writes) {
        nlohmann::ordered_json entry;
        entry["frame"] = write.frame;
        if (write.key.empty() && !write.value) {
            entry["deletedAll"] = true;
        } else {
            entry["key"] = write.key;
            if (!write.value) {
                entry["deleted"] = true;
            } else if (const auto* text = std::get_if<std::string>(&*write.value)) {
                entry["value"] = *text;
            } else {
                // The setters log only strings and ints, so a value that is not a string is an int
                // here; std::get would throw for another type.
                entry["value"] = std::get<int>(*write.value);
            }
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace tess::sim
