#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/preferences.h"
#include "platform/text_store_preferences.h"

namespace tess {

// The browser's local storage of this page's origin as a store of named texts. Reading or writing
// can fail: the player turned storage off, a private window gives none, or it is full.
class LocalStorage : public TextStore {
public:
    // False when the page has no local storage at all (turned off, or refused to this origin).
    static bool Available();

    std::optional<std::string> Read(const std::string& name) const override;
    bool Write(const std::string& name, const std::string& text, std::string& failure) override;
    void Remove(const std::string& name) override;
};

// Preferences kept as the preferences file's text under `name` in local storage (the player's
// data, the local leaderboard), or memory only (with a log line) when the page has none.
std::unique_ptr<Preferences> OpenBrowserPreferences(const std::string& name);

}  // namespace tess
