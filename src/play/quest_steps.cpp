/*
 * Answers whether a quest is open or met and moves its counter on. The functions get a quest's row
 * from Quest(kind) and reach fields through its member pointers: icon and counter in the
 * controller, target in the current map. CollectQuest chains RaiseQuest and RedrawQuests, in that
 * order, so the bar redraws after the counter has changed.
 */
#include "play/quest_steps.h"

#include "engine/animator.h"
#include "engine/node.h"
#include "play/gameplay_control.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

constexpr const char* kIconCollectedState = "DogCollectedAnimation";

}  // namespace

bool IsQuestOpen(const GameplayControl& controller, QuestKind kind) {
    const QuestRow& quest = Quest(kind);
    const Node* icon = controller.*quest.icon;
    // The null test must come first, since the icon is dereferenced next. With a target of 5, a
    // counter of 4 is open and 5 is closed.
    return icon != nullptr && icon->ActiveInHierarchy() &&
           controller.*quest.counter < controller.CurrentMap().*quest.target;
}

void RaiseQuest(GameplayControl& controller, QuestKind kind, std::int32_t amount) {
    controller.*Quest(kind).counter += amount;
    controller.CheckWin();
}

void RedrawQuests() {
    if (UITopControl::instance != nullptr) UITopControl::instance->UpdateQuestController();
}

void CollectQuest(GameplayControl& controller, QuestKind kind, std::int32_t amount) {
    RaiseQuest(controller, kind, amount);
    RedrawQuests();
}

void PlayQuestIconCollected(const GameplayControl& controller, QuestKind kind) {
    Node* icon = controller.*Quest(kind).icon;
    if (icon == nullptr) return;
    auto* animator = icon->GetComponent<Animator>();
    if (animator != nullptr && animator->HasState(kIconCollectedState))
        animator->Play(kIconCollectedState, 0);
}

bool AllQuestsMet(const GameplayControl& controller, const QuestOrder& order) {
    const MapInfor& map = controller.CurrentMap();
    for (QuestKind kind : order) {
        const QuestRow& quest = Quest(kind);
        if (controller.*quest.counter < map.*quest.target) return false;
    }
    return true;
}

}  // namespace tess
