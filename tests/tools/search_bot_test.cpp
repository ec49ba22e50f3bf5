#include "sim/search_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/random.h"
#include "engine/resources.h"
#include "pieces/piece_content.h"
#include "sim/board_runs.h"
#include "sim/greedy_bot.h"
#include "tools/board_states.h"

namespace tess::sim {
namespace {

const PieceMatrix kSquare3 = Piece({".....", ".###.", ".###.", ".###.", "....."});
const PieceMatrix kBar3 = Piece({".....", ".....", ".###.", ".....", "....."});

// The state after `move`: its board (a board of blocks) and its piece gone from the tray.
PlayState After(const PlayState& state, const BotMove& move) {
    PlayState next = state;
    for (CellState& cell : next.cells) {
        cell.TypeId = move.after.Occupied(cell.x, cell.y) ? 1 : 0;
        cell.haveBlockCell = move.after.Filled(cell.x, cell.y);
    }
    next.tray[static_cast<size_t>(move.slot)].shown = false;
    return next;
}

// Plays the tray out with `choose`; true when every piece found a place.
template <class Choose>
bool PlaysTheTrayOut(PlayState state, Choose&& choose) {
    for (int move = 0; move < 3; ++move) {
        const std::optional<BotMove> chosen = choose(state);
        if (!chosen) return false;
        state = After(state, *chosen);
    }
    return true;
}

PieceSupply ContentSupply() {
    auto content = LoadPieceContent(Resources());
    EXPECT_TRUE(content.Ok());
    PieceSupply supply;
    if (content.Ok()) supply.InitBlockData(content.Get().catalogue, content.Get().tables);
    supply.StartClassicGame();
    return supply;
}

TEST(SearchBotTest, PlansTheWholeTrayWhereTheGreedyBotBlocksItsOwnLastPiece) {
    PlayState state = Board({".####", ".....", "#..#.", "...##", ".###."});
    AddPiece(state, kDot);
    AddPiece(state, kSquare3);
    AddPiece(state, kBar3);
    EXPECT_FALSE(PlaysTheTrayOut(state, [](const PlayState& s) { return ChooseGreedyMove(s); }));
    SearchOptions options;
    EXPECT_TRUE(
        PlaysTheTrayOut(state, [&](const PlayState& s) { return ChooseSearchMove(s, nullptr, options); }));
}

// The lookahead draws its deals from a copy of the table with a random source of its own: on an
// open board, and on a crowded one, where it draws more deals for more plans.
TEST(SearchBotTest, ASeedAlwaysChoosesTheSameMoveAndTheGamesSupplyIsLeftAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool crowded;
    };
    const Case cases[] = {
        {"an open board",
         {"..........", "..........", "..........", "..........", "..........", "..........", "#.##..####",
          "####.#####", "###..##.##", "#####..###"},
         false},
        {"a crowded board",
         {"#.#.##.#.#", ".##.#..##.", "##..#.##.#", "#.##.#..##", ".#.##.##.#", "##.#..#.#.", "#.#.##.##.",
          ".##..#.#.#", "#.##.#.#..", "##.#.##.#."},
         true},
    };
    const PieceSupply supply = ContentSupply();
    const PieceSupply before = supply;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayState state = Board(c.rows);
        AddPiece(state, kSquare3);
        AddPiece(state, kBar3);
        AddPiece(state, kDomino);
        SearchOptions options;
        options.lookahead = 3;
        options.finalists = 3;
        options.tightLookahead = 6;
        options.tightFinalists = 4;
        options.seed = 11;
        SearchStats stats;
        const std::optional<BotMove> first = ChooseSearchMove(state, &supply, options, &stats);
        const std::optional<BotMove> second = ChooseSearchMove(state, &supply, options);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(std::tuple(first->slot, first->x, first->y),
                  std::tuple(second->slot, second->x, second->y));
        EXPECT_GT(stats.evaluations, 1000);
        EXPECT_EQ(supply.levelPercent(), before.levelPercent());
        EXPECT_EQ(supply.SumPercentBlock(), before.SumPercentBlock());
        if (c.crowded) {
            options.tightCells = 101;
            SearchStats open;
            ChooseSearchMove(state, &supply, options, &open);
            EXPECT_GT(stats.evaluations, open.evaluations)
                << "the fixture never reached the crowded-board look";
        }
    }
}

