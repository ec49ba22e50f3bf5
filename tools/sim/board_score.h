#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "cells/board_bits.h"
#include "pieces/piece_supply.h"
#include "sim/board_runs.h"

namespace tess::sim {

// How much each feature of a board is worth to the search bot. The features count what keeps a
// game going: room, room in one piece rather than in holes, lines close to destruction, and a
// place for the pieces the supply deals most.
struct BoardScoreWeights {
    float emptyCell = 1.0f;  // per empty cell
    float openPair = 0.5f;   // per pair of neighbouring empty cells
    float hole = 4.0f;       // per empty cell with no empty neighbour (only a single cell fits)
    float corridor = 2.0f;   // per empty cell shut in on both sides across, and per one down
    float line = 5.0f;       // per line the plan destroys
    float nearLine = 0.6f;   // per row or column whose occupied cells run the length of it but two
    // Times the chance that the next piece is a common shape with room, counting a shape's room by
    // its places up to `fitPlaces` (one place is half the room of two).
    float shapeFits = 1000.0f;
    int fitPlaces = 2;
    // Challenge levels: per quest cell a destroyed line reaches, times one plus the quest cells
    // still wanted per move left when the level has a move or time limit; and once, for a plan
    // that meets the level's last open quest.
    float quest = 1.0f;
    float questMet = 50000.0f;
};

// The shapes the supply deals most, as masks over one board, each with its chance.
struct CommonShapes {
    std::vector<PieceBits> shapes;
    std::vector<float> chances;
};
// The `count` most likely shapes of the table in force that have at least `minCells` cells
// (small pieces fit almost anywhere, so they say little about a board).
CommonShapes CommonShapesOf(const PieceSupply& supply, const BoardGeometry& geometry, int count = 6,
                            int minCells = 4);

// A 10 x 10 board as two 64-bit words, rows 0-4 and rows 5-9, each row at bit y % 5 * 10 + x. Every
// shift the board score makes then stays inside one word but for the few between the fifth and
// sixth rows, where a 128-bit mask needs a double-word shift, several times dearer on some
// processors.
struct SplitBoard {
    uint64_t top = 0;
    uint64_t bottom = 0;
    SplitBoard operator|(SplitBoard other) const { return {top | other.top, bottom | other.bottom}; }
    bool Meets(SplitBoard other) const { return ((top & other.top) | (bottom & other.bottom)) != 0; }
};
inline constexpr uint64_t kSplitHalf = (uint64_t{1} << 50) - 1;
inline SplitBoard SplitOf(BoardMask mask) {
    return {static_cast<uint64_t>(mask) & kSplitHalf, static_cast<uint64_t>(mask >> 50) & kSplitHalf};
}

// Scores boards of one size for the search bot by what they leave free: higher is better. It
// reads runs of free and of occupied cells across and down, so that a common shape's fit is one
// test per row of the shape rather than one per cell.
class BoardScorer {
public:
    BoardScorer(const BoardGeometry& geometry, BoardScoreWeights weights, const CommonShapes& common);

    // The board at the end of a plan, without what the plan itself earned (lines, quests).
    float Score(BoardMask occupied) const { return Score(occupied, -1e30f); }
    // The same, or any value not above `floor` when the board cannot score above it: the costly
    // features are only counted for a board that might beat the plans already found.
    float Score(BoardMask occupied, float floor) const;
    // The same, given `shapeBound`, the most the common shapes' room can add on this board (at
    // most ShapeRoom of any board whose occupied cells it holds, since room only shrinks as cells
    // fill): the shapes are only counted when the rest of the score and that bound beat `floor`.
    float Score(BoardMask occupied, float floor, float shapeBound) const;
    // Room, holes and near lines only: the fast part of Score.
    float CheapScore(BoardMask occupied) const;
    // What the common shapes' room adds to the score of a board.
    float ShapeRoom(BoardMask occupied) const;
    // What the shapes' room can add at most, on any board.
    float MostFromShapes() const { return mostFromShapes_; }
    const BoardScoreWeights& Weights() const { return weights_; }

