#pragma once

#include <optional>

#include "sim/board_model.h"
#include "sim/play_state.h"

namespace tess::sim {

// One move the bot chose, with what the rules say it will do.
struct BotMove {
    int slot = 0;
    int x = 0;
    int y = 0;
    BoardModel::Placement predicted;
    BoardModel after;  // the board once the move's lines are cleared
};

// A greedy player: of every shown tray piece at every anchor where it fits, it takes the
// placement that destroys the most lines, then the one that leaves the board most open (the
// most neighbouring pairs of empty cells), then the one with the most empty cells; remaining
// ties go to the lowest slot, then the lowest X, then the lowest Y, so a seed always plays the
// same game. It plays normal pieces only (a clear-block piece is an advertisement reward).
// Nothing when no shown piece fits.
std::optional<BotMove> ChooseGreedyMove(const PlayState& state);

}  // namespace tess::sim
