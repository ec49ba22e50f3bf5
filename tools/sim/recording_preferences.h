#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/memory_preferences.h"

namespace tess::sim {

// A store in memory that also remembers every write, in order: a snapshot then shows what
// the game stored and when, not only where the store ended up (a value written twice, or
// written and deleted, would otherwise not show).
class RecordingPreferences : public MemoryPreferences {
public:
    struct Write {
        uint64_t frame = 0;
        std::string key;             // empty for a deletion of everything
        std::optional<Value> value;  // nothing for a deletion
    };

    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    // Writes are remembered only from here on (a scenario's own set-up is not the game's).
    void StartRecording() { recording_ = true; }
    // The writes since the previous call.
    std::vector<Write> TakeWrites();

private:
    void Remember(const std::string& key, std::optional<Value> value);

    bool recording_ = false;
    std::vector<Write> writes_;
};

// The writes as a snapshot lists them: {"frame", "key", "value"}, "deleted": true for a removal.
nlohmann::ordered_json StoredWritesJson(const std::vector<RecordingPreferences::Write>& writes);

}  // namespace tess::sim
