#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "sim/autoplay.h"

namespace tess::sim {

// The whole program behind main(): reads the arguments, runs a scenario or the autoplay with
// games from `makeGame`, writes results on `out` and messages on `err`, and returns the exit
// status. Kept out of main() so that tests run it in-process with a stand-in game.
int RunSimCommand(const std::vector<std::string>& arguments, const GameFactory& makeGame, std::istream& in,
                  std::ostream& out, std::ostream& err);

// The scenario text at `path` ("-": all of `in`), at most one byte over the scenario size cap
// so that an oversized file is refused by the parser without being read whole.
struct ScenarioText {
    std::string text;
    std::string error;
};
ScenarioText ReadScenarioText(const std::string& path, std::istream& in);

}  // namespace tess::sim
