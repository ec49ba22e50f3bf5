// The board rules on masks held against the cell model: on random boards of every kind of cell
// and layer, the same fit of every piece at every anchor, the same combo for a placement, and,
// where the masks promise it, the same board once the placement has come to rest.
#include "cells/board_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cells/cell_kinds.h"
#include "cells/item_kind.h"
#include "cells/item_placing.h"
#include "support/line_board.h"

namespace tess {
namespace {

using testing::LineBoard;
using testing::Shape;

// Whether a line through or beside a cell of this kind leaves it as the masks say: blocks, iron
// boxes (the last level breaks and frees the cell), and kinds that a line passes over and that
// neither move nor are hit from beside (the others blast, drop, grow back or reward).
bool KnownAtRest(const CellKind& kind) {
    if (kind.TypeId == ItemKind::IronBox) return true;
    const bool travels = kind.TypeId == ItemKind::WaterMelon || kind.TypeId == ItemKind::Balloon;
    return (kind.line == LineHit::PassOver || kind.line == LineHit::ClearBlock) &&
           kind.beside == BesideLine::Untouched && !travels;
}

// The shapes of the test: the usual ones, one far from its anchor, one with values that are not
// 1 (empty), and none at all.
std::vector<PieceMatrix> TestShapes() {
    std::vector<PieceMatrix> shapes = {
        Shape({".....", ".....", "..#..", ".....", "....."}),
        Shape({".....", ".....", ".###.", ".....", "....."}),
        Shape({"..#..", "..#..", "..#..", "..#..", "..#.."}),
        Shape({".....", ".###.", ".###.", ".###.", "....."}),
        Shape({".....", ".....", "..#..", "..###", "....."}),
        Shape({"#....", ".....", ".....", ".....", "....#"}),
        Shape({".....", ".#...", "..#..", "...#.", "....."}),
        Shape({".....", ".....", "..##.", "..##.", "....."}),
        Shape({".....", ".....", "...#.", "..#..", "....."}),
        PieceMatrix{},
    };
    PieceMatrix odd = shapes[1];
    odd(0, 0) = 2;
    odd(4, 4) = -1;
    shapes.push_back(odd);
    return shapes;
}

// Builds random boards on the play scene's 10 x 10 cells, with lines left nearly full so that
// placements complete them.
class RandomBoards {
public:
    RandomBoards(LineBoard& board, unsigned seed, bool restKindsOnly)
        : board_(board), random_(seed), restKindsOnly_(restKindsOnly) {
        for (const CellKind& kind : kCellKinds) {
            if (!restKindsOnly || KnownAtRest(kind)) kinds_.push_back(&kind);
        }
    }

