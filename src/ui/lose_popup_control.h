#pragma once

#include <array>

#include "engine/component.h"
#include "ui/quest_goal_entries.h"

namespace tess {

class Animator;
class Node;
class NoticePill;
class TextLabel;

// The lose popup of a Challenge level. Whoever finds the level lost first says why: the board
// is full (InitLoseNoSpace), or the moves or the time ran out (InitLoseOutMove, InitLoseOutTime,
// with the counter the lose sequence's spotlight closes in on). The popup shows the reason and
// the level's goals, those met ticked; Play again retries the same level through the tips
// panel, and share, leaderboard and home work as on the other end popups.
class LosePopupControl : public Component {
public:
    enum class Reason { NoSpace, OutOfMoves, OutOfTime };
    static constexpr const char* kOutState = "PanelChallengerOut";

    bool IsLoseTimeMove = false;
    Node* FocusPoss = nullptr;
    Animator* AnimatorPanel = nullptr;
    std::array<Node*, 18> Quests{};
    TextLabel* TxtQuestScore = nullptr;
    // Our scene's own: the goal entries, the reason, the share notice.
    QuestGoalEntries goals;
    TextLabel* reasonText = nullptr;
    NoticePill* shareNotice = nullptr;

    void Awake() override;
    // Each show: the sound, the reason, the notice hidden.
    void OnEnable() override;

    void InitLoseNoSpace();
    void InitLoseOutMove(Node* focus);
    void InitLoseOutTime(Node* focus);
    void InitInfoGoal(const QuestCounts& counts);
    Reason LoseReason() const { return reason_; }
    static const char* ReasonText(Reason reason);

    void bPlayClick();
    void ButtonShare();
    void ButtonRate();
    void ButtonHome();
    void EndAnimationIn();
    void EndAnimationOut();

private:
    Reason reason_ = Reason::NoSpace;
};

}  // namespace tess
