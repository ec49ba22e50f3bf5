/*
 * Runs parsed scenarios through ScenarioRunner with a FakeGame in place of the real one. Each run
 * is judged by three results: the returned outcome, the calls the fake recorded, and the JSON
 * lines written to the stream, which are parsed back for the checks. The game and stream belong to
 * the fixture, so a test that runs more than once has to clear them between runs. The last test
 * checks the snapshot writer alone, without a runner.
 */
#include "sim/scenario_runner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fake_game.h"
#include "save/save_storage.h"
#include "sim/scenario_parser.h"
#include "sim/snapshot_writer.h"

namespace tess::sim {
namespace {

using nlohmann::json;

// GoogleTest's ASSERT macros return without a value and cannot be used here. A text that does not
// parse is recorded as a failure and replaced by an empty scenario.
Scenario Parse(const std::string& text) {
    ParsedScenario parsed = ParseScenario(text);
    EXPECT_TRUE(parsed.scenario) << parsed.error;
    return parsed.scenario.value_or(Scenario{});
}

std::vector<json> Lines(const std::string& output) {
    std::vector<json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// The snapshot must have a "clips" member: looking up a missing key in a const json is undefined.
std::vector<std::string> Clips(const json& snapshot) {
    std::vector<std::string> clips;
    for (const auto& clip : snapshot["clips"]) clips.push_back(clip["clip"]);
    return clips;
}

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Each call makes a new runner but keeps the fixture's game and output, so calls and lines
    // pile up over several runs.
    RunOutcome Run(const std::string& text) {
        ScenarioRunner runner(game, out);
        return runner.Run(Parse(text));
    }
    FakeGame game;
    std::ostringstream out;
};

TEST_F(ScenarioRunnerTest, RunsTheStepsInOrderAndReportsWhatHappenedSinceTheLastSnapshot) {
    const RunOutcome outcome = Run(R"({"seed": 9, "mode": "challenge", "level": 4, "steps": [
        {"step": "snapshot", "label": "start"},
        {"step": "drag", "slot": 2, "cell": [3, 4], "moveFrames": 5},
        {"step": "wait", "seconds": 0.5},
        {"step": "press", "operation": "Known", "node": "Panel"},
        {"step": "frames", "count": 3},
        {"step": "snapshot", "label": "end"}]})");
    ASSERT_EQ(outcome.exitStatus, kExitOk) << outcome.error;
    EXPECT_EQ(outcome.snapshots, 2);
    // Six steps leave only three calls, start included: wait, frames and snapshot steps record
    // none. The drag row reads slot 2, cell (3, 4), 5 move frames.
    const std::vector<FakeGame::Call> expected = {
        {"start", 9, 2, 0, 0, {}}, {"drag", 2, 3, 4, 5, {}}, {"press", 0, 0, 0, 0, "Known@Panel"}};
    EXPECT_EQ(game.calls, expected);
    EXPECT_EQ(game.setup().level, 4);

    const std::vector<json> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["snapshot"], "start");
    EXPECT_EQ(lines[0]["step"], 1);
    EXPECT_EQ(lines[0]["frame"], 0);
    EXPECT_EQ(Clips(lines[0]), std::vector<std::string>{"StartGame"});
    EXPECT_EQ(lines[0]["log"], json::array({"fake: started"}));
    // Drag 5 + 2 frames, wait 0.5 s = 60 frames, press 1, frames 3.
    EXPECT_EQ(lines[1]["frame"], 71);
    // A frame lasts 1/120 s, so frame 71 is at about 0.59167 s. The tolerance allows for rounding
    // in the output yet is far smaller than one frame.
    EXPECT_NEAR(lines[1]["time"].get<double>(), 71.0 / 120.0, 1e-5);
    EXPECT_EQ(Clips(lines[1]), std::vector<std::string>{"PutBlock"});
    EXPECT_EQ(lines[1]["log"], json::array({"fake: pressed Known"}));
    EXPECT_EQ(lines[1]["score"], 1);
    // The cells form one flat list, column after column: cell [3, 4] is at 3 * 10 + 4 = 34.
    EXPECT_EQ(lines[1]["board"]["cells"][3 * 10 + 4]["TypeId"], 1);
    EXPECT_EQ(lines[1]["mode"], "classic");  // what the game reports, not what was asked
}

