#include "sim/invariants.h"

#include <algorithm>
#include <string>

#include "cells/cell_kinds.h"
#include "cells/cell_layers.h"
#include "cells/cell_values.h"
#include "cells/item_kind.h"
#include "play/item_counters.h"
#include "sim/board_model.h"
#include "sim/game_fields.h"

namespace tess::sim {
namespace {

// What a counter counts, from the game's rows: the kinds whose counter it is, and the layers.
// A counter that some of the game leaves behind the board (ice laid by an ice bomb never raises
// the ice counter) is not checked.
struct CountedItems {
    std::vector<int> kinds;
    std::vector<int> layerValues;  // indices into kCellValues of the layers' levels
    bool exact = true;
};

CountedItems WhatCounts(const ItemCounterField& counter) {
    CountedItems counted;
    for (const CellKind& kind : kCellKinds) {
        if (kind.counter == counter.field) counted.kinds.push_back(kind.TypeId);
    }
    for (const CellLayer& layer : kCellLayers) {
        if (layer.counter != counter.field) continue;
        counted.exact = counted.exact && layer.countsEveryLayer;
        for (int value = 0; value < kCellValueCount; ++value) {
            if (kCellValues[value].field == layer.level) counted.layerValues.push_back(value);
        }
    }
    return counted;
}

int CountOnBoard(const PlayState& state, const CountedItems& counted) {
    int count = 0;
    for (const CellState& cell : state.cells) {
        for (int value : counted.layerValues) count += cell.values[static_cast<size_t>(value)] > 0;
        count += std::find(counted.kinds.begin(), counted.kinds.end(), cell.TypeId) != counted.kinds.end();
    }
    return count;
}

std::string CellName(const CellState& cell) {
    return "cell [" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

int LayerLevel(const CellState& cell, const CellLayer& layer) {
    for (int value = 0; value < kCellValueCount; ++value) {
        if (kCellValues[value].field == layer.level) return cell.values[static_cast<size_t>(value)];
    }
    return 0;
}

// The controller's lists of the cells that carry a layer, against the board.
void CheckLayerLists(const PlayState& state, std::vector<std::string>& broken) {
    for (const CellLayer& layer : kCellLayers) {
        if (layer.list == nullptr) continue;
        const char* listName = nullptr;
        for (const NamedCellList& list : kCellLists) {
            if (list.field == layer.list) listName = list.name;
        }
        if (listName == nullptr) continue;
        for (const CellState& cell : state.cells) {
            const bool carries = LayerLevel(cell, layer) > 0;
            const bool listed = cell.InList(listName);
            if (listed && !carries) {
                broken.push_back(std::string(listName) + " holds " + CellName(cell) + ", which has no " +
                                 layer.name);
            } else if (carries && !listed && layer.listHoldsEvery) {
                broken.push_back(CellName(cell) + " has " + layer.name + " but is not in " + listName);
            }
        }
    }
}

// A ghost missing from LstGhost never walks again; the bubbles beside the board must be there as
// counted, or the last pop never brings new ones.
void CheckWalkersAndBubbles(const PlayState& state, std::vector<std::string>& broken) {
    for (const CellState& cell : state.cells) {
        if (cell.TypeId == ItemKind::Ghost && !cell.InList("LstGhost"))
            broken.push_back(CellName(cell) + " holds a ghost but is not in LstGhost");
    }
    if (state.CountBubbleOutBoder > state.outsideBubblesShown) {
        broken.push_back("CountBubbleOutBoder is " + std::to_string(state.CountBubbleOutBoder) + " but " +
                         std::to_string(state.outsideBubblesShown) + " bubbles float beside the board");
    }
}

// Nothing on the cell but a block or nothing, and no layer: what the bot's rules know.
bool Plain(const CellState& cell) {
    if (cell.TypeId != 0 && cell.TypeId != 1) return false;
    for (const CellLayer& layer : kCellLayers) {
        if (LayerLevel(cell, layer) > 0) return false;
    }
    return true;
}

// A bomb or a rocket on the board empties cells beyond the lines the bot foresees.
bool HoldsItemThatClearsOthers(const PlayState& state) {
    return std::any_of(state.cells.begin(), state.cells.end(), [](const CellState& cell) {
        const CellKind* kind = FindCellKind(cell.TypeId);
        return kind != nullptr && kind->clearsOthers;
    });
}

}  // namespace

bool FilledByBigBubble(const CellState& cell) {
    return cell.TypeId == 0 && cell.haveBlockCell && LayerLevel(cell, Layer(LayerKind::BubbleBig)) > 0;
}

std::vector<std::string> CheckRestingState(const PlayState& state) {
    std::vector<std::string> broken;
    for (const ItemCounterField& counter : kItemCounters) {
        const CountedItems counted = WhatCounts(counter);
        if (!counted.exact || (counted.kinds.empty() && counted.layerValues.empty())) continue;
        const int held = CountOnBoard(state, counted);
        const int value = state.ItemCounter(counter.name);
        if (held != value) {
            broken.push_back(std::string("counter ") + counter.name + " is " + std::to_string(value) +
                             " but the board holds " + std::to_string(held));
        }
    }
    for (const auto& counter : state.itemCounters) {
        if (counter.value < 0)
            broken.push_back("counter " + counter.name + " is negative: " + std::to_string(counter.value));
    }
    for (const auto& quest : state.quests) {
        if (quest.counter < 0) broken.push_back("quest counter Quest" + quest.name + " is negative");
    }
    if (state.TimePlay < 0) broken.push_back("TimePlay is negative: " + std::to_string(state.TimePlay));
    if (state.MovePlay < 0) broken.push_back("MovePlay is negative: " + std::to_string(state.MovePlay));
    if (state.score < 0) broken.push_back("the score is negative: " + std::to_string(state.score));
    for (const CellState& cell : state.cells) {
        // Kinds outside the table are set up as empty cells apart from their TypeId.
        const bool known = FindCellKind(cell.TypeId) != nullptr;
        if (known && cell.haveBlockCell != IsFilledKind(cell.TypeId) && !FilledByBigBubble(cell)) {
            broken.push_back(CellName(cell) + " of kind " + std::to_string(cell.TypeId) +
                             " has haveBlockCell " + (cell.haveBlockCell ? "true" : "false"));
        }
        if (cell.TypeId == 1 && (cell.gridCol < 0 || cell.gridCol > 6)) {
            broken.push_back(CellName(cell) + " holds a block of colour " + std::to_string(cell.gridCol));
        }
    }
    CheckLayerLists(state, broken);
    CheckWalkersAndBubbles(state, broken);
    if (!state.IsFailed) {
        const BoardModel board(state);
        for (size_t slot = 0; slot < state.tray.size(); ++slot) {
            const TraySlotState& piece = state.tray[slot];
            if (!piece.shown) continue;
            const bool fits = board.FitsAnywhere(piece.matrix, piece.clearBlock);
            if (fits != piece.haveMatchPos) {
                broken.push_back("tray slot " + std::to_string(slot) + (fits ? " fits" : " fits nowhere") +
                                 " but haveMatchPos is " + (piece.haveMatchPos ? "true" : "false"));
            }
        }
    }
    return broken;
}

namespace {

constexpr int kModeGameChallenge = 2;
constexpr const char* kScoreQuest = "Score";

const QuestState* FindQuest(const PlayState& state, const std::string& name) {
    for (const QuestState& quest : state.quests) {
        if (quest.name == name) return &quest;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> CheckMoveOutcome(const PlayState& before, const BotMove& move,
                                          const PlayState& after) {
    std::vector<std::string> broken;
    const BoardModel actual(after);
    if (actual.Width() != move.after.Width() || actual.Height() != move.after.Height()) {
        broken.push_back("the board changed size during the move");
        return broken;
    }
    // On a board that changes by itself (a ghost landing in a gap completes a line of its own, a
    // shift moves what stood still) only the resting rules hold.
    const bool foreseeable = !HoldsItemThatClearsOthers(before) && !after.boardLives;
    for (int x = 0; x < actual.Width() && foreseeable; ++x) {
        for (int y = 0; y < actual.Height(); ++y) {
            const CellState* was = before.Cell(x, y);
            const CellState* now = after.Cell(x, y);
            if (was == nullptr || now == nullptr || !Plain(*was) || !Plain(*now)) continue;
            if (actual.Occupied(x, y) != move.after.Occupied(x, y)) {
                broken.push_back("cell [" + std::to_string(x) + ", " + std::to_string(y) + "] is " +
                                 (actual.Occupied(x, y) ? "occupied" : "empty") +
                                 " after the move, the rules say " +
                                 (move.after.Occupied(x, y) ? "occupied" : "empty"));
            }
        }
    }
    const int points = move.predicted.placed + LineBonus(move.predicted.Lines());
    const std::string why = " (" + std::to_string(move.predicted.placed) + " cells, " +
                            std::to_string(move.predicted.Lines()) + " lines)";
    if (before.modeGame != kModeGameChallenge) {
        const int expected = before.score + points;
        if (after.score != expected) {
            broken.push_back("the score went from " + std::to_string(before.score) + " to " +
                             std::to_string(after.score) + ", the rules say " + std::to_string(expected) +
                             why);
        }
    } else {
        // A Challenge placement feeds the open score quest instead, which the top bar holds at
        // its target; the Classic score stays.
        if (after.score != before.score) broken.push_back("a Challenge placement changed the Classic score");
        const QuestState* was = FindQuest(before, kScoreQuest);
        const QuestState* now = FindQuest(after, kScoreQuest);
        if (was != nullptr && now != nullptr && was->target > 0) {
            const int expected =
                was->counter < was->target ? std::min(was->target, was->counter + points) : was->counter;
            if (now->counter != expected) {
                broken.push_back("the score quest went from " + std::to_string(was->counter) + " to " +
                                 std::to_string(now->counter) + ", the rules say " +
                                 std::to_string(expected) + why);
            }
        }
    }
    const bool lines = move.predicted.Lines() > 0;
    const int combo = lines ? before.ComboMatchCount + 1 : 0;
    // A ghost landing in a gap may complete a line of its own and count for the combo.
    if (after.ComboMatchCount != combo && !after.boardLives) {
        broken.push_back("ComboMatchCount is " + std::to_string(after.ComboMatchCount) + ", expected " +
                         std::to_string(combo));
    }
    const size_t slot = static_cast<size_t>(move.slot);
    const bool trayDealt =
        std::none_of(before.tray.begin(), before.tray.end(),
                     [&](const TraySlotState& piece) { return &piece != &before.tray[slot] && piece.shown; });
    if (slot < after.tray.size() && after.tray[slot].shown && !trayDealt) {
        broken.push_back("tray slot " + std::to_string(slot) + " is still shown after its piece was placed");
    }
    return broken;
}

}  // namespace tess::sim