TEST(SearchBotTest, NothingWhenNoShownPieceFits) {
    PlayState full = Board({"##", "#."});
    AddPiece(full, kDomino);
    AddPiece(full, kDot, false);
    EXPECT_FALSE(ChooseSearchMove(full, nullptr, SearchOptions{}));
}

// Two rows a dot completes: the top one holds an iron box, which its line hits and keeps.
TEST(SearchBotTest, AQuestWeightSendsTheLineThroughTheCellsOfAnOpenQuest) {
    PlayState state = Board({"I#.##", ".....", "##.##"});
    state.modeGame = PieceSupply::kModeGameChallenge;
    // A strong box, which one line does not break: its row leaves less room.
    for (CellState& cell : state.cells) {
        if (cell.TypeId == 10) cell.values[static_cast<size_t>(CellValueIndex("LevelBoxIron"))] = 2;
    }
    AddPiece(state, kDot);
    SearchOptions options;
    std::optional<BotMove> move = ChooseSearchMove(state, nullptr, options);
    ASSERT_TRUE(move);
    EXPECT_EQ(std::pair(move->x, move->y), std::pair(2, 2))
        << "without quests: the row that leaves more room";

    state.quests = {{"IronBox", 0, 3}};
    EXPECT_NE(QuestCells(state), BoardMask{0});
    options.weights.quest = 50;
    move = ChooseSearchMove(state, nullptr, options);
    ASSERT_TRUE(move);
    EXPECT_EQ(std::pair(move->x, move->y), std::pair(2, 0)) << "the iron box's row, for its quest";

    state.quests = {{"IronBox", 3, 3}};
    EXPECT_EQ(QuestCells(state), BoardMask{0}) << "a quest already met asks for nothing";
}

// How much a quest cell is worth and when a plan wins the level, by the quests left and the limits.
TEST(SearchBotTest, AimsHarderAtTheQuestsTheFewerMovesAreLeft) {
    struct Case {
        const char* what;
        std::vector<QuestState> quests;
        int movesLeft, secondsLeft;
        float weight;  // times the quest weight
        int toWin;
    };
    const Case cases[] = {
        {"no quest", {}, 0, 0, 0, 0},
        {"quests met", {{"Block", 16, 16}}, 10, 0, 0, 0},
        {"blocks, no limit", {{"Block", 4, 16}}, 0, 0, 1, 12},
        {"blocks, 2 moves for 12", {{"Block", 4, 16}}, 2, 0, 3, 12},
        {"blocks, 6 seconds for 18", {{"Block", 0, 18}}, 0, 6, 1.5f, 18},
        {"the tighter of both limits", {{"Block", 0, 18}}, 20, 6, 1.5f, 18},
        {"blocks and score: no win by cells", {{"Block", 0, 18}, {"Score", 0, 300}}, 0, 0, 1, 0},
        {"iron boxes: they may take several hits", {{"IronBox", 0, 3}}, 0, 0, 1, 0},
    };
    SearchOptions options;
    options.weights.quest = 2;
    for (const Case& c : cases) {
        PlayState state = Board({"I#.##", ".....", "##.##"});
        state.quests = c.quests;
        state.MovePlay = c.movesLeft;
        state.TimePlay = c.secondsLeft;
        const QuestAim aim = AimAtQuests(state, options.weights);
        EXPECT_FLOAT_EQ(aim.weight, c.weight * options.weights.quest) << c.what;
        EXPECT_EQ(aim.toWin, c.toWin) << c.what;
        const bool blocksOpen = !c.quests.empty() && c.quests.front().name == "Block" && c.weight != 0;
        EXPECT_EQ(aim.blocks, blocksOpen) << c.what;
    }
}

