#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/preferences.h"

namespace tess {

// Preferences that live only in memory: the store of tests and of the scenario runner, so
// that they never touch a player's real data. Save() always succeeds and counts its calls.
class MemoryPreferences : public Preferences {
public:
    using Value = std::variant<std::string, int>;

    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
        return fallback;
    }
    int GetInt(const std::string& key, int fallback = 0) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        if (const auto* number = std::get_if<int>(&it->second)) return *number;
        return fallback;
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void SetInt(const std::string& key, int value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    bool Save() override {
        ++saveCount_;
        return true;
    }

    int SaveCount() const { return saveCount_; }
    const std::map<std::string, Value>& Values() const { return values_; }

private:
    std::map<std::string, Value> values_;
    int saveCount_ = 0;
};

}  // namespace tess
