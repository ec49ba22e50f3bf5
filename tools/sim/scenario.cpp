#include "sim/scenario.h"

#include <string_view>

namespace tess::sim {

const char* ModeName(GameMode mode) {
    return mode == GameMode::Challenge ? "challenge" : "classic";
}

int CellValueDefault(int index) {
    return index >= 0 && index < kCellValueCount && std::string_view(kCellValueNames[index]) == "IdCakeCream"
               ? -1
               : 0;
}

int CellValueIndex(const std::string& name) {
    for (int i = 0; i < kCellValueCount; ++i) {
        if (name == kCellValueNames[i]) return i;
    }
    return -1;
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
