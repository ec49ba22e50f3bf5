#include "sim/scenario.h"

namespace tess::sim {

const char* ModeName(GameMode mode) {
    return mode == GameMode::Challenge ? "challenge" : "classic";
}

const char* StepKindName(StepKind kind) {
    switch (kind) {
        case StepKind::Drag:
            return "drag";
        case StepKind::Press:
            return "press";
        case StepKind::Wait:
            return "wait";
        case StepKind::Frames:
            return "frames";
        case StepKind::Snapshot:
            return "snapshot";
    }
    return "?";
}

std::string DescribeStep(const Step& step) {
    return "step " + std::to_string(step.index) + " (" + StepKindName(step.kind) + ")";
}

}  // namespace tess::sim
