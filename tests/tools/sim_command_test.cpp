/*
 * Tests the simulator's command line at two depths. The first group hands argument lists straight
 * to ParseCommandLine and looks at the filled command or the error text it returns. The second
 * group goes through RunSimCommand with a FakeGame and string streams for input, output and
 * errors, then checks the exit status together with what was printed where. Those tests share a
 * fixture whose temporary folder holds the scenario and level files they write, and whose streams
 * are emptied before each run.
 */
#include "sim/sim_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fake_game.h"
#include "sim/command_line.h"
#include "sim/exit_status.h"

namespace tess::sim {
namespace {

TEST(CommandLineTest, ReadsTheScenarioAndTheAutoplayForms) {
    ParsedCommandLine scenario = ParseCommandLine({"run.json", "--log"});
    ASSERT_TRUE(scenario.command) << scenario.error;
    EXPECT_EQ(scenario.command->action, CommandLine::Action::RunScenario);
    EXPECT_EQ(scenario.command->scenarioPath, "run.json");
    EXPECT_TRUE(scenario.command->echoLog);

    // The seed is 2^64 - 1, the largest unsigned 64-bit value. A parser that went through a signed
    // type or a double would lose it, so this pins the full range.
    ParsedCommandLine autoplay = ParseCommandLine(
        {"--autoplay", "25", "--seed", "18446744073708551615", "--mode", "classic", "--check"});
    ASSERT_TRUE(autoplay.command) << autoplay.error;
    EXPECT_EQ(autoplay.command->action, CommandLine::Action::Autoplay);
    EXPECT_EQ(autoplay.command->autoplay.games, 25);
    EXPECT_EQ(autoplay.command->autoplay.seed, 18446744073708551615ull);
    EXPECT_TRUE(autoplay.command->autoplay.check);
    EXPECT_EQ(autoplay.command->autoplay.bot, BotKind::Search) << "the search bot plays by default";

    // Zero is a legal lookahead, while the next test has zero refused for games, threads and
    // moves. A shared "must be positive" check would therefore break this case.
    ParsedCommandLine tuned = ParseCommandLine(
        {"--autoplay", "4", "--bot", "greedy", "--threads", "3", "--lookahead", "0", "--max-moves", "50"});
    ASSERT_TRUE(tuned.command) << tuned.error;
    EXPECT_EQ(tuned.command->autoplay.bot, BotKind::Greedy);
    EXPECT_EQ(tuned.command->autoplay.threads, 3);
    EXPECT_EQ(tuned.command->autoplay.search.lookahead, 0);
    EXPECT_EQ(tuned.command->autoplay.maxMoves, 50);

    ParsedCommandLine challenge =
        ParseCommandLine({"--autoplay", "4", "--mode", "challenge", "--level", "12"});
    ASSERT_TRUE(challenge.command) << challenge.error;
    EXPECT_EQ(challenge.command->autoplay.mode, GameMode::Challenge);
    EXPECT_EQ(challenge.command->autoplay.level, 12);

    ParsedCommandLine levels = ParseCommandLine({"--check-levels", "my/levels"});
    ASSERT_TRUE(levels.command) << levels.error;
    EXPECT_EQ(levels.command->action, CommandLine::Action::CheckLevels);
    EXPECT_EQ(levels.command->levelsFolder, "my/levels");
    EXPECT_EQ(ParseCommandLine({"--check-levels"}).command->levelsFolder, "");

    ParsedCommandLine measure =
        ParseCommandLine({"--measure-levels", "5-40", "--games", "30", "--seed", "9", "--out", "tables"});
    ASSERT_TRUE(measure.command) << measure.error;
    EXPECT_EQ(measure.command->action, CommandLine::Action::MeasureLevels);
    EXPECT_EQ(measure.command->measure.from, 5);
    EXPECT_EQ(measure.command->measure.to, 40);
    EXPECT_EQ(measure.command->measure.games, 30);
    EXPECT_EQ(measure.command->measure.seed, 9u);
    EXPECT_EQ(measure.command->measure.outFolder, "tables");
    EXPECT_EQ(measure.command->measure.threads, 0) << "every core unless told";
    // The range is optional, so an option right after --measure-levels must not be swallowed as
    // its value. The options are copied out by value because the parse result they come from is
    // gone at the end of the statement.
    const MeasureOptions all = ParseCommandLine({"--measure-levels", "--threads", "3"}).command->measure;
    EXPECT_EQ(all.from, 1);
    EXPECT_EQ(all.to, 0) << "up to the last level";
    EXPECT_EQ(all.games, 200);
    EXPECT_EQ(all.threads, 3);
    // A single number is a range of one level: "7" gives from 7 and to 7, unlike a missing range,
    // which gives 1 and 0.
    const MeasureOptions one = ParseCommandLine({"--measure-levels", "7", "--check-bands"}).command->measure;
    EXPECT_EQ(one.from, 7);
    EXPECT_EQ(one.to, 7);
    EXPECT_TRUE(one.checkBands);

    // A lone dash is a scenario path, although other words starting with a dash are read as
    // options.
    EXPECT_EQ(ParseCommandLine({"-"}).command->scenarioPath, "-");
    EXPECT_EQ(ParseCommandLine({"--help"}).command->action, CommandLine::Action::Help);
}

TEST(CommandLineTest, RefusesWhatItCannotUnderstand) {
    // Each row pairs arguments with a fragment of the expected error, so the wording around the
    // fragment may change freely. Some rows guard a particular slip: "3x" must not be read as 3 by
    // stopping at the first non-digit, "-3" is a bad count and not a missing value, and "9-3" is a
    // range that runs backwards. Other rows hold options that are fine alone but belong to a
    // different action.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "nothing to do"},
        {{"--autoplay"}, "--autoplay needs a value"},
        {{"--autoplay", "0"}, "number of games"},
        {{"--autoplay", "3x"}, "number of games"},
        {{"--autoplay", "-3"}, "number of games"},
        {{"--autoplay", "2", "--seed", "seven"}, "--seed needs a whole number"},
        {{"--autoplay", "2", "--mode", "puzzle"}, "classic or challenge"},
        {{"--autoplay", "2", "--level", "3"}, "--level goes with --mode challenge"},
        {{"--autoplay", "2", "--mode", "challenge", "--level", "0"}, "--level needs a level number"},
        {{"--check-levels", "--autoplay", "2"}, "takes only a folder"},
        {{"--autoplay", "2", "--move-frames", "0"}, "--move-frames"},
        {{"--check"}, "go with --autoplay"},
        {{"--threads", "2"}, "go with --autoplay"},
        {{"--autoplay", "2", "--bot", "random"}, "--bot is search or greedy"},
        {{"--autoplay", "2", "--threads", "0"}, "--threads needs a number from 1 to 256"},
        {{"--autoplay", "2", "--lookahead", "65"}, "--lookahead needs a number of deals"},
        {{"--autoplay", "2", "--max-moves", "0"}, "--max-moves needs a number"},
        {{"a.json", "b.json"}, "one scenario at a time"},
        {{"a.json", "--autoplay", "2"}, "not both"},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"--measure-levels", "9-3"}, "takes levels FROM-TO"},
        {{"--measure-levels", "0-3"}, "takes levels FROM-TO"},
        {{"--measure-levels", "2-x"}, "takes levels FROM-TO"},
        {{"--measure-levels", "--lookahead", "4"}, "--measure-levels takes a range"},
        {{"--measure-levels", "--autoplay", "2"}, "--measure-levels takes a range"},
        {{"--autoplay", "2", "--games", "5"}, "go with --measure-levels"},
        {{"--check-bands"}, "go with --measure-levels"},
    };
    for (const auto& [arguments, message] : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        EXPECT_FALSE(parsed.command) << message;
        EXPECT_NE(parsed.error.find(message), std::string::npos) << parsed.error;
    }
}

