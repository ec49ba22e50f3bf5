#pragma once

// Play states drawn as text, for the tests of the bots and the rules they plan by.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cells/cell_kinds.h"
#include "sim/play_state.h"

namespace tess::sim {

// A play state from rows drawn top row first: '.' empty, '#' a placed block, 'X' a blocked cell,
// 'H' a hole, 'I' an iron box, 'G' a ghost.
inline PlayState Board(const std::vector<std::string>& rows) {
    PlayState state;
    state.playing = true;
    state.height = static_cast<int>(rows.size());
    state.width = static_cast<int>(rows.front().size());
    for (int x = 0; x < state.width; ++x) {
        for (int y = 0; y < state.height; ++y) {
            CellState cell;
            cell.x = x;
            cell.y = y;
            switch (rows[static_cast<size_t>(y)][static_cast<size_t>(x)]) {
                case '#':
                    cell.TypeId = 1;
                    break;
                case 'X':
                    cell.TypeId = 5;
                    break;
                case 'H':
                    cell.TypeId = 49;
                    break;
                case 'I':
                    cell.TypeId = 10;
                    break;
                case 'G':
                    cell.TypeId = 4;
                    cell.lists = {"LstGhost"};  // a ghost walks from its list
                    break;
                default:
                    break;
            }
            cell.haveBlockCell = IsFilledKind(cell.TypeId);
            cell.values[static_cast<size_t>(CellValueIndex("IdCakeCream"))] = -1;
            state.cells.push_back(cell);
        }
    }
    return state;
}

inline PieceMatrix Piece(const std::array<std::string_view, 5>& rows) {
    return PieceMatrixFromRows(rows);
}
inline const PieceMatrix kDot = Piece({".....", ".....", "..#..", ".....", "....."});
inline const PieceMatrix kDomino = Piece({".....", ".....", "..##.", ".....", "....."});

inline void AddPiece(PlayState& state, const PieceMatrix& matrix, bool shown = true,
                     bool clearBlock = false) {
    TraySlotState slot;
    slot.matrix = matrix;
    slot.shown = shown;
    slot.clearBlock = clearBlock;
    slot.haveMatchPos = true;
    state.tray.push_back(slot);
}

}  // namespace tess::sim
