/*
 * Rates the free cells of a board by how many big boxes they take at once, how far they are split
 * into regions and how crowded the board is. The constructor works out, per box shape and corner,
 * which later corners a placed box rules out, so that packing is a short loop of mask operations.
 * Score adds the weighted parts together. The geometry is held by pointer and must outlive the
 * object.
 */
#include "sim/board_room.h"

#include <algorithm>

namespace tess::sim {
namespace {

// With worths {5, 3, 1}, a count of 2 gives 8; a count past the end of the table adds nothing
// more.
float WorthOfFirst(const std::vector<float>& worth, int count) {
    float total = 0;
    for (int k = 0; k < count && k < static_cast<int>(worth.size()); ++k)
        total += worth[static_cast<size_t>(k)];
    return total;
}

}  // namespace

// MakeBox reads geometry_, so that member has to stay declared before the three boxes.
BoardRoom::BoardRoom(const BoardGeometry& geometry)
    : geometry_(&geometry), square_(MakeBox(3, 3)), across_(MakeBox(5, 1)), down_(MakeBox(1, 5)) {}

BoardRoom::Box BoardRoom::MakeBox(int width, int height) const {
    const BoardGeometry& g = *geometry_;
    PieceMatrix matrix;
    // The anchor is element [2, 2]; a box of up to 5 cells a side fits the matrix from [0, 0].
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) matrix(i, j) = 1;
    }
    Box box;
    box.bits = MakePieceBits(matrix, g);
    box.overlapping.assign(static_cast<size_t>(g.width * g.height), 0);
    const int spanW = box.bits.spanWidth, spanH = box.bits.spanHeight;
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            BoardMask near = 0;
            // Packing goes lowest corner first, so no corner above this row is left.
            for (int dy = 0; dy < spanH && y + dy < g.height; ++dy) {
                // A 3 x 3 box at [4, 2] on a board 10 wide rules out columns 2 to 6 of rows 2 to
                // 4. The corner itself is included, which is what lets the loop in Pack end.
                for (int cx = std::max(0, x - spanW + 1); cx < std::min(g.width, x + spanW); ++cx)
                    near |= BoardMask{1} << ((y + dy) * g.width + cx);
            }
            box.overlapping[static_cast<size_t>(y * g.width + x)] = near;
        }
    }
    return box;
}

int BoardRoom::Pack(BoardMask occupied, const Box& box) const {
    BoardBits board;
    board.geometry = geometry_;
    board.occupied = occupied;
    BoardMask corners = FittingCorners(board, box.bits);
    int count = 0;
    while (corners != 0) {
        ++count;
        // Taking the lowest corner drops every corner whose box would overlap it. A lone 4 x 4
        // hole has four fitting corners for a square; the first one clears all four, so the count
        // is 1.
        corners &= ~box.overlapping[static_cast<size_t>(LowestBit(corners))];
    }
    return count;
}

BoardRoom::Regions BoardRoom::FreeRegions(BoardMask occupied, int smallCells) const {
    const BoardGeometry& g = *geometry_;
    BoardMask left = g.all & ~occupied;
    Regions regions;
    while (left != 0) {
        // Grow the region of the lowest free cell a step at a time until it stops growing.
        BoardMask region = left & (~left + 1);
        for (;;) {
            // Cells in the last column are masked before the step right and after the step left,
            // so a region never wraps into a neighbouring row. The final mask keeps the growth on
            // free cells of the board.
            const BoardMask grown =
                (region | ((region & g.notLastColumn) << 1) | ((region >> 1) & g.notLastColumn) |
                 (region << g.width) | (region >> g.width)) &
                left;
            if (grown == region) break;
            region = grown;
        }
        left &= ~region;
        ++regions.count;
        const int cells = PopCount(region);
        if (cells < smallCells) regions.smallCells += cells;
    }
    return regions;
}

float BoardRoom::Score(BoardMask occupied, const RoomWeights& weights) const {
    const int most = static_cast<int>(weights.squares.size());
    const int mostLines = static_cast<int>(weights.lines.size());
    float score = 0;
    const int over = PopCount(occupied) - weights.crowdFrom;
    // The cost grows with the square: with crowdFrom 60, 63 occupied cells cost 9 times crowd.
    if (over > 0) score -= weights.crowd * static_cast<float>(over * over);
    if (weights.region != 0 || weights.pocketCell != 0) {
        const Regions regions = FreeRegions(occupied, weights.pocketCells);
        // A full board has no region at all; the max keeps that from turning the penalty into a
        // gain.
        score -= weights.region * static_cast<float>(std::max(regions.count - 1, 0)) +
                 weights.pocketCell * static_cast<float>(regions.smallCells);
    }
    // Squares beyond the table add nothing, and an empty table skips the packing altogether.
    if (most > 0) score += WorthOfFirst(weights.squares, std::min(Squares(occupied), most));
    if (mostLines > 0) {
        score += WorthOfFirst(weights.lines, std::min(LinesAcross(occupied), mostLines));
        score += WorthOfFirst(weights.lines, std::min(LinesDown(occupied), mostLines));
    }
    return score;
}

}  // namespace tess::sim
