// The ghosts' walk after a move without lines: each ghost that is awake (not hit, not under ice
// or a chain) may step onto an empty neighbour, trying below, above, right and left, each with
// a chance of about one in four.
#include <algorithm>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// Below, above, right, left.
constexpr int kWalkOrder[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
// A step is taken when a draw in [0, 1000) falls below this.
constexpr int kStepDraws = 1000;
constexpr int kStepBelow = 251;
constexpr int kAwakeGhostLevel = 2;

bool IsAwakeGhost(const Grid& grid) {
    return grid.TypeId == ItemKind::Ghost && grid.LevelIceNormal <= 0 &&
           grid.LevelGhost >= kAwakeGhostLevel && grid.LevelChainIron <= 0;
}

// Where a ghost may step: nothing there, and nothing still breaking there either (a cleared
// block keeps its cell filled until its break is over), nor a bomb growing back.
bool IsOpenForGhost(const Grid& grid) {
    return grid.IsVacant();
}

}  // namespace

void GameplayControl::MoveGhosts() {
    Random& random = Engine::Get().random;
    for (Grid*& ghost : LstGhost) {
        if (ghost == nullptr || !IsAwakeGhost(*ghost)) continue;
        for (const auto& step : kWalkOrder) {
            Grid* target = grids.At(ghost->X + step[0], ghost->Y + step[1]);
            if (target == nullptr || !IsOpenForGhost(*target)) continue;
            if (random.Range(0, kStepDraws) >= kStepBelow) continue;
            ghost->TypeId = ItemKind::Empty;
            ghost->haveBlockCell = false;
            ghost->LevelGhost = 0;
            SetShown(ghost->TileGhost, false);
            // The target is the ghost's at once; it is drawn and filled when the ghost arrives.
            target->TypeId = ItemKind::Ghost;
            target->ReceiveGhost(*ghost);
            ghost = target;
            break;
        }
    }
    std::erase_if(LstGhost,
                  [](const Grid* cell) { return cell == nullptr || cell->TypeId != ItemKind::Ghost; });
}

}  // namespace tess
