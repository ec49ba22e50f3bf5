/*
 * Tries each placement of the normal shown pieces on a compact bit copy of the board and keeps the
 * best by a lexicographic rank. Only the winner is then replayed on the full BoardModel, which
 * supplies the predicted outcome and the board after it.
 */
#include "sim/greedy_bot.h"

#include <tuple>

namespace tess::sim {

std::optional<BotMove> ChooseGreedyMove(const PlayState& state) {
    const BoardModel board(state);
    const BoardBits& bits = board.Bits();
    if (!bits.Valid()) return std::nullopt;
    const BoardGeometry& geometry = *bits.geometry;
    std::optional<BotMove> best;
    // Lower than the rank of a real placement, whose line count is at least 0, so the first one
    // that fits is taken.
    std::tuple<int, int, int> bestRank{-1, -1, -1};
    for (size_t slot = 0; slot < state.tray.size(); ++slot) {
        const TraySlotState& piece = state.tray[slot];
        if (!piece.shown || piece.clearBlock) continue;
        const PieceBits shape = MakePieceBits(piece.matrix, geometry);
        if (shape.cellCount == 0) continue;
        const BoardMask fitting = FittingCorners(bits, shape);
        // Corners column by column, top to bottom: the anchors in X, then Y order.
        for (int cornerX = 0; cornerX + shape.spanWidth <= geometry.width; ++cornerX) {
            for (int cornerY = 0; cornerY + shape.spanHeight <= geometry.height; ++cornerY) {
                // Corners are numbered row by row: on a board 8 wide, corner (3, 2) is bit 19.
                if (((fitting >> (cornerY * geometry.width + cornerX)) & 1) == 0) continue;
                // The anchor is the matrix origin, not the first filled cell: with `left` 1,
                // corner 0 gives x = -1.
                const int x = cornerX - shape.left;
                const int y = cornerY - shape.top;
                BoardBits after = bits;
                const BoardPlacement placement = Place(after, shape, x, y);
                const std::tuple<int, int, int> rank{placement.Lines(), OpenPairs(after), EmptyCells(after)};
                // Strictly better only: the first candidate in slot, X, Y order keeps a tie.
                if (rank > bestRank) {
                    bestRank = rank;
                    best = BotMove{static_cast<int>(slot), x, y, {}, {}};
                }
            }
        }
    }
    if (best) {
        best->after = board;
        best->predicted =
            best->after.Place(state.tray[static_cast<size_t>(best->slot)].matrix, best->x, best->y);
    }
    return best;
}

}  // namespace tess::sim
