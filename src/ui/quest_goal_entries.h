#pragma once

#include <array>
#include <cstdint>

#include "engine/math.h"

namespace tess {

class Node;
class TextLabel;

// The 18 quest entries of a goal display (the goal, win and lose popups): one icon entry per
// quest kind in the order of the level's targets, each with its count under it and, where the
// popup marks met goals, a check mark. Only the entries of the level's quests are shown, in
// centred rows.
struct QuestGoalEntries {
    std::array<Node*, 18> entries{};  // the icon entry: the parent of its count text
    std::array<TextLabel*, 18> counts{};
    std::array<Node*, 18> checks{};     // empty without check marks
    TextLabel* scoreCaption = nullptr;  // the caption of the score quest's entry
    float slotSize = 1.6f;
    float spacing = 1.9f;  // between entries of a row, and between rows, at full size
    // The width a row may take on its card: a row that would be wider shrinks to fit, so five
    // goals stand in one row instead of a second one running into the text under it.
    float rowWidth = 7.4f;
};

// The most entries a row holds before the next row starts (no shipped level has more).
inline constexpr int kGoalsInRow = 6;

// The node name of the score quest's caption, in goal displays and on the top bar.
inline constexpr const char* kScoreCaptionName = "CaptionScore";

using QuestCounts = std::array<std::int32_t, 18>;

// Builds the entries under `parent`, all hidden; `order` is the slot's drawing order (the
// icon, count and check draw just above it).
QuestGoalEntries BuildQuestGoalEntries(Node& parent, int order, float slotSize, bool withChecks);

// Shows the entry of every quest whose count is at least 1, with that count, hides the others,
// and lays the shown ones out in centred rows from the parent's origin down, shrunk together
// where a row would be wider than `rowWidth`. Returns how many are shown.
int ShowQuestGoals(QuestGoalEntries& goals, const QuestCounts& counts);

// Shows the check mark of each shown entry whose quest is met (`met`).
void ShowQuestChecks(QuestGoalEntries& goals, const std::array<bool, 18>& met);

}  // namespace tess
