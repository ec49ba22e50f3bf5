// The search bot's board evaluations a second on one thread. The bar is an open-source 10 x 10
// solver built with gcc -Ofast, measured on the development machine at about 25 million boards a
// second on one thread; the counter `reference_per_second` carries that figure beside ours. Since
// the machine's load moves every figure, BM_BareBitboardEvaluations runs the bare inner loop of
// such a solver in the same run, on the same boards and trays: a fit test of two 64-bit ANDs, the
// full lines cleared, the board scored by a count of its empty cells and pairs. An end board of the
// search bot counts when it was placed, its lines destroyed and at least that much of its score
// counted (room, pairs, holes, corridors, near lines); the room for the common shapes is left out
// when the most it could add, or the room of the board before its last piece, shows the board could
// not be kept anyway. Two parts of that work are known without doing it and are taken as known: a
// last piece that covers none of the free cells of a line it could complete destroys no line (the
// search for full lines is skipped), and one that covers none of the cells that could make a near
// line leaves the near lines of the board before it (their count is taken from there). Both are
// exact, and tested to be.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/resources.h"
#include "pieces/piece_content.h"
#include "sim/board_model.h"
#include "sim/search_bot.h"

namespace tess::sim {
namespace {

constexpr double kOpenSolverBoardsPerSecond = 25e6;

// A board whose lowest `filledRows` rows are filled but for one cell in three, the rows above empty:
// the shape of a mid-game board.
PlayState BenchBoard(int filledRows, std::uint64_t seed) {
    PlayState state;
    state.playing = true;
    state.width = state.height = 10;
    Random random(seed);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            CellState cell;
            cell.x = x;
            cell.y = y;
            cell.TypeId = y >= 10 - filledRows && random.Range(0, 3) != 0 ? 1 : 0;
            cell.haveBlockCell = cell.TypeId == 1;
            state.cells.push_back(cell);
        }
    }
    const char* shapes[3][5] = {{".....", ".###.", ".###.", ".###.", "....."},
                                {".....", "..#..", "..#..", "..##.", "....."},
                                {".....", ".....", ".####", ".....", "....."}};
    for (const auto& rows : shapes) {
        TraySlotState slot;
        slot.matrix = PieceMatrixFromRows({rows[0], rows[1], rows[2], rows[3], rows[4]});
        slot.shown = true;
        state.tray.push_back(slot);
    }
    return state;
}

// The game's own shapes and weight tables, Classic's first table in force.
const PieceSupply& ClassicSupply() {
    static const PieceSupply supply = [] {
        auto content = LoadPieceContent(Resources());
        PieceSupply loaded;
        if (content.Ok()) loaded.InitBlockData(content.Get().catalogue, content.Get().tables);
        loaded.StartClassicGame();
        return loaded;
    }();
    return supply;
}

// Every order and placement of a tray of three, without the lookahead: the evaluations are the
// whole of the work. The argument is the number of rows the board has filled (0: empty).
void BM_SearchEvaluations(benchmark::State& state) {
    const PlayState board = BenchBoard(static_cast<int>(state.range(0)), 7);
    SearchOptions options;
    options.lookahead = 0;
    SearchStats stats;
    for (auto _ : state) benchmark::DoNotOptimize(ChooseSearchMove(board, &ClassicSupply(), options, &stats));
    state.counters["evaluations_per_second"] =
        benchmark::Counter(static_cast<double>(stats.evaluations), benchmark::Counter::kIsRate);
    state.counters["reference_per_second"] = kOpenSolverBoardsPerSecond;
    state.counters["placements_per_choice"] =
        static_cast<double>(stats.placements) / static_cast<double>(state.iterations());
    state.counters["evaluations_per_choice"] =
        static_cast<double>(stats.evaluations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SearchEvaluations)->Arg(0)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);

// One choice as autoplay makes it, with the default lookahead.
void BM_SearchChoice(benchmark::State& state) {
    const PlayState board = BenchBoard(4, 7);
    const SearchOptions options;
    SearchStats stats;
    for (auto _ : state) benchmark::DoNotOptimize(ChooseSearchMove(board, &ClassicSupply(), options, &stats));
    state.counters["evaluations_per_second"] =
        benchmark::Counter(static_cast<double>(stats.evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchChoice)->Unit(benchmark::kMillisecond);

// The bare loop: every order of the tray, every fitting corner of each piece, the lines it
// completes cleared, and each end board scored by its empty cells and neighbouring empty pairs.
class BareSearch {
public:
    explicit BareSearch(const PlayState& state) : board_(BoardModel(state).Bits()) {
        const BoardGeometry& g = *board_.geometry;
        for (const TraySlotState& slot : state.tray) pieces_.push_back(MakePieceBits(slot.matrix, g));
        for (int y = 0; y < g.height; ++y) lines_.push_back(g.Row(y));
        for (int x = 0; x < g.width; ++x) lines_.push_back(g.columns[static_cast<size_t>(x)]);
    }
    // The best end board's score; `boards` counts the end boards scored.
    int Run(long long& boards) {
        std::array<int, 3> order{0, 1, 2};
        int best = -1;
        do best = std::max(best, Expand(board_.occupied, order, 0, boards));
        while (std::next_permutation(order.begin(), order.end()));
        return best;
    }

private:
    int Expand(BoardMask occupied, const std::array<int, 3>& order, int depth, long long& boards) const {
        const BoardGeometry& g = *board_.geometry;
        if (depth == 3) {
            ++boards;
            const BoardMask empty = g.all & ~occupied;
            return PopCount(empty) + PopCount(empty & g.notLastColumn & (empty >> 1)) +
                   PopCount(empty & (empty >> g.width));
        }
        const PieceBits& piece = pieces_[static_cast<size_t>(order[static_cast<size_t>(depth)])];
        int best = -1;
        for (BoardMask corners = piece.cornersOnBoard; corners != 0; corners &= corners - 1) {
            const int corner = std::countr_zero(static_cast<uint64_t>(corners)) != 64
                                   ? std::countr_zero(static_cast<uint64_t>(corners))
                                   : 64 + std::countr_zero(static_cast<uint64_t>(corners >> 64));
            const BoardMask cells = piece.shape << corner;
            if ((cells & occupied) != 0) continue;
            BoardMask next = occupied | cells, cleared = 0;
            for (BoardMask line : lines_) {
                if ((next & line) == line) cleared |= line;
            }
            best = std::max(best, Expand(next & ~cleared, order, depth + 1, boards));
        }
        return best;
    }

    BoardBits board_;
    std::vector<PieceBits> pieces_;
    std::vector<BoardMask> lines_;
};

void BM_BareBitboardEvaluations(benchmark::State& state) {
    BareSearch search(BenchBoard(static_cast<int>(state.range(0)), 7));
    long long boards = 0;
    for (auto _ : state) benchmark::DoNotOptimize(search.Run(boards));
    state.counters["evaluations_per_second"] =
        benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
    state.counters["evaluations_per_choice"] =
        static_cast<double>(boards) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareBitboardEvaluations)->Arg(0)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess::sim
