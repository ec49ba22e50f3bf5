/*
 * Feeds JSON text to ParseScenario and checks what comes back: a filled scenario on success, or no
 * scenario and an error text on refusal. The accepting tests read the fields of a few long texts
 * back one by one. A table of bad texts runs through one parameterised test that looks for a
 * fragment of the error. The last test parses the example files found on disk. No game runs here
 * and the tests share no state, so they can run in any order.
 */
#include "sim/scenario_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/resources.h"

namespace tess::sim {
namespace {

// The argument lands inside the list brackets, so pass step objects separated by commas and no
// brackets of your own. The first object becomes step 1 in error messages.
std::string WithSteps(const std::string& steps) {
    return R"({"seed": 1, "mode": "classic", "steps": [)" + steps + "]}";
}
// The text already puts a comma on both sides of the argument. Pass at least one member and no
// leading or trailing comma, or the result is no longer valid JSON and a table row would test the
// wrong error.
std::string WithSetup(const std::string& members) {
    return R"({"seed": 1, "mode": "classic", )" + members + R"(, "steps": []})";
}

// One long text carries many fields at once, and the checks follow its order. A field added to the
// parser needs a value here that differs from its default, otherwise a parser that ignores the
// field would still pass.
TEST(ScenarioParserTest, ReadsEverySetUpFieldAndEveryStepKind) {
    // The "description" of the scenario and the "comment" on the drag have no check below, but
    // they matter: unknown fields are refused, so this text parses only while the parser accepts
    // both as notes.
    const ParsedScenario parsed = ParseScenario(R"({
      "description": "all of it",
      "seed": 18446744073709551615, "mode": "challenge", "level": 12,
      "preferences": {"ratePopupActive": -2, "name": "text"},
      "saveRecord": {"HighScore": 40, "board": []},
      "board": [{"cell": [1, 2], "TypeId": 10, "color": 4, "levels": {"LevelBoxIron": 3}, "countdowns": {"TimeBombIce": 5}}],
      "tray": [{"slot": 2, "matrix": ["..#..", "..#..", "..#..", ".....", "....."], "color": 6, "shown": true, "clearBlock": true},
               {"slot": 0, "shape": 7},
               {"slot": 1, "shown": false}],
      "steps": [
        {"step": "drag", "slot": 1, "cell": [4, 9], "moveFrames": 30, "comment": "why"},
        {"step": "press", "operation": "bPlayClick", "node": "LosePopupClassic"},
        {"step": "wait", "seconds": 0.25},
        {"step": "frames", "count": 7},
        {"step": "snapshot", "label": "end"},
        {"step": "snapshot"}
      ]})");
    // The assertion must come before the dereference on the next line, since reading an empty
    // optional is undefined. It also prints the parser's own error as the reason.
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    const Scenario& scenario = *parsed.scenario;
    // This is 2^64 - 1, the largest seed an unsigned 64-bit number can hold. Reading it through a
    // signed integer or a double would change the value, so the check pins the full range.
    EXPECT_EQ(scenario.setup.seed, 18446744073709551615ull);
    EXPECT_EQ(scenario.setup.mode, GameMode::Challenge);
    EXPECT_EQ(scenario.setup.level, 12);
    ASSERT_EQ(scenario.setup.preferences.size(), 2u);
    // The text gives "ratePopupActive" first, yet it is expected at index 1. nlohmann::json keeps
    // object members sorted by key, so "name" comes before it and the order in the file is lost.
    EXPECT_EQ(scenario.setup.preferences[1].key, "ratePopupActive");
    // The get throws if the variant holds a string, so this checks the stored type as well as the
    // number. The negative value shows that preferences, unlike the seed, may lie below zero.
    EXPECT_EQ(std::get<int>(scenario.setup.preferences[1].value), -2);
    ASSERT_TRUE(scenario.setup.saveRecordJson);
    // The searched fragment has no space after the colon although the input has one. The record is
    // therefore expected as JSON written out again in compact form, not as a copy of the input
    // text.
    EXPECT_NE(scenario.setup.saveRecordJson->find("\"HighScore\":40"), std::string::npos);