// The search skips counting the shapes' room on an end board whose score cannot reach the plans
// kept, bounding that room by the room of the board before its last piece. That holds only while
// room never grows as cells fill, and the bounded score must be the full one whenever it is kept.
TEST(BoardScorerTest, TheShapesRoomNeverGrowsAsCellsFillSoItBoundsTheBoardsAfterAPiece) {
    const PieceSupply supply = ContentSupply();
    const BoardGeometry& g = *GeometryFor(10, 10);
    const BoardScorer scorer(g, BoardScoreWeights{}, CommonShapesOf(supply, g, 16, 5));
    Random random(5);
    int boundsUsed = 0;
    for (int board = 0; board < 400; ++board) {
        const int fill = random.Range(0, 70);
        BoardMask before = 0;
        for (int bit = 0; bit < 100; ++bit) {
            if (random.Range(0, 100) < fill) before |= BoardMask{1} << bit;
        }
        BoardMask after = before;
        for (int added = random.Range(1, 6); added > 0; --added)
            after |= BoardMask{1} << random.Range(0, 100);
        const float room = scorer.ShapeRoom(before);
        ASSERT_LE(scorer.ShapeRoom(after), room) << "board " << board;
        const float full = scorer.Score(after);
        for (const float floor : {full - 1.0f, full + 1.0f}) {
            const float bounded = scorer.Score(after, floor, room);
            if (full > floor) {
                EXPECT_EQ(bounded, full) << "board " << board;
            } else {
                EXPECT_LE(bounded, floor) << "board " << board;
                boundsUsed += bounded != full ? 1 : 0;
            }
        }
    }
    EXPECT_GT(boundsUsed, 0) << "the fixture never let the bound skip the shapes";
}

// The search scores a 10 x 10 board in two halves and, after a piece that fills no near gap, takes
// the near lines of the board before it. Both must give the score of the plain masks to the last
// bit, or the bot's choices would drift: checked against the scorer's way for any board size.
TEST(BoardScorerTest, TheHalvesAndTheKnownNearLinesScoreAsTheWholeMask) {
    const PieceSupply supply = ContentSupply();
    const BoardGeometry& g = *GeometryFor(10, 10);
    const SearchOptions options;
    Random random(11);
    for (const BoardScoreWeights& weights : {options.weights, options.classicWeights}) {
        const BoardScorer scorer(g, weights, CommonShapesOf(supply, g, 16, 5));
        // The scorer's way for any board size: the reference.
        const auto nearLines = [&](BoardMask occupied) { return scorer.NearLinesOn<0, 0>(occupied); };
        const auto cheap = [&](BoardMask occupied) { return scorer.ScoreOn<0, 0>(occupied, 1e30f, 0.0f); };
        const auto whole = [&](BoardMask occupied) {
            return scorer.ScoreOn<0, 0>(occupied, -1e30f, scorer.MostFromShapes());
        };
        int nearSeen = 0, gapsSkipped = 0;
        for (int board = 0; board < 2000; ++board) {
            // Mostly crowded boards, with full and nearly full lines, so that near lines occur.
            const int fill = random.Range(0, 100);
            BoardMask occupied = 0;
            for (int bit = 0; bit < 100; ++bit) {
                if (random.Range(0, 100) < fill) occupied |= BoardMask{1} << bit;
            }
            const int near = nearLines(occupied);
            nearSeen += near;
            ASSERT_EQ(scorer.NearLinesSplit(SplitOf(occupied)), near) << "board " << board;
            ASSERT_EQ(scorer.ScoreSplit(SplitOf(occupied), occupied, 1e30f, 0.0f, -1), cheap(occupied))
                << "board " << board;
            ASSERT_EQ(scorer.CheapScore(occupied), cheap(occupied)) << "board " << board;
            ASSERT_EQ(scorer.Score(occupied), whole(occupied)) << "board " << board;

            // A piece of up to five cells in a row and a column that covers no near gap.
            const int rowCells = random.Range(1, 6), columnCells = random.Range(1, 6);
            const BoardMask gaps = scorer.NearGapsOn<10, 10>(occupied, rowCells, columnCells);
            BoardMask after = occupied;
            const int x = random.Range(0, 10 - rowCells + 1), y = random.Range(0, 10 - columnCells + 1);
            for (int dy = 0; dy < columnCells; ++dy) {
                for (int dx = 0; dx < rowCells; ++dx) {
                    if (random.Range(0, 3) != 0) after |= BoardMask{1} << ((y + dy) * 10 + x + dx);
                }
            }
            if (((after & ~occupied) & gaps) != 0) continue;
            ++gapsSkipped;
            ASSERT_EQ(nearLines(after), near) << "board " << board;
            ASSERT_EQ(scorer.ScoreSplit(SplitOf(after), after, 1e30f, 0.0f, near), cheap(after))
                << "board " << board;
        }
        EXPECT_GT(nearSeen, 100) << "the fixture made too few near lines";
        EXPECT_GT(gapsSkipped, 100) << "the fixture never missed the near gaps";
    }
}

