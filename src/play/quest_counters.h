/*
 * Gives index-based access to the controller's quest counters through a table of member pointers.
 * The table is lined up with kQuestTargetFields, so entry k of QuestCountersOf and entry k of
 * QuestTargetsOf belong to the same quest; index 7 is Score in both.
 */
#pragma once

#include <array>
#include <cstdint>

#include "play/gameplay_control.h"

namespace tess {

// The controller's 18 quest counters in the order of the level's targets (kQuestTargetFields).
inline constexpr std::array<std::int32_t GameplayControl::*, 18> kQuestCounterFields = {
    &GameplayControl::QuestDog,       &GameplayControl::QuestBlock,     &GameplayControl::QuestIronBox,
    &GameplayControl::QuestIce,       &GameplayControl::QuestGosh,      &GameplayControl::QuestBoomSp1,
    &GameplayControl::QuestBoomSp2,   &GameplayControl::QuestScore,     &GameplayControl::QuestBubbleBig,
    &GameplayControl::QuestCakeCream, &GameplayControl::QuestRocket,    &GameplayControl::QuestWaterMelon,
    &GameplayControl::QuestChainIron, &GameplayControl::QuestBrick,     &GameplayControl::QuestBalloon,
    &GameplayControl::QuestBoxRed,    &GameplayControl::QuestBoxYellow, &GameplayControl::QuestBoxBlue,
};

// Returns a copy taken at the moment of the call, so later changes to the controller do not show
// in it.
inline std::array<std::int32_t, 18> QuestCountersOf(const GameplayControl& controller) {
    std::array<std::int32_t, 18> counters{};
    for (size_t k = 0; k < counters.size(); ++k) counters[k] = controller.*kQuestCounterFields[k];
    return counters;
}

}  // namespace tess
