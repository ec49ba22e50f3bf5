#include "sim/deal_odds.h"

#include <algorithm>

namespace tess::sim {
namespace {

// Whether `second` still fits somewhere once `first` is placed at one of `firstCorners`.
bool FitsAfter(const BoardBits& board, const PieceBits& first, BoardMask firstCorners,
               const PieceBits& second) {
    const BoardGeometry& g = *board.geometry;
    // Most pairs fit beside each other without a line: the cheap test first.
    for (BoardMask corners = firstCorners; corners != 0; corners &= corners - 1) {
        const int corner = LowestBit(corners);
        BoardBits next = board;
        next.occupied |= first.shape << corner;
        if (FittingCorners(next, second) != 0) return true;
    }
    // Then with the lines the first piece destroys.
    for (BoardMask corners = firstCorners; corners != 0; corners &= corners - 1) {
        const int corner = LowestBit(corners);
        BoardBits next = board;
        const BoardPlacement placement =
            Place(next, first, corner % g.width - first.left, corner / g.width - first.top);
        if (placement.Lines() > 0 && FittingCorners(next, second) != 0) return true;
    }
    return false;
}

}  // namespace

DealShapes DealShapesOf(const PieceSupply& supply, const BoardGeometry& geometry) {
    DealShapes deal;
    const int range = supply.DrawRange();
    if (range <= 0) return deal;
    const auto& entries = supply.listBlockDataStruct();
    int named = 0;
    int zero = -1;
    for (const BlockDataStruct& entry : entries) {
        const int first = std::max(entry.percentNumMin, 0);
        const int last = std::min(entry.percentNumMax, range - 1);
        const int rolls = std::max(0, last - first + 1);
        if (entry.pos == 0) zero = static_cast<int>(deal.shapes.size());
        if (rolls == 0 && entry.pos != 0) continue;
        named += rolls;
        deal.shapes.push_back(MakePieceBits(entry.grid, geometry));
        deal.chances.push_back(static_cast<float>(rolls) / static_cast<float>(range));
    }
    // A roll no shape claims deals shape 0.
    if (named < range && zero >= 0)
        deal.chances[static_cast<size_t>(zero)] +=
            static_cast<float>(range - named) / static_cast<float>(range);
    return deal;
}

float DeadDealChance(const BoardBits& board, const DealShapes& shapes) {
    if (!board.Valid()) return 1.0f;
    const size_t n = shapes.shapes.size();
    // Where each shape fits, and the chance that a draw fits somewhere.
    std::vector<BoardMask> corners(n);
    std::vector<int> places(n);
    float fits = 0;
    for (size_t k = 0; k < n; ++k) {
        if (shapes.chances[k] <= 0) continue;
        corners[k] = FittingCorners(board, shapes.shapes[k]);
        places[k] = PopCount(corners[k]);
        if (places[k] > 0) fits += shapes.chances[k];
    }
    float dead = 1.0f - fits * fits * fits;
    // Two shapes that each fit but not together (a deal that also holds a shape fitting nowhere
    // is counted twice: the sum is capped, and both causes are rare at once). A placed piece of a cells can
    // take at most a x b of the places of a piece of b cells, so a shape with more places than that always
    // fits after the other one: only pairs of tight shapes need the placements tried.
    float pairs = 0;
    for (size_t a = 0; a < n; ++a) {
        if (places[a] == 0) continue;
        for (size_t b = a; b < n; ++b) {
            if (places[b] == 0) continue;
            const int blocked = shapes.shapes[a].cellCount * shapes.shapes[b].cellCount;
            if (places[a] > blocked || places[b] > blocked) continue;
            if (FitsAfter(board, shapes.shapes[a], corners[a], shapes.shapes[b]) ||
                FitsAfter(board, shapes.shapes[b], corners[b], shapes.shapes[a]))
                continue;
            // The chance that a deal of three holds the pair: two or three of one shape, or both
            // shapes of two.
            const float pa = shapes.chances[a], pb = shapes.chances[b];
            const auto none = [](float p) { return (1.0f - p) * (1.0f - p) * (1.0f - p); };
            pairs += a == b ? pa * pa * (3.0f - 2.0f * pa) : 1.0f - none(pa) - none(pb) + none(pa + pb);
        }
    }
    return std::min(1.0f, dead + pairs);
}

}  // namespace tess::sim
