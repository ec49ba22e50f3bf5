// Whatever a cleared line does to an item or a layer, the board's counters end equal to what
// the board holds once it is at rest: the rule that tessellia-sim's --check holds every move to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cells/cell_kinds.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "play/gameplay_control.h"
#include "sim/game_adapter.h"
#include "sim/invariants.h"
#include "sim/sim_session.h"

namespace tess::sim {
namespace {

// The board's own rules; the tray's fit flags are the tray's, and its pieces are not dealt here.
std::vector<std::string> BoardRulesBroken(const PlayState& state) {
    std::vector<std::string> broken = CheckRestingState(state);
    std::erase_if(broken, [](const std::string& line) { return line.rfind("tray slot", 0) == 0; });
    return broken;
}

struct Case {
    std::string name;
    // Lays the obstacle out on or beside row 9, which the test then completes at [6, 9].
    std::function<void(GameplayControl&)> layOut;
};

void Blocks(GameplayControl& controller, int y) {
    for (int x = 0; x < controller.SizeMatrixX; ++x) {
        Grid* cell = controller.grids.At(x, y);
        if (x != 6 && cell != nullptr && cell->TypeId == ItemKind::Empty && !cell->haveBlockCell)
            cell->ShowPlacedBlock(BlockColor::BC_1);
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Every kind, on the line when it fills its cell, else just above it (bricks are hit from beside).
    for (const CellKind& kind : kCellKinds) {
        if (kind.TypeId == ItemKind::Empty || kind.TypeId == ItemKind::NoCell) continue;
        if (kind.TypeId == ItemKind::CakeCream) continue;  // four cells: its own case below
        cases.push_back({kind.name, [TypeId = kind.TypeId, filled = kind.filled](GameplayControl& c) {
                             PlaceItem(c, *c.grids.At(3, filled ? 9 : 8), TypeId);
                         }});
    }
    cases.push_back({"Cake", [](GameplayControl& c) {
                         for (int x : {3, 4}) {
                             for (int y : {7, 8}) {
                                 Grid& cell = *c.grids.At(x, y);
                                 cell.TypeId = ItemKind::CakeCream;
                                 cell.IdCakeCream = 3 * c.SizeMatrixY + 7;
                             }
                         }
                         c.grids.At(3, 7)->LevelCakeCream = 1;
                     }});
    // Every layer, over a block of the line.
    const std::vector<std::pair<std::string, void (GameplayControl::*)(Grid&, int)>> layers = {
        {"IceNormal", &GameplayControl::Set_IceNormal},
        {"Chocolate", &GameplayControl::Set_Chocolate},
        {"ChainIron", &GameplayControl::Set_ChainIron},
        {"BubbleBig", &GameplayControl::Set_BubbleBig},
        {"IceSpread", &GameplayControl::Set_IceSpread}};
    for (const auto& [name, set] : layers) {
        cases.push_back({name, [set](GameplayControl& c) {
                             Grid& cell = *c.grids.At(3, 9);
                             cell.ShowPlacedBlock(BlockColor::BC_2);
                             (c.*set)(cell, 1);
                         }});
    }
    // What a box leaves: every reward a cotton box can give, and a random box's contents.
    for (int reward : {1, 2, 4, 10, 15, 17, 20, -1, -2, -3}) {
        cases.push_back({"BoxCotton giving " + std::to_string(reward), [reward](GameplayControl& c) {
                             PlaceItem(c, *c.grids.At(3, 9), ItemKind::BoxCotton);
                             c.LstIdQuest = {reward};
                         }});
    }
    cases.push_back({"two BoxRandom", [](GameplayControl& c) {
                         PlaceItem(c, *c.grids.At(3, 9), ItemKind::BoxRandom);
                         PlaceItem(c, *c.grids.At(8, 9), ItemKind::BoxRandom);
                     }});
    return cases;
}

TEST(ClearingCountsTest, AfterAClearedLineEveryCounterEqualsWhatTheBoardHolds) {
    for (const Case& c : Cases()) {
        SimSession session{7};
        GameAdapter game;
        ASSERT_EQ(game.Start(session, ScenarioSetup{}), std::nullopt) << c.name;
        GameplayControl& controller = *GameplayControl::instance;
        c.layOut(controller);
        Blocks(controller, 9);
        ASSERT_EQ(BoardRulesBroken(game.Read()), std::vector<std::string>{}) << c.name << ", laid out";
        controller.grids.At(6, 9)->Init(PieceMatrixFromRows({".....", ".....", "..#..", ".....", "....."}),
                                        true, false, false, false);
        session.app().Seconds(4.0f);
        EXPECT_NE(controller.grids.At(0, 9)->TypeId, ItemKind::Block) << c.name << ": row 9 was not cleared";
        EXPECT_EQ(BoardRulesBroken(game.Read()), std::vector<std::string>{}) << c.name;
    }
}

}  // namespace
}  // namespace tess::sim
