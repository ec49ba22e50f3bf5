#pragma once

#include <vector>

#include "cells/board_bits.h"

namespace tess::sim {

// What the room for the biggest pieces is worth: per 3 x 3 square, per line of five across and
// per line of five down that the free cells take at once, the first of each worth the most. A
// deal of two or three big pieces needs them side by side, which counting the places one shape
// fits at cannot see (four places of a square in one 4 x 4 hole take one square only).
struct RoomWeights {
    std::vector<float> squares{0.0f};  // [k]: for the k + 1-th square at once
    std::vector<float> lines{0.0f};    // [k]: for the k + 1-th line of five at once, each way
    // Against a crowded board, by the square of the occupied cells above `crowdFrom`: the last
    // free cells are worth more than the first.
    int crowdFrom = 100;
    float crowd = 0.0f;
    // Per free region beyond the first, and per free cell in a region too small for any of the
    // big pieces (fewer than `pocketCells` cells): free cells split into pockets take only the
    // small pieces, so they are room in name only.
    float region = 0.0f;
    float pocketCell = 0.0f;
    int pocketCells = 5;
};

// Counts how many big pieces the free cells of a board take at once, for one board size. The
// count packs each shape greedily from the top left (exact for lines, close for squares), so it
// never depends on anything but the board.
class BoardRoom {
public:
    explicit BoardRoom(const BoardGeometry& geometry);

    int Squares(BoardMask occupied) const { return Pack(occupied, square_); }
    int LinesAcross(BoardMask occupied) const { return Pack(occupied, across_); }
    int LinesDown(BoardMask occupied) const { return Pack(occupied, down_); }
    // The free cells in separate regions (cells side by side, not corner to corner, belong to
    // one): how many regions, and how many cells lie in regions of fewer than `smallCells`.
    struct Regions {
        int count = 0;
        int smallCells = 0;
    };
    Regions FreeRegions(BoardMask occupied, int smallCells) const;
    // The worth of the board's room by `weights`.
    float Score(BoardMask occupied, const RoomWeights& weights) const;

private:
    struct Box {
        PieceBits bits;
        // By corner: the corners from there on whose box would overlap the box placed there.
        std::vector<BoardMask> overlapping;
    };
    Box MakeBox(int width, int height) const;
    int Pack(BoardMask occupied, const Box& box) const;

    const BoardGeometry* geometry_;
    Box square_, across_, down_;
};

}  // namespace tess::sim
