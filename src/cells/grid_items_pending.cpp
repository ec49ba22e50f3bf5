// The clearing routines of the obstacles and layers, as far as the board rules need them today:
// each makes the change of state that its hit makes at once (the level lost, the cell freed for
// new pieces), so the line check counts obstacles correctly. The visible break that follows the
// wait (effects, sounds, freeing the cell for lines, spawn counters, quests, rewards, regrowth)
// comes with the item-clearing feature, which fills in these bodies.
#include <utility>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// An item with hit points: one hit less, and the cell stops being occupied when none are left.
void LoseOneLevel(Grid& grid, int& level) {
    level -= 1;
    if (level <= 0) grid.TypeId = ItemKind::Empty;
}

}  // namespace

void Grid::ClearItemBoxIron(float time) {
    StartRoutine(ClearCoroutineItemBoxIron(time));
}
Routine Grid::ClearCoroutineItemBoxIron(float time) {
    (void)time;
    LoseOneLevel(*this, LevelBoxIron);
    co_return;
}

void Grid::ClearItemBlockTime(float time) {
    StartRoutine(ClearCoroutineItemBlockTime(time));
}
Routine Grid::ClearCoroutineItemBlockTime(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemTimeBombIce(float time) {
    StartRoutine(ClearCoroutineItemTimeBombIce(time));
}
Routine Grid::ClearCoroutineItemTimeBombIce(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemEmptyBall(float time) {
    StartRoutine(ClearCoroutineItemEmptyBall(time));
}
Routine Grid::ClearCoroutineItemEmptyBall(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBombToxic(float time) {
    StartRoutine(ClearCoroutineItemBombToxic(time));
}
Routine Grid::ClearCoroutineItemBombToxic(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

// The random box keeps its cell until it opens.
void Grid::ClearItemBoxRandom(float time) {
    StartRoutine(ClearCoroutineItemBoxRandom(time));
}
Routine Grid::ClearCoroutineItemBoxRandom(float time) {
    (void)time;
    co_return;
}

void Grid::ClearItemBubble(float time) {
    StartRoutine(ClearCoroutineItemBubble(time));
}
Routine Grid::ClearCoroutineItemBubble(float time) {
    (void)time;
    LoseOneLevel(*this, LevelBubble);
    co_return;
}

void Grid::ClearItemGhost(float time) {
    StartRoutine(ClearCoroutineItemGhost(time));
}
Routine Grid::ClearCoroutineItemGhost(float time) {
    (void)time;
    LoseOneLevel(*this, LevelGhost);
    co_return;
}

void Grid::ClearItemTileSpawnBb(float time) {
    StartRoutine(ClearCoroutineTileSpawmBb(time));
}
Routine Grid::ClearCoroutineTileSpawmBb(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemTileSpawnChocolate(float time) {
    StartRoutine(ClearCoroutineTileSpawnChocolate(time));
}
Routine Grid::ClearCoroutineTileSpawnChocolate(float time) {
    (void)time;
    LevelChocolate -= 1;
    co_return;
}

void Grid::ClearItemTileSpawnIronBox(float time) {
    StartRoutine(ClearCoroutineTileSpawmIronBox(time));
}
Routine Grid::ClearCoroutineTileSpawmIronBox(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

// The cotton box keeps its cell until it breaks.
void Grid::ClearItemBoxCotton(float time) {
    StartRoutine(ClearCoroutineBoxCotton(time));
}
Routine Grid::ClearCoroutineBoxCotton(float time) {
    (void)time;
    co_return;
}

void Grid::ClearItemBoomSupport1(float time) {
    StartRoutine(ClearCoroutineItemBoomSupport1(time));
}
Routine Grid::ClearCoroutineItemBoomSupport1(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

// The automatic bombs leave their cell at once, filled or not, and grow back later.
void Grid::ClearItemBoomSupportAutoSpawn1(float time) {
    StartRoutine(ClearCoroutineItemBoomSupportAutoSpawn1(time));
}
Routine Grid::ClearCoroutineItemBoomSupportAutoSpawn1(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    haveBlockCell = false;
    co_return;
}

void Grid::ClearItemBoomSupport2(float time) {
    StartRoutine(ClearCoroutineItemBoomSupport2(time));
}
Routine Grid::ClearCoroutineItemBoomSupport2(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBoomSupportAutoSpawn2(float time) {
    StartRoutine(ClearCoroutineItemBoomSupportAutoSpawn2(time));
}
Routine Grid::ClearCoroutineItemBoomSupportAutoSpawn2(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    haveBlockCell = false;
    co_return;
}

void Grid::ClearItemIceSpread(float time) {
    LevelIceSpread = 0;
    StartRoutine(ClearCoroutineItemIceSpread(time));
}
// The caller has already taken the layer's level to 0.
Routine Grid::ClearCoroutineItemIceSpread(float time) {
    (void)time;
    co_return;
}

void Grid::ClearItemBubbleBig(float time) {
    StartRoutine(ClearCoroutineItemBubbleBig(time));
}
Routine Grid::ClearCoroutineItemBubbleBig(float time) {
    (void)time;
    LevelBubbleBig -= 1;
    co_return;
}

// On the anchor: the last hit frees the four cells of the cake at once.
void Grid::ClearItemCakeCream(float time) {
    StartRoutine(ClearCoroutineItemCakeCream(time));
}
Routine Grid::ClearCoroutineItemCakeCream(float time) {
    (void)time;
    LevelCakeCream -= 1;
    if (LevelCakeCream == 0) {
        if (GameplayControl* controller = GameplayControl::instance) {
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                if (Grid* cell = controller->grids.At(X + dx, Y + dy)) cell->ResetGrid();
            }
        }
    }
    co_return;
}

void Grid::ClearItemRocket(float time) {
    StartRoutine(ClearCoroutineItemRocket(time));
}
Routine Grid::ClearCoroutineItemRocket(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnRocket -= 1;
    co_return;
}

void Grid::ClearItemThreeRocket(float time) {
    StartRoutine(ClearCoroutineItemThreeRocket(time));
}
Routine Grid::ClearCoroutineItemThreeRocket(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    if (GameplayControl* controller = GameplayControl::instance) controller->CountSpawnThreeRocket -= 1;
    co_return;
}

void Grid::ClearItemRocketToxic(float time) {
    StartRoutine(ClearCoroutineItemRocketToxic(time));
}
Routine Grid::ClearCoroutineItemRocketToxic(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBrick(float time) {
    StartRoutine(ClearCoroutineItemBrick(time));
}
Routine Grid::ClearCoroutineItemBrick(float time) {
    (void)time;
    LoseOneLevel(*this, LevelBrick);
    co_return;
}

void Grid::ClearItemBoxRed(float time) {
    StartRoutine(ClearCoroutineItemBoxRed(time));
}
Routine Grid::ClearCoroutineItemBoxRed(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBoxYellow(float time) {
    StartRoutine(ClearCoroutineItemBoxYellow(time));
}
Routine Grid::ClearCoroutineItemBoxYellow(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

void Grid::ClearItemBoxBlue(float time) {
    StartRoutine(ClearCoroutineItemBoxBlue(time));
}
Routine Grid::ClearCoroutineItemBoxBlue(float time) {
    (void)time;
    TypeId = ItemKind::Empty;
    co_return;
}

}  // namespace tess
