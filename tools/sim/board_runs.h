#pragma once

#include "cells/board_bits.h"

namespace tess::sim {

// Board sizes for the bots' inner loops: kSide > 0 is a side known when compiling (the Classic
// board's 10), so that every shift by it is a constant; 0 takes the geometry's.
template <int kSide>
inline int SideOr(int side) {
    if constexpr (kSide > 0) {
        return kSide;
    } else {
        return side;
    }
}

// Bit p is set when p and the `length - 1` cells after it, `step` bits apart, are all set: runs
// across a row (step 1; the caller keeps the starts whose run stays in the row) or down a column
// (step = width). Built from runs of 1, 2, 4, 8 and 16 cells, so a run costs a few shifts.
inline BoardMask Runs(BoardMask cells, int length, int step) {
    BoardMask power = cells;  // runs of p cells
    BoardMask result = ~BoardMask{0};
    int offset = 0;
    for (int p = 1; p <= length; p <<= 1) {
        if ((length & p) != 0) {
            result &= power >> (offset * step);
            offset += p;
        }
        if ((p << 1) <= length) power &= power >> (p * step);
    }
    return result;
}

// Runs for a length and step known when compiling: every shift a constant. kP and kOffset walk
// the powers of two as the loop above does.
template <int kLength, int kStep, int kP = 1, int kOffset = 0>
inline BoardMask FixedRuns(BoardMask power, BoardMask result = ~BoardMask{0}) {
    if constexpr (kP > kLength) {
        return result;
    } else {
        constexpr bool kTake = (kLength & kP) != 0;
        if constexpr (kTake) result &= power >> (kOffset * kStep);
        if constexpr ((kP << 1) <= kLength) power &= power >> (kP * kStep);
        return FixedRuns<kLength, kStep, (kP << 1), kOffset + (kTake ? kP : 0)>(power, result);
    }
}

// Runs with constant shifts when kLength and kStep are known (> 0), else with the given ones.
template <int kLength, int kStep>
inline BoardMask RunsOf(BoardMask cells, int length, int step) {
    if constexpr (kLength > 0 && kStep > 0) {
        return FixedRuns<kLength, kStep>(cells);
    } else {
        return Runs(cells, length, step);
    }
}

// The free cells of the rows and columns that one placement could still complete on a board whose
// filled cells are all occupied, for a piece with at most `rowCells` cells in a row and
// `columnCells` in a column: a line is destroyed only when the piece covers every cell of it not
// yet filled, so a placement that covers none of these destroys nothing. Lines with more free
// cells than that, or with a cell occupied but never filled, are left out.
template <int kWidth = 0, int kHeight = 0>
inline BoardMask LineGaps(BoardMask occupied, BoardMask filled, const BoardGeometry& g, int rowCells,
                          int columnCells) {
    const int w = SideOr<kWidth>(g.width);
    const int h = SideOr<kHeight>(g.height);
    const BoardMask missing = g.all & ~filled;
    BoardMask gaps = 0;
    for (int y = 0; y < h; ++y) {
        const BoardMask gap = missing & g.Row(y);
        if ((gap & occupied) == 0 && PopCount(gap) <= rowCells) gaps |= gap;
    }
    for (int x = 0; x < w; ++x) {
        const BoardMask gap = missing & g.columns[static_cast<size_t>(x)];
        if ((gap & occupied) == 0 && PopCount(gap) <= columnCells) gaps |= gap;
    }
    return gaps;
}

}  // namespace tess::sim