    void Next() {
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) board_.Cell(x, y).ResetGrid();
        }
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) SetCell(x, y, Chance(0.35) ? 0 : Chance(0.6) ? 1 : -1);
        }
        // A few lines full but for a gap or two.
        const int lines = Uniform(1, 3);
        for (int line = 0; line < lines; ++line) {
            const bool row = Chance(0.5);
            const int at = Uniform(0, 9);
            for (int i = 0; i < 10; ++i) {
                if (row)
                    SetCell(i, at, Chance(0.8) ? 1 : -2);
                else
                    SetCell(at, i, Chance(0.8) ? 1 : -2);
            }
            for (int gap = Uniform(1, 3); gap > 0; --gap) {
                const int i = Uniform(0, 9);
                if (row)
                    SetCell(i, at, 0);
                else
                    SetCell(at, i, 0);
            }
        }
        if (Chance(0.6)) BuildCross();
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    // A row and a column full but for the cells that one piece fills: a 2 x 2 square at their
    // crossing, or the two cells beside the crossing that a rising diagonal fills, which leaves the
    // crossing to be reached by both lines. The crossing often carries one level of shield, or an
    // automatic bomb where every kind is allowed.
    void BuildCross() {
        const int x = Uniform(0, 8);
        const int y = Uniform(0, 8);
        for (int i = 0; i < 10; ++i) {
            SetCell(i, y, Chance(0.85) ? 1 : -2);
            SetCell(x, i, Chance(0.85) ? 1 : -2);
        }
        Grid& crossing = board_.Cell(x, y);
        if (Chance(0.5)) {
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) SetCell(x + dx, y + dy, 0);
        } else {
            SetCell(x + 1, y, 0);
            SetCell(x, y + 1, 0);
            if (!restKindsOnly_ && Chance(0.3)) {
                crossing.ResetGrid();
                crossing.TypeId = Chance(0.5) ? ItemKind::BoomSupportAuto1 : ItemKind::BoomSupportAuto2;
                crossing.haveBlockCell = true;
                return;
            }
        }
        if (Chance(0.6)) {
            const int layer = Uniform(0, 3);
            crossing.LevelIceNormal = layer == 0 ? 1 : layer == 3 ? 2 : 0;
            crossing.LevelIceSpread = layer == 1 ? 1 : 0;
            crossing.LevelChocolate = layer == 2 ? 1 : 0;
        }
    }

    // kind: 0 empty, 1 block, -1 any kind of the set, -2 any filled kind of the set.
    void SetCell(int x, int y, int kind) {
        Grid& cell = board_.Cell(x, y);
        cell.StopAllRoutines();  // a clear started for this cell before it was set again
        cell.ResetGrid();
        if (kind < 0) {
            std::vector<const CellKind*> pool;
            for (const CellKind* k : kinds_) {
                if (kind == -1 || k->filled) pool.push_back(k);
            }
            kind = pool[static_cast<size_t>(Uniform(0, static_cast<int>(pool.size()) - 1))]->TypeId;
        }
        if (kind == ItemKind::Block) {
            cell.ShowPlacedBlock(BlockColor::BC_4);
            // Now and then a block already on its way out: free, but filled until it breaks.
            if (Chance(0.05)) cell.ClearBlockNormal(0.3f, BlockColor::BC_4);
        } else if (kind == ItemKind::IronBox) {
            // Shown as a level places it, since its break needs the box in sight: a weak box
            // breaks at its first hit, a strong one only loses a level.
            PlaceItem(*board_.control, cell, kind, Uniform(1, 2));
        } else if (kind != ItemKind::Empty) {
            cell.TypeId = kind;
            cell.haveBlockCell = IsFilledKind(kind);
        }
        if (Chance(0.15)) {
            // Layers on any cell, empty ones too; a chain only where the rest is known.
            if (Chance(0.2)) cell.LevelChainIron = 1;
            if (Chance(0.3)) cell.LevelIceNormal = Uniform(1, 2);
            if (Chance(0.2)) cell.LevelIceSpread = 1;
            if (Chance(0.2)) cell.LevelChocolate = Uniform(1, 2);
            if (Chance(0.3)) cell.LevelBubbleBig = Uniform(1, 2);
        }
    }

    LineBoard& board_;
    std::mt19937 random_;
    bool restKindsOnly_;
    std::vector<const CellKind*> kinds_;
};

std::string Describe(const BoardBits& bits, const char* what) {
    std::ostringstream text;
    text << what << ":\n";
    for (int y = 0; y < bits.Height(); ++y) {
        for (int x = 0; x < bits.Width(); ++x) {
            const CellBits cell = bits.At(x, y);
            text << (cell.occupied ? (cell.filled ? '#' : 'o') : (cell.filled ? 'f' : '.'));
        }
        text << '\n';
    }
    return text.str();
}

class BoardBitsTest : public ::testing::TestWithParam<bool> {};

