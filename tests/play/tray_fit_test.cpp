// Whether the tray still has a move: the fit scan, the last-place hint and the lose test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "tray_fixture.h"

namespace tess {
namespace {

using testing::Cells;
using testing::kBar;
using testing::kDomino;
using testing::kSquare;
using testing::PlayScene;
using testing::SingleCell;
using testing::TrayTest;

struct ScanCase {
    const char* name;
    Cells empty;  // empty cells of the board; an empty list means an empty board
    PieceMatrix shape;
    bool clearBlock;
    bool hidden;
    // Places in the order the scan finds them, column by column and by rising y within a column,
    // at most three. That is why {7, 7} and {3, 4} come back as {3, 4}, {7, 7}.
    Cells places;
};

class FitScanTest : public TrayTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(FitScanTest, RecordsUpToThreePlacesInColumnOrderForShownAndHiddenPieces) {
    const ScanCase& c = GetParam();
    StartEmpty();
    if (!c.empty.empty()) FillBoardExcept(c.empty);
    // A clear-block piece may cover the filled cells but not this one. It sits second in scan
    // order, so the expected places skip from {0, 0} to {0, 2}.
    if (c.clearBlock) scene.Cell(0, 1).TypeId = ItemKind::Blocked;
    Block& piece = scene.Deal(1, c.shape);
    if (c.clearBlock) piece.SetIsClearBlock();
    if (c.hidden) piece.node().SetActive(false);
    // The scan must drop what an earlier scan left. No case expects (9, 9), so a leftover entry
    // cannot pass unnoticed.
    piece.listGridsCanMatch = {&scene.Cell(9, 9)};  // a stale place from an earlier board
    control->CheckHaveStartBlockMatch();
    EXPECT_EQ(Places(piece), c.places);
    EXPECT_EQ(piece.haveMatchPos(), !c.places.empty());
}

// kBar reaches one column to the left of its anchor, so nothing fits at x = 0 and the finds start
// at {1, 0}. The hidden piece gets the same places as the shown one in TwoPlacesLeft, because the
// scan does not depend on visibility.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitScanTest,
    ::testing::Values(
        ScanCase{"EmptyBoardStopsAtTheThirdFind", {}, SingleCell(), false, false, {{0, 0}, {0, 1}, {0, 2}}},
        ScanCase{"AnchorsNearTheEdgeNeverFit", {}, kBar, false, false, {{1, 0}, {1, 1}, {1, 2}}},
        ScanCase{"TwoPlacesLeft", {{7, 7}, {3, 4}}, SingleCell(), false, false, {{3, 4}, {7, 7}}},
        ScanCase{"NoPlaceLeft", {{3, 4}}, kDomino, false, false, {}},
        ScanCase{"AHiddenPieceIsScannedToo", {{7, 7}, {3, 4}}, SingleCell(), false, true, {{3, 4}, {7, 7}}},
        ScanCase{"AClearBlockPieceGoesOverBlocksButNotBlockedCells",
                 {{5, 5}},
                 SingleCell(),
                 true,
                 false,
                 {{0, 0}, {0, 2}, {0, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HintCase {
    const char* name;
    Cells empty;
    std::function<void(PlayScene&)> deal;
    // The cells the piece would cover, not just its anchor: a domino marks both {4, 5} and {5, 5}.
    Cells hinted;
};

class HintTest : public TrayTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, OnlyTheLastSinglePlaceOfTheOnlyShownPieceThatFitsIsMarked) {
    const HintCase& c = GetParam();
    StartEmpty();
    FillBoardExcept(c.empty);
    c.deal(scene);
    const auto before = scene.Snapshot();
    control->CheckHaveStartBlockMatch();
    control->CheckLose();
    EXPECT_EQ(HintedCells(), c.hinted);
    EXPECT_EQ(scene.Snapshot(), before) << "a hint places nothing";
    EXPECT_FALSE(control->IsFailed);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintTest,
                         ::testing::Values(HintCase{"OnePieceWithOnePlace",
                                                    {{4, 5}, {5, 5}},
                                                    [](PlayScene& s) {
                                                        // Two free cells are too few for the square and the
                                                        // bar, which leaves the domino as the only piece
                                                        // that fits.
                                                        s.Deal(0, kSquare);
                                                        s.Deal(1, kDomino);
                                                        s.Deal(2, kBar);
                                                    },
                                                    {{4, 5}, {5, 5}}},
                                           HintCase{"OnePieceWithTwoPlaces",
                                                    {{4, 5}, {5, 5}, {6, 5}},
                                                    [](PlayScene& s) {
                                                        s.Deal(0, kSquare);
                                                        // The domino can lie on columns 4 and 5 or on 5 and
                                                        // 6, so neither place is the last one.
                                                        s.Deal(1, kDomino);
                                                    },
                                                    {}},
                                           HintCase{"TwoPiecesFit",
                                                    {{4, 5}, {5, 5}},
                                                    [](PlayScene& s) {
                                                        s.Deal(0, kDomino);
                                                        // The single cell fits on either free cell, so the
                                                        // domino is no longer the only piece with a move and
                                                        // its one place goes unmarked.
                                                        s.Deal(2, SingleCell());
                                                    },
                                                    {}},
                                           HintCase{"AHiddenSecondPieceThatFitsDoesNotCount",
                                                    {{4, 5}, {5, 5}},
                                                    [](PlayScene& s) {
                                                        s.Deal(0, kDomino);
                                                        // Shown, this piece would suppress the hint as in
                                                        // TwoPiecesFit. Hidden, it does not count, so the
                                                        // domino keeps its mark.
                                                        s.Deal(2, SingleCell()).node().SetActive(false);
                                                    },
                                                    {{4, 5}, {5, 5}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoseCase {
    const char* name;
    bool challenge;
    // Runs after the board is filled and both squares are dealt, but before the scan, so a case
    // can add a piece, hide the tray or set a flag that the lose test must respect.
    std::function<void(PlayScene&, GameplayControl&)> arrange;
    bool loses;
};

class LoseTest : public TrayTest, public ::testing::WithParamInterface<LoseCase> {};

TEST_P(LoseTest, TheGameEndsOnlyWhenNoShownPieceFitsAndNothingLockedItBefore) {
    const LoseCase& c = GetParam();
    StartEmpty();
    // One free cell: only a single cell fits, and no hint can show for the 2 x 2 pieces.
    FillBoardExcept({{9, 9}});
    scene.Deal(0, kSquare);
    scene.Deal(1, kSquare);
    if (c.challenge) scene.record.ModeGame = 2;
    c.arrange(scene, *control);
    // In WhileLocked the flag is already up, so IsFailed alone cannot tell a new loss from the old
    // lock. The counted losses below do that.
    const bool lockedBefore = control->IsFailed;
    control->CheckHaveStartBlockMatch();
    control->CheckLose();
    const int started = control->challengeLoses + control->classicLoses;
    EXPECT_EQ(started, c.loses ? 1 : 0);
    EXPECT_EQ(control->IsFailed, c.loses || lockedBefore);
    if (c.loses) {
        EXPECT_EQ(control->challengeLoses, c.challenge ? 1 : 0);
        EXPECT_EQ(control->toldNoSpace, c.challenge ? 1 : 0)
            << "the Challenge popup learns the board is full";
    }
    // The test again, as the next caller would run it: a lost game is not lost twice.
    control->CheckLose();
    EXPECT_EQ(control->challengeLoses + control->classicLoses, started);
}

// With the tray hidden no shown piece fits either, yet that is no loss: at least one piece has to
// be shown. After a win or under a lock the two squares still do not fit, and the flag alone keeps
// a loss from starting.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoseTest,
    ::testing::Values(
        LoseCase{"NoShownPieceFitsInClassic", false, [](PlayScene&, GameplayControl&) {}, true},
        LoseCase{"NoShownPieceFitsInChallenge", true, [](PlayScene&, GameplayControl&) {}, true},
        LoseCase{"AHiddenPieceThatFitsIsIgnored", false,
                 [](PlayScene& s, GameplayControl&) { s.Deal(2, SingleCell()).node().SetActive(false); },
                 true},
        LoseCase{"AShownPieceFits", false, [](PlayScene& s, GameplayControl&) { s.Deal(2, SingleCell()); },
                 false},
        LoseCase{"AfterAWin", true, [](PlayScene&, GameplayControl& c) { c._isWin = true; }, false},
        LoseCase{"WhileLocked", false, [](PlayScene&, GameplayControl& c) { c.IsFailed = true; }, false},
        LoseCase{"AnEmptyTrayIsNotALoss", false, [](PlayScene& s, GameplayControl&) { s.HideTray(); },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// A rocket still in the air may empty a cell where a piece then fits: the game is not lost until
// the board has settled, and then only if nothing fits.
class SettledLoseTest : public TrayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettledLoseTest, TheLoseTestWaitsUntilTheBoardHasSettled) {
    const bool hitMakesRoom = GetParam();
    StartEmpty();
    FillBoardExcept({{9, 9}});
    scene.Deal(0, kDomino);
    control->CheckHaveStartBlockMatch();
    {
        // The board counts as unsettled for as long as this object lives. The inner block exists
        // to end its life, and with it the wait, at the closing brace.
        const PendingBoardChange rocketInTheAir;
        control->CheckLose();
        EXPECT_FALSE(control->IsFailed);
        scene.app.Frames(3);
        EXPECT_FALSE(control->IsFailed) << "still in the air";
        // Frees the neighbour of (9, 9), so the domino now fits. The scan above ran before this
        // cell was free, so the postponed test has to go by the board as it is now.
        if (hitMakesRoom) scene.Cell(8, 9).ResetGrid();
    }
    // CheckLose is not called again here: the call made above must take effect by itself within
    // two frames once nothing is pending.
    scene.app.Frames(2);
    EXPECT_EQ(control->IsFailed, !hitMakesRoom);
    EXPECT_EQ(control->classicLoses, hitMakesRoom ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettledLoseTest, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? "TheHitMakesRoom" : "NothingFitsEvenThen";
});

TEST_F(TrayTest, AHiddenPieceKeepsItsScanWhileTheLoseTestIgnoresIt) {
    StartEmpty();
    FillBoardExcept({{9, 9}});
    scene.Deal(0, kSquare);
    // The only piece with a move, and hidden below: the scan must still record (9, 9) for it,
    // while the lose test sees just the square and ends the game.
    Block& hidden = scene.Deal(2, SingleCell());
    hidden.node().SetActive(false);
    control->CheckHaveStartBlockMatch();
    control->CheckLose();
    EXPECT_TRUE(hidden.haveMatchPos());
    EXPECT_EQ(Places(hidden), (Cells{{9, 9}}));
    EXPECT_EQ(HintedCells(), Cells{}) << "no hint for a piece the player cannot see";
    EXPECT_EQ(control->classicLoses, 1);
}

}  // namespace
}  // namespace tess