    // Score for a board size known when compiling (0: the geometry's), inlined into the search's
    // inner loop.
    template <int kWidth, int kHeight>
    float ScoreOn(BoardMask occupied, float floor, float shapeBound) const;
    // The same, given the board's near lines (NearLinesOn), for a board whose near lines are known.
    template <int kWidth, int kHeight>
    float ScoreOn(BoardMask occupied, float floor, float shapeBound, int nearLines) const;
    // The rows and columns within two cells of destruction, as the score counts them.
    template <int kWidth, int kHeight>
    int NearLinesOn(BoardMask occupied) const;
    // The empty cells that filling may turn into near lines, for pieces with at most `rowCells`
    // cells in a row and `columnCells` in a column: a piece placed on none of them leaves the near
    // lines as they were, since a near line stays near as cells fill. Every cell when the board is
    // too small for that to hold (a line of three can count twice).
    template <int kWidth, int kHeight>
    BoardMask NearGapsOn(BoardMask occupied, int rowCells, int columnCells) const;

    // On a 10 x 10 board given also as halves (`split`, SplitOf(occupied)): the same score to the
    // last bit, faster. `nearLines` < 0 counts them.
    float ScoreSplit(SplitBoard split, BoardMask occupied, float floor, float shapeBound,
                     int nearLines) const;
    int NearLinesSplit(SplitBoard occupied) const;

    // The cheap parts of ScoreSplit and ScoreOn, and a score made whole from its cheap part: the
    // shapes' room is added when `cheap` and `shapeBound` beat `floor`. For the search, which tries
    // the cheapest bound first.
    float CheapSplit(SplitBoard occupied, int nearLines) const;
    template <int kWidth, int kHeight>
    float CheapOn(BoardMask occupied) const;
    template <int kWidth, int kHeight>
    float CheapOn(BoardMask occupied, int nearLines) const;
    float WithShapes(float cheap, BoardMask occupied, float floor, float shapeBound) const;

private:
    float ShapeRoomOf(BoardMask empty, BoardMask across) const;

    static constexpr int kMaxRun = kPieceSize;
    struct Run {
        int shift = 0;   // the bit of its first cell, from the shape's corner
        int length = 0;  // 1 to 5
    };
    struct Shape {
        std::vector<Run> runs;
        BoardMask corners = 0;
        float chance = 0;
        // What the shape adds with 0, 1, ... places (up to fitPlaces), worked out once.
        std::vector<float> byPlaces;
    };

