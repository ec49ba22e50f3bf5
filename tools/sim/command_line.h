#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/autoplay.h"
#include "sim/measure_levels.h"

namespace tess::sim {

// What tessellia-sim was asked to do.
struct CommandLine {
    enum class Action { Help, RunScenario, Autoplay, CheckLevels, MeasureLevels };
    Action action = Action::Help;
    std::string scenarioPath;    // "-" reads standard input
    bool echoLog = false;        // also print the game's log on standard error
    std::string picturesFolder;  // --pictures: one picture per snapshot in this folder
    AutoplayOptions autoplay;
    std::string levelsFolder;  // --check-levels: empty for the shipped levels
    MeasureOptions measure;    // --measure-levels
};

struct ParsedCommandLine {
    std::optional<CommandLine> command;
    std::string error;
};

// Reads the arguments (without the program name). Numbers must be whole and in range; an
// unknown option or a missing value is an error, never ignored.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string Usage();

}  // namespace tess::sim