    ASSERT_TRUE(scenario.setup.board);
    const CellSetup& cell = scenario.setup.board->at(0);
    EXPECT_EQ(cell.x, 1);
    EXPECT_EQ(cell.y, 2);
    EXPECT_EQ(cell.TypeId, 10);
    EXPECT_EQ(cell.color, 4);
    ASSERT_EQ(cell.values.size(), 2u);
    // Each entry of values pairs an index into kCellValues with a number, so the name has to be
    // looked up. The "levels" come before the "countdowns": LevelBoxIron is entry 0, and the 5 of
    // TimeBombIce is entry 1.
    EXPECT_EQ(std::string(kCellValues[cell.values[0].first].name), "LevelBoxIron");
    EXPECT_EQ(cell.values[1].second, 5);

    ASSERT_TRUE(scenario.setup.tray);
    // Tray entries keep the order of the text and are not sorted by slot: at(0) is slot 2, at(1)
    // is slot 0 and at(2) is slot 1.
    const TraySlotSetup& line = scenario.setup.tray->at(0);
    EXPECT_EQ(line.slot, 2);
    ASSERT_TRUE(line.matrix);
    // Rows are drawn top first: element [i, j] is column i of row j.
    EXPECT_TRUE(line.matrix->IsFilled(2, 0));
    EXPECT_TRUE(line.matrix->IsFilled(2, 2));
    EXPECT_FALSE(line.matrix->IsFilled(2, 3));
    // The count rules out stray cells beside the bar in column 2, rows 0 to 2. A reader that
    // swapped rows and columns would also fill three cells, (0, 2), (1, 2) and (2, 2), but would
    // fail the check of (2, 0) above.
    EXPECT_EQ(CountFilledCells(*line.matrix), 3);
    EXPECT_TRUE(line.clearBlock);
    EXPECT_EQ(scenario.setup.tray->at(1).shapeId, 7);
    // A hidden slot needs neither "shape" nor "matrix". The TrayShownWithoutShape row of the table
    // below holds the opposite case, where a slot left shown by default is refused.
    EXPECT_FALSE(scenario.setup.tray->at(2).shown);

