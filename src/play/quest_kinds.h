#pragma once

// The quests of a Challenge level, one row per kind: the controller's counter, the level's target,
// the top bar's icon, the effect that collects it and the values it adds to the level's quest
// lists. The game walks the kinds in four orders, each kept as its own list over this one table:
// the goal displays (the order of the enumeration and of the table), the level set-up, the win
// test and the top bar's redraw.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/map_infor.h"

namespace tess {

// In the order of the goal displays and popups.
enum class QuestKind : unsigned char {
    Dog,
    Block,
    IronBox,
    Ice,
    Gosh,
    BoomSp1,
    BoomSp2,
    Score,
    BubbleBig,
    CakeCream,
    Rocket,
    WaterMelon,
    ChainIron,
    Brick,
    Balloon,
    BoxRed,
    BoxYellow,
    BoxBlue,
};
inline constexpr std::size_t kQuestKindCount = 18;

// Up to three cell kinds (or -1 ice, -2 big bubble, -3 chain) that a quest adds to a level list.
struct QuestIds {
    std::array<int, 3> ids{};
    std::size_t count = 0;
    constexpr std::span<const int> Values() const { return {ids.data(), count}; }
};

struct QuestRow {
    QuestKind kind;
    const char* name;
    std::int32_t GameplayControl::*counter;  // Quest...
    std::int32_t MapInfor::*target;          // CountQuest... (0: the level has no such quest)
    Node* GameplayControl::*icon;            // TransQuest...; its parent is the quest's panel
    // The collection effect that flies to the icon, or nullptr where the cell counts directly
    // (placed blocks, score, rockets, support bombs).
    NodeTemplate BlockColorDefine::*effect;
    // What the level set-up appends to LstIdQuest (the cotton box's rewards) and to
    // LstIdQuestTargetRocket (the cells rockets aim at).
    QuestIds idQuest;
    QuestIds rocketTargets;
};

inline constexpr std::array<QuestRow, kQuestKindCount> kQuests = {{
    {QuestKind::Dog,
     "Dog",
     &GameplayControl::QuestDog,
     &MapInfor::CountQuest,
     &GameplayControl::TransQuestDog,
     &BlockColorDefine::FxBubble,
     {{2}, 1},
     {{2, 7, 9}, 3}},
    {QuestKind::Block,
     "Block",
     &GameplayControl::QuestBlock,
     &MapInfor::CountQuestBlock,
     &GameplayControl::TransQuestBlock,
     nullptr,
     {{1}, 1},
     {}},
    {QuestKind::IronBox,
     "IronBox",
     &GameplayControl::QuestIronBox,
     &MapInfor::CountQuestIronBox,
     &GameplayControl::TransQuestIronBox,
     &BlockColorDefine::FxBoxIron,
     {{10}, 1},
     {{10, 13}, 2}},
    {QuestKind::Ice,
     "Ice",
     &GameplayControl::QuestIce,
     &MapInfor::CountQuestIce,
     &GameplayControl::TransQuestIce,
     &BlockColorDefine::FxIceNormal,
     {{-1}, 1},
     {}},
    {QuestKind::Gosh,
     "Gosh",
     &GameplayControl::QuestGosh,
     &MapInfor::CountQuestGosh,
     &GameplayControl::TransQuestGosh,
     &BlockColorDefine::FxGhost,
     {{4}, 1},
     {{4}, 1}},
    {QuestKind::BoomSp1,
     "BoomSp1",
     &GameplayControl::QuestBoomSp1,
     &MapInfor::CountQuestBoomSp1,
     &GameplayControl::TransQuestBoomSp1,
     nullptr,
     {{15}, 1},
     {{15, 16}, 2}},
    {QuestKind::BoomSp2,
     "BoomSp2",
     &GameplayControl::QuestBoomSp2,
     &MapInfor::CountQuestBoomSp2,
     &GameplayControl::TransQuestBoomSp2,
     nullptr,
     {{17}, 1},
     {{17, 18}, 2}},
    // A number of points, raised by every placement.
    {QuestKind::Score,
     "Score",
     &GameplayControl::QuestScore,
     &MapInfor::CountQuestScore,
     &GameplayControl::TransQuestScore,
     nullptr,
     {{1}, 1},
     {}},
    {QuestKind::BubbleBig,
     "BubbleBig",
     &GameplayControl::QuestBubbleBig,
     &MapInfor::CountQuestBubbleBig,
     &GameplayControl::TransQuestBubbleBig,
     &BlockColorDefine::FxBubbleBig,
     {{-2}, 1},
     {}},
    {QuestKind::CakeCream,
     "CakeCream",
     &GameplayControl::QuestCakeCream,
     &MapInfor::CountQuestCakeCream,
     &GameplayControl::TransQuestCakeCream,
     &BlockColorDefine::FxCakeCream,
     {},
     {{3}, 1}},
    {QuestKind::Rocket,
     "Rocket",
     &GameplayControl::QuestRocket,
     &MapInfor::CountQuestRocket,
     &GameplayControl::TransQuestRocket,
     nullptr,
     {},
     {}},
    {QuestKind::WaterMelon,
     "WaterMelon",
     &GameplayControl::QuestWaterMelon,
     &MapInfor::CountQuestWaterMelon,
     &GameplayControl::TransQuestWaterMelon,
     &BlockColorDefine::FxFruitWaterMelon,
     {},
     {}},
    {QuestKind::ChainIron,
     "ChainIron",
     &GameplayControl::QuestChainIron,
     &MapInfor::CountQuestChainIron,
     &GameplayControl::TransQuestChainIron,
     &BlockColorDefine::FxChainIron,
     {{-3}, 1},
     {}},
    {QuestKind::Brick,
     "Brick",
     &GameplayControl::QuestBrick,
     &MapInfor::CountQuestBrick,
     &GameplayControl::TransQuestBrick,
     &BlockColorDefine::FxBrick,
     {{20}, 1},
     {{20, 24}, 2}},
    {QuestKind::Balloon,
     "Balloon",
     &GameplayControl::QuestBalloon,
     &MapInfor::CountQuestBalloon,
     &GameplayControl::TransQuestBalloon,
     &BlockColorDefine::FxBalloon,
     {},
     {}},
    {QuestKind::BoxRed,
     "BoxRed",
     &GameplayControl::QuestBoxRed,
     &MapInfor::CountQuestBoxRed,
     &GameplayControl::TransQuestBoxRed,
     &BlockColorDefine::FxBoxRed,
     {},
     {{29}, 1}},
    {QuestKind::BoxYellow,
     "BoxYellow",
     &GameplayControl::QuestBoxYellow,
     &MapInfor::CountQuestBoxYellow,
     &GameplayControl::TransQuestBoxYellow,
     &BlockColorDefine::FxBoxYellow,
     {},
     {{30}, 1}},
    {QuestKind::BoxBlue,
     "BoxBlue",
     &GameplayControl::QuestBoxBlue,
     &MapInfor::CountQuestBoxBlue,
     &GameplayControl::TransQuestBoxBlue,
     &BlockColorDefine::FxBoxBlue,
     {},
     {{31}, 1}},
}};

using QuestOrder = std::array<QuestKind, kQuestKindCount>;

// The goal popup, the lose and win popups (InitInfoGoal) and the scenario runner's snapshots.
inline constexpr QuestOrder kGoalDisplayOrder = {
    QuestKind::Dog,       QuestKind::Block,     QuestKind::IronBox, QuestKind::Ice,
    QuestKind::Gosh,      QuestKind::BoomSp1,   QuestKind::BoomSp2, QuestKind::Score,
    QuestKind::BubbleBig, QuestKind::CakeCream, QuestKind::Rocket,  QuestKind::WaterMelon,
    QuestKind::ChainIron, QuestKind::Brick,     QuestKind::Balloon, QuestKind::BoxRed,
    QuestKind::BoxYellow, QuestKind::BoxBlue};

// The level set-up: shows or hides each panel and appends to LstIdQuest and
// LstIdQuestTargetRocket in this order, so the seeded draws over those lists depend on it.
inline constexpr QuestOrder kLevelSetUpOrder = {
    QuestKind::Block,   QuestKind::Dog,        QuestKind::CakeCream, QuestKind::Gosh,    QuestKind::Ice,
    QuestKind::IronBox, QuestKind::Score,      QuestKind::BoomSp1,   QuestKind::BoomSp2, QuestKind::BubbleBig,
    QuestKind::Rocket,  QuestKind::WaterMelon, QuestKind::ChainIron, QuestKind::Brick,   QuestKind::Balloon,
    QuestKind::BoxRed,  QuestKind::BoxYellow,  QuestKind::BoxBlue};
// Rockets may always aim at cotton boxes: the first entry of LstIdQuestTargetRocket.
inline constexpr int kRocketTargetAlways = 14;

// The win test (CheckWin and ShowWin) stops at the first quest not met, in this order.
inline constexpr QuestOrder kWinTestOrder = {
    QuestKind::Dog,       QuestKind::Block,     QuestKind::Gosh,    QuestKind::Ice,
    QuestKind::IronBox,   QuestKind::Score,     QuestKind::BoomSp1, QuestKind::BoomSp2,
    QuestKind::BubbleBig, QuestKind::CakeCream, QuestKind::Rocket,  QuestKind::WaterMelon,
    QuestKind::ChainIron, QuestKind::Brick,     QuestKind::Balloon, QuestKind::BoxRed,
    QuestKind::BoxYellow, QuestKind::BoxBlue};

// The top bar's redraw of the remaining amounts (UpdateQuestController).
inline constexpr QuestOrder kTopBarOrder = {QuestKind::Dog,       QuestKind::Block,     QuestKind::IronBox,
                                            QuestKind::Ice,       QuestKind::Gosh,      QuestKind::Score,
                                            QuestKind::BoomSp1,   QuestKind::BoomSp2,   QuestKind::BubbleBig,
                                            QuestKind::CakeCream, QuestKind::Rocket,    QuestKind::WaterMelon,
                                            QuestKind::ChainIron, QuestKind::Brick,     QuestKind::Balloon,
                                            QuestKind::BoxRed,    QuestKind::BoxYellow, QuestKind::BoxBlue};

constexpr const QuestRow& Quest(QuestKind kind) {
    return kQuests[static_cast<std::size_t>(kind)];
}

namespace quest_table_checks {
constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t k = 0; k < kQuests.size(); ++k) {
        if (static_cast<std::size_t>(kQuests[k].kind) != k) return false;
    }
    return true;
}
constexpr bool NamesEveryKindOnce(const QuestOrder& order) {
    std::array<int, kQuestKindCount> seen{};
    for (QuestKind kind : order) seen[static_cast<std::size_t>(kind)] += 1;
    for (int count : seen) {
        if (count != 1) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration(), "kQuests must be in QuestKind order");
static_assert(NamesEveryKindOnce(kGoalDisplayOrder) && NamesEveryKindOnce(kLevelSetUpOrder) &&
                  NamesEveryKindOnce(kWinTestOrder) && NamesEveryKindOnce(kTopBarOrder),
              "every quest order names each quest kind exactly once");
}  // namespace quest_table_checks

}  // namespace tess
