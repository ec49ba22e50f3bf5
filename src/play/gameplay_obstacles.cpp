// What the board does between moves: the obstacle steps of a move that cleared no line, the
// spawn rotation of a Challenge game and the bubbles beside the board. Of the obstacle steps the
// combo reset and the move ticks run; nothing moves, spreads or spawns.
#include "cells/cell_ticks.h"
#include "play/gameplay_control.h"

namespace tess {

void GameplayControl::NoLineSteps() {
    ComboMatchCount = 0;
    // The brick spawners' tick comes every second such move, from the brick step.
    for (const MoveTick& tick : kMoveTicks) {
        if (tick.everyMoveWithoutLines) (this->*tick.event).Raise();
    }
}

void GameplayControl::SpawnItem() {}

void GameplayControl::SpawnBubbleOutBoder() {}

// What a level may start with once its board stands: a patch of spreading ice, a chocolate
// cell, timed blocks of 10, 15 or 20 moves. Nothing spawns yet.
void GameplayControl::SpawnRandom_IceSpread() {}
void GameplayControl::SpawnRandom_Chocolate() {}
void GameplayControl::SpawnRandom_BlockTime10() {}
void GameplayControl::SpawnRandom_BlockTime15() {}
void GameplayControl::SpawnRandom_BlockTime20() {}

}  // namespace tess
