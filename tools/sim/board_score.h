#pragma once

#include <array>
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

private:
    template <int kWidth, int kHeight>
    float CheapOn(BoardMask occupied) const;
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
[[gnu::always_inline]] inline float BoardScorer::CheapOn(BoardMask occupied) const {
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
    return score;
}

template <int kWidth, int kHeight>
[[gnu::always_inline]] inline float BoardScorer::ScoreOn(BoardMask occupied, float floor,
                                                         float shapeBound) const {
    const float score = CheapOn<kWidth, kHeight>(occupied);
    if (score + shapeBound <= floor || shapes_.empty()) return score;
    const BoardMask empty = geometry_->all & ~occupied;
    return score + ShapeRoomOf(empty, empty & geometry_->notLastColumn & (empty >> 1));
}

}  // namespace tess::sim
