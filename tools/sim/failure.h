#pragma once

#include <optional>
#include <string>

namespace tess::sim {

// The outcome of one action of the runner: nothing when it went through, otherwise what went
// wrong, in words for the person who wrote the scenario.
using Failure = std::optional<std::string>;

}  // namespace tess::sim
