#pragma once

#include <array>
#include <string_view>

#include "play/map_infor_fields.h"
#include "play/quest_kinds.h"

namespace tess {

// The picture of each quest kind on the top bar and on the goal, win and lose popups, in the
// order of the level's quest targets (kQuestTargetFields): Dog, Block, IronBox, Ice, Gosh,
// BoomSp1, BoomSp2, Score, BubbleBig, CakeCream, Rocket, WaterMelon, ChainIron, Brick,
// Balloon, BoxRed, BoxYellow, BoxBlue.
struct QuestIcon {
    const char* quest;   // the quest's name, as in its fields (QuestDog, CountQuestDog, TxtQuestDog)
    const char* sprite;  // what the icon shows
};

inline constexpr std::array<QuestIcon, 18> kQuestIcons = {{
    {"Dog", "bubble_cat_0_level_1"},
    {"Block", "block_blue"},
    {"IronBox", "iron_box_3"},
    {"Ice", "ice_2"},
    {"Gosh", "ghost"},
    {"BoomSp1", "boom_sport_1"},
    {"BoomSp2", "boom_sport_2"},
    {"Score", "star"},
    {"BubbleBig", "bubble_big_1"},
    {"CakeCream", "cake_4"},
    {"Rocket", "rocket"},
    {"WaterMelon", "fruit_water_melon"},
    {"ChainIron", "chain"},
    {"Brick", "brick_2"},
    {"Balloon", "balloon"},
    {"BoxRed", "BoxRed"},
    {"BoxYellow", "BoxYellow"},
    {"BoxBlue", "BoxBlue"},
}};
static_assert(kQuestIcons.size() == kQuestTargetFields.size());

namespace quest_icon_checks {
// The icons follow the quest table's rows (and with them the level's targets).
constexpr bool SameOrderAsTheQuests() {
    for (size_t k = 0; k < kQuestIcons.size(); ++k) {
        const std::string_view icon = kQuestIcons[k].quest;
        if (icon != kQuests[k].name) return false;
    }
    return true;
}
static_assert(SameOrderAsTheQuests(), "kQuestIcons must follow kQuests");
}  // namespace quest_icon_checks

// The index of the score quest in both lists: its entry shows a number of points.
inline constexpr size_t kScoreQuestIndex = static_cast<size_t>(QuestKind::Score);

}  // namespace tess
