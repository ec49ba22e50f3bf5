#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sim/scenario.h"

namespace tess::sim {

// Scenario files are written by hand and may come from anywhere, so the text is capped in size
// and nesting before it is parsed, and parsed without exceptions.
inline constexpr std::size_t kMaxScenarioBytes = 4u << 20;
inline constexpr int kMaxScenarioNesting = 16;

// Limits that keep a typo from running for hours.
inline constexpr double kMaxWaitSeconds = 3600;
inline constexpr int kMaxFramesStep = 1'000'000;
inline constexpr int kMaxMoveFrames = 600;
inline constexpr int kMaxCoordinate = 1000;
inline constexpr double kMaxWorldCoordinate = 1000;
inline constexpr double kMaxScreenCoordinate = 100000;
inline constexpr long long kMaxInputFrame = 1'000'000'000;
inline constexpr int kMinScreenSide = 90;
inline constexpr int kMaxScreenSide = 4096;

struct ParsedScenario {
    std::optional<Scenario> scenario;
    std::string error;  // set when scenario is empty: what is wrong and where
};

// Reads a whole scenario. Every field is checked for its type and range, unknown fields are
// refused (they are nearly always typos), and the message names the step or set-up entry at
// fault. Whether a cell lies on the board is checked later, against the board the game built.
ParsedScenario ParseScenario(std::string_view text);

}  // namespace tess::sim
