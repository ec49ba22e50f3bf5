#pragma once

// The fields of the game that tessellia-sim reads and lays out, as tables of member pointers:
// the adapter walks these tables instead of naming every field twice, and a field the game
// renames breaks the build here rather than a snapshot silently.
#include <cstdint>
#include <iterator>

#include "cells/grid.h"
#include "engine/node.h"
#include "play/gameplay_control.h"
#include "play/map_infor.h"
#include "sim/scenario.h"

namespace tess::sim {

// The cell fields behind kCellValueNames, in the same order.
inline constexpr int Grid::*kCellValueFields[] = {
    &Grid::LevelIceNormal, &Grid::LevelIceSpread, &Grid::LevelChocolate, &Grid::LevelChainIron,
    &Grid::LevelBubbleBig, &Grid::LevelCakeCream, &Grid::IdCakeCream,    &Grid::LevelBoxIron,
    &Grid::LevelBubble,    &Grid::LevelGhost,     &Grid::LevelBrick,     &Grid::SkinDog,
    &Grid::TimeBlockTime,  &Grid::TimeBombIce,    &Grid::TimeEmptyBall,  &Grid::TimeBlockGrey,
    &Grid::TimeBombToxic,  &Grid::TimeRocketToxic};
static_assert(std::size(kCellValueFields) == kCellValueNames.size());

// What a cell of each kind shows, and which counter of the controller counts it, when a level
// lays it out.
struct KindLayout {
    int TypeId;
    Node* Grid::*shown;
    std::int32_t GameplayControl::*counter;
};
inline constexpr KindLayout kKindLayouts[] = {
    {2, &Grid::Bubble, &GameplayControl::CountSpawnBubble},
    {3, &Grid::CakeCream, nullptr},
    {4, &Grid::TileGhost, &GameplayControl::CountSpawnGosh},
    {5, &Grid::TileX, nullptr},
    {6, &Grid::TileBlockTime, &GameplayControl::CountBlockTime},
    {7, &Grid::Bubble, &GameplayControl::CountSpawnBubble},
    {8, &Grid::BoxRandom, &GameplayControl::CountSpawnBoxRandom},
    {9, &Grid::TileSpawnBb, nullptr},
    {10, &Grid::BoxIronRender, &GameplayControl::CountSpawnBoxIron},
    {11, &Grid::TileTimeBombIce, &GameplayControl::CountSpawnBoomIce},
    {12, &Grid::ThreeRocket, &GameplayControl::CountSpawnThreeRocket},
    {13, &Grid::TileSpawnIronBox, &GameplayControl::CountSpawnBoxIron},
    {14, &Grid::BoxCotton, &GameplayControl::CountSpawnBoxCotton},
    {15, &Grid::BoomSport1, &GameplayControl::CountBoomSp1},
    {16, &Grid::BoomSportAuto1, nullptr},
    {17, &Grid::BoomSport2, &GameplayControl::CountBoomSp2},
    {18, &Grid::BoomSportAuto2, nullptr},
    {19, &Grid::Rocket, &GameplayControl::CountSpawnRocket},
    {20, &Grid::Brick, &GameplayControl::CountSpawnBrick},
    {21, &Grid::SpawnBrick, nullptr},
    {22, &Grid::FruitWaterMelon, &GameplayControl::CountSpawnWaterMelon},
    {23, &Grid::EmptyBall, &GameplayControl::CountSpawnEmptyBall},
    {24, &Grid::Brick, &GameplayControl::CountSpawnBrick},
    {25, &Grid::BombToxic, &GameplayControl::CountSpawnBombToxic},
    {26, &Grid::RocketToxic, &GameplayControl::CountSpawnRocketToxic},
    {27, &Grid::BlockGrey, nullptr},
    {28, &Grid::Balloon, &GameplayControl::CountSpawnBalloon},
    {29, &Grid::BoxColor, &GameplayControl::CountSpawnBoxColor},
    {30, &Grid::BoxColor, &GameplayControl::CountSpawnBoxColor},
    {31, &Grid::BoxColor, &GameplayControl::CountSpawnBoxColor},
};

// The overlay layers: the level field, what shows it, and its counter.
struct LayerLayout {
    int Grid::*level;
    Node* Grid::*shown;
    std::int32_t GameplayControl::*counter;
};
inline constexpr LayerLayout kLayerLayouts[] = {
    {&Grid::LevelIceNormal, &Grid::IceNormalRender, &GameplayControl::CountSpawnIceNormal},
    {&Grid::LevelIceSpread, &Grid::IceSpreadRender, nullptr},
    {&Grid::LevelChocolate, &Grid::TileSpawnChocolate, nullptr},
    {&Grid::LevelChainIron, &Grid::ChainIron, &GameplayControl::CountSpawnChainIron},
    {&Grid::LevelBubbleBig, &Grid::BubbleBig, &GameplayControl::CountSpawnBubbleBig},
};

struct NamedCounter {
    const char* name;
    std::int32_t GameplayControl::*field;
};
inline constexpr NamedCounter kItemCounters[] = {
    {"CountBoomSp1", &GameplayControl::CountBoomSp1},
    {"CountBoomSp2", &GameplayControl::CountBoomSp2},
    {"CountSpawnBombToxic", &GameplayControl::CountSpawnBombToxic},
    {"CountSpawnRocketToxic", &GameplayControl::CountSpawnRocketToxic},
    {"CountSpawnBubble", &GameplayControl::CountSpawnBubble},
    {"CountSpawnBoxCotton", &GameplayControl::CountSpawnBoxCotton},
    {"CountSpawnEmptyBall", &GameplayControl::CountSpawnEmptyBall},
    {"CountSpawnBoomIce", &GameplayControl::CountSpawnBoomIce},
    {"CountSpawnGosh", &GameplayControl::CountSpawnGosh},
    {"CountSpawnChainIron", &GameplayControl::CountSpawnChainIron},
    {"CountSpawnBoxIron", &GameplayControl::CountSpawnBoxIron},
    {"CountSpawnBoxRandom", &GameplayControl::CountSpawnBoxRandom},
    {"CountSpawnIceNormal", &GameplayControl::CountSpawnIceNormal},
    {"CountSpawnBubbleBig", &GameplayControl::CountSpawnBubbleBig},
    {"CountSpawnRocket", &GameplayControl::CountSpawnRocket},
    {"CountSpawnThreeRocket", &GameplayControl::CountSpawnThreeRocket},
    {"CountSpawnWaterMelon", &GameplayControl::CountSpawnWaterMelon},
    {"CountSpawnBalloon", &GameplayControl::CountSpawnBalloon},
    {"CountSpawnBoxColor", &GameplayControl::CountSpawnBoxColor},
    {"CountSpawnBrick", &GameplayControl::CountSpawnBrick},
    {"CountBlockTime", &GameplayControl::CountBlockTime},
};

// The quests in the order of the goal displays, with their counter and the level's target.
struct QuestFields {
    const char* name;
    std::int32_t GameplayControl::*counter;
    std::int32_t MapInfor::*target;
};
inline constexpr QuestFields kQuests[] = {
    {"Dog", &GameplayControl::QuestDog, &MapInfor::CountQuest},
    {"Block", &GameplayControl::QuestBlock, &MapInfor::CountQuestBlock},
    {"IronBox", &GameplayControl::QuestIronBox, &MapInfor::CountQuestIronBox},
    {"Ice", &GameplayControl::QuestIce, &MapInfor::CountQuestIce},
    {"Gosh", &GameplayControl::QuestGosh, &MapInfor::CountQuestGosh},
    {"BoomSp1", &GameplayControl::QuestBoomSp1, &MapInfor::CountQuestBoomSp1},
    {"BoomSp2", &GameplayControl::QuestBoomSp2, &MapInfor::CountQuestBoomSp2},
    {"Score", &GameplayControl::QuestScore, &MapInfor::CountQuestScore},
    {"BubbleBig", &GameplayControl::QuestBubbleBig, &MapInfor::CountQuestBubbleBig},
    {"CakeCream", &GameplayControl::QuestCakeCream, &MapInfor::CountQuestCakeCream},
    {"Rocket", &GameplayControl::QuestRocket, &MapInfor::CountQuestRocket},
    {"WaterMelon", &GameplayControl::QuestWaterMelon, &MapInfor::CountQuestWaterMelon},
    {"ChainIron", &GameplayControl::QuestChainIron, &MapInfor::CountQuestChainIron},
    {"Brick", &GameplayControl::QuestBrick, &MapInfor::CountQuestBrick},
    {"Balloon", &GameplayControl::QuestBalloon, &MapInfor::CountQuestBalloon},
    {"BoxRed", &GameplayControl::QuestBoxRed, &MapInfor::CountQuestBoxRed},
    {"BoxYellow", &GameplayControl::QuestBoxYellow, &MapInfor::CountQuestBoxYellow},
    {"BoxBlue", &GameplayControl::QuestBoxBlue, &MapInfor::CountQuestBoxBlue},
};

struct NamedPopup {
    const char* name;
    Node* GameplayControl::*field;
};
inline constexpr NamedPopup kPopups[] = {
    {"LosePopup", &GameplayControl::LosePopup},
    {"LosePopupClassic", &GameplayControl::LosePopupClassic},
    {"RatePopup", &GameplayControl::RatePopup},
    {"GoalAgain", &GameplayControl::GoalAgain},
    {"PanelShowVideoAds", &GameplayControl::PanelShowVideoAds},
    {"PanelVictory", &GameplayControl::PanelVictory},
    {"PanelTips", &GameplayControl::PanelTips},
    {"PanelQuitLevelMap", &GameplayControl::PanelQuitLevelMap},
    {"ShowVideoAdsContinueGame", &GameplayControl::ShowVideoAdsContinueGame},
};

// The scene wires most of its buttons to their handlers in code rather than by name, so a press
// of a handler's operation taps the button that calls it. Only shown buttons count, so a name
// that two popups share ("ButtonHome") still finds the one on screen.
struct ButtonOperation {
    const char* operation;
    const char* button;
};
inline constexpr ButtonOperation kButtonOperations[] = {
    {"ShowPauseMenu", "ButtonPause"},
    {"ButtonContinue", "ButtonContinue"},
    {"ButtonRestart", "ButtonRestart"},
    {"ButtonHome", "ButtonHome"},
    {"ButtonAudio", "BtnAudio"},
    {"ButtonMusic", "BtnMusic"},
    {"ButtonSpellAds", "ButtonSpell"},
    {"bPlayClick", "ButtonPlay"},
    {"ButtonShare", "ButtonShare"},
    {"ButtonRate", "ButtonRate"},
    {"Rate", "ButtonRate"},
    {"Later", "ButtonLater"},
    {"CloseRate", "ButtonClose"},
    {"BYes", "BYes"},
    {"BNo", "BNo"},
};

}  // namespace tess::sim