    ASSERT_EQ(scenario.steps.size(), 6u);
    const Step& drag = scenario.steps[0];
    EXPECT_EQ(drag.kind, StepKind::Drag);
    // The index counts from 1, matching the "step 1" of the error messages, so the entry at
    // position 0 has index 1 and the last of the six has index 6.
    EXPECT_EQ(drag.index, 1);
    EXPECT_EQ(drag.slot, 1);
    EXPECT_EQ(drag.cellX, 4);
    EXPECT_EQ(drag.cellY, 9);
    EXPECT_EQ(drag.moveFrames, 30);
    EXPECT_EQ(scenario.steps[1].operation, "bPlayClick");
    EXPECT_EQ(scenario.steps[1].node, "LosePopupClassic");
    EXPECT_DOUBLE_EQ(scenario.steps[2].seconds, 0.25);
    EXPECT_EQ(scenario.steps[3].frames, 7);
    EXPECT_EQ(scenario.steps[4].label, "end");
    EXPECT_EQ(scenario.steps[5].index, 6);
}

TEST(ScenarioParserTest, ReadsThePointerPictureSetAndKeySteps) {
    // There is no "mode" in this text. It is accepted because "start" is "menu"; the MissingMode
    // row in the table below, which has no "start", is refused for the same omission.
    const ParsedScenario parsed =
        ParseScenario(R"({"seed": 2, "start": "menu", "size": [720, 1280], "steps": [
        {"step": "down", "world": [-1.5, 2.25]},
        {"step": "move", "screen": [10, 900.5], "moveFrames": 6},
        {"step": "up", "cell": [3, 4]},
        {"step": "up"},
        {"step": "hold", "node": "BlockMove2", "seconds": 1.5},
        {"step": "tap", "node": "BtnPause"},
        {"step": "set", "score": 120, "level": 7, "preferences": {"isSound": 0, "name": "x"}},
        {"step": "picture", "file": "shots/board.png"},
        {"step": "input", "frame": 42, "held": true, "screen": [270, 480]},
        {"step": "key", "key": "Piece2"},
        {"step": "frames", "untilFrame": 900, "frameSeconds": 0.0166},
        {"step": "pause", "frame": 950},
        {"step": "resume"}]})");
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    const Scenario& scenario = *parsed.scenario;
    EXPECT_TRUE(scenario.setup.startAtMenu);
    EXPECT_EQ(scenario.setup.screenWidth, 720);
    EXPECT_EQ(scenario.setup.screenHeight, 1280);
    const auto& steps = scenario.steps;
    ASSERT_EQ(steps.size(), 13u);
    EXPECT_EQ(steps[0].target->kind, PointerTarget::Kind::World);
    EXPECT_DOUBLE_EQ(steps[0].target->y, 2.25);
    EXPECT_EQ(steps[1].target->kind, PointerTarget::Kind::Screen);
    EXPECT_EQ(steps[1].moveFrames, 6);
    EXPECT_EQ(steps[2].target->kind, PointerTarget::Kind::Cell);
    // Only the release may leave its place out: the DownNowhere row in the table below shows that
    // a "down" without one is an error. Code that uses the target must therefore test it first.
    EXPECT_FALSE(steps[3].target) << "a release where the finger is";
    EXPECT_EQ(steps[4].target->node, "BlockMove2");
    EXPECT_DOUBLE_EQ(steps[4].seconds, 1.5);
    // The same "node" member ends up in two places. For a hold it is one of the ways to name a
    // pointer target, while for a tap it is stored in the step's own node field.
    EXPECT_EQ(steps[5].node, "BtnPause");
    EXPECT_EQ(steps[6].setScore, 120);
    EXPECT_EQ(steps[6].setLevel, 7);
    EXPECT_EQ(steps[6].setPreferences.size(), 2u);
    EXPECT_EQ(steps[7].file, "shots/board.png");
    EXPECT_EQ(steps[8].frame, 42);
    EXPECT_TRUE(steps[8].held);
    EXPECT_EQ(steps[9].key, "Piece2");
    // The frame is optional on a key step but required on an "input" step, as the
    // InputWithoutFrame row in the table below shows. It must stay unset here and not turn into 0,
    // which would be a real frame number.
    EXPECT_FALSE(steps[9].frame) << "a scripted key gets the frame that handles it";
    EXPECT_EQ(steps[10].untilFrame, 900);
    EXPECT_DOUBLE_EQ(*steps[10].frameSeconds, 0.0166);
    EXPECT_EQ(steps[11].frame, 950);
    EXPECT_EQ(steps[12].kind, StepKind::Resume);
}

TEST(ScenarioParserTest, DefaultsOfOptionalFields) {
    const ParsedScenario parsed = ParseScenario(WithSteps(R"({"step": "drag", "slot": 0, "cell": [0, 0]})"));
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    EXPECT_EQ(parsed.scenario->steps[0].moveFrames, 12);
    // Parts that are not given stay unset, which keeps "no board given" apart from an empty list
    // of cells. Giving these fields an empty default would erase that difference.
    EXPECT_FALSE(parsed.scenario->setup.board);
    EXPECT_FALSE(parsed.scenario->setup.tray);
    EXPECT_FALSE(parsed.scenario->setup.saveRecordJson);
    EXPECT_EQ(parsed.scenario->setup.screenWidth, 540);
    EXPECT_EQ(parsed.scenario->setup.screenHeight, 960);
    EXPECT_FALSE(parsed.scenario->setup.startAtMenu);
    // A second text is needed because the default of moveFrames depends on the kind of step: 12
    // for a drag, 1 for a move.
    const ParsedScenario move = ParseScenario(WithSteps(R"({"step": "move", "world": [0, 0]})"));
    ASSERT_TRUE(move.scenario) << move.error;
    EXPECT_EQ(move.scenario->steps[0].moveFrames, 1) << "a move jumps unless asked to glide";
}

