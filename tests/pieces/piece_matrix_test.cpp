/*
 * Pins down the conventions of the 5 x 5 piece matrix: cells are addressed as column, then row,
 * with row 0 at the top, while local positions have y growing upwards. Drawings made of text rows
 * are turned into matrices and then turned, counted or centred, and the results are compared with
 * hand-worked ones. The turning tests share one asymmetric drawing, since a symmetric one could
 * hide a swapped index.
 */
#include "pieces/piece_matrix.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

// An L with a tail, asymmetric in every direction, so any wrong index shows.
const PieceMatrix kAsymmetric = PieceMatrixFromRows({
    "#....",
    "#....",
    "###..",
    "....#",
    ".....",
});

// Filled means exactly 1, so 2 and -1 count as empty both for IsFilled and for the cell count.
TEST(PieceMatrixTest, OnlyTheValueOneIsFilled) {
    PieceMatrix matrix;
    matrix(0, 0) = 1;
    matrix(1, 0) = 2;
    matrix(2, 0) = -1;
    EXPECT_TRUE(matrix.IsFilled(0, 0));
    EXPECT_FALSE(matrix.IsFilled(1, 0));
    EXPECT_FALSE(matrix.IsFilled(2, 0));
    EXPECT_EQ(CountFilledCells(matrix), 1);
}

TEST(PieceMatrixTest, RowsAreReadAsColumnThenRow) {
    const PieceMatrix matrix = PieceMatrixFromRows({"....#", ".....", ".....", ".....", "#...."});
    EXPECT_TRUE(matrix.IsFilled(4, 0));  // top right: column 4, row 0
    EXPECT_TRUE(matrix.IsFilled(0, 4));  // bottom left
    EXPECT_FALSE(matrix.IsFilled(0, 0));
}

TEST(PieceMatrixTest, LeftTurnIsClockwiseOnScreen) {
    PieceMatrix topLeft;
    topLeft(0, 0) = 1;
    const PieceMatrix turned = rotateMatrixLeft(topLeft);
    EXPECT_TRUE(turned.IsFilled(4, 0));
    EXPECT_EQ(CountFilledCells(turned), 1);

    // The left column of the L becomes the top row, and the lone cell at column 4, row 3 lands on
    // column 1, row 4.
    const PieceMatrix expected = PieceMatrixFromRows({
        "..###",
        "..#..",
        "..#..",
        ".....",
        ".#...",
    });
    EXPECT_EQ(rotateMatrixLeft(kAsymmetric), expected);
}

TEST(PieceMatrixTest, RightTurnIsCounterClockwiseOnScreen) {
    PieceMatrix topLeft;
    topLeft(0, 0) = 1;
    EXPECT_TRUE(rotateMatrixRight(topLeft).IsFilled(0, 4));
}

TEST(PieceMatrixTest, TurnsComeBackToTheStart) {
    PieceMatrix left = kAsymmetric;
    PieceMatrix right = kAsymmetric;
    for (int turn = 1; turn <= 4; ++turn) {
        left = rotateMatrixLeft(left);
        right = rotateMatrixRight(right);
        // The fourth turn is the one that must restore the piece, so the inequality is checked
        // only for the first three.
        if (turn < 4) {
            EXPECT_NE(left, kAsymmetric) << "after " << turn << " turns";
        }
    }
    EXPECT_EQ(left, kAsymmetric);
    EXPECT_EQ(right, kAsymmetric);
    EXPECT_EQ(rotateMatrixRight(rotateMatrixLeft(kAsymmetric)), kAsymmetric);
}

// A turn moves the stored numbers themselves, not just whether a cell is filled.
TEST(PieceMatrixTest, TurnsKeepValuesOtherThanOne) {
    PieceMatrix matrix;
    matrix(1, 3) = 7;
    EXPECT_EQ(rotateMatrixLeft(matrix)(1, 1), 7);  // n[i, j] = o[j, 4 - i]: o[1, 3] lands on n[1, 1]
}

// Column i gives x = i - 2 and row j gives y = 2 - j, so column 4, row 1 sits at (2, 1).
TEST(PieceMatrixTest, CellsSitOneUnitApartAroundTheAnchor) {
    EXPECT_EQ(CellLocalPosition(2, 2), (PiecePoint{0, 0}));
    EXPECT_EQ(CellLocalPosition(0, 0), (PiecePoint{-2, 2}));
    EXPECT_EQ(CellLocalPosition(4, 1), (PiecePoint{2, 1}));
}

struct CentreCase {
    const char* name;
    std::array<std::string_view, 5> rows;
    PiecePoint centre;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// CentreCase.
void PrintTo(const CentreCase& c, std::ostream* out) {
    *out << c.name;
}

class PossCenterTest : public ::testing::TestWithParam<CentreCase> {};

// The box covers the filled cells and the anchor at (2, 2). For LineOfFourRight it spans columns 1
// to 4, whose middle 2.5 is 0.5 right of the anchor. For RowAboveAnchor it spans rows 0 to 2, so
// the centre is one up. An empty shape leaves only the anchor, hence (0, 0).
TEST_P(PossCenterTest, CentresOnTheBoxOfCellsAndAnchor) {
    const CentreCase& c = GetParam();
    EXPECT_EQ(ComputePossCenter(PieceMatrixFromRows(c.rows)), c.centre);
}

// The lambda at the end turns each case name into part of the test name, so the names must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PossCenterTest,
    ::testing::Values(CentreCase{"Empty", {".....", ".....", ".....", ".....", "....."}, {0, 0}},
                      CentreCase{"Dot", {".....", ".....", "..#..", ".....", "....."}, {0, 0}},
                      CentreCase{"LineOfFive", {".....", ".....", "#####", ".....", "....."}, {0, 0}},
                      CentreCase{"SquareOfTwo", {".....", ".....", "..##.", "..##.", "....."}, {0.5f, -0.5f}},
                      CentreCase{"LineOfFourRight", {".....", ".....", ".####", ".....", "....."}, {0.5f, 0}},
                      // The box holds the anchor: a lone far corner is centred half way, not on itself.
                      CentreCase{
                          "OnlyBottomRightCorner", {".....", ".....", ".....", ".....", "....#"}, {1, -1}},
                      CentreCase{"OnlyTopLeftCorner", {"#....", ".....", ".....", ".....", "....."}, {-1, 1}},
                      CentreCase{"RowAboveAnchor", {".###.", ".....", ".....", ".....", "....."}, {0, 1}}),
    [](const ::testing::TestParamInfo<CentreCase>& info) { return info.param.name; });

TEST(PieceMatrixTest, ShapeAtFarCornerIsRecentredByMinusOnePlusOne) {
    PieceMatrix corner;
    corner(4, 4) = 1;
    const PiecePoint centre = ComputePossCenter(corner);
    // The cell container moves to minus the centre: (-1, +1), not (-2, +2).
    EXPECT_EQ(-centre.x, -1.0f);
    EXPECT_EQ(-centre.y, 1.0f);
}

}  // namespace
}  // namespace tess
