#pragma once

// The steps of the quest protocol, one function each, so that the cells, the effects and the
// score share them and keep them apart where the game does: a raiser first adds to the counter
// and runs the win test (RaiseQuest, the moment an effect starts or a cell counts), and the top
// bar redraws (RedrawQuests, which lets the controller start the win) only later, when a flight
// arrives, or right away for what a cell counts itself (CollectQuest). Whatever a raiser plays
// between the two (a bomb's sound and star) stays with the raiser.
#include <cstdint>

#include "play/quest_kinds.h"

namespace tess {

class GameplayControl;

// A quest is open while its icon is shown (with its panel) and its counter is still below the
// level's target: only then do cells spawn its effects or count for it.
bool IsQuestOpen(const GameplayControl& controller, QuestKind kind);

// Adds `amount` to the quest's counter (1 an item, 3 a three-way rocket, points for the score)
// and runs the win test. The counter may pass the target; the top bar lowers it when it redraws.
void RaiseQuest(GameplayControl& controller, QuestKind kind, std::int32_t amount);

// The top bar redraws the remaining amounts and then asks the controller whether the level is
// won (ShowWin). Nothing without a top bar.
void RedrawQuests();

// Both at once, for what a cell counts without a flight: cleared blocks, rockets, the score.
void CollectQuest(GameplayControl& controller, QuestKind kind, std::int32_t amount);

// Restarts the quest icon's "collected" reaction from its first frame, when it has one.
void PlayQuestIconCollected(const GameplayControl& controller, QuestKind kind);

// True when every quest named by `order` has reached its target; the test stops at the first
// that has not. Levels without a quest of a kind have a target of 0, which is always met.
bool AllQuestsMet(const GameplayControl& controller, const QuestOrder& order);

}  // namespace tess
