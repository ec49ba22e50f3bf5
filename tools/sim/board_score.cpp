/*
 * Scores boards for the search bot by the room they leave, with extra worth for places where
 * likely shapes fit. CommonShapesOf picks those shapes from the supply, and the BoardScorer
 * constructor breaks them into row runs and works out start masks and an upper bound. Scoring then
 * only reads this data: the cheap features come first, and the shapes are counted only if their
 * bound could lift the score above the floor.
 */
#include "sim/board_score.h"

#include <algorithm>
#include <numeric>

#include "sim/board_runs.h"

namespace tess::sim {
CommonShapes CommonShapesOf(const PieceSupply& supply, const BoardGeometry& geometry, int count,
                            int minCells) {
    const auto& entries = supply.listBlockDataStruct();
    float total = 0;
    // The total covers the whole table, including shapes skipped below for their size, so a chance
    // is a share of all deals. With percents 50, 30 and 20 and the first shape too small, the
    // chances are 0.3 and 0.2.
    for (const BlockDataStruct& entry : entries) total += std::max(entry.percent, 0.0f);
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Most likely first; ties by shape id, so the choice never depends on the sort.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return entries[a].percent > entries[b].percent; });
    CommonShapes common;
    for (size_t index : order) {
        if (static_cast<int>(common.shapes.size()) >= count || total <= 0) break;
        const BlockDataStruct& entry = entries[index];
        if (entry.percent <= 0 || CountFilledCells(entry.grid) < minCells) continue;
        common.shapes.push_back(MakePieceBits(entry.grid, geometry));
        common.chances.push_back(entry.percent / total);
    }
    return common;
}

BoardScorer::BoardScorer(const BoardGeometry& geometry, BoardScoreWeights weights, const CommonShapes& common)
    : geometry_(&geometry), weights_(weights) {
    const int w = geometry.width;
    // Bits run on from one row to the next, so a run's start must leave space for its length: on a
    // width of 10, a run of 3 starts in columns 0 to 7.
    for (int length = 1; length <= kMaxRun; ++length) {
        for (int x = 0; x + length <= w; ++x)
            runStarts_[static_cast<size_t>(length)] |= geometry.columns[static_cast<size_t>(x)];
    }
    // Each shape as the runs of its rows.
    for (size_t k = 0; k < common.shapes.size(); ++k) {
        const PieceBits& piece = common.shapes[k];
        Shape shape;
        shape.corners = piece.cornersOnBoard;
        shape.chance = common.chances[k];
        const int places = std::max(weights_.fitPlaces, 1);
        // With a chance of 0.3 and two places this holds 0, 0.15 and 0.3. ShapeRoomOf must clamp
        // its count to the same number of places to stay inside the table.
        for (int count = 0; count <= places; ++count)
            shape.byPlaces.push_back(shape.chance * static_cast<float>(count) / static_cast<float>(places));
        for (int dy = 0; dy < piece.spanHeight; ++dy) {
            for (int dx = 0; dx < piece.spanWidth;) {
                const auto filled = [&](int column) { return ((piece.shape >> (dy * w + column)) & 1) != 0; };
                if (!filled(dx)) {
                    ++dx;
                    continue;
                }
                // On a board 10 wide, a run starting at column 1 of the shape's second row has
                // shift 11.
                Run run{dy * w + dx, 0};
                while (dx < piece.spanWidth && filled(dx)) ++run.length, ++dx;
                shape.runs.push_back(run);
            }
        }
        // A shape without cells would have no runs to rule out a corner, so it is left out.
        if (piece.cellCount > 0) {
            shapes_.push_back(shape);
            // A negative weight adds 0 here, since a shape with no place adds 0 and the bound must
            // not fall below that.
            mostFromShapes_ += std::max(0.0f, weights_.shapeFits * shape.chance);
        }
    }

    if (geometry.width >= 3) {
        for (int x = 0; x + geometry.width - 2 <= geometry.width; ++x)
            nearRowStarts_ |= geometry.columns[static_cast<size_t>(x)];
    }
    if (geometry.height >= 3) {
        for (int y = 0; y + geometry.height - 2 <= geometry.height; ++y) nearColumnStarts_ |= geometry.Row(y);
    }
}

float BoardScorer::Score(BoardMask occupied, float floor) const {
    return Score(occupied, floor, mostFromShapes_);
}

float BoardScorer::Score(BoardMask occupied, float floor, float shapeBound) const {
    // A 10 x 10 board is scored in halves, the same score a shift at a time cheaper.
    if (geometry_->width == 10 && geometry_->height == 10)
        return ScoreSplit(SplitOf(occupied), occupied, floor, shapeBound, -1);
    return ScoreOn<0, 0>(occupied, floor, shapeBound);
}

float BoardScorer::CheapScore(BoardMask occupied) const {
    if (geometry_->width == 10 && geometry_->height == 10) return CheapSplit(SplitOf(occupied), -1);
    return CheapOn<0, 0>(occupied);
}

float BoardScorer::ShapeRoom(BoardMask occupied) const {
    const BoardGeometry& g = *geometry_;
    const BoardMask empty = g.all & ~occupied;
    return ShapeRoomOf(empty, empty & g.notLastColumn & (empty >> 1));
}

float BoardScorer::ShapeRoomOf(BoardMask empty, BoardMask across) const {
    if (shapes_.empty()) return 0;
    // Runs of free cells across: bit p when p and the length - 1 cells to its right are free.
    std::array<BoardMask, kMaxRun + 1> runs;  // runs[0] is not used
    runs[0] = 0;
    runs[1] = empty;
    runs[2] = across;
    // Longer runs are joined from shorter ones: 3 is a pair and a cell, 4 is two pairs, 5 is a 4
    // and a cell. The start masks drop those that cross into the next row.
    runs[3] = across & (empty >> 2) & runStarts_[3];
    runs[4] = across & (across >> 2) & runStarts_[4];
    runs[5] = runs[4] & (empty >> 4) & runStarts_[5];
    const int places = std::max(weights_.fitPlaces, 1);
    float fits = 0;
    for (const Shape& shape : shapes_) {
        BoardMask corners = shape.corners;
        for (const Run& run : shape.runs) {
            // Shifting right by the run's offset brings its start onto the shape's corner, so a
            // corner survives only if every run is free there. With shift 10, corner 23 tests the
            // run starting at bit 33.
            corners &= runs[static_cast<size_t>(run.length)] >> run.shift;
            if (corners == 0) break;
        }
        if (corners != 0) fits += shape.byPlaces[static_cast<size_t>(std::min(PopCount(corners), places))];
    }
    return weights_.shapeFits * fits;
}

}  // namespace tess::sim
