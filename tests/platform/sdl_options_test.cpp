// The command line decides whether the game opens a window or writes a screenshot; a typing
// slip must give a clear refusal, never a crash or a silent default.
#include "platform/sdl_options.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

// Rows leave options out to pin the defaults: 540 x 960, one frame and a window. Giving
// --screenshot is what makes a row headless.
TEST(SdlOptionsTest, AcceptsTheDocumentedForms) {
    struct Case {
        std::vector<std::string> arguments;
        bool headless;
        int width, height, frames;
    };
    // The last row puts --frames before --screenshot, so whether frames are allowed can be judged
    // only once every argument is read.
    const Case cases[] = {
        {{}, false, 540, 960, 1},
        {{"--size", "720x1280"}, false, 720, 1280, 1},
        {{"--screenshot", "out.png"}, true, 540, 960, 1},
        {{"--screenshot", "out.png", "--frames", "30", "--size", "1080x1920"}, true, 1080, 1920, 30},
        {{"--frames", "2", "--screenshot", "a b.png"}, true, 540, 960, 2},
    };
    for (const auto& c : cases) {
        const auto result = ParseSdlOptions(c.arguments);
        // Stops here on a refusal, since the lines below dereference options.
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->Headless(), c.headless);
        EXPECT_EQ(result.options->width, c.width);
        EXPECT_EQ(result.options->height, c.height);
        EXPECT_EQ(result.options->frames, c.frames);
    }
    EXPECT_EQ(*ParseSdlOptions({"--screenshot", "a b.png"}).options->screenshotPath, "a b.png");
    EXPECT_EQ(*ParseSdlOptions({"--screenshot", "a.png", "--input", "tap.json"}).options->inputPath,
              "tap.json");
}

// A refusal has two halves: no options, and an error text that is not empty.
TEST(SdlOptionsTest, RefusesMalformedInput) {
    // Several rows would pass a lenient number parser: "3x" and "540x960x2" begin with valid
    // numbers, and std::stoi takes "+3" and leading spaces. 99999999999999 does not fit a 32-bit
    // int, while 100000 does, so refusing that size takes a limit on the size itself.
    const std::vector<std::vector<std::string>> cases = {
        {"--fullscreen"},
        {"--screenshot"},
        {"--screenshot", ""},
        {"--screenshot", "a.png", "--frames"},
        {"--screenshot", "a.png", "--frames", "0"},
        {"--screenshot", "a.png", "--frames", "-3"},
        {"--screenshot", "a.png", "--frames", "+3"},
        {"--screenshot", "a.png", "--frames", "3x"},
        {"--screenshot", "a.png", "--frames", "99999999999999"},
        {"--size", "540"},
        {"--size", "540x"},
        {"--size", "x960"},
        {"--size", "0x960"},
        {"--size", "540x960x2"},
        {"--size", "100000x100000"},
        {"--size", " 540x960"},
        {"--frames", "5"},        // frames without a screenshot would be ignored silently
        {"--input", "tap.json"},  // so would a script
        {"--screenshot", "a.png", "--input", ""},
    };
    for (const auto& arguments : cases) {
        const auto result = ParseSdlOptions(arguments);
        EXPECT_FALSE(result.options) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
}  // namespace tess
