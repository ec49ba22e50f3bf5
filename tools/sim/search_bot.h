#pragma once

#include <cstdint>
#include <optional>

#include "pieces/piece_supply.h"
#include "sim/board_room.h"
#include "sim/board_score.h"
#include "sim/greedy_bot.h"
#include "sim/play_state.h"

namespace tess::sim {

// The board score of a Classic game, which only lasting wins: a compact free area and room for
// the big shapes, counted up to four places each, weigh more than on a level, where the quests
// must outweigh them.
inline BoardScoreWeights ClassicWeights() {
    BoardScoreWeights weights;
    weights.openPair = 1.5f;
    weights.shapeFits = 2000.0f;
    weights.fitPlaces = 4;
    return weights;
}

struct SearchOptions {
    BoardScoreWeights weights;  // on a Challenge level
    BoardScoreWeights classicWeights = ClassicWeights();
    // The shapes whose room the board score weighs: the most likely ones of at least so many cells.
    int commonShapes = 16;
    int shapeMinCells = 5;
    // Next deals drawn for each finalist to see how it copes with them; 0 turns the lookahead off.
    int lookahead = 16;
    int finalists = 16;  // the best end boards the lookahead weighs
    // When the plan the lookahead chose cannot take some of its deals: the deals and the plans
    // weighed then (no closer look when not above `lookahead`).
    int closerLookahead = 64;
    int closerFinalists = 32;
    // Classic: when the best plan leaves at least `tightCells` occupied, its first look draws
    // `tightLookahead` deals for `tightFinalists` plans.
    int tightCells = 32;
    int tightLookahead = 96;
    int tightFinalists = 32;
    float lookaheadWeight = 1.0f;
    // Per unit of chance that the next deal cannot be placed whole, worked out from every shape
    // of the table in force (DeadDealChance) for each plan the planner keeps; 0 turns it off.
    float deadDealWeight = 3000.0f;
    // Classic: what room for several big pieces at once adds to the plans the lookahead weighs and
    // to the boards their drawn deals leave.
    RoomWeights classicRoom = {{300.0f, 200.0f, 100.0f}, {100.0f, 50.0f}};
    // How the lookahead places each drawn piece: where the board's cheap score (room, holes,
    // corridors, near lines) and the lines destroyed are best, or else where it leaves the most
    // open pairs.
    bool lookaheadByBoardScore = true;
    std::uint64_t seed = 1;  // the lookahead's own random source, never the game's
};

// How much work a choice took.
struct SearchStats {
    long long evaluations = 0;  // end boards placed and scored
    long long placements = 0;   // placements on the way to them
};

// A player that plans the whole tray: every order of the shown pieces and every placement of
// each, each plan scored by the board it leaves (BoardScorer) and what it destroyed on the way;
// the best few plans are then weighed against next deals drawn from a copy of the weight table
// in force (`supply`; the lookahead is skipped without one). It plays the first placement of
// the best plan and plans again next move. On a Challenge board it plays for the quests
// (AimAtQuests): lines through quest cells, the more the fewer moves are left, and above all a
// plan that meets the last quest. Ties go to the first plan found, so a seed always plays the
// same game. Nothing when no shown piece fits.
std::optional<BotMove> ChooseSearchMove(const PlayState& state, const PieceSupply* supply,
                                        const SearchOptions& options, SearchStats* stats = nullptr);

// The cells whose destruction counts for an open quest of the level (a Challenge board); empty
// on a Classic board.
BoardMask QuestCells(const PlayState& state);

// What the search aims at on a Challenge board: the quest cells a destroyed line should reach,
// how much each is worth now, and how many a plan must reach to win the level on the spot.
struct QuestAim {
    BoardMask cells = 0;
    bool blocks = false;  // the placed blocks count too (the Block quest)
    float weight = 0;     // per quest cell reached
    int toWin = 0;        // 0: no plan wins by reaching cells (no open quest, or one not counted in cells)
};
QuestAim AimAtQuests(const PlayState& state, const BoardScoreWeights& weights);

}  // namespace tess::sim
