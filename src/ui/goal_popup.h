#pragma once

#include <array>

#include "engine/component.h"
#include "ui/quest_goal_entries.h"

namespace tess {

class TextLabel;

// The level-goal popup shown while a Challenge level is set up: the level number, the icon and
// target of each of the level's quests, and its time or move limit. InitInfoGoal also makes the
// level the controller's `Level`.
class GoalPopup : public Component {
public:
    // One text per quest kind in the order of the targets; each text's parent is its icon entry.
    std::array<TextLabel*, 18> TxtCountQuest{};
    QuestGoalEntries goals;
    TextLabel* title = nullptr;
    // "in 25 moves", "in 2:00", or for a level without a limit kNoLimit.
    TextLabel* limits = nullptr;
    static constexpr const char* kNoLimit = "Take your time!";

    void InitInfoGoal(int level, const QuestCounts& counts);
    // "in 25 moves", "in 1:30", "in 25 moves and 1:30", or empty.
    static std::string LimitText(int moves, int seconds);
};

// The goal popup's animation: it pops in, stays while the board is laid out, and flies away;
// its events play the popup sound at the start and the end and hide the popup's root.
class PopupGoalAgain : public Component {
public:
    static constexpr const char* kState = "GoalAgainShow";
    static constexpr float kSeconds = 2.8f;

    void Awake() override;
    void OnEnable() override;

    void PlaySound();
    void PlaySoundEnd();
    void EndAnimation();
};

}  // namespace tess
