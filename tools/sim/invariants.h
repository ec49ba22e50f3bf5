#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/greedy_bot.h"
#include "sim/play_state.h"

namespace tess::sim {

// What must hold whenever the board is at rest (no drag, no clear in flight):
// - every item counter equals the number of its items on the board;
// - no counter, quest counter, limit or score is negative;
// - `haveBlockCell` agrees with the kind of the cell, and a placed block has a colour 0 to 6;
// - a shown tray piece is marked as fitting exactly when it fits somewhere.
// Returns every broken rule in words; empty when all hold.
std::vector<std::string> CheckRestingState(const PlayState& state);

// What must hold after a move the bot predicted on `before`: the board holds what the rules
// say it holds, the score rose by the cells placed plus the line bonus, and the piece left its
// slot (or a fresh tray was dealt).
std::vector<std::string> CheckMoveOutcome(const PlayState& before, const BotMove& move,
                                          const PlayState& after);

}  // namespace tess::sim