// One row of the error table. The name becomes part of the GoogleTest test name, so it must be
// unique in the table and use only letters, digits and underscores.
struct BadScenario {
    const char* name;
    // An owning string, because many rows build their text at run time with the helpers above or,
    // for the size and depth limits, by repeating a character.
    std::string text;
    std::string message;  // a fragment the error must contain
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// BadScenario. Without it, a failure would print the raw bytes of the struct instead of the row's
// name.
void PrintTo(const BadScenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class ScenarioErrorTest : public ::testing::TestWithParam<BadScenario> {};

// Both halves matter: a bad text must yield no scenario, and the error must contain the row's
// fragment. Matching a fragment leaves the rest of the wording free to change, while rows that
// include a prefix such as "step 1 (drag):" also pin the place.
TEST_P(ScenarioErrorTest, IsRefusedWithAMessageNamingThePlace) {
    const ParsedScenario parsed = ParseScenario(GetParam().text);
    EXPECT_FALSE(parsed.scenario);
    EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

// Some rows depend on exact sizes. In NotJson the stray brace is the 21st character, so byte
// positions count from 1. HugeNumber exceeds 64 bits and must be refused, not wrapped into a valid
// slot. UnknownStep puts a good step first to show that the number follows the position. TooDeep
// has balanced brackets, so depth is what stops it. TooLarge is only spaces, one byte over the
// limit, and expects the size error and not a JSON error, so size must be checked first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioErrorTest,
    ::testing::Values(
        BadScenario{"NotJson", R"({"seed": 1, "mode": })", "not valid JSON at byte 21"},
        BadScenario{"Truncated", R"({"seed": 1, "mode": "classic", "steps": [)", "not valid JSON"},
        BadScenario{"NotAnObject", "[1, 2]", "a scenario is a JSON object"},
        BadScenario{"MissingSeed", R"({"mode": "classic", "steps": []})", "set-up: missing field \"seed\""},
        BadScenario{"NegativeSeed", R"({"seed": -1, "mode": "classic", "steps": []})",
                    "\"seed\" must be a whole number"},
        BadScenario{"MissingMode", R"({"seed": 1, "steps": []})", "set-up: missing field \"mode\""},
        BadScenario{"UnknownMode", R"({"seed": 1, "mode": "endless", "steps": []})",
                    "\"mode\" must be \"classic\" or"},
        BadScenario{"MissingSteps", R"({"seed": 1, "mode": "classic"})", "set-up: missing field \"steps\""},
        BadScenario{"StepsNotAList", R"({"seed": 1, "mode": "classic", "steps": {}})",
                    "\"steps\" must be a list"},
        BadScenario{"MisspeltSetUpField", R"({"seed": 1, "mode": "classic", "sead": 2, "steps": []})",
                    "set-up: unknown field \"sead\""},
        BadScenario{"UnknownStep", WithSteps(R"({"step": "frames", "count": 1}, {"step": "jump"})"),
                    "step 2: unknown step \"jump\""},
        BadScenario{"StepWithoutKind", WithSteps(R"({"slot": 0})"), "step 1: missing field \"step\""},
        BadScenario{"StepNotAnObject", WithSteps("3"), "step 1: must be an object"},
        BadScenario{"DragWithoutSlot", WithSteps(R"({"step": "drag", "cell": [0, 0]})"),
                    "step 1 (drag): missing field \"slot\""},
        BadScenario{"DragWithoutCell", WithSteps(R"({"step": "drag", "slot": 0})"),
                    "step 1 (drag): missing field \"cell\""},
        BadScenario{"SlotOutOfRange", WithSteps(R"({"step": "drag", "slot": 3, "cell": [0, 0]})"),
                    "step 1 (drag): \"slot\" must lie in 0 .. 2"},
        BadScenario{"HugeNumber",
                    WithSteps(R"({"step": "drag", "slot": 99999999999999999999, "cell": [0, 0]})"),
                    "\"slot\" must"},
        BadScenario{"CellNotAPair", WithSteps(R"({"step": "drag", "slot": 0, "cell": [1]})"),
                    "\"cell\" must be [x, y]"},
        BadScenario{"CellNotIntegers", WithSteps(R"({"step": "drag", "slot": 0, "cell": [1, "a"]})"),
                    "\"cell[1]\" must be an integer"},
        BadScenario{"MisspeltStepField",
                    WithSteps(R"({"step": "drag", "slot": 0, "cell": [0, 0], "frames": 3})"),
                    "step 1 (drag): unknown field \"frames\""},
        BadScenario{"PressWithoutOperation", WithSteps(R"({"step": "press"})"),
                    "step 1 (press): missing field \"operation\""},
        BadScenario{"PressEmptyOperation", WithSteps(R"({"step": "press", "operation": ""})"),
                    "\"operation\" is empty"},
        BadScenario{"WaitWithoutSeconds", WithSteps(R"({"step": "wait"})"),
                    "step 1 (wait): missing field \"seconds\""},
        BadScenario{"WaitText", WithSteps(R"({"step": "wait", "seconds": "1"})"),
                    "\"seconds\" must be a number"},
        BadScenario{"WaitZero", WithSteps(R"({"step": "wait", "seconds": 0})"),
                    "\"seconds\" must lie in (0, 3600]"},
        BadScenario{"FramesWithoutCount", WithSteps(R"({"step": "frames"})"),
                    "step 1 (frames): missing field \"count\""},
        BadScenario{"FramesFraction", WithSteps(R"({"step": "frames", "count": 1.5})"),
                    "\"count\" must be an integer"},
        BadScenario{"SnapshotLabelNumber", WithSteps(R"({"step": "snapshot", "label": 4})"),
                    "step 1 (snapshot): \"label\" must be a string"},
        BadScenario{"BoardCellWithoutKind", WithSetup(R"("board": [{"cell": [0, 0]}])"),
                    "board entry 1: missing field \"TypeId\""},
        BadScenario{"BoardCellTwice",
                    WithSetup(R"("board": [{"cell": [0, 0], "TypeId": 1}, {"cell": [0, 0], "TypeId": 0}])"),
                    "board entry 2: cell [0, 0] is listed twice"},
        BadScenario{"BoardUnknownLevel",
                    WithSetup(R"("board": [{"cell": [0, 0], "TypeId": 1, "levels": {"LevelIce": 1}}])"),
                    "unknown levels field \"LevelIce\""},
        BadScenario{"BoardCountdownAsLevel",
                    WithSetup(R"("board": [{"cell": [0, 0], "TypeId": 6, "levels": {"TimeBlockTime": 1}}])"),
                    "unknown levels field \"TimeBlockTime\""},
        BadScenario{"BoardColourOutOfRange",
                    WithSetup(R"("board": [{"cell": [0, 0], "TypeId": 1, "color": 7}])"),
                    "\"color\" must lie in 0 .. 6"},
        BadScenario{
            "TrayShapeAndMatrix",
            WithSetup(
                R"("tray": [{"slot": 0, "shape": 1, "matrix": [".....", ".....", "..#..", ".....", "....."]}])"),
            "tray entry 1: give \"shape\" or \"matrix\", not both"},
        BadScenario{"TrayMatrixRows", WithSetup(R"("tray": [{"slot": 0, "matrix": [".....", "....."]}])"),
                    "\"matrix\" must hold 5 rows"},
        BadScenario{
            "TrayMatrixMark",
            WithSetup(R"("tray": [{"slot": 0, "matrix": [".....", ".....", "..O..", ".....", "....."]}])"),
            "use '#' and '.'"},
        BadScenario{
            "TrayMatrixEmpty",
            WithSetup(R"("tray": [{"slot": 0, "matrix": [".....", ".....", ".....", ".....", "....."]}])"),
            "\"matrix\" has no filled cell"},
        BadScenario{"TrayShownWithoutShape", WithSetup(R"("tray": [{"slot": 0, "color": 1}])"),
                    "a shown slot needs \"shape\" or \"matrix\""},
        BadScenario{"TraySlotTwice",
                    WithSetup(R"("tray": [{"slot": 1, "shown": false}, {"slot": 1, "shown": false}])"),
                    "slot 1 is listed twice"},
        BadScenario{"RecordUnknownField", WithSetup(R"("saveRecord": {"Highscore": 3})"),
                    "\"saveRecord\" has no field \"Highscore\""},
        BadScenario{"RecordTwice", WithSetup(R"("preferences": {"dvzeqyl": "e30="}, "saveRecord": {})"),
                    "either as \"saveRecord\" or as preference \"dvzeqyl\""},
        BadScenario{"PreferenceOfWrongType", WithSetup(R"("preferences": {"isSound": true})"),
                    "preference \"isSound\" must be a string or an integer"},
        BadScenario{"DownNowhere", WithSteps(R"({"step": "down"})"), "say where: \"world\", \"screen\""},
        BadScenario{"DownTwoPlaces", WithSteps(R"({"step": "down", "world": [0, 0], "cell": [1, 1]})"),
                    "give one of \"world\", \"screen\", \"cell\" and \"node\""},
        BadScenario{"MoveWorldNotNumbers", WithSteps(R"({"step": "move", "world": [0, "a"]})"),
                    "\"world\" must be [x, y] numbers"},
        BadScenario{"ScreenTooFar", WithSteps(R"({"step": "up", "screen": [0, 1e9]})"),
                    "\"screen\" must lie within"},
        BadScenario{"HoldWithoutSeconds", WithSteps(R"({"step": "hold", "cell": [0, 0]})"),
                    "step 1 (hold): missing field \"seconds\""},
        BadScenario{"TapWithoutNode", WithSteps(R"({"step": "tap"})"),
                    "step 1 (tap): missing field \"node\""},
        BadScenario{"SetNothing", WithSteps(R"({"step": "set"})"),
                    "set \"score\", \"level\" or \"preferences\""},
        BadScenario{"SetNegativeScore", WithSteps(R"({"step": "set", "score": -1})"),
                    "\"score\" must lie in"},
        BadScenario{"PictureNotPng", WithSteps(R"({"step": "picture", "file": "a.bmp"})"),
                    "must end in .png"},
        BadScenario{"PictureAbsolute", WithSteps(R"({"step": "picture", "file": "/tmp/a.png"})"),
                    "must be a path relative to the pictures folder"},
        BadScenario{"PictureLeavesFolder", WithSteps(R"({"step": "picture", "file": "a/../../b.png"})"),
                    "may not leave the pictures folder"},
        BadScenario{"InputOffScreenKind", WithSteps(R"({"step": "input", "frame": 3, "world": [0, 0]})"),
                    "an input is at a \"screen\" pixel"},
        BadScenario{"InputNegativeFrame", WithSteps(R"({"step": "input", "frame": -3, "screen": [0, 0]})"),
                    "\"frame\" must be a whole number"},
        BadScenario{"FramesCountAndUntil", WithSteps(R"({"step": "frames", "count": 2, "untilFrame": 9})"),
                    "give \"count\" or \"untilFrame\", not both"},
        BadScenario{"FrameSecondsZero", WithSteps(R"({"step": "frames", "count": 2, "frameSeconds": 0})"),
                    "\"frameSeconds\" must lie in (0, 1]"},
        BadScenario{"InputWithoutFrame", WithSteps(R"({"step": "input", "held": true, "screen": [0, 0]})"),
                    "step 1 (input): missing field \"frame\""},
        BadScenario{"UnknownKey", WithSteps(R"({"step": "key", "key": "Jump"})"), "unknown key \"Jump\""},
        BadScenario{"SizeTooSmall", WithSetup(R"("size": [10, 960])"), "\"size\" must be [width, height]"},
        BadScenario{"UnknownStart", WithSetup(R"("start": "lobby")"),
                    "\"start\" must be \"play\" or \"menu\""},
        BadScenario{"TooDeep", std::string(40, '[') + std::string(40, ']'), "nests deeper than 16 levels"},
        BadScenario{"TooLarge", std::string(kMaxScenarioBytes + 1, ' '), "larger than 4 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every example of the documentation is a valid scenario, so the docs cannot drift from the parser.
TEST(ScenarioParserTest, EveryDocumentedExampleParses) {
    // The examples are looked up beside the content folder, under the same parent. Moving either
    // folder without the other makes the next assertion fail.
    const std::filesystem::path folder = Resources::FindContentRoot().parent_path() / "docs" / "scenarios";
    // directory_iterator throws when the folder does not exist. Stopping here first reports the
    // path that was tried.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Other file types may sit next to the examples. The iterator does not enter subfolders,
        // so an example placed in one is not checked.
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The braces are needed: with parentheses this line would declare a function instead of a
        // string. The iterators read the stream to its end, and binary mode hands the parser the
        // bytes as they are on disk.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const ParsedScenario parsed = ParseScenario(text);
        // An expectation, not an assertion, so one broken example does not hide the others. The
        // file name in the message tells which one failed.
        EXPECT_TRUE(parsed.scenario) << entry.path().filename() << ": " << parsed.error;
        ++examples;
    }
    // Without a lower bound the test would pass on a folder with no examples, since the loop would
    // check nothing. Lower the number only when examples are removed on purpose.
    EXPECT_GE(examples, 5);
}

}  // namespace
}  // namespace tess::sim
