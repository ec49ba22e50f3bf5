// What a box leaves on its cell: the contents of an opened random box and the reward of a broken
// cotton box. Both are laid as a level lays its items (cells/item_placing.h), so whatever they
// leave is counted on the board's counters from the moment it appears.
#include <algorithm>
#include <utility>
#include <vector>

#include "cells/grid.h"
#include "cells/grid_items.h"
#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// A random whole percent, 0 to 99.
int Percent() {
    return Engine::Get().random.Range(0, 100);
}

// An iron box's level by a percent and the upper bounds of levels 1, 2 and 3.
int IronBoxLevel(int percent, int below1, int below2, int below3) {
    if (percent < below1) return 1;
    if (percent < below2) return 2;
    if (percent < below3) return 3;
    return 4;
}

}  // namespace

void Grid::OpenRandomBox(GameplayControl& controller) {
    const int percent = Percent();
    if (percent < 40) {
        PlaceItem(controller, *this, ItemKind::Block);
    } else if (percent < 70 && !controller.CurrentMap().IsIceSpread) {
        PlaceItem(controller, *this, ItemKind::Block);
        controller.Set_IceNormal(*this, Percent() < 70 ? 1 : 2);
    } else {
        PlaceItem(controller, *this, ItemKind::IronBox, IronBoxLevel(Percent(), 80, 90, 95));
    }
}

void Grid::GiveCottonReward(GameplayControl& controller) {
    std::vector<int>& ids = controller.LstIdQuest;
    if (ids.empty()) return;
    ShuffleQuestIds(ids);
    switch (ids.front()) {
        case ItemKind::Block:
        case ItemKind::BubbleLevel1:
        case ItemKind::Ghost:
        case ItemKind::BoomSupport1:
        case ItemKind::BoomSupport2:
            PlaceItem(controller, *this, ids.front());
            break;
        case ItemKind::IronBox:
            PlaceItem(controller, *this, ItemKind::IronBox, IronBoxLevel(Percent(), 90, 95, 98));
            break;
        case ItemKind::Brick1:
            PlaceItem(controller, *this, ItemKind::Brick1, 1);
            break;
        case kRewardIce:
            PlaceItem(controller, *this, ItemKind::Block);
            controller.Set_IceNormal(*this, Percent() < 70 ? 1 : 2);
            break;
        case kRewardBubbleBig:
            // The bubble alone fills the empty cell, so a line through it can burst it.
            controller.Set_BubbleBig(*this, Percent() < 70 ? 1 : 2);
            haveBlockCell = true;
            break;
        case kRewardChain:
            PlaceItem(controller, *this, ItemKind::Block);
            controller.Set_ChainIron(*this, 1);
            break;
        default:
            ShowPlacedBlock(controller.ListColorBlock.empty() ? BlockColor::BC_0
                                                              : controller.ListColorBlock.front());
            break;
    }
}

}  // namespace tess