TEST_P(BoardBitsTest, AgreesWithTheCellsOnFitCombosAndTheBoardAtRest) {
    const bool restKindsOnly = GetParam();
    LineBoard board;
    GameplayControl& controller = *board.control;
    const BoardGeometry& geometry = *GeometryFor(10, 10);
    RandomBoards boards(board, restKindsOnly ? 11u : 7u, restKindsOnly);
    const std::vector<PieceMatrix> shapes = TestShapes();
    std::vector<PieceBits> pieces;
    for (const PieceMatrix& shape : shapes) pieces.push_back(MakePieceBits(shape, geometry));

    int placements = 0, withLines = 0;
    for (int round = 0; round < 120; ++round) {
        boards.Next();
        const BoardBits before = BoardBitsOf(controller.grids);
        ASSERT_TRUE(before.Valid());
        // The tray's scan reads the fit masks alone: they must be the whole board's.
        const BoardBits fit = FitBitsOf(controller.grids);
        ASSERT_TRUE(fit.occupied == before.occupied) << Describe(before, "board");
        ASSERT_TRUE(fit.clearPlaceable == before.clearPlaceable) << Describe(before, "board");

        // The fit of every piece at every anchor, normal and clear-block.
        struct Candidate {
            size_t piece;
            int x, y;
            int lines;
        };
        std::vector<Candidate> candidates;
        for (size_t p = 0; p < shapes.size(); ++p) {
            for (bool clearBlock : {false, true}) {
                bool anywhere = false;
                for (int x = 0; x < 10; ++x) {
                    for (int y = 0; y < 10; ++y) {
                        const bool cells = board.Cell(x, y).Fits(shapes[p], clearBlock);
                        ASSERT_EQ(Fits(before, pieces[p], x, y, clearBlock), cells)
                            << "round " << round << " shape " << p << " at [" << x << ", " << y << "]"
                            << (clearBlock ? " clear-block\n" : "\n") << Describe(before, "board");
                        anywhere = anywhere || cells;
                        if (cells && !clearBlock && pieces[p].cellCount > 0) {
                            BoardBits copy = before;
                            candidates.push_back({p, x, y, Place(copy, pieces[p], x, y).Lines()});
                        }
                    }
                }
                if (!clearBlock) {
                    EXPECT_EQ(FitsAnywhere(before, pieces[p]), anywhere) << "shape " << p;
                }
            }
        }
        if (candidates.empty()) continue;

        // One placement, completing lines two times out of three when it can.
        std::vector<Candidate> completing;
        for (const Candidate& c : candidates) {
            if (c.lines > 0) completing.push_back(c);
        }
        // Most lines first, half the time: the crossings of a row and a column are rare otherwise.
        int mostLines = 0;
        for (const Candidate& c : completing) mostLines = std::max(mostLines, c.lines);
        std::vector<Candidate> most;
        for (const Candidate& c : completing) {
            if (c.lines == mostLines) most.push_back(c);
        }
        const std::vector<Candidate>& from = !most.empty() && boards.Chance(0.5)          ? most
                                             : !completing.empty() && boards.Chance(0.67) ? completing
                                                                                          : candidates;
        const Candidate& chosen =
            from[static_cast<size_t>(boards.Uniform(0, static_cast<int>(from.size()) - 1))];
        BoardBits predicted = before;
        const BoardPlacement placement = Place(predicted, pieces[chosen.piece], chosen.x, chosen.y);
        Grid& anchor = board.Cell(chosen.x, chosen.y);
        const auto result = anchor.Init(shapes[chosen.piece], true, false, false, false);
        const std::string where = "round " + std::to_string(round) + " shape " +
                                  std::to_string(chosen.piece) + " at [" + std::to_string(chosen.x) + ", " +
                                  std::to_string(chosen.y) + "]\n" + Describe(before, "before");
        EXPECT_EQ(anchor.comboScore, placement.combo) << where;
        EXPECT_EQ(result[0], placement.Placed() > 0) << where;
        EXPECT_EQ(result[1], placement.combo > 0) << where;
        ++placements;
        withLines += placement.Lines() > 0 ? 1 : 0;

        // Every clear and break done; then the board is what the masks said.
        board.scene.app.Seconds(1.5f);
        if (restKindsOnly) {
            const BoardBits after = BoardBitsOf(controller.grids);
            EXPECT_EQ(after.occupied, predicted.occupied)
                << where << Describe(after, "after") << Describe(predicted, "predicted");
            EXPECT_EQ(after.filled, predicted.filled)
                << where << Describe(after, "after") << Describe(predicted, "predicted");
            EXPECT_EQ(after.blocks, predicted.blocks) << where;
        }
    }
    EXPECT_GT(placements, 100);
    EXPECT_GT(withLines, 50) << "the boards must give lines to compare";
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardBitsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("KindsWithAKnownRest")
                                               : std::string("EveryKind");
                         });

// Boards one cell wide: a placed cell completes the line along the board, and a cell that
// completes both lines counts once, since its list is no longer than the board.
TEST(BoardBitsNarrowTest, EveryPlacedCellOfANarrowBoardCountsOnce) {
    struct Case {
        int width, height;
        PieceMatrix piece;
        int x, y;
        int combo;
    };
    const PieceMatrix bar3 = Shape({".....", "..#..", "..#..", "..#..", "....."});
    const Case cases[] = {
        {1, 3, bar3, 0, 1, 3},
        {1, 5, bar3, 0, 2, 3},
        {3, 1, Shape({".....", ".....", ".###.", ".....", "....."}), 1, 0, 3},
        {2, 2, Shape({".....", ".....", "..##.", "..##.", "....."}), 0, 0, 4},
    };
    for (const Case& c : cases) {
        BoardBits board = BoardBits::Empty(c.width, c.height);
        const PieceBits piece = MakePieceBits(c.piece, *board.geometry);
        ASSERT_TRUE(Fits(board, piece, c.x, c.y)) << c.width << " x " << c.height;
        EXPECT_EQ(Place(board, piece, c.x, c.y).combo, c.combo) << c.width << " x " << c.height;
    }
    EXPECT_EQ(GeometryFor(12, 11), nullptr) << "more cells than a mask holds";
    EXPECT_NE(GeometryFor(16, 8), nullptr);
    EXPECT_EQ(GeometryFor(17, 1), nullptr);
}

}  // namespace
}  // namespace tess
