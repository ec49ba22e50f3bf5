// A placed block turned grey by toxin: what a toxic rocket does to its target. The grey block
// fills its cell and lines pass over it; its countdown (grid_move_ticks.cpp) turns it back.
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "play/play_sound.h"

namespace tess {
namespace {

constexpr int kGreyMoves = 3;

}  // namespace

void Grid::SetBombToxic() {
    // Only a plain block: ice, spreading ice, chocolate or a chain keep it as it is.
    if (TypeId != ItemKind::Block || LevelIceNormal != 0 || LevelIceSpread != 0 || LevelChocolate > 0 ||
        LevelChainIron > 0)
        return;
    PlaySound("RocketDestroy");
    ResetGridSpawnItem();
    TypeId = ItemKind::BlockGrey;
    haveBlockCell = true;
    SetShown(BlockGrey, true);
    TimeBlockGrey = kGreyMoves;
    TimeBlockGrey_Handle();
}

}  // namespace tess
