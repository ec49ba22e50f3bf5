/*
 * Runs short scenarios with a pictures folder set, then reads the PNG files back and checks them
 * against the frame the game should have drawn. The tests that run a scenario make a temporary
 * folder, pass it as picturesFolder and look there for files named either by a picture step or
 * after a snapshot. The rest covers the picture's size, the error when a file cannot be written,
 * and the name built for a snapshot.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "png_file.h"
#include "run_scenario.h"
#include "sim/picture_writer.h"
#include "sim/scenario_parser.h"
#include "sim/scenario_runner.h"
#include "support/temp_folder.h"

namespace tess::sim {
namespace {

// Returns the outcome and leaves the run's text in `output`, so a failed check on the exit status
// can print what the run said.
RunOutcome RunWithPictures(const std::string& text, const RunOptions& options, std::string& output) {
    const ScenarioRun run = RunScenarioText(text, options);
    output = run.output;
    return run.outcome;
}

// The board's bottom-left cell in a 540 x 960 picture of the Classic board.
constexpr int kCornerCellX = 42;
// Rows count down from the top of the picture, so 632 of 960 lies below its middle.
constexpr int kCornerCellY = 632;

TEST(PictureStepTest, APictureShowsTheFrameAtTheScenariosSizeAndFollowsThePlay) {
    TempFolder folder;
    RunOptions options;
    options.picturesFolder = folder.Path();
    std::string output;
    const RunOutcome outcome =
        RunWithPictures(R"({"seed": 3, "mode": "classic", "saveRecord": {"IsShowTutorialClassic": true},
        "tray": [{"slot": 0, "matrix": [".....", ".....", "..#..", ".....", "....."], "color": 0}],
        "steps": [
          {"step": "frames", "count": 120},
          {"step": "picture", "file": "before.png"},
          {"step": "drag", "slot": 0, "cell": [0, 9]},
          {"step": "wait", "seconds": 1},
          {"step": "snapshot", "label": "after drop"}]})",
                        options, output);
    ASSERT_EQ(outcome.exitStatus, kExitOk) << output;
    const Png before(folder.Path() / "before.png");
    // The snapshot is the fifth step and the space in its label becomes an underscore, which gives
    // 005-after_drop.png.
    const Png after(folder.Path() / "005-after_drop.png");
    ASSERT_TRUE(before.Ok());
    ASSERT_TRUE(after.Ok()) << "--pictures draws one picture per snapshot, named by step and label";
    EXPECT_EQ(before.Width(), 540);
    EXPECT_EQ(before.Height(), 960);
    // The red block placed in the corner cell shows there, and nowhere had it before.
    const unsigned empty = before.At(kCornerCellX, kCornerCellY);
    const unsigned placed = after.At(kCornerCellX, kCornerCellY);
    EXPECT_NE(empty, placed);
    // At returns 0xRRGGBB, so the shift by 16 leaves the red byte, which must be above 160 of 255.
    EXPECT_GT((placed >> 16) & 0xff, 0xa0u) << std::hex << placed << " is not the red block";
    // The cell beside it is untouched.
    EXPECT_EQ(before.At(kCornerCellX + 100, kCornerCellY), after.At(kCornerCellX + 100, kCornerCellY));
}

TEST(PictureStepTest, ASizeOfTheScenarioDrawsThePictureAtThatSize) {
    TempFolder folder;
    RunOptions options;
    options.picturesFolder = folder.Path();
    std::string output;
    // The test makes no folder called small, so the run has to create it before it can write the
    // picture.
    ASSERT_EQ(RunWithPictures(R"({"seed": 1, "mode": "classic", "size": [360, 640],
        "steps": [{"step": "picture", "file": "small/frame.png"}]})",
                              options, output)
                  .exitStatus,
              kExitOk)
        << output;
    const Png small(folder.Path() / "small" / "frame.png");
    ASSERT_TRUE(small.Ok());
    EXPECT_EQ(small.Width(), 360);
    EXPECT_EQ(small.Height(), 640);
}

TEST(PictureStepTest, APictureThatCannotBeWrittenEndsTheRunWithAnError) {
    TempFolder folder;
    // A plain file now holds the name taken, so taken/frame.png cannot be created and the picture
    // step has to fail.
    WriteBytes(folder.Path() / "taken", "a file where a folder should be");
    RunOptions options;
    options.picturesFolder = folder.Path();
    std::string output;
    const RunOutcome outcome = RunWithPictures(
        R"({"seed": 1, "mode": "classic", "steps": [{"step": "picture", "file": "taken/frame.png"}]})",
        options, output);
    EXPECT_EQ(outcome.exitStatus, kExitScenarioError);
    EXPECT_NE(output.find("\"kind\":\"picture\""), std::string::npos) << output;
}

TEST(PictureStepTest, SnapshotPicturesAreNamedByStepAndPlainLabel) {
    EXPECT_EQ(SnapshotPictureName(7, ""), "007.png");
    // The space turns into one underscore and the four characters of "/../" into four, so the
    // label stays a single file name.
    EXPECT_EQ(SnapshotPictureName(12, "row cleared/../x"), "012-row_cleared____x.png");
}

}  // namespace
}  // namespace tess::sim