    const BoardGeometry* geometry_;
    BoardScoreWeights weights_;
    std::vector<Shape> shapes_;
    float mostFromShapes_ = 0;  // what the shape fits can add at most
    // Where a run of a length may start across (its cells stay in the row), index = length.
    std::array<BoardMask, kMaxRun + 1> runStarts_{};
    BoardMask nearRowStarts_ = 0;
    BoardMask nearColumnStarts_ = 0;
};

template <int kWidth, int kHeight>
[[gnu::always_inline]] inline float BoardScorer::CheapOn(BoardMask occupied, int nearLines) const {
    const BoardGeometry& g = *geometry_;
    const int w = SideOr<kWidth>(g.width);
    const int h = SideOr<kHeight>(g.height);
    const BoardMask empty = g.all & ~occupied;
    const BoardMask across = empty & g.notLastColumn & (empty >> 1);
    const BoardMask down = empty & (empty >> w);
    // An empty cell with an empty neighbour to its left or right, above or below. The shut cells
    // across and down are the corridors, and a cell shut both ways is a hole: one set of shifts
    // serves all three.
    const BoardMask openAcross = across | (across << 1);
    const BoardMask openDown = down | (down << w);
    const BoardMask shutAcross = empty & ~openAcross;
    const BoardMask shutDown = empty & ~openDown;
    const BoardMask holes = shutAcross & shutDown;
    float score = weights_.emptyCell * static_cast<float>(PopCount(empty)) +
                  weights_.openPair * static_cast<float>(PopCount(across) + PopCount(down)) -
                  weights_.hole * static_cast<float>(PopCount(holes));
    if (weights_.corridor != 0) {
        const int shut = PopCount(shutAcross) + PopCount(shutDown);
        score -= weights_.corridor * static_cast<float>(shut);
    }

    if (weights_.nearLine != 0 && w >= 3 && h >= 3)
        score += weights_.nearLine * static_cast<float>(nearLines);
    return score;
}

template <int kWidth, int kHeight>
[[gnu::always_inline]] inline float BoardScorer::CheapOn(BoardMask occupied) const {
    return CheapOn<kWidth, kHeight>(occupied, NearLinesOn<kWidth, kHeight>(occupied));
}

template <int kWidth, int kHeight>
[[gnu::always_inline]] inline int BoardScorer::NearLinesOn(BoardMask occupied) const {
    const BoardGeometry& g = *geometry_;
    const int w = SideOr<kWidth>(g.width);
    const int h = SideOr<kHeight>(g.height);
    if (weights_.nearLine == 0 || w < 3 || h < 3) return 0;
    // A run of occupied cells the length of the line but two, counted once by its first cell.
    constexpr int kRowRun = kWidth > 2 ? kWidth - 2 : 0;
    constexpr int kColumnRun = kHeight > 2 ? kHeight - 2 : 0;
    const BoardMask rows = RunsOf<kRowRun, 1>(occupied, w - 2, 1) & nearRowStarts_;
    const BoardMask columns = RunsOf<kColumnRun, kWidth>(occupied, h - 2, w) & nearColumnStarts_;
    return PopCount(rows & ~(rows << 1)) + PopCount(columns & ~(columns << w));
}

template <int kWidth, int kHeight>
inline BoardMask BoardScorer::NearGapsOn(BoardMask occupied, int rowCells, int columnCells) const {
    const BoardGeometry& g = *geometry_;
    const int w = SideOr<kWidth>(g.width);
    const int h = SideOr<kHeight>(g.height);
    if (weights_.nearLine == 0 || w < 3 || h < 3) return 0;  // not counted
    // From four cells on, a line has one run the length of it but two or none.
    if (w < 4 || h < 4) return ~BoardMask{0};
    constexpr int kRowRun = kWidth > 2 ? kWidth - 2 : 0;
    constexpr int kColumnRun = kHeight > 2 ? kHeight - 2 : 0;
    const BoardMask rows = RunsOf<kRowRun, 1>(occupied, w - 2, 1) & nearRowStarts_;
    const BoardMask columns = RunsOf<kColumnRun, kWidth>(occupied, h - 2, w) & nearColumnStarts_;
    const BoardMask empty = g.all & ~occupied;
    // A line not yet near becomes near only when at most two of its empty cells are left.
    BoardMask gaps = 0;
    for (int y = 0; y < h; ++y) {
        const BoardMask row = g.Row(y);
        if ((rows & row) == 0 && PopCount(empty & row) <= 2 + rowCells) gaps |= empty & row;
    }
    for (int x = 0; x < w; ++x) {
        const BoardMask column = g.columns[static_cast<size_t>(x)];
        if ((columns & column) == 0 && PopCount(empty & column) <= 2 + columnCells) gaps |= empty & column;
    }
    return gaps;
}

template <int kWidth, int kHeight>
[[gnu::always_inline]] inline float BoardScorer::ScoreOn(BoardMask occupied, float floor, float shapeBound,
                                                         int nearLines) const {
    const float score = CheapOn<kWidth, kHeight>(occupied, nearLines);
    if (score + shapeBound <= floor || shapes_.empty()) return score;
    const BoardMask empty = geometry_->all & ~occupied;
    return score + ShapeRoomOf(empty, empty & geometry_->notLastColumn & (empty >> 1));
}

template <int kWidth, int kHeight>
[[gnu::always_inline]] inline float BoardScorer::ScoreOn(BoardMask occupied, float floor,
                                                         float shapeBound) const {
    return ScoreOn<kWidth, kHeight>(occupied, floor, shapeBound, NearLinesOn<kWidth, kHeight>(occupied));
}

[[gnu::always_inline]] inline int BoardScorer::NearLinesSplit(SplitBoard occupied) const {
    if (weights_.nearLine == 0) return 0;
    constexpr uint64_t kRowStarts = 0x7ull * (1 | 1ull << 10 | 1ull << 20 | 1ull << 30 | 1ull << 40);
    // Rows: a run of eight occupied cells from column 0, 1 or 2, counted once by its first cell.
    const auto nearRows = [](uint64_t half) {
        uint64_t runs = half & (half >> 1);
        runs &= runs >> 2;
        runs &= runs >> 4;
        runs &= kRowStarts;
        return std::popcount(runs & ~(runs << 1));
    };
    // Columns: rows 2 to 7 occupied, and rows 0 and 1, 1 and 8, or 8 and 9 (a run of eight from
    // row 0, 1 or 2), all ten columns side by side in bits 0-9.
    const uint64_t t = occupied.top, b = occupied.bottom;
    const uint64_t topPairs = t & (t >> 10);  // rows k and k + 1 at row k
    const uint64_t twoToFour = (topPairs & (t >> 20)) >> 20;
    const uint64_t fiveToSeven = b & (b >> 10) & (b >> 20);
    const uint64_t eight = b >> 30;
    const uint64_t ends = topPairs | (eight & ((t >> 10) | (b >> 40)));
    const int columns = std::popcount(twoToFour & fiveToSeven & ends & 0x3FFull);
    return nearRows(t) + nearRows(b) + columns;
}

[[gnu::always_inline]] inline float BoardScorer::CheapSplit(SplitBoard occupied, int nearLines) const {
    constexpr uint64_t kNotLastColumn = 0x1FFull * (1 | 1ull << 10 | 1ull << 20 | 1ull << 30 | 1ull << 40);
    const uint64_t emptyTop = ~occupied.top & kSplitHalf, emptyBottom = ~occupied.bottom & kSplitHalf;
    const uint64_t acrossTop = emptyTop & kNotLastColumn & (emptyTop >> 1);
    const uint64_t acrossBottom = emptyBottom & kNotLastColumn & (emptyBottom >> 1);
    // Down pairs: the top half's last row pairs with the bottom half's first.
    const uint64_t downTop = emptyTop & ((emptyTop >> 10) | (emptyBottom << 40));
    const uint64_t downBottom = emptyBottom & (emptyBottom >> 10);
    const uint64_t shutAcrossTop = emptyTop & ~(acrossTop | (acrossTop << 1));
    const uint64_t shutAcrossBottom = emptyBottom & ~(acrossBottom | (acrossBottom << 1));
    const uint64_t shutDownTop = emptyTop & ~(downTop | (downTop << 10));
    const uint64_t shutDownBottom = emptyBottom & ~(downBottom | (downBottom << 10) | (downTop >> 40));
    const int empty = std::popcount(emptyTop) + std::popcount(emptyBottom);
    const int pairs = std::popcount(acrossTop) + std::popcount(acrossBottom) + std::popcount(downTop) +
                      std::popcount(downBottom);
    const int holes =
        std::popcount(shutAcrossTop & shutDownTop) + std::popcount(shutAcrossBottom & shutDownBottom);
    // The same sums in the same order as CheapOn, so that the two agree to the last bit.
    float score = weights_.emptyCell * static_cast<float>(empty) +
                  weights_.openPair * static_cast<float>(pairs) - weights_.hole * static_cast<float>(holes);
    if (weights_.corridor != 0) {
        const int shut = std::popcount(shutAcrossTop) + std::popcount(shutAcrossBottom) +
                         std::popcount(shutDownTop) + std::popcount(shutDownBottom);
        score -= weights_.corridor * static_cast<float>(shut);
    }
    if (weights_.nearLine != 0) {
        if (nearLines < 0) nearLines = NearLinesSplit(occupied);
        score += weights_.nearLine * static_cast<float>(nearLines);
    }
    return score;
}

[[gnu::always_inline]] inline float BoardScorer::WithShapes(float cheap, BoardMask occupied, float floor,
                                                            float shapeBound) const {
    if (cheap + shapeBound <= floor || shapes_.empty()) return cheap;
    const BoardMask empty = geometry_->all & ~occupied;
    return cheap + ShapeRoomOf(empty, empty & geometry_->notLastColumn & (empty >> 1));
}

[[gnu::always_inline]] inline float BoardScorer::ScoreSplit(SplitBoard split, BoardMask occupied, float floor,
                                                            float shapeBound, int nearLines) const {
    return WithShapes(CheapSplit(split, nearLines), occupied, floor, shapeBound);
}

}  // namespace tess::sim
