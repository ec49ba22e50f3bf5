#include "sim/greedy_bot.h"

#include <tuple>

namespace tess::sim {

std::optional<BotMove> ChooseGreedyMove(const PlayState& state) {
    const BoardModel board(state);
    std::optional<BotMove> best;
    std::tuple<int, int, int> bestRank{-1, -1, -1};
    for (size_t slot = 0; slot < state.tray.size(); ++slot) {
        const TraySlotState& piece = state.tray[slot];
        if (!piece.shown || piece.clearBlock) continue;
        for (int x = 0; x < board.Width(); ++x) {
            for (int y = 0; y < board.Height(); ++y) {
                if (!board.Fits(piece.matrix, x, y)) continue;
                BoardModel after = board;
                const BoardModel::Placement placement = after.Place(piece.matrix, x, y);
                const std::tuple<int, int, int> rank{placement.Lines(), after.OpenPairs(),
                                                     after.EmptyCells()};
                // Strictly better only: the first candidate in slot, X, Y order keeps a tie.
                if (rank > bestRank) {
                    bestRank = rank;
                    best = BotMove{static_cast<int>(slot), x, y, placement, std::move(after)};
                }
            }
        }
    }
    return best;
}

}  // namespace tess::sim
