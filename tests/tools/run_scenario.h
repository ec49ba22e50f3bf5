#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sim/game_adapter.h"
#include "sim/scenario_parser.h"
#include "sim/scenario_runner.h"

namespace tess::sim {

// A scenario's text run through the runner with the real game: the outcome and its output,
// one parsed snapshot (or error line) per line.
struct ScenarioRun {
    RunOutcome outcome;
    std::string output;
    std::vector<nlohmann::json> lines;

    nlohmann::json Last() const { return lines.empty() ? nlohmann::json() : lines.back(); }
};

inline ScenarioRun RunScenarioText(const std::string& text, const RunOptions& options = {}) {
    ParsedScenario parsed = ParseScenario(text);
    EXPECT_TRUE(parsed.scenario) << parsed.error;
    GameAdapter game;
    std::ostringstream out;
    ScenarioRunner runner(game, out);
    ScenarioRun run{runner.Run(parsed.scenario.value_or(Scenario{}), options), out.str(), {}};
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) run.lines.push_back(nlohmann::json::parse(line));
    return run;
}

}  // namespace tess::sim
