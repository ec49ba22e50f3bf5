#pragma once

#include <array>
#include <vector>

#include "cells/board_bits.h"
#include "pieces/piece_supply.h"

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
    // Room, holes and near lines only: the fast part of Score.
    float CheapScore(BoardMask occupied) const;
    const BoardScoreWeights& Weights() const { return weights_; }

private:
    template <int kWidth, int kHeight>
    float ScoreOn(BoardMask occupied, float floor) const;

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

}  // namespace tess::sim
