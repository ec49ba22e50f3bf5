// The steps that move the finger anywhere, tap by node name and set values, and the snapshot
// fields of what is on screen, run through the real game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "run_scenario.h"

namespace tess::sim {
namespace {

using nlohmann::json;

// A returning player's Classic game (past the first game's lesson) whose slot 0 holds a red single
// cell and slot 1 a blue domino, then `steps`.
ScenarioRun RunClassic(const std::string& steps, const std::string& extraSetup = "") {
    // `extraSetup` is pasted in just before "tray", so text given there must end with a comma.
    // `steps` is the inside of the array: step objects separated by commas, without the brackets.
    return RunScenarioText(
        R"({"seed": 5, "mode": "classic", "saveRecord": {"IsShowTutorialClassic": true}, )" + extraSetup + R"(
        "tray": [{"slot": 0, "matrix": [".....", ".....", "..#..", ".....", "....."], "color": 0},
                 {"slot": 1, "matrix": [".....", ".....", "..##.", ".....", "....."], "color": 4}],
        "steps": [)" +
        steps + "]}");
}

// Finds the listed cell at x, y. Null means the snapshot does not list that cell, which is normal,
// as a settled board lists none. The pointer leads into `snapshot`, so it is good only while that
// object lives.
const json* ScreenCell(const json& snapshot, int x, int y) {
    for (const json& cell : snapshot["screen"]["cells"]) {
        if (cell["x"] == x && cell["y"] == y) return &cell;
    }
    return nullptr;
}

// Splitting the drag into down, move and up lets a snapshot be taken while the finger still holds
// the piece.
TEST(PointerStepTest, APieceHeldOffTheBoardFollowsTheFingerAndGoesBackWhenReleasedThere) {
    const ScenarioRun run = RunClassic(R"(
        {"step": "down", "node": "BlockMove1"},
        {"step": "move", "world": [0, 7], "moveFrames": 8},
        {"step": "snapshot", "label": "held over the top bar"},
        {"step": "up"},
        {"step": "wait", "seconds": 0.5},
        {"step": "snapshot", "label": "back"})");
    ASSERT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    // The two snapshot steps give one line each: the first with the piece held, the second half a
    // second after the release. The assertion stops the test before an index could run past the
    // end.
    ASSERT_EQ(run.lines.size(), 2u);
    const json& dragged = run.lines[0]["screen"]["dragged"];
    ASSERT_TRUE(dragged.is_object()) << run.lines[0]["screen"];
    EXPECT_EQ(dragged["slot"], 0);
    EXPECT_TRUE(dragged["inHand"]);
    // Index 1 is the y coordinate. The finger went to world y 7, so a piece drawn exactly under it
    // would fail here.
    EXPECT_GT(dragged["position"][1].get<double>(), 7.0) << "the piece floats above the finger";
    EXPECT_FALSE(run.lines[0]["tray"][0]["shown"]) << "the tray's piece is lifted out";
    EXPECT_TRUE(run.lines[1]["screen"]["dragged"].is_null());
    EXPECT_TRUE(run.lines[1]["tray"][0]["shown"]);
    // A score still at 0 shows that the release did not count as a move.
    EXPECT_EQ(run.lines[1]["score"], 0);
}

TEST(PointerStepTest, APieceHeldOverTheBoardShowsItsPreviewAndReleasingItThereIsAMove) {
    // The finger three units below the corner cell holds the lifted piece over it.
    const ScenarioRun run = RunClassic(R"(
        {"step": "frames", "count": 120},
        {"step": "down", "node": "BlockMove2"},
        {"step": "move", "cell": [0, 6], "moveFrames": 10},
        {"step": "snapshot", "label": "preview"},
        {"step": "up"},
        {"step": "wait", "seconds": 1},
        {"step": "snapshot", "label": "placed"})");
    ASSERT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    const json& preview = run.lines[0];
    int previewed = 0;
    // The default of false covers cells that have no preview field, which would otherwise make the
    // lookup throw.
    for (const json& cell : preview["screen"]["cells"]) previewed += cell.value("preview", false) ? 1 : 0;
    EXPECT_EQ(previewed, 2) << preview["screen"]["cells"];
    const json& placed = run.lines[1];
    // The domino covers two cells, so two were previewed above and placing it scores 2.
    EXPECT_EQ(placed["score"], 2);
    EXPECT_EQ(placed["screen"]["shownScore"], "2") << "the count-up has reached the score";
    EXPECT_TRUE(placed["screen"]["cells"].empty()) << "no preview is left behind";
}

TEST(PointerStepTest, AHoldKeepsThePressForItsTimeThenReleases) {
    const ScenarioRun run = RunClassic(R"(
        {"step": "snapshot", "label": "before"},
        {"step": "hold", "node": "BlockMove1", "seconds": 0.5},
        {"step": "snapshot", "label": "after"})");
    ASSERT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    // Both times come from the snapshots around the hold, so whatever passed before the first one
    // cancels out. The hold may run past its half second by less than 0.03 seconds.
    const double held = run.lines[1]["realTime"].get<double>() - run.lines[0]["realTime"].get<double>();
    EXPECT_GE(held, 0.5);
    EXPECT_LT(held, 0.53);
    EXPECT_EQ(run.lines[1]["clips"][0]["clip"], "BlockSelect") << "the press lifted the piece";
}

TEST(PointerStepTest, ATapByNodeNameOpensThePauseMenuAndThePauseFlagShows) {
    const ScenarioRun run = RunClassic(R"(
        {"step": "tap", "node": "ButtonPause"},
        {"step": "wait", "seconds": 0.5},
        {"step": "snapshot"})");
    ASSERT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    EXPECT_TRUE(run.lines[0]["screen"]["IsPause"]);
    // Comparing the whole array also fails the test if a second popup is open beside the pause
    // panel.
    EXPECT_EQ(run.lines[0]["popups"], json::array({"PanelPause"}));
}

TEST(PointerStepTest, SetWritesTheShownScoreTheLevelAndPreferencesAndTheWritesAreListed) {
    const ScenarioRun run = RunClassic(R"(
        {"step": "snapshot", "label": "start"},
        {"step": "set", "score": 480, "level": 6, "preferences": {"customKey": 3}},
        {"step": "snapshot", "label": "set"})");
    ASSERT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    const json& set = run.lines[1];
    EXPECT_EQ(set["score"], 480);
    EXPECT_EQ(set["screen"]["shownScore"], "480");
    EXPECT_EQ(set["saveRecord"]["Level"], 6);
    EXPECT_EQ(set["preferences"]["customKey"], 3);
    // The store's writes in order: the preference, then the record saved with the new level.
    const json& stored = set["stored"];
    // Reading a missing index of a const json is undefined, so the size is asserted before the
    // entries are read. Further writes may follow the first two without failing the test.
    ASSERT_GE(stored.size(), 2u) << stored;
    EXPECT_EQ(stored[0]["key"], "customKey");
    EXPECT_EQ(stored[0]["value"], 3);
    EXPECT_EQ(stored[1]["key"], "dvzeqyl");
    EXPECT_EQ(run.lines[0]["stored"].size() > 0, true) << "the game's own writes at start are listed too";
}

TEST(PointerStepTest, TheAppearWaveShowsAsCellScaleAndBackground) {
    const ScenarioRun run =
        RunClassic(R"({"step": "snapshot"}, {"step": "frames", "count": 240}, {"step": "snapshot"})");
    ASSERT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    // Cells 9, 9 and 0, 0 are opposite corners of the 10 x 10 board, and the wave gets to 0, 0
    // later.
    const json* growing = ScreenCell(run.lines[0], 9, 9);
    const json* waiting = ScreenCell(run.lines[0], 0, 0);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE((*waiting)["background"]) << "the wave has not reached the far corner yet";
    // The near corner may already be absent from the list, so its scale is checked only when it is
    // there; the far corner must be listed.
    if (growing != nullptr) {
        EXPECT_LT((*growing)["scale"].get<double>(), 1.0);
    }
    // After 240 more frames the wave is over and no cell is left to list.
    EXPECT_TRUE(run.lines[1]["screen"]["cells"].empty()) << run.lines[1]["screen"]["cells"];
}

// One failing script: `name` ends the test's name, `steps` is in the form RunClassic takes, and
// `message` is a piece of the expected error.
struct BadPointerStep {
    const char* name;
    const char* steps;
    const char* message;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const BadPointerStep& step, std::ostream* out) {
    *out << step.name;
}

class PointerStepErrorTest : public ::testing::TestWithParam<BadPointerStep> {};

// The message is searched for inside the error, so a case can give just the part that matters: "is
// covered by" leaves open which node does the covering.
TEST_P(PointerStepErrorTest, EndsTheRunWithTheStepAndWhy) {
    const ScenarioRun run = RunClassic(GetParam().steps);
    EXPECT_EQ(run.outcome.exitStatus, kExitScenarioError);
    EXPECT_NE(run.outcome.error.find(GetParam().message), std::string::npos) << run.outcome.error;
}

// Steps count from 1, so in DownTwice the first press succeeds and the error names step 2. Columns
// run from 0 to 9, which makes 10 the first one off the board. TapCovered opens the pause menu and
// waits before it taps a tray piece, and InputInThePast runs five frames before it asks for frame
// 1. The names go into the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerStepErrorTest,
    ::testing::Values(
        BadPointerStep{"DownTwice", R"({"step": "down", "world": [0, 0]}, {"step": "down", "world": [1, 0]})",
                       "step 2 (down): the finger is already down"},
        BadPointerStep{"UpWithoutDown", R"({"step": "up"})", "step 1 (up): the finger is not down"},
        BadPointerStep{"NoSuchNode", R"({"step": "down", "node": "Nowhere"})",
                       "no shown node is called \"Nowhere\""},
        BadPointerStep{"CellOffTheBoard", R"({"step": "move", "cell": [10, 0]})",
                       "cell [10, 0] is off the 10 x 10 board"},
        BadPointerStep{"TapCovered",
                       R"({"step": "tap", "node": "ButtonPause"}, {"step": "wait", "seconds": 0.5},
                                         {"step": "tap", "node": "BlockMove1"})",
                       "is covered by"},
        BadPointerStep{
            "InputInThePast",
            R"({"step": "frames", "count": 5}, {"step": "input", "frame": 1, "held": false, "screen": [0, 0]})",
            "the step is for frame 1 but the game is at frame"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tess::sim