TEST_F(ScenarioRunnerTest, ACellOffTheBoardStopsTheRunBeforeAnyStep) {
    for (const char* cell : {"[10, 0]", "[-1, 3]", "[0, 10]"}) {
        // Without clearing both, the counts below would include the previous round.
        out.str("");
        game.calls.clear();
        const RunOutcome outcome = Run(std::string(R"({"seed": 1, "mode": "classic", "steps": [
            {"step": "snapshot"}, {"step": "drag", "slot": 0, "cell": [1, 1]},
            {"step": "drag", "slot": 0, "cell": )") +
                                       cell + "}]}");
        EXPECT_EQ(outcome.exitStatus, kExitScenarioError);
        EXPECT_NE(outcome.error.find("step 3 (drag): cell"), std::string::npos) << outcome.error;
        EXPECT_NE(outcome.error.find("is off the 10 x 10 board"), std::string::npos) << outcome.error;
        // Cells are checked after the game has started but before the first step, so neither the
        // snapshot nor the valid drag ahead of the bad one takes place.
        ASSERT_EQ(game.calls.size(), 1u) << "only the start ran";
        const std::vector<json> lines = Lines(out.str());
        ASSERT_EQ(lines.size(), 1u) << "no snapshot, only the error";
        EXPECT_EQ(lines[0]["step"], 3);
        EXPECT_EQ(lines[0]["kind"], "drag");
    }
}

TEST_F(ScenarioRunnerTest, AStepThatCannotRunEndsTheRunWithAnErrorLineAfterTheSnapshotsSoFar) {
    const RunOutcome outcome = Run(R"({"seed": 1, "mode": "classic", "steps": [
        {"step": "snapshot"}, {"step": "press", "operation": "Missing"}, {"step": "snapshot"}]})");
    EXPECT_EQ(outcome.exitStatus, kExitScenarioError);
    // Unlike a cell off the board, an unknown operation is found only when its step is reached, so
    // the first snapshot stands and the last one never runs.
    EXPECT_EQ(outcome.snapshots, 1);
    const std::vector<json> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].contains("snapshot"));
    EXPECT_EQ(lines[1]["error"], "step 2 (press): no shown button or operation is called \"Missing\"");
    EXPECT_EQ(lines[1]["kind"], "press");
}

TEST_F(ScenarioRunnerTest, AGameThatDoesNotStartFailsTheSetUp) {
    game.startFailure = "the play scene did not load";
    const RunOutcome outcome = Run(R"({"seed": 1, "mode": "classic", "steps": [{"step": "snapshot"}]})");
    EXPECT_EQ(outcome.exitStatus, kExitScenarioError);
    EXPECT_EQ(outcome.error, "set-up: the play scene did not load");
    const std::vector<json> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "set-up");
}

TEST_F(ScenarioRunnerTest, PreferencesAndTheSaveRecordGoIntoTheRunsOwnStoreAsTheGameStoresThem) {
    const RunOutcome outcome = Run(R"({"seed": 1, "mode": "classic",
        "preferences": {"ratePopupActive": 3, "Play_App_Times": "12"},
        "saveRecord": {"HighScore": 480, "LevelMax": 4},
        "steps": [{"step": "snapshot"}]})");
    ASSERT_EQ(outcome.exitStatus, kExitOk) << outcome.error;
    const json snapshot = Lines(out.str()).at(0);
    EXPECT_EQ(snapshot["preferences"]["ratePopupActive"], 3);
    EXPECT_EQ(snapshot["preferences"]["Play_App_Times"], "12");
    // Stored in the Base64 form, and shown decoded next to the preferences.
    const std::string stored = snapshot["preferences"][SaveRecordKey];
    // Base64 has no braces, so finding one would mean the record was stored as plain JSON.
    EXPECT_EQ(stored.find('{'), std::string::npos);
    EXPECT_EQ(snapshot["saveRecord"]["HighScore"], 480);
    EXPECT_EQ(snapshot["saveRecord"]["LevelMax"], 4);
    EXPECT_EQ(snapshot["saveRecord"]["Level"], 1) << "fields not given keep the value of a new record";
}

TEST(SnapshotWriterTest, AnUnreadableStoredRecordShowsAsNullAndStrangeBytesCannotStopTheOutput) {
    MemoryPreferences preferences;
    preferences.SetString(SaveRecordKey, "abc");
    EXPECT_TRUE(StoredRecordJson(preferences).is_null());
    // The bytes 0xff and 0xfe never occur in UTF-8, and nlohmann::json throws on them by default
    // when writing, so JsonLine has to handle them.
    preferences.SetString("key", std::string("\xff\xfe bytes"));
    const std::string line = JsonLine(PreferencesJson(preferences));
    // With exceptions turned off, a malformed line comes back as a discarded value and fails this
    // check instead of throwing.
    EXPECT_FALSE(json::parse(line, nullptr, false).is_discarded());
}

}  // namespace
}  // namespace tess::sim
