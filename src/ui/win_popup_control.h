#pragma once

#include <array>

#include "engine/component.h"
#include "ui/quest_goal_entries.h"

namespace tess {

class Animator;
class Node;
class NoticePill;
class TextLabel;

// The win popup of a Challenge level, shown on the victory panel: the goals just met, and the
// way on. Next plays the next level (through the tips panel), or, after the last level, only
// shows the "Updating..." notice and stays. The share, leaderboard and home buttons work as on
// the other end popups. By the time it shows, the controller's `Level` is already the next
// level's number.
class WinPopupControl : public Component {
public:
    static inline thread_local WinPopupControl* Ins = nullptr;
    static constexpr const char* kInState = "PanelChallengerIn";
    static constexpr const char* kOutState = "PanelChallengerOut";

    Node* FxStarFinish1 = nullptr;
    Node* FxStarFinish2 = nullptr;
    std::array<Node*, 18> Quests{};  // the icon entry of each quest kind
    TextLabel* TxtQuestScore = nullptr;
    Animator* AnimatorPanel = nullptr;
    Node* PanelUpdating = nullptr;
    Node* fxVictory = nullptr;
    // Our scene's own: the goal entries with their check marks, and the share notice.
    QuestGoalEntries goals;
    NoticePill* shareNotice = nullptr;

    // Creation: the instance, the notice hidden, the animation events bound.
    void Awake() override;
    // Each show: the sound, the level-complete event, the stars' entry.
    void OnEnable() override;
    void OnDestroy() override;

    void InitInfoGoal(const QuestCounts& counts);

    void bNext();
    void ButtonShare();
    void ButtonRate();
    void ButtonHome();
    void ButtonClosePanelUpdating();
    void EndAnimationIn();
    void EndAnimationOut();

private:
    bool leaving_ = false;  // Next was pressed; the popup is on its way out
};

}  // namespace tess
