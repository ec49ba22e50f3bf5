#pragma once

// The controller's item counters, by name: how many items of each kind are on the board. The
// level set-up and the spawns raise them, the cells lower them, and a new Challenge board sets
// all of them to 0. Which kinds and layers each one counts is the `counter` of their rows in
// cells/cell_kinds.h and cells/cell_layers.h.
#include <cstdint>

#include "play/gameplay_control.h"

namespace tess {

struct ItemCounterField {
    const char* name;
    std::int32_t GameplayControl::*field;
};

inline constexpr ItemCounterField kItemCounters[] = {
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

}  // namespace tess
