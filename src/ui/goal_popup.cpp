/*
 * Fills the goal popup with a level's goals and limits, and runs its timed show. Awake binds the
 * names that the animator's events raise, OnEnable plays the show from its start, and the last
 * event hides the popup again.
 */
#include "ui/goal_popup.h"

#include <cstdio>
#include <string>

#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"

namespace tess {

// A limit of zero or less counts as none and is left out: 1 move and 90 seconds give "in 1 move
// and 1:30", and no limits give an empty text.
std::string GoalPopup::LimitText(int moves, int seconds) {
    std::string time;
    if (seconds > 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
        time = text;
    }
    const std::string move = moves > 0 ? std::to_string(moves) + (moves == 1 ? " move" : " moves") : "";
    if (move.empty() && time.empty()) return "";
    if (move.empty()) return "in " + time;
    if (time.empty()) return "in " + move;
    return "in " + move + " and " + time;
}

void GoalPopup::InitInfoGoal(int level, const QuestCounts& counts) {
    ShowQuestGoals(goals, counts);
    if (title != nullptr) title->text = "Level " + std::to_string(level);
    GameplayControl* controller = GameplayControl::instance;
    if (limits != nullptr) {
        // A level outside ListMap, or no controller, gives no map, and the text falls back to
        // kNoLimit.
        const MapInfor* map =
            controller != nullptr && level >= 0 && level < static_cast<int>(controller->ListMap.size())
                ? &controller->ListMap[static_cast<size_t>(level)]
                : nullptr;
        const std::string limit = map != nullptr ? LimitText(map->MaxMovePlay, map->MaxTimePlay) : "";
        limits->text = limit.empty() ? kNoLimit : limit;
    }
    if (controller != nullptr) controller->Level = level;
}

void PopupGoalAgain::Awake() {
    BindOperation("PlaySound", [this] { PlaySound(); });
    BindOperation("PlaySoundEnd", [this] { PlaySoundEnd(); });
    BindOperation("EndAnimation", [this] { EndAnimation(); });
}

void PopupGoalAgain::OnEnable() {
    if (auto* animator = node().GetComponent<Animator>(); animator != nullptr && animator->HasState(kState))
        animator->Play(kState, 0);
}

void PopupGoalAgain::PlaySound() {
    // The tess:: is needed because the member of the same name hides the free function.
    tess::PlaySound("PopupQuest");
}

void PopupGoalAgain::PlaySoundEnd() {
    tess::PlaySound("PopupQuest");
}

void PopupGoalAgain::EndAnimation() {
    // The parent also holds the shade, so hiding it clears both.
    SetShown(node().Parent(), false);
}

}  // namespace tess
