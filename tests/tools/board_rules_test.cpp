/*
 * Tests the board rules the bots plan by, on small boards drawn as text and with no scene running.
 * The text becomes a play state, and a board model built from it answers where a piece fits and
 * which lines a placement destroys. The greedy bot picks a move from such a state, and the outcome
 * check compares the states before and after that move. The resting check takes a single state;
 * both checks return one message per broken rule, so an empty list means that the state holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cells/cell_kinds.h"
#include "sim/board_model.h"
#include "sim/greedy_bot.h"
#include "sim/invariants.h"
#include "tools/board_states.h"

namespace tess::sim {
namespace {

TEST(BoardModelTest, TheFitRuleOfACell) {
    const BoardModel board(Board({"....", ".#X.", "..I.", "...H"}));
    // The middle of the piece's matrix lands on the given column and row, and the domino's second
    // cell lies one column to the right. So this one covers [0, 0] and [1, 0], while at [0, 1] it
    // would reach the block at [1, 1].
    EXPECT_TRUE(board.Fits(kDomino, 0, 0));
    EXPECT_FALSE(board.Fits(kDomino, 3, 0)) << "one cell off the board";
    EXPECT_FALSE(board.Fits(kDomino, 0, 1)) << "onto a placed block";
    EXPECT_FALSE(board.Fits(kDot, 2, 1)) << "onto a blocked cell";
    // A clear-block piece goes over anything but blocked cells and holes.
    EXPECT_TRUE(board.Fits(kDomino, 1, 2, true)) << "over an iron box";
    EXPECT_FALSE(board.Fits(kDot, 2, 1, true));
    EXPECT_FALSE(board.Fits(kDot, 3, 3, true));
    EXPECT_FALSE(board.Fits(kDomino, 3, 2, true)) << "off the board";
}

TEST(BoardModelTest, APlacementDestroysEveryLineItCompletesAndACrossingCellCountsForBoth) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PieceMatrix piece;
        int x, y;
        int rows_, columns;
        std::vector<std::string> after;
    };
    // In the crossing case the dot fills [3, 3] and closes row 3 and column 3 together: one cell
    // placed, one row and one column counted. In the last case no cell of row 3 is left empty, yet
    // the blocked one keeps it from counting.
    const std::vector<Case> cases = {
        {"no line", {"....", "....", "....", "...."}, kDomino, 0, 0, 0, 0, {"##..", "....", "....", "...."}},
        {"one row", {"....", "....", "....", "##.."}, kDomino, 2, 3, 1, 0, {"....", "....", "....", "...."}},
        {"row and column through one cell",
         {"...#", "...#", "...#", "###."},
         kDot,
         3,
         3,
         1,
         1,
         {"....", "....", "....", "...."}},
        {"two rows",
         {"....", "....", "#.##", "#.##"},
         Piece({".....", ".....", "..#..", "..#..", "....."}),
         1,
         2,
         2,
         0,
         {"....", "....", "....", "...."}},
        {"a blocked cell stops the row",
         {"....", "....", "....", "X#.."},
         kDomino,
         2,
         3,
         0,
         0,
         {"....", "....", "....", "X###"}},
    };
    for (const Case& c : cases) {
        BoardModel board(Board(c.rows));
        const BoardModel::Placement placement = board.Place(c.piece, c.x, c.y);
        EXPECT_EQ(placement.placed, CountFilledCells(c.piece)) << c.name;
        EXPECT_EQ(placement.rows, c.rows_) << c.name;
        EXPECT_EQ(placement.columns, c.columns) << c.name;
        EXPECT_TRUE(board == BoardModel(Board(c.after))) << c.name;
    }
}

TEST(BoardModelTest, LineBonusByLines) {
    // The index is the number of lines destroyed by one placement: two lines give 30, not twice
    // 10. The bonus peaks at 250 for six lines, and seven or eight give 0.
    const int bonus[] = {0, 10, 30, 60, 100, 150, 250, 0, 0};
    for (int lines = 0; lines < 9; ++lines) EXPECT_EQ(LineBonus(lines), bonus[lines]) << lines;
}

TEST(GreedyBotTest, TakesTheMostLinesThenTheMostOpenBoardThenTheFirstPlace) {
    // The dot completes the bottom row only at [3, 3]; anywhere else it leaves the board more open.
    PlayState lines = Board({"....", "....", "....", "###."});
    AddPiece(lines, kDot);
    auto move = ChooseGreedyMove(lines);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->x, 3);
    EXPECT_EQ(move->y, 3);
    EXPECT_EQ(move->predicted.Lines(), 1);

    // Without lines: a corner breaks fewer neighbouring pairs than the middle.
    PlayState open = Board({"....", "....", "....", "...."});
    AddPiece(open, kDot);
    move = ChooseGreedyMove(open);
    ASSERT_TRUE(move);
    // All four corners rank the same, each breaking two pairs where a middle cell breaks four, so
    // the first one wins.
    EXPECT_EQ(move->x, 0);
    EXPECT_EQ(move->y, 0);

    // Equal rank: the lower slot wins; hidden and clear-block pieces are not played.
    PlayState slots = Board({"....", "....", "....", "...."});
    // A slot's number is its position in the tray, so the order of these calls matters: 0 is
    // hidden, 1 is a clear-block piece, and 2 and 3 are equal.
    AddPiece(slots, kDot, false);
    AddPiece(slots, kDot, true, true);
    AddPiece(slots, kDot);
    AddPiece(slots, kDot);
    move = ChooseGreedyMove(slots);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->slot, 2);
}

TEST(GreedyBotTest, NothingWhenNoShownPieceFits) {
    PlayState full = Board({"##", "#."});
    // The one free cell is [1, 1], and the domino also needs [2, 1]. AddPiece marks the slot as
    // fitting, so the answer must come from the board and not from that flag.
    AddPiece(full, kDomino);
    EXPECT_FALSE(ChooseGreedyMove(full));
}

TEST(InvariantsTest, ARestingBoardOfBlocksHolds) {
    PlayState state = Board({"#..", ".G.", "..H"});
    state.itemCounters = {{"CountSpawnGosh", 1}};
    AddPiece(state, kDot);
    EXPECT_EQ(CheckRestingState(state), std::vector<std::string>{});
}

TEST(InvariantsTest, NamesEachBrokenRule) {
    struct Case {
        const char* name;
        void (*breakIt)(PlayState&);
        std::string message;
        // A negative counter also differs from the board it counts.
        size_t brokenRules = 1;
    };
    // Cells are stored column by column, so on this 3 x 3 board the index is 3 * x + y: cells[1]
    // is the empty [0, 1], cells[4] the ghost at [1, 1] and cells[8] the hole at [2, 2].
    const std::vector<Case> cases = {
        {"counter behind the board",
         [](PlayState& s) {
             s.itemCounters = {{"CountSpawnGosh", 0}};
         },
         "counter CountSpawnGosh is 0 but the board holds 1"},
        {"negative counter",
         [](PlayState& s) {
             s.itemCounters = {{"CountSpawnGosh", 1}, {"CountSpawnIceNormal", -1}};
         },
         "counter CountSpawnIceNormal is negative", 2},
        {"negative quest",
         [](PlayState& s) {
             s.quests = {{"Ice", -2, 5}};
         },
         "quest counter QuestIce is negative"},
        {"negative moves", [](PlayState& s) { s.MovePlay = -1; }, "MovePlay is negative"},
        {"empty but filled", [](PlayState& s) { s.cells[1].haveBlockCell = true; },
         "cell [0, 1] of kind 0 has haveBlockCell true"},
        {"hole not filled", [](PlayState& s) { s.cells[8].haveBlockCell = false; },
         "cell [2, 2] of kind 49 has haveBlockCell false"},
        {"block without colour", [](PlayState& s) { s.cells[0].gridCol = 9; }, "holds a block of colour 9"},
        {"fit flag wrong", [](PlayState& s) { s.tray[0].haveMatchPos = false; },
         "tray slot 0 fits but haveMatchPos is false"},
        {"ghost off its list", [](PlayState& s) { s.cells[4].lists.clear(); },
         "cell [1, 1] holds a ghost but is not in LstGhost"},
        // What a board shift leaves when the lists stay behind: the cell the chocolate left is
        // still listed, the one it landed on is not.
        {"chocolate moved off its list",
         [](PlayState& s) {
             s.cells[0].values[static_cast<size_t>(CellValueIndex("LevelChocolate"))] = 1;
             s.cells[1].lists = {"ListGridsChocolate"};
         },
         "ListGridsChocolate holds cell [0, 1], which has no Chocolate", 2},
        {"spreading ice list left behind", [](PlayState& s) { s.cells[1].lists = {"ListGridsIceSpread"}; },
         "ListGridsIceSpread holds cell [0, 1], which has no IceSpread"},
        {"outside bubbles missing", [](PlayState& s) { s.CountBubbleOutBoder = 6; },
         "CountBubbleOutBoder is 6 but 0 bubbles float beside the board"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh state that breaks no rule, so whatever is reported comes
        // from its own change.
        PlayState state = Board({"#..", ".G.", "..H"});
        state.itemCounters = {{"CountSpawnGosh", 1}};
        AddPiece(state, kDot);
        c.breakIt(state);
        const std::vector<std::string> broken = CheckRestingState(state);
        // The exact count shows that the change sets off no further rule. ASSERT also ends the
        // test on an empty list, before broken[0] below could be read.
        ASSERT_EQ(broken.size(), c.brokenRules) << c.name;
        EXPECT_TRUE(
            std::any_of(broken.begin(), broken.end(),
                        [&](const std::string& rule) { return rule.find(c.message) != std::string::npos; }))
            << c.name << ": " << broken[0];
    }
}

TEST(InvariantsTest, TheOutcomeOfAMoveMustMatchTheRules) {
    PlayState before = Board({"....", "....", "....", "##.."});
    before.score = 40;
    before.ComboMatchCount = 2;
    AddPiece(before, kDomino);
    AddPiece(before, kDot);
    const std::optional<BotMove> move = ChooseGreedyMove(before);
    ASSERT_TRUE(move);
    ASSERT_EQ(move->predicted.Lines(), 1);

    PlayState after = Board({"....", "....", "....", "...."});
    // The domino earns one point for each of its two cells and 10 for the line, so 40 becomes 52.
    after.score = 40 + 2 + 10;
    after.ComboMatchCount = 3;
    after.tray = before.tray;
    after.tray[0].shown = false;
    EXPECT_EQ(CheckMoveOutcome(before, *move, after), std::vector<std::string>{});

    PlayState wrong = after;
    // 42 counts the two placed cells but leaves out the line bonus.
    wrong.score = 42;
    wrong.ComboMatchCount = 0;
    wrong.tray[0].shown = true;
    // On a board four cells high, cells[3] is [0, 3], part of the row that the move cleared.
    wrong.cells[3].TypeId = 1;
    const std::vector<std::string> broken = CheckMoveOutcome(before, *move, wrong);
    // The messages come in a fixed order, board, score, combo and then tray, so each is looked up
    // by its index.
    ASSERT_EQ(broken.size(), 4u);
    EXPECT_NE(broken[0].find("cell [0, 3] is occupied after the move, the rules say empty"),
              std::string::npos);
    EXPECT_NE(broken[1].find("the score went from 40 to 42, the rules say 52"), std::string::npos);
    EXPECT_NE(broken[2].find("ComboMatchCount is 0, expected 3"), std::string::npos);
    EXPECT_NE(broken[3].find("tray slot 0 is still shown"), std::string::npos);
}

}  // namespace
}  // namespace tess::sim
