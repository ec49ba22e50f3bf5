#pragma once

#include <vector>

#include "cells/board_bits.h"
#include "pieces/piece_supply.h"

namespace tess::sim {

// Every shape the table in force can deal, placed for one board size, with its chance a draw.
struct DealShapes {
    std::vector<PieceBits> shapes;
    std::vector<float> chances;  // add up to 1 (rolls that name no shape deal shape 0)
};
DealShapes DealShapesOf(const PieceSupply& supply, const BoardGeometry& geometry);

// The chance that a deal of three pieces, each drawn on its own from `shapes`, cannot be placed
// whole on `board`: some piece fits nowhere, or two of them fit alone but never together (in
// either order, with the lines the first destroys). Exact for those two causes, it leaves out
// three pieces that only fail all together and a third piece whose lines would make room for the
// other two, so it is a close estimate of the risk that sampled deals only catch now and then.
// Where a game ends on a few percent a deal, sixteen sampled deals mostly see none.
float DeadDealChance(const BoardBits& board, const DealShapes& shapes);

}  // namespace tess::sim
