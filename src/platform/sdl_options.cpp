/*
 * Turns the words of a command line into an SdlOptions value or a line saying why it was refused.
 * A single pass reads option and value pairs and checks each value as it comes. Rules that tie two
 * options together wait until the pass is over, so the options may come in any order. The first
 * problem found ends the parse.
 */
#include "platform/sdl_options.h"

#include <charconv>
#include <string_view>

namespace tess {

namespace {

// A whole decimal number in [minimum, maximum]; no sign, no spaces, no trailing text.
std::optional<int> ParseBoundedInt(std::string_view text, int minimum, int maximum) {
    // from_chars takes a leading minus by itself, so signs are refused before it runs.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "12a" converts to 12 but stops at the "a". A number too
    // large for an int comes back as an error status, not a wrapped value.
    if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

}  // namespace

std::string SdlUsage() {
    return "usage: tessellia [--screenshot FILE.png] [--frames N] [--size WxH] [--input SCRIPT.json] "
           "[--record FILE.json]";
}

SdlOptionsResult ParseSdlOptions(const std::vector<std::string>& arguments) {
    SdlOptions options;
    bool framesGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool takesValue = option == "--screenshot" || option == "--frames" || option == "--size" ||
                                option == "--input" || option == "--record";
        if (!takesValue) return {std::nullopt, "unknown option: " + option};
        // The next word is the value whatever it looks like: "--screenshot --frames" takes
        // "--frames" as the file name.
        if (i + 1 >= arguments.size()) return {std::nullopt, option + " needs a value"};
        const std::string& value = arguments[++i];
        if (option == "--screenshot") {
            if (value.empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshotPath = value;
        } else if (option == "--input") {
            if (value.empty()) return {std::nullopt, "--input needs a file name"};
            options.inputPath = value;
        } else if (option == "--record") {
            if (value.empty()) return {std::nullopt, "--record needs a file name"};
            options.recordPath = value;
        } else if (option == "--frames") {
            const auto frames = ParseBoundedInt(value, 1, SdlOptions::kMaxFrames);
            if (!frames) return {std::nullopt, "--frames needs a whole number from 1 to 1000000: " + value};
            options.frames = *frames;
            framesGiven = true;
        } else {
            // Splits at the first "x": "800x600" gives 800 and 600, while "800x600x2" leaves
            // "600x2" for the height, which is refused as trailing text.
            const size_t cross = value.find('x');
            const auto width =
                cross == std::string::npos
                    ? std::nullopt
                    : ParseBoundedInt(std::string_view(value).substr(0, cross), 1, SdlOptions::kMaxSide);
            const auto height =
                cross == std::string::npos
                    ? std::nullopt
                    : ParseBoundedInt(std::string_view(value).substr(cross + 1), 1, SdlOptions::kMaxSide);
            if (!width || !height)
                return {std::nullopt, "--size needs WIDTHxHEIGHT, each from 1 to 8192: " + value};
            options.width = *width;
            options.height = *height;
        }
    }
    // The flag is needed because frames is 1 by default, so its value cannot show whether the
    // option was given.
    if (framesGiven && !options.screenshotPath)
        return {std::nullopt, "--frames only applies with --screenshot"};
    if (options.inputPath && !options.screenshotPath)
        return {std::nullopt, "--input only applies with --screenshot"};
    return {options, ""};
}

}  // namespace tess
