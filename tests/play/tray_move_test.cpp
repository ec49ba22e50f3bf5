// The moves around the fit scan and the lose test: a turn by the rotation booster, a new drag
// during the release wait, a piece dropped off the board, and the nearest cell under the piece.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cells/item_kind.h"
#include "tray_fixture.h"

namespace tess {
namespace {

using testing::Cells;
using testing::kBar;
using testing::kDomino;
using testing::kSquare;
using testing::SingleCell;
using testing::TrayTest;

// The rotation booster turns a tapped piece and the piece runs the scan and the lose test itself.
struct TurnCase {
    const char* name;
    Cells empty;
    bool fitsAfter;
    bool loses;
};

class TurnTest : public TrayTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, ATurnedPieceIsScannedAgainAndCanEndTheGame) {
    const TurnCase& c = GetParam();
    StartEmpty();
    FillBoardExcept(c.empty);
    Block& piece = scene.Deal(1, kBar);
    control->CheckHaveStartBlockMatch();
    ASSERT_EQ(piece.haveMatchPos(), !c.fitsAfter);
    if (piece.haveMatchPos()) {
        control->CheckLose();
        ASSERT_EQ(HintedCells().size(), 3u) << "the bar's one place is marked before the turn";
    }
    control->IsBoosterRotation = true;
    scene.app.PressAt(piece.node().Position());
    scene.app.Seconds(0.1f);
    scene.app.Release();
    scene.app.Seconds(0.3f);
    ASSERT_EQ(piece.MatrixMoveBlock, rotateMatrixLeft(kBar));
    EXPECT_EQ(piece.haveMatchPos(), c.fitsAfter);
    EXPECT_EQ(control->classicLoses, c.loses ? 1 : 0);
    if (c.fitsAfter) {
        EXPECT_EQ(HintedCells(), (Cells{{4, 0}, {4, 1}, {4, 2}})) << "its one place is marked";
    } else {
        EXPECT_EQ(HintedCells(), Cells{}) << "the turn takes the old marks away";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnTest,
    ::testing::Values(TurnCase{"NowFitsDownAColumn", {{4, 0}, {4, 1}, {4, 2}}, true, false},
                      TurnCase{"NoLongerFitsAlongARow", {{3, 5}, {4, 5}, {5, 5}}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells of a checkerboard: single cells fit on the light squares, a 2 x 2 piece nowhere, and
// no single cell completes a line.
Cells LightSquares() {
    Cells cells;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            if ((x + y) % 2 == 0) cells.emplace_back(x, y);
        }
    }
    return cells;
}

TEST_F(TrayTest, APieceInHandDuringTheReleaseWaitIsNotTakenForALostGame) {
    StartEmpty();
    FillBoardExcept(LightSquares());
    scene.Deal(0, SingleCell());
    scene.Deal(1, SingleCell());
    scene.Deal(2, kSquare);
    control->CheckHaveStartBlockMatch();
    scene.DragTo(0, 0, 0);
    ASSERT_EQ(scene.Cell(0, 0).TypeId, ItemKind::Block);
    // What the release frame ran (the refill step's scan) is not what is looked at here.
    const int scansBefore = control->scans;
    const int loseTestsBefore = control->loseTests;
    // Slot 1 is taken up before 0.45 s: only the 2 x 2 piece, which fits nowhere, stays shown.
    scene.app.PressAt(scene.Tray(1).node().Position());
    scene.app.Seconds(0.6f);
    ASSERT_TRUE(scene.Proxy().node().ActiveSelf());
    EXPECT_EQ(control->scans, scansBefore) << "the waiting release skipped its fit scan";
    EXPECT_EQ(control->loseTests, loseTestsBefore);
    EXPECT_EQ(control->saves, 0);
    EXPECT_FALSE(control->IsFailed);

    // Once the second single cell is down, the 2 x 2 piece really is the last one and fits nowhere.
    scene.app.MoveTo(scene.FingerFor(scene.Tray(1), 2, 0));
    scene.app.Frames(1);
    scene.app.Release();
    scene.app.Seconds(0.6f);
    EXPECT_EQ(scene.Cell(2, 0).TypeId, ItemKind::Block);
    EXPECT_EQ(control->saves, 1);
    EXPECT_EQ(control->classicLoses, 1);
}

struct DropCase {
    const char* name;
    int x, y;  // where the anchor is released; off the board when x is 12
    bool placed;
};

class DropTest : public TrayTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, APieceDroppedOffTheBoardComesBackAsItWasAndSpendsNoMove) {
    const DropCase& c = GetParam();
    MapInfor limited;
    limited.MaxMovePlay = 20;
    scene.options.levels = {limited};
    StartEmpty();
    Block& dropped = scene.Deal(0, kDomino, BlockColor::BC_5);
    Block& other = scene.Deal(2, kBar, BlockColor::BC_3);
    const int dealsBefore = control->deals;
    Block& piece = scene.Tray(0);
    scene.app.Drag(piece.node().Position(), c.x == 12 ? Vec3{8, 12, 0} : scene.FingerFor(piece, c.x, c.y),
                   10);
    scene.app.Seconds(0.6f);
    EXPECT_EQ(dropped.node().ActiveSelf(), !c.placed);
    EXPECT_EQ(dropped.MatrixMoveBlock, kDomino);
    EXPECT_EQ(dropped.blockColor(), BlockColor::BC_5);
    EXPECT_EQ(other.MatrixMoveBlock, kBar) << "nothing is redealt";
    EXPECT_EQ(other.blockColor(), BlockColor::BC_3);
    EXPECT_EQ(control->deals, dealsBefore);
    EXPECT_EQ(control->movesSpent, c.placed ? 1 : 0);
    EXPECT_FALSE(scene.Proxy().node().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, DropTest,
                         ::testing::Values(DropCase{"OffTheBoard", 12, 0, false},
                                           DropCase{"OverTheEdgeOfTheBoard", 9, 3, false},
                                           DropCase{"OnTheBoard", 4, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The nearest cell keeps the first one in column order when several are equally near.
TEST_F(TrayTest, TheNearestCellSearchKeepsTheFirstCellInColumnOrderOnATie) {
    StartEmpty();
    const struct {
        std::pair<int, int> a, b;  // the proxy stands halfway between these two cell centres
        std::pair<int, int> nearest;
    } cases[] = {{{3, 4}, {4, 4}, {3, 4}},
                 {{3, 4}, {3, 5}, {3, 4}},
                 {{4, 4}, {4, 5}, {4, 4}},
                 // The middle of four cells: the left column wins, then the upper row.
                 {{4, 5}, {3, 4}, {3, 4}},
                 {{3, 5}, {4, 4}, {3, 4}}};
    for (const auto& t : cases) {
        const Vec3 a = scene.Cell(t.a.first, t.a.second).node().Position();
        const Vec3 b = scene.Cell(t.b.first, t.b.second).node().Position();
        scene.Proxy().node().SetPosition(Lerp(a, b, 0.5f));
        control->nearlestGrid = nullptr;
        control->GetNearlestGrid();
        ASSERT_NE(control->nearlestGrid, nullptr);
        EXPECT_EQ(std::pair(control->nearlestGrid->X, control->nearlestGrid->Y), t.nearest)
            << t.a.first << "," << t.a.second << " / " << t.b.first << "," << t.b.second;
    }
    // An empty board finds nothing and leaves the last answer alone.
    Grid* last = control->nearlestGrid;
    control->SizeMatrixX = 0;
    EXPECT_FLOAT_EQ(control->GetNearlestGrid(), 100.0f);
    EXPECT_EQ(control->nearlestGrid, last);
    control->SizeMatrixX = 10;
}

}  // namespace
}  // namespace tess
