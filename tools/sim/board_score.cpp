#include "sim/board_score.h"

#include <algorithm>
#include <numeric>

#include "sim/board_runs.h"

namespace tess::sim {
CommonShapes CommonShapesOf(const PieceSupply& supply, const BoardGeometry& geometry, int count,
                            int minCells) {
    const auto& entries = supply.listBlockDataStruct();
    float total = 0;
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
        for (int dy = 0; dy < piece.spanHeight; ++dy) {
            for (int dx = 0; dx < piece.spanWidth;) {
                const auto filled = [&](int column) { return ((piece.shape >> (dy * w + column)) & 1) != 0; };
                if (!filled(dx)) {
                    ++dx;
                    continue;
                }
                Run run{dy * w + dx, 0};
                while (dx < piece.spanWidth && filled(dx)) ++run.length, ++dx;
                shape.runs.push_back(run);
            }
        }
        if (piece.cellCount > 0) {
            shapes_.push_back(shape);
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
    if (geometry_->width == 10 && geometry_->height == 10) return ScoreOn<10, 10>(occupied, floor);
    return ScoreOn<0, 0>(occupied, floor);
}

float BoardScorer::CheapScore(BoardMask occupied) const {
    // No plan scores above this floor: Score stops before the shapes.
    return Score(occupied, 1e30f);
}

template <int kWidth, int kHeight>
float BoardScorer::ScoreOn(BoardMask occupied, float floor) const {
    const BoardGeometry& g = *geometry_;
    const int w = SideOr<kWidth>(g.width);
    const int h = SideOr<kHeight>(g.height);
    const BoardMask empty = g.all & ~occupied;
    const BoardMask across = empty & g.notLastColumn & (empty >> 1);
    const BoardMask down = empty & (empty >> w);
    // An empty cell with an empty neighbour on any side.
    const BoardMask joined = across | down | (across << 1) | (down << w);
    const BoardMask holes = empty & ~joined;
    float score = weights_.emptyCell * static_cast<float>(PopCount(empty)) +
                  weights_.openPair * static_cast<float>(PopCount(across) + PopCount(down)) -
                  weights_.hole * static_cast<float>(PopCount(holes));
    if (weights_.corridor != 0) {
        // Occupied or the board's edge on the left and on the right, above and below.
        const BoardMask firstColumn = g.columns[0];
        const BoardMask lastColumn = g.columns[static_cast<size_t>(w - 1)];
        const BoardMask left = ((occupied << 1) & ~firstColumn) | firstColumn;
        const BoardMask right = ((occupied >> 1) & ~lastColumn) | lastColumn;
        const BoardMask above = (occupied << w) | g.firstRow;
        const BoardMask below = (occupied >> w) | g.Row(h - 1);
        const int shut = PopCount(empty & left & right) + PopCount(empty & above & below);
        score -= weights_.corridor * static_cast<float>(shut);
    }

    // Lines within two cells of destruction: a run of occupied cells the length of the line but
    // two, counted once by its first cell.
    if (weights_.nearLine != 0 && w >= 3 && h >= 3) {
        constexpr int kRowRun = kWidth > 2 ? kWidth - 2 : 0;
        constexpr int kColumnRun = kHeight > 2 ? kHeight - 2 : 0;
        const BoardMask rows = RunsOf<kRowRun, 1>(occupied, w - 2, 1) & nearRowStarts_;
        const BoardMask columns = RunsOf<kColumnRun, kWidth>(occupied, h - 2, w) & nearColumnStarts_;
        const int near = PopCount(rows & ~(rows << 1)) + PopCount(columns & ~(columns << w));
        score += weights_.nearLine * static_cast<float>(near);
    }
    if (score + mostFromShapes_ <= floor || shapes_.empty()) return score;

    // Runs of free cells across: bit p when p and the length - 1 cells to its right are free.
    std::array<BoardMask, kMaxRun + 1> runs;  // runs[0] is not used
    runs[1] = empty;
    runs[2] = across;
    runs[3] = across & (empty >> 2) & runStarts_[3];
    runs[4] = across & (across >> 2) & runStarts_[4];
    runs[5] = runs[4] & (empty >> 4) & runStarts_[5];
    const int places = std::max(weights_.fitPlaces, 1);
    float fits = 0;
    for (const Shape& shape : shapes_) {
        BoardMask corners = shape.corners;
        for (const Run& run : shape.runs) {
            corners &= runs[static_cast<size_t>(run.length)] >> run.shift;
            if (corners == 0) break;
        }
        if (corners != 0)
            fits += shape.chance * static_cast<float>(std::min(PopCount(corners), places)) /
                    static_cast<float>(places);
    }
    return score + weights_.shapeFits * fits;
}

}  // namespace tess::sim
