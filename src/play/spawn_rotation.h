#pragma once

// The spawn rotation of a Challenge game: after every placement the next kind the level switches
// on places one item, one kind per placement, each kind once per cycle. One row per kind, in the
// order the rotation walks them. A row's mark says the kind has had its turn in this cycle; the
// marks are shared by the refills and the rotation proper, so a kind refilled early has used its
// turn.
#include <cstdint>
#include <iterator>

#include "play/gameplay_control.h"
#include "play/map_infor.h"

namespace tess {

// Which refill brings the kind back when none of it is left on the board.
enum class RotationRefill : unsigned char {
    // The first refill: the first such row of the walk acts instead of the rotation.
    First,
    // Refilled before the walk, each such row in turn, whatever else acts (big bubbles, colour
    // boxes); the first refill passes them over.
    Immediate,
};

// How the rotation starts the row's operation.
enum class RotationCall : unsigned char {
    Scheduled,  // by name, half a second of game time later
    AtOnce,     // called at once (the fruit and the balloon that travel along their column)
};

struct RotationRow {
    bool MapInfor::*level;                   // the level's switch
    bool GameplayControl::*mark;             // has had its turn in this cycle
    std::int32_t GameplayControl::*counter;  // how many are on the board; nullptr: never refilled
    const char* operation;                   // the spawn operation's name (item_spawns.h)
    RotationRefill refill = RotationRefill::First;
    RotationCall call = RotationCall::Scheduled;
};

inline constexpr RotationRow kSpawnRotation[] = {
    {&MapInfor::AutoSpawnBoomSp1, &GameplayControl::_autoSpawnBoomSp1, &GameplayControl::CountBoomSp1,
     "SpawnRandom_BoomSp1"},
    {&MapInfor::AutoSpawnBoomSp2, &GameplayControl::_autoSpawnBoomSp2, &GameplayControl::CountBoomSp2,
     "SpawnRandom_BoomSp2"},
    {&MapInfor::AutoSpawnBoxCotton, &GameplayControl::_autoSpawnBoxCotton,
     &GameplayControl::CountSpawnBoxCotton, "SpawnRandom_BoxCotton"},
    {&MapInfor::AutoSpawnBubbleInBlockLv1, &GameplayControl::_autoSpawnBubbleInBlockLv1,
     &GameplayControl::CountSpawnBubble, "SpawnRandom_BubbleLv1"},
    {&MapInfor::AutoSpawnBubbleInBlockLv2, &GameplayControl::_autoSpawnBubbleInBlockLv2,
     &GameplayControl::CountSpawnBubble, "SpawnRandom_BubbleLv2"},
    {&MapInfor::AutoSpawnBoomIce, &GameplayControl::_autoSpawnBoomIce, &GameplayControl::CountSpawnBoomIce,
     "SpawnRandom_BoomIce10"},
    {&MapInfor::AutoSpawnBoomIce15, &GameplayControl::_autoSpawnBoomIce15,
     &GameplayControl::CountSpawnBoomIce, "SpawnRandom_BoomIce15"},
    {&MapInfor::AutoSpawnBoomIce20, &GameplayControl::_autoSpawnBoomIce20,
     &GameplayControl::CountSpawnBoomIce, "SpawnRandom_BoomIce20"},
    {&MapInfor::AutoSpawnGosh, &GameplayControl::_autoSpawnGosh, &GameplayControl::CountSpawnGosh,
     "SpawnRandom_Gosh"},
    {&MapInfor::AutoSpawnBoxIron1, &GameplayControl::_autoSpawnBoxIron1, &GameplayControl::CountSpawnBoxIron,
     "SpawnRandom_BoxIronLv1"},
    {&MapInfor::AutoSpawnBoxIron2, &GameplayControl::_autoSpawnBoxIron2, &GameplayControl::CountSpawnBoxIron,
     "SpawnRandom_BoxIronLv2"},
    {&MapInfor::AutoSpawnBoxIron3, &GameplayControl::_autoSpawnBoxIron3, &GameplayControl::CountSpawnBoxIron,
     "SpawnRandom_BoxIronLv3"},
    {&MapInfor::AutoSpawnBoxIron4, &GameplayControl::_autoSpawnBoxIron4, &GameplayControl::CountSpawnBoxIron,
     "SpawnRandom_BoxIronLv4"},
    {&MapInfor::AutoSpawnBoxIron5, &GameplayControl::_autoSpawnBoxIron5, &GameplayControl::CountSpawnBoxIron,
     "SpawnRandom_BoxIronLv5"},
    {&MapInfor::AutoSpawnBoxRandom, &GameplayControl::_autoSpawnBoxRandom,
     &GameplayControl::CountSpawnBoxRandom, "SpawnRandom_BoxRandom"},
    {&MapInfor::AutoSpawnIceNormalLv1, &GameplayControl::_autoSpawnIceNormalLv1,
     &GameplayControl::CountSpawnIceNormal, "SpawnRandom_IceNormalLv1"},
    {&MapInfor::AutoSpawnIceNormalLv2, &GameplayControl::_autoSpawnIceNormalLv2,
     &GameplayControl::CountSpawnIceNormal, "SpawnRandom_IceNormalLv2"},
    {&MapInfor::AutoSpawnBubbleBig, &GameplayControl::_autoSpawnBubbleBig,
     &GameplayControl::CountSpawnBubbleBig, "SpawnRandom_BubbleBigLv1", RotationRefill::Immediate},
    {&MapInfor::AutoSpawnBubbleBigLevel2, &GameplayControl::_autoSpawnBubbleBigLv2,
     &GameplayControl::CountSpawnBubbleBig, "SpawnRandom_BubbleBigLv2", RotationRefill::Immediate},
    {&MapInfor::AutoSpawnRocket, &GameplayControl::_autoSpawnRocket, &GameplayControl::CountSpawnRocket,
     "SpawnRandom_Rocket"},
    {&MapInfor::AutoSpawnThreeRocket, &GameplayControl::_autoSpawnThreeRocket,
     &GameplayControl::CountSpawnThreeRocket, "SpawnRandom_ThreeRocket"},
    {&MapInfor::AutoSpawnWaterMelon, &GameplayControl::_autoSpawnWaterMelon,
     &GameplayControl::CountSpawnWaterMelon, "SpawnRandom_WaterMelon", RotationRefill::First,
     RotationCall::AtOnce},
    {&MapInfor::AutoSpawnBrickLv1, &GameplayControl::_autoSpawnBrickLv1, &GameplayControl::CountSpawnBrick,
     "SpawnRandom_BrickLv1"},
    {&MapInfor::AutoSpawnBrickLv2, &GameplayControl::_autoSpawnBrickLv2, &GameplayControl::CountSpawnBrick,
     "SpawnRandom_BrickLv2"},
    {&MapInfor::AutoSpawnBombToxic10, &GameplayControl::_autoSpawnBombToxic10,
     &GameplayControl::CountSpawnBombToxic, "SpawnRandom_BombToxic10"},
    {&MapInfor::AutoSpawnBombToxic15, &GameplayControl::_autoSpawnBombToxic15,
     &GameplayControl::CountSpawnBombToxic, "SpawnRandom_BombToxic15"},
    {&MapInfor::AutoSpawnRocketToxic5, &GameplayControl::_autoSpawnRocketToxic5,
     &GameplayControl::CountSpawnRocketToxic, "SpawnRandom_RocketToxic5"},
    {&MapInfor::AutoSpawnRocketToxic7, &GameplayControl::_autoSpawnRocketToxic7,
     &GameplayControl::CountSpawnRocketToxic, "SpawnRandom_RocketToxic7"},
    {&MapInfor::AutoSpawnChainIron, &GameplayControl::_autoSpawnChainIron,
     &GameplayControl::CountSpawnChainIron, "SpawnRandom_ChainIron"},
    {&MapInfor::AutoSpawnBalloon, &GameplayControl::_autoSpawnBalloon, &GameplayControl::CountSpawnBalloon,
     "SpawnRandom_Balloon", RotationRefill::First, RotationCall::AtOnce},
    {&MapInfor::AutoSpawnBoxColor, &GameplayControl::_autoSpawnBoxColor, &GameplayControl::CountSpawnBoxColor,
     "SpawnRandom_BoxColor", RotationRefill::Immediate},
};
inline constexpr std::size_t kSpawnRotationRows = std::size(kSpawnRotation);
static_assert(kSpawnRotationRows == 31, "one row per mark of the controller");

// Whether a board of this level changes by itself between the player's moves: something spawns,
// spreads, walks, counts down, travels along its column, or the board shifts after lines.
bool LevelBoardLives(const MapInfor& map);

}  // namespace tess
