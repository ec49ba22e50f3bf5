#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tess {

// What the command line asks of the desktop front end. With a screenshot path the game runs
// with no display for a fixed number of frames and writes the last one to a PNG file.
struct SdlOptions {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // Bounds that keep a typing slip from asking for a gigapixel window or an endless run.
    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxFrames = 1'000'000;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::optional<std::string> screenshotPath;
    int frames = 1;
    // A scripted pointer for the screenshot run (input_script.h), so a picture of play comes out
    // the same every time.
    std::optional<std::string> inputPath;
    // Where the session is written as a scenario for tessellia-sim when the game ends.
    std::optional<std::string> recordPath;

    bool Headless() const { return screenshotPath.has_value(); }
};

// Either the options or the reason the command line was refused.
struct SdlOptionsResult {
    std::optional<SdlOptions> options;
    std::string error;
};

// Reads `tessellia [--screenshot FILE.png] [--frames N] [--size WxH] [--input SCRIPT.json]
// [--record FILE.json]`. Arguments are the words after the program name.
SdlOptionsResult ParseSdlOptions(const std::vector<std::string>& arguments);

// The usage line printed when the command line is refused.
std::string SdlUsage();

}  // namespace tess