// A last piece that covers none of the line gaps skips the search for full lines, so the gaps must
// hold a cell of every line a placement can complete: checked against the game's own placement on
// crowded boards with blocked cells (occupied, never filled).
TEST(BoardRunsTest, APlacementOnNoLineGapDestroysNoLine) {
    const PieceSupply supply = ContentSupply();
    const BoardGeometry& g = *GeometryFor(10, 10);
    Random random(3);
    int skipped = 0, destroyed = 0;
    for (int board = 0; board < 300; ++board) {
        BoardBits bits = BoardBits::Empty(10, 10);
        const int fill = random.Range(40, 100);
        for (int bit = 0; bit < 100; ++bit) {
            const int roll = random.Range(0, 100);
            const BoardMask cell = BoardMask{1} << bit;
            if (roll < fill) bits.blocks |= cell;
            if (roll < fill + 2) bits.occupied |= cell;  // a few blocked cells
        }
        bits.filled = bits.blocks;
        for (const BlockDataStruct& entry : supply.listBlockDataStruct()) {
            const PieceBits piece = MakePieceBits(entry.grid, g);
            std::array<int, 10> inRow{}, inColumn{};
            int rowCells = 0, columnCells = 0;
            for (int k = 0; k < piece.cellCount; ++k) {
                rowCells = std::max(rowCells, ++inRow[piece.cells[static_cast<size_t>(k)] / 10]);
                columnCells = std::max(columnCells, ++inColumn[piece.cells[static_cast<size_t>(k)] % 10]);
            }
            const BoardMask gaps = LineGaps(bits.occupied, bits.filled, g, rowCells, columnCells);
            for (int corner = 0; corner < 100; ++corner) {
                const int x = corner % 10 - piece.left, y = corner / 10 - piece.top;
                if (piece.cellCount == 0 || !Fits(bits, piece, x, y)) continue;
                BoardBits placed = bits;
                const int lines = Place(placed, piece, x, y).Lines();
                if (((piece.shape << corner) & gaps) == 0) {
                    ASSERT_EQ(lines, 0)
                        << "board " << board << " shape " << entry.pos << " corner " << corner;
                    ++skipped;
                } else {
                    destroyed += lines > 0 ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(skipped, 1000) << "the fixture never missed the gaps";
    EXPECT_GT(destroyed, 100) << "the fixture destroyed too few lines";
}

}  // namespace
}  // namespace tess::sim