// The program as main() runs it, with the stand-in game.
class SimCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique suffix over the six X's in this same buffer, so the string
        // must be writable and end with them. The folder is stored only after the call, once the
        // final name is known.
        std::string pattern = (std::filesystem::temp_directory_path() / "tessellia-sim-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before the path is handed to a run. Writing the same name twice replaces the file.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Clears both streams first, so a test that runs the command several times sees only the
    // latest run's text. The input string plays the part of standard input.
    int Run(const std::vector<std::string>& arguments, const std::string& input = "") {
        out.str("");
        err.str("");
        std::istringstream in(input);
        return RunSimCommand(
            arguments, [] { return std::make_unique<FakeGame>(); }, in, out, err);
    }

    std::filesystem::path folder;
    std::ostringstream out, err;
};

TEST_F(SimCommandTest, AGoodScenarioExitsZeroWithItsSnapshotsOnStandardOutput) {
    const std::string path =
        Write("ok.json", R"({"seed": 2, "mode": "classic", "steps": [{"step": "snapshot"}]})");
    EXPECT_EQ(Run({path}), kExitOk) << err.str();
    EXPECT_NE(out.str().find("\"snapshot\""), std::string::npos);
    EXPECT_TRUE(err.str().empty());
    // The dash makes the run take its scenario from the input stream, and an empty step list is
    // still a good scenario.
    EXPECT_EQ(Run({"-"}, R"({"seed": 2, "mode": "classic", "steps": []})"), kExitOk) << err.str();
}

