#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/greedy_bot.h"
#include "sim/play_state.h"

namespace tess::sim {

// An empty cell that a big bubble alone fills (a cotton box's reward): a line through it bursts
// the bubble.
bool FilledByBigBubble(const CellState& cell);

// What must hold whenever the board is at rest (no drag, no clear in flight, no spawner
// growing back), for every kind of the cell tables:
// - every item counter equals the number of its items and layers on the board;
// - no counter, quest counter, limit or score is negative;
// - `haveBlockCell` agrees with the kind of the cell, and a placed block has a colour 0 to 6;
// - a controller's list of the cells with a layer (chocolate) holds exactly those cells, or
//   only such cells where the list may lose its entries early (spreading ice);
// - a shown tray piece is marked as fitting exactly when it fits somewhere.
// Returns every broken rule in words; empty when all hold.
std::vector<std::string> CheckRestingState(const PlayState& state);

// What must hold after a move the bot predicted on `before`: the board holds what the rules
// say it holds, the score rose by the cells placed plus the line bonus, and the piece left its
// slot (or a fresh tray was dealt). The bot's rules know blocks, not obstacles: only cells that
// hold nothing but a block or nothing, before and after the move, are compared, and none when
// the board held an item whose clear empties other cells (a bomb, a rocket).
std::vector<std::string> CheckMoveOutcome(const PlayState& before, const BotMove& move,
                                          const PlayState& after);

}  // namespace tess::sim
