/*
 * Finds a cell value's row by name and a row's reset value by index.
 */
#include "cells/cell_values.h"

namespace tess {

int CellValueIndex(std::string_view name) {
    for (int i = 0; i < kCellValueCount; ++i) {
        if (name == kCellValues[i].name) return i;
    }
    return -1;
}

int CellValueDefault(int index) {
    // The -1 of a failed name lookup yields 0 here.
    if (index < 0 || index >= kCellValueCount) return 0;
    return kCellValues[index].reset == OnReset::MinusOne ? -1 : 0;
}

}  // namespace tess