TEST_F(SimCommandTest, EveryKindOfBadInputExitsTwoWithAMessage) {
    // The Write calls run while the table is being built, so the files exist before the loop
    // starts. Steps are numbered from 1 in the messages.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{Write("bad.json", "{\"seed\": 1,")}, "not valid JSON"},
        {{Write("unknown.json", R"({"seed": 1, "mode": "classic", "steps": [{"step": "fly"}]})")},
         "step 1: unknown step \"fly\""},
        {{Write("missing.json", R"({"seed": 1, "mode": "classic", "steps": [{"step": "frames"}]})")},
         "step 1 (frames): missing field \"count\""},
        {{Write(
             "off.json",
             R"({"seed": 1, "mode": "classic", "steps": [{"step": "drag", "slot": 0, "cell": [0, 11]}]})")},
         "step 1 (drag): cell [0, 11] is off the 10 x 10 board"},
        {{(folder / "absent.json").string()}, "not a file"},
        {{folder.string()}, "not a file"},
        {{"--autoplay", "x"}, "number of games"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments), kExitScenarioError) << message;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
        EXPECT_EQ(out.str().find("\"snapshot\""), std::string::npos)
            << "nothing reported as done: " << out.str();
    }
}

TEST_F(SimCommandTest, CheckLevelsNamesEachBrokenFileAndExitsOne) {
    // An empty object for level 000 passes, although level_002 is reported for having no quest.
    // The total of 2 further down counts only 002 and 003.
    Write("level_000.json", "{}");
    Write("level_001.json", R"({"CountQuestBlock": 8})");
    Write("level_002.json", R"({"board": [". ."]})");
    Write("level_003.json", R"({"board": [". 40"], "CountQuestBlock": 8, "MaxMovePlay": -2})");
    EXPECT_EQ(Run({"--check-levels", folder.string()}), kExitCheckFailed);
    const std::string report = out.str();
    EXPECT_NE(report.find((folder / "level_002.json").string() + ": CountQuest: the level has no quest"),
              std::string::npos)
        << report;
    // Both faults of one file share a line, joined by a semicolon. Cells are given column first:
    // in the single row ". 40" the second entry is [1, 0].
    EXPECT_NE(report.find("level_003.json: board: cell [1, 0]: kind 40 is not a kind a level can place; "
                          "MaxMovePlay: is -2"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("level_001.json"), std::string::npos) << report;
    EXPECT_NE(err.str().find("2 broken files"), std::string::npos) << err.str();

    // With the two broken files gone, 000 and 001 remain and the check passes. A folder that
    // cannot be read gets the bad-input status instead of the failed-check one, so a caller can
    // tell the two apart.
    std::filesystem::remove(folder / "level_002.json");
    std::filesystem::remove(folder / "level_003.json");
    EXPECT_EQ(Run({"--check-levels", folder.string()}), kExitOk) << out.str();
    EXPECT_EQ(Run({"--check-levels", (folder / "nowhere").string()}), kExitScenarioError);
    EXPECT_NE(err.str().find("cannot read the level folder"), std::string::npos) << err.str();
}

TEST_F(SimCommandTest, StandardInputIsNamedInMessages) {
    // An array is valid JSON, so this gets past the syntax check and is refused for its shape. The
    // message shows <stdin> where a file's path would stand.
    EXPECT_EQ(Run({"-"}, "[]"), kExitScenarioError);
    EXPECT_NE(err.str().find("<stdin>: a scenario is a JSON object"), std::string::npos) << err.str();
}

TEST_F(SimCommandTest, HelpPrintsTheUsage) {
    // Asking for help is a success, and the usage goes to standard output, not to the error
    // stream.
    EXPECT_EQ(Run({"--help"}), kExitOk);
    EXPECT_NE(out.str().find("--autoplay N"), std::string::npos);
}

}  // namespace
}  // namespace tess::sim
