/*
 * Turns the program's arguments into one action and its exit status. Help, autoplay and the two
 * level commands finish inside the switch; a scenario goes on through reading, parsing and
 * running, and each stage starts only when the one before it succeeded. Failures up to parsing
 * return kExitScenarioError with a message on `err`, while a finished run brings its own status.
 */
#include "sim/sim_command.h"

#include <filesystem>
#include <fstream>

#include "sim/check_levels.h"
#include "sim/command_line.h"
#include "sim/exit_status.h"
#include "sim/scenario_parser.h"
#include "sim/scenario_runner.h"

namespace tess::sim {
namespace {

std::string ReadCapped(std::istream& stream) {
    std::string text;
    char buffer[1 << 16];
    // A short last read puts the stream in a failed state but still delivers bytes, so the loop
    // tests gcount() and keeps that tail; the next read then yields 0 and ends it. A text exactly
    // at the cap is read once more, which reveals any excess.
    while (text.size() <= kMaxScenarioBytes && stream.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<size_t>(stream.gcount()));
    }
    if (text.size() > kMaxScenarioBytes + 1) text.resize(kMaxScenarioBytes + 1);
    return text;
}

}  // namespace

ScenarioText ReadScenarioText(const std::string& path, std::istream& in) {
    if (path == "-") return {ReadCapped(in), {}};  // standard input
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return {{}, "cannot read \"" + path + "\": not a file"};
    // Binary mode keeps line endings as stored, so the cap counts the file's real bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, "cannot read \"" + path + "\""};
    return {ReadCapped(file), {}};
}

int RunSimCommand(const std::vector<std::string>& arguments, const GameFactory& makeGame, std::istream& in,
                  std::ostream& out, std::ostream& err) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.command) {
        err << "tessellia-sim: " << parsed.error << "\n" << Usage();
        return kExitScenarioError;
    }
    const CommandLine& command = *parsed.command;
    switch (command.action) {
        case CommandLine::Action::Help:
            out << Usage();
            return kExitOk;
        case CommandLine::Action::Autoplay:
            return RunAutoplay(command.autoplay, makeGame, out);
        case CommandLine::Action::CheckLevels:
            return RunCheckLevels(command.levelsFolder, out, err);
        case CommandLine::Action::MeasureLevels:
            return RunMeasureLevels(command.measure, makeGame, out, err);
        case CommandLine::Action::RunScenario:
            break;
    }
    const ScenarioText text = ReadScenarioText(command.scenarioPath, in);
    if (!text.error.empty()) {
        err << "tessellia-sim: " << text.error << "\n";
        return kExitScenarioError;
    }
    const std::string source = command.scenarioPath == "-" ? "<stdin>" : command.scenarioPath;
    const ParsedScenario scenario = ParseScenario(text.text);
    if (!scenario.scenario) {
        err << "tessellia-sim: " << source << ": " << scenario.error << "\n";
        return kExitScenarioError;
    }
    // Made only once the scenario has parsed, and declared before the runner that works on it, so
    // it is destroyed after the runner.
    std::unique_ptr<SimGame> game = makeGame();
    ScenarioRunner runner(*game, out);
    RunOptions options;
    options.echoLog = command.echoLog;
    if (!command.picturesFolder.empty()) options.picturesFolder = command.picturesFolder;
    const RunOutcome outcome = runner.Run(*scenario.scenario, options);
    if (outcome.exitStatus != kExitOk) err << "tessellia-sim: " << source << ": " << outcome.error << "\n";
    return outcome.exitStatus;
}

}  // namespace tess::sim
