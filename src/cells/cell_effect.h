#pragma once

// What a cell asks of the effects it spawns from the colour registry. The effect components live
// in effects/, which the cells do not include: each one that a cell starts implements this, and
// the cell starts whatever the spawned object carries.
#include "engine/component.h"
#include "pieces/block_color.h"

namespace tess {

class CellEffect : public Component {
public:
    // What the cell hands the effect's start operation: the creature skin of a bubble
    // (FxBubble.Init(skinDog)) and the colour of the box or chained block (FxIronBox.Init(color),
    // FxChainIron.Init(color)); the other effects take neither.
    struct Start {
        int skinDog = 0;
        BlockColor color = BlockColor::BC_0;
    };

    // The effect's start operation as the cells call it: a quest flight's Init (it counts the
    // item at once and flies to its icon), a rocket's Init (it picks its target and flies).
    virtual void StartFromCell(const Start& start) = 0;
};

}  // namespace tess
