/*
 * Turns modes and step kinds into the words messages use, and step names back into kinds; both
 * step lookups scan kStepKinds, giving "?" or an empty optional when nothing matches.
 */
#include "sim/scenario.h"

namespace tess::sim {

const char* ModeName(GameMode mode) {
    return mode == GameMode::Challenge ? "challenge" : "classic";
}

const char* StepKindName(StepKind kind) {
    for (const auto& [name, each] : kStepKinds) {
        if (each == kind) return name;
    }
    return "?";
}

std::optional<StepKind> StepKindFromName(std::string_view name) {
    for (const auto& [each, kind] : kStepKinds) {
        if (name == each) return kind;
    }
    return std::nullopt;
}

std::string DescribeStep(const Step& step) {
    return "step " + std::to_string(step.index) + " (" + StepKindName(step.kind) + ")";
}

}  // namespace tess::sim
