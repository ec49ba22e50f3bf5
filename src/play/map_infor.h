#pragma once

#include <cstdint>
#include <vector>

namespace tess {

// One cell of a level as the level asset gives it.
struct Tile {
    std::int32_t TypeId = 0;
    std::int32_t LevelIceNormal = 0;
    std::int32_t LevelChocolate = 0;
    std::int32_t LevelBoxIron = 0;
    std::int32_t LevelBubbleBig = 0;
    std::int32_t LevelChainIron = 0;
    std::int32_t LevelIceSpread = 0;
    std::int32_t IdCake = -1;
    std::int32_t DestroyItemFall = 0;
    std::int32_t DestroyItemFly = 0;
    std::int32_t BlockSpawnWaterMelon = 0;
    std::int32_t BlockSpawnBalloon = 0;
    bool IsHint = false;
};

// The lesson of a level's tutorial: its board (X-major like a level's tiles), the shape ids dealt
// into the three tray slots (a negative id leaves the slot empty), the slot the hand points at
// (counted from 1) and the cell the piece must go to. Only the first entry of a level is played.
struct TutorialModule {
    std::vector<Tile> ListTile;
    std::vector<std::int32_t> startBlock;
    std::int32_t startBlockMovePos = 1;
    std::int32_t endBlockMovePosX = 0;
    std::int32_t andBlockMovePosY = 0;
};

// A recorded tutorial move without a board; kept with the level, read by nothing yet.
struct TutorialModulePlay {
    std::vector<std::int32_t> startBlock;
    std::int32_t startBlockMovePos = 1;
    std::int32_t endBlockMovePosX = 0;
    std::int32_t andBlockMovePosY = 0;
};

// A level: the board's size and cells, the quest targets, the switches of the obstacles that keep
// appearing, the limits and the tutorial. Index 0 of the controller's list is the Classic asset,
// which leaves every switch and limit off.
struct MapInfor {
    std::vector<Tile> ListTile;  // X-major: cell [X, Y] at X * CountY + Y
    std::int32_t CountX = 10, CountY = 10;

    std::int32_t CountQuest = 0;  // the bubble-creature quest
    std::int32_t CountQuestBlock = 0, CountQuestGosh = 0, CountQuestIronBox = 0, CountQuestIce = 0,
                 CountQuestScore = 0, CountQuestBoomSp1 = 0, CountQuestBoomSp2 = 0, CountQuestBubbleBig = 0,
                 CountQuestCakeCream = 0, CountQuestRocket = 0, CountQuestWaterMelon = 0,
                 CountQuestChainIron = 0, CountQuestBrick = 0, CountQuestBalloon = 0, CountQuestBoxRed = 0,
                 CountQuestBoxYellow = 0, CountQuestBoxBlue = 0;

    bool IsIceSpread = false, IsSpawnChocolate = false, IsSpawnChocolateLevel1 = false;
    bool IsHaveBlockTime = false, IsHaveBlockTime15 = false, IsHaveBlockTime20 = false;
    bool AutoSpawnBubble = false, AutoSpawnPositionBubble = false;
    bool AutoSpawnBubbleInBlockLv1 = false, AutoSpawnBubbleInBlockLv2 = false;
    bool AutoSpawnBoomSp1 = false, AutoSpawnBoomSp2 = false;
    bool AutoSpawnBoomIce = false, AutoSpawnBoomIce15 = false, AutoSpawnBoomIce20 = false;
    bool AutoSpawnBoxIron1 = false, AutoSpawnBoxIron2 = false, AutoSpawnBoxIron3 = false,
         AutoSpawnBoxIron4 = false, AutoSpawnBoxIron5 = false;
    bool AutoSpawnBoxRandom = false, AutoSpawnBoxCotton = false, AutoSpawnGosh = false;
    bool AutoSpawnIceNormalLv1 = false, AutoSpawnIceNormalLv2 = false;
    bool AutoSpawnBubbleBig = false, AutoSpawnBubbleBigLevel2 = false;
    bool AutoSpawnRocket = false, AutoSpawnThreeRocket = false;
    bool AutoSpawnEmptyBall = false;
    bool AutoSpawnWaterMelon = false, AutoSpawnBalloon = false;
    bool AutoSpawnBrickLv1 = false, AutoSpawnBrickLv2 = false;
    bool AutoSpawnBombToxic10 = false, AutoSpawnBombToxic15 = false;
    bool AutoSpawnRocketToxic5 = false, AutoSpawnRocketToxic7 = false;
    bool AutoSpawnChainIron = false, AutoSpawnBoxColor = false;

    std::int32_t MaxTimePlay = 0;  // seconds; 0 = no time limit
    std::int32_t MaxMovePlay = 0;  // moves; 0 = no move limit

    std::vector<TutorialModulePlay> LstTutorialPlays;
    std::vector<TutorialModule> LstTutorial;  // not empty: the level has a tutorial

    bool IsBlockDown = false, IsBlockUp = false;
};

}  // namespace tess
