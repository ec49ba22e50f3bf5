/*
 * Builds and lays out the quest icons of a goal display. BuildQuestGoalEntries creates all the
 * nodes once, hidden, and keeps pointers to them in QuestGoalEntries. ShowQuestGoals then picks
 * the visible entries from the counts and places them, and ShowQuestChecks marks the met ones. The
 * checks read which entries are shown, so they must be refreshed after the goals. Index k means
 * the same quest in the icons, counts, checks and entries.
 */
#include "ui/quest_goal_entries.h"

#include <algorithm>
#include <string>

#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "ui/quest_icons.h"
#include "ui/widgets.h"

namespace tess {

QuestGoalEntries BuildQuestGoalEntries(Node& parent, int order, float slotSize, bool withChecks) {
    QuestGoalEntries goals;
    goals.slotSize = slotSize;
    // The gap between neighbours is 12% of a slot: a slot of 1.6 gives a spacing of 1.792.
    goals.spacing = slotSize * 1.12f;
    for (size_t k = 0; k < kQuestIcons.size(); ++k) {
        Node& entry = parent.CreateChild(std::string("Quest") + kQuestIcons[k].quest);
        CreateSprite(entry, "Slot", "quest_slot", {slotSize, slotSize}, {}, order);
        CreateSprite(entry, "Icon", kQuestIcons[k].sprite, {slotSize * 0.66f, slotSize * 0.66f},
                     {0, slotSize * 0.1f, 0}, order + 1);
        TextLabel& count = CreateLabel(entry, std::string("TxtCountQuest") + kQuestIcons[k].quest, "0",
                                       slotSize * 0.3f, {0, -slotSize * 0.33f, 0}, order + 3);
        count.node().AddComponent<FittedText>(slotSize * 0.3f, slotSize * 0.9f);
        goals.counts[k] = &count;
        if (k == kScoreQuestIndex) {
            // The score quest counts points, not items: its slot says so (LoadLanguage writes it).
            goals.scoreCaption = &CreateLabel(entry, kScoreCaptionName, "SCORE", slotSize * 0.19f,
                                              {0, slotSize * 0.47f, 0}, order + 3);
        }
        if (withChecks) {
            Node& check =
                CreateSprite(entry, "Check", "button_round_green", {slotSize * 0.42f, slotSize * 0.42f},
                             {slotSize * 0.36f, slotSize * 0.36f, 0}, order + 4)
                    .node();
            CreateSprite(check, "Mark", "icon_check", {slotSize * 0.28f, slotSize * 0.28f}, {0, 0.01f, 0},
                         order + 5);
            check.SetActive(false);
            goals.checks[k] = &check;
        }
        entry.SetActive(false);
        goals.entries[k] = &entry;
    }
    return goals;
}

int ShowQuestGoals(QuestGoalEntries& goals, const QuestCounts& counts) {
    int shown = 0;
    for (size_t k = 0; k < goals.entries.size(); ++k) {
        // A count of zero or less means the level does not ask for this quest.
        const bool has = counts[k] >= 1;
        SetShown(goals.entries[k], has);
        if (has && goals.counts[k] != nullptr) goals.counts[k]->text = std::to_string(counts[k]);
        if (has) ++shown;
    }
    // Rows of up to kGoalsInRow entries, each row centred; the first row at the origin.
    const int perRow = std::max(1, std::min(shown, kGoalsInRow));
    // Measured from the outer edge of the first slot to that of the last. Five entries at slot
    // size 1.6 span 4 * 1.792 + 1.6 = 8.768; against a width of 7.4 the scale becomes about 0.84.
    // The lower bound of 1 on perRow also keeps the divisions below valid when nothing is shown.
    const float rowSpan = static_cast<float>(perRow - 1) * goals.spacing + goals.slotSize;
    const float scale = rowSpan > goals.rowWidth ? goals.rowWidth / rowSpan : 1.0f;
    const float spacing = goals.spacing * scale;
    int index = 0;
    for (Node* entry : goals.entries) {
        if (!IsShown(entry)) continue;
        const int row = index / perRow;
        // The last row may be shorter and is centred on its own number. With 8 shown and 6 per
        // row, row 1 holds 2 entries, placed half a spacing left and right of the middle.
        const int inRow = std::min(perRow, shown - row * perRow);
        const int column = index % perRow;
        entry->localPosition = {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * spacing,
                                -static_cast<float>(row) * spacing, 0};
        // Slot, icon, count and check are children of the entry, so this one scale shrinks them
        // together.
        entry->localScale = {scale, scale, 1};
        ++index;
    }
    return shown;
}

void ShowQuestChecks(QuestGoalEntries& goals, const std::array<bool, 18>& met) {
    for (size_t k = 0; k < goals.checks.size(); ++k)
        SetShown(goals.checks[k], IsShown(goals.entries[k]) && met[k]);
}

}  // namespace tess
