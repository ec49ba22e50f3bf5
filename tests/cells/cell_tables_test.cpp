// The rows of the cell tables hold every column their rules read: a kind or layer that a line
// clears has its routine, a rule on the level left has the level, a counter that drops exists.
// A missing column would be a call through a null member pointer in the middle of a line clear.
// (Member function pointers cannot be compared in a constant expression under the sanitizers,
// so this is a test rather than a static check.)
#include <gtest/gtest.h>

#include "cells/cell_kinds.h"
#include "cells/cell_layers.h"

namespace tess {
namespace {

TEST(CellTablesTest, EveryKindHoldsWhatItsRulesRead) {
    for (const CellKind& kind : kCellKinds) {
        const bool cleared = kind.line == LineHit::Clear || kind.beside != BesideLine::Untouched;
        EXPECT_FALSE(cleared && kind.clear == nullptr) << kind.name << ": cleared without a routine";
        EXPECT_FALSE(kind.obstacle == Obstacle::WhileLevelLeft && kind.level == nullptr)
            << kind.name << ": an obstacle while its level lasts, without a level";
        EXPECT_FALSE(kind.drop != CounterDrop::Never && kind.counter == nullptr)
            << kind.name << ": lowers a counter it does not have";
        EXPECT_FALSE(kind.startLevel != 0 && kind.level == nullptr)
            << kind.name << ": a start level of nothing";
    }
}

TEST(CellTablesTest, EveryLayerHoldsWhatItsRulesRead) {
    for (const CellLayer& layer : kCellLayers) {
        const bool cleared = layer.line == LayerHit::Clear || layer.line == LayerHit::Independent;
        EXPECT_FALSE(cleared && layer.clearItem == nullptr) << layer.name << ": cleared without a routine";
        EXPECT_FALSE(layer.drop != CounterDrop::Never && layer.counter == nullptr)
            << layer.name << ": lowers a counter it does not have";
    }
    for (LayerKind kind : kLineShieldOrder) {
        const LayerHit hit = Layer(kind).line;
        EXPECT_NE(hit, LayerHit::Independent) << Layer(kind).name << " is hit on its own, it shields nothing";
    }
}

}  // namespace
}  // namespace tess
