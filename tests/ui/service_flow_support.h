#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/json_lines.h"
#include "support/service_fakes.h"

namespace tess::testing {

// One way the ad network may answer an interstitial, and whether the player then has to close
// the ad on screen for the game to go on.
struct NetworkAnswer {
    const char* name;
    ScriptedAdProvider::Script script;
    bool playerCloses;
};

inline const NetworkAnswer kNetworkAnswers[] = {
    {"Watched", {ScriptedAdProvider::Fill::Fills, ScriptedAdProvider::Show::Opens, false, {}}, true},
    {"ClosedEarly", {ScriptedAdProvider::Fill::Fills, ScriptedAdProvider::Show::Opens, true, {}}, false},
    {"FailsToShow",
     {ScriptedAdProvider::Fill::Fills, ScriptedAdProvider::Show::FailsToShow, false, {}},
     false},
    {"FailsToLoad",
     {ScriptedAdProvider::Fill::FailsToLoad, ScriptedAdProvider::Show::Opens, false, {}},
     false},
};

// The event log's lines as "service event", in the order they were written.
inline std::vector<std::string> LoggedEvents(const std::filesystem::path& file) {
    std::vector<std::string> events;
    for (const auto& line : ReadJsonLines(file))
        events.push_back(line["service"].get<std::string>() + " " + line["event"].get<std::string>());
    return events;
}

}  // namespace tess::testing
