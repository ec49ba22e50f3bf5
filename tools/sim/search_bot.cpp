#include "sim/search_bot.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "cells/cell_kinds.h"
#include "cells/cell_layers.h"
#include "engine/random.h"
#include "play/quest_kinds.h"
#include "sim/board_runs.h"
#include "sim/deal_odds.h"

namespace tess::sim {
namespace {

constexpr int kMaxTray = 3;
// A plan that leaves a piece unplaced ends the game: below every complete plan, and the more
// pieces it places the better.
constexpr float kDeadPlan = -100000.0f;
constexpr float kPerPiecePlaced = 10000.0f;
// The fewest placements of a piece on one board for which finding the cells that could complete
// a line (or a near line) first pays: below it, each placement tests its lines itself.
constexpr int kCornersForGaps = 4;
// A drawn next deal that the board cannot take whole.
constexpr float kDeadDeal = -1500.0f;
// A plan that meets the last quest wins the level there: the sooner in the plan the better.
constexpr float kSoonerWin = 1000.0f;
// The bot's pace on a timed level: a glide and the settling after the release.
constexpr float kSecondsPerBotMove = 0.5f;
// About what a move places: a level wanting more quest cells than that per move left is behind.
constexpr float kBlocksPerMove = 3.0f;

struct TrayPiece {
    int slot = 0;
    const PieceMatrix* matrix = nullptr;
    PieceBits bits;
    // By corner bit: the piece's cells there, and the first cell of each row and each column
    // they touch (the row's column 0, the column's row 0), for the plain placement.
    std::vector<BoardMask> cellsAt, rowsAt, columnsAt;
    std::vector<SplitBoard> splitAt, splitRowsAt;  // cells and rows as halves, on a 10 x 10 board
    // The most cells the piece has in one row and in one column: a line missing more than that
    // cannot be completed by it.
    int rowCells = 0, columnCells = 0;
};

void TabulateCorners(TrayPiece& piece, const BoardGeometry& g) {
    const PieceBits& bits = piece.bits;
    BoardMask rows = 0, columns = 0;
    std::array<int, kPieceSize> inRow{}, inColumn{};
    for (int k = 0; k < bits.cellCount; ++k) {
        const int bit = bits.cells[static_cast<size_t>(k)];
        rows |= BoardMask{1} << (bit / g.width * g.width);
        columns |= BoardMask{1} << (bit % g.width);
        piece.rowCells = std::max(piece.rowCells, ++inRow[static_cast<size_t>(bit / g.width)]);
        piece.columnCells = std::max(piece.columnCells, ++inColumn[static_cast<size_t>(bit % g.width)]);
    }
    const size_t size = static_cast<size_t>(g.width * g.height);
    piece.cellsAt.assign(size, 0);
    piece.rowsAt.assign(size, 0);
    piece.columnsAt.assign(size, 0);
    for (int y = 0; y + bits.spanHeight <= g.height; ++y) {
        for (int x = 0; x + bits.spanWidth <= g.width; ++x) {
            const size_t corner = static_cast<size_t>(y * g.width + x);
            piece.cellsAt[corner] = bits.shape << corner;
            piece.rowsAt[corner] = rows << (y * g.width);
            piece.columnsAt[corner] = columns << x;
        }
    }
    if (g.width == 10 && g.height == 10) {
        piece.splitAt.resize(size);
        piece.splitRowsAt.resize(size);
        for (size_t corner = 0; corner < size; ++corner) {
            piece.splitAt[corner] = SplitOf(piece.cellsAt[corner]);
            piece.splitRowsAt[corner] = SplitOf(piece.rowsAt[corner]);
        }
    }
}

struct Plan {
    float score = 0;
    int slot = -1;
    int x = 0, y = 0;
    int placed = 0;  // pieces the plan places
    BoardBits board;
};

// The orders of the tray in which to place its pieces: every permutation, but one of those that
// differ only by swapping identical shapes.
std::vector<std::array<int, kMaxTray>> UniqueOrders(const std::vector<TrayPiece>& pieces) {
    std::array<int, kMaxTray> order{0, 1, 2};
    const int n = static_cast<int>(pieces.size());
    std::vector<std::array<int, kMaxTray>> orders;
    do {
        bool repeat = false;
        for (const auto& seen : orders) {
            bool same = true;
            for (int d = 0; d < n && same; ++d) same = *pieces[seen[d]].matrix == *pieces[order[d]].matrix;
            repeat = repeat || same;
        }
        if (!repeat) orders.push_back(order);
    } while (std::next_permutation(order.begin(), order.begin() + n));
    return orders;
}

// The corners of a mask one by one, lowest bit first (row by row, left to right), as the
// corner's bit.
template <class Visit>
void ForEachCorner(BoardMask corners, Visit&& visit) {
    while (corners != 0) {
        const int bit = LowestBit(corners);
        corners &= corners - 1;
        visit(bit);
    }
}

// What a placement in the search earned.
struct Earned {
    int lines = 0;
    BoardMask hit = 0;  // the cells of the destroyed lines
};

// The three masks a plain placement changes.
struct PlainBoard {
    BoardMask occupied;
    BoardMask filled;
    BoardMask blocks;
};

// The full lines of PlacePlain on a 10 x 10 board, found in halves (SplitBoard): the same lines
// without a double-word shift.
inline Earned PlaceSplit(PlainBoard& board, const TrayPiece& piece, int corner, BoardMask cells,
                         BoardMask filled) {
    constexpr uint64_t kRowStarts = 1 | 1ull << 10 | 1ull << 20 | 1ull << 30 | 1ull << 40;
    const SplitBoard halves = SplitOf(filled);
    // A full row: a run of ten from column 0, in a row the piece touches.
    const auto fullRows = [](uint64_t half, uint64_t touched) {
        const uint64_t two = half & (half >> 1);
        uint64_t runs = two & (two >> 2);
        runs &= runs >> 4;
        return runs & (two >> 8) & kRowStarts & touched;
    };
    // A full column: its five cells of each half, in bits 0-9.
    const auto fullColumns = [](uint64_t half) {
        uint64_t columns = half & (half >> 10);
        columns &= columns >> 20;
        return columns & (half >> 40);
    };
    const SplitBoard touched = piece.splitRowsAt[static_cast<size_t>(corner)];
    const uint64_t rowsTop = fullRows(halves.top, touched.top);
    const uint64_t rowsBottom = fullRows(halves.bottom, touched.bottom);
    const uint64_t columns = fullColumns(halves.top) & fullColumns(halves.bottom) &
                             static_cast<uint64_t>(piece.columnsAt[static_cast<size_t>(corner)]);
    Earned earned;
    if ((rowsTop | rowsBottom | columns) != 0) {
        // Each start times the line's pattern in a half is the line there: the products never overlap.
        const uint64_t columnCells = columns * kRowStarts;
        const uint64_t hitTop = rowsTop * 0x3FF | columnCells;
        const uint64_t hitBottom = rowsBottom * 0x3FF | columnCells;
        earned.hit = hitTop | static_cast<BoardMask>(hitBottom) << 50;
        earned.lines = std::popcount(rowsTop) + std::popcount(rowsBottom) + std::popcount(columns);
    }
    const BoardMask cleared = earned.hit & (board.blocks | cells);
    board.occupied = (board.occupied | cells) & ~cleared;
    board.filled = filled & ~cleared;
    board.blocks = (board.blocks | cells) & ~cleared;
    return earned;
}

// Place for a plain board, one without shields, clearing blocks, items that unfill when a line
// hits them or iron boxes that a hit breaks (every Classic board): each cell of the piece gets a
// block, and the full rows and columns through it are destroyed. The same result as Place,
// without its general cases (a plain board stays plain), and with the full lines of the whole
// board found by runs of filled cells. `gaps` (LineGaps, or every cell) lets a placement that
// cannot complete a line skip the search for full lines.
template <int kWidth, int kHeight>
[[gnu::always_inline]] inline Earned PlacePlain(PlainBoard& board, const TrayPiece& piece,
                                                const BoardGeometry& g, int corner,
                                                BoardMask gaps = ~BoardMask{0}) {
    const int w = SideOr<kWidth>(g.width);
    const int h = SideOr<kHeight>(g.height);
    const BoardMask cells = piece.cellsAt[static_cast<size_t>(corner)];
    const BoardMask filled = board.filled | cells;
    if ((cells & gaps) == 0) {
        board.occupied |= cells;
        board.filled = filled;
        board.blocks |= cells;
        return {};
    }
    if constexpr (kWidth == 10 && kHeight == 10) {
        if (!piece.splitRowsAt.empty()) return PlaceSplit(board, piece, corner, cells, filled);
    }
    // A full row's run starts in column 0, a full column's in row 0.
    const BoardMask rows =
        RunsOf<kWidth, 1>(filled, w, 1) & g.columns[0] & piece.rowsAt[static_cast<size_t>(corner)];
    const BoardMask columns =
        RunsOf<kHeight, kWidth>(filled, h, w) & g.firstRow & piece.columnsAt[static_cast<size_t>(corner)];
    Earned earned;
    if ((rows | columns) != 0) {
        // Each start times the line's pattern is the line: the products never overlap.
        earned.hit = rows * g.firstRow | columns * g.columns[0];
        earned.lines = PopCount(rows) + PopCount(columns);
    }
    const BoardMask cleared = earned.hit & (board.blocks | cells);
    board.occupied = (board.occupied | cells) & ~cleared;
    board.filled = filled & ~cleared;
    board.blocks = (board.blocks | cells) & ~cleared;
    return earned;
}

// The same on a whole board.
template <int kWidth, int kHeight>
inline Earned PlacePlain(BoardBits& board, const TrayPiece& piece, const BoardGeometry& g, int corner) {
    PlainBoard plain{board.occupied, board.filled, board.blocks};
    const Earned earned = PlacePlain<kWidth, kHeight>(plain, piece, g, corner);
    board.occupied = plain.occupied;
    board.filled = plain.filled;
    board.blocks = plain.blocks;
    return earned;
}

bool IsPlain(const BoardBits& board) {
    return board.shielded == 0 && board.unfillsWhenHit == 0 && board.breaksWhenHit == 0 &&
           (board.filled & ~board.occupied) == 0;
}

// Any board: the general rule.
inline Earned PlaceAny(BoardBits& board, const PieceBits& piece, int x, int y) {
    const BoardPlacement placement = Place(board, piece, x, y);
    return {placement.Lines(), placement.hit};
}

// Boards already expanded with the same pieces left, so that two orders that reach one board do
// not search it twice. Keyed by the occupied and filled masks and the pieces left.
class SeenBoards {
public:
    // The table of this thread, emptied: it is kept from one search to the next, since clearing
    // it would cost more than a search of a crowded board.
    static SeenBoards& Fresh() {
        static thread_local SeenBoards table;
        if (table.entries_.empty()) table.entries_.resize(1 << 15);
        ++table.generation_;
        return table;
    }
    // True when the board was seen with at least this much earned; records it otherwise.
    bool SeenWith(const BoardBits& board, int left, float earned) {
        const uint64_t lo = static_cast<uint64_t>(board.occupied),
                       hi = static_cast<uint64_t>(board.occupied >> 64);
        uint64_t hash =
            (lo * 0x9E3779B97F4A7C15ull) ^ (hi + 0x632BE59BD9B4E019ull + static_cast<uint64_t>(left));
        hash ^= static_cast<uint64_t>(board.filled) * 0xD6E8FEB86659FD93ull;
        hash ^= hash >> 29;
        for (size_t probe = 0;; ++probe) {
            Entry& entry = entries_[(hash + probe) & (entries_.size() - 1)];
            if (entry.generation != generation_ || probe >= 8) {
                if (entry.generation == generation_) return false;  // crowded: search it again
                entry = {generation_, board.occupied, board.filled, left, earned};
                return false;
            }
            if (entry.occupied == board.occupied && entry.filled == board.filled && entry.left == left) {
                if (entry.earned >= earned) return true;
                entry.earned = earned;
                return false;
            }
        }
    }

private:
    struct Entry {
        uint32_t generation = 0;
        BoardMask occupied = 0;
        BoardMask filled = 0;
        int left = 0;
        float earned = 0;
    };
    std::vector<Entry> entries_;
    uint32_t generation_ = 0;
};

class Planner {
public:
    Planner(const BoardGeometry& geometry, const BoardScorer& scorer, std::vector<TrayPiece> pieces,
            const QuestAim& aim, int finalists, SearchStats& stats)
        : g_(geometry),
          scorer_(scorer),
          pieces_(std::move(pieces)),
          aim_(aim),
          finalists_(std::max(1, finalists)),
          stats_(stats) {}

    // The best plans, best first.
    std::vector<Plan> Run(const BoardBits& board) {
        // One table for every order: placing A then B often ends where B then A does.
        seen_ = &SeenBoards::Fresh();
        const bool plain = IsPlain(board);
        const bool classic = g_.width == 10 && g_.height == 10;
        if (plain) {
            for (TrayPiece& piece : pieces_) TabulateCorners(piece, g_);
            // A plain placement changes three masks and leaves the rest as on this board.
            scratch_.fill(board);
        }
        for (const auto& order : UniqueOrders(pieces_)) {
            order_ = order;
            if (plain && classic) {
                Expand<true, 10, 10>(board, 0, 0.0f, 0, -1, 0, 0);
            } else if (plain) {
                Expand<true, 0, 0>(board, 0, 0.0f, 0, -1, 0, 0);
            } else {
                Expand<false, 0, 0>(board, 0, 0.0f, 0, -1, 0, 0);
            }
        }
        return best_;
    }

private:
    template <bool kPlain, int kWidth, int kHeight>
    // `reached`: the quest cells the plan's lines reached so far.
    void Expand(const BoardBits& board, int depth, float earned, int reached, int slot, int x, int y) {
        const int n = static_cast<int>(pieces_.size());
        const TrayPiece& piece = pieces_[static_cast<size_t>(order_[depth])];
        const BoardMask corners = FittingCorners(board, piece.bits);
        if (corners == 0) {
            // A piece left in the tray ends the game, unless the plan has already won the level.
            ++stats_.evaluations;
            const bool won = aim_.toWin > 0 && reached >= aim_.toWin;
            const float stuck = won ? 0.0f : kDeadPlan + kPerPiecePlaced * static_cast<float>(depth);
            Offer(stuck + earned + scorer_.Score(board.occupied), slot, x, y, depth, board);
            return;
        }
        // The last piece: its end boards are the bulk of the search, so they are placed on a copy
        // of the three masks a plain placement changes and only the plans good enough to keep
        // are built whole. A placement that destroys no line only fills cells, so the room this
        // board leaves the common shapes bounds that of every such end board.
        const bool last = depth + 1 == n;
        float roomHere = -1.0f;  // counted when a first end board needs it
        BoardMask gaps = ~BoardMask{0};
        if constexpr (kPlain) {
            if (PopCount(corners) >= kCornersForGaps)
                gaps = LineGaps<kWidth, kHeight>(board.occupied, board.filled, g_, piece.rowCells,
                                                 piece.columnCells);
            if (last) {
                LastPiecePlain<kWidth, kHeight>(board, depth, earned, reached, slot, x, y, piece, corners,
                                                gaps);
                return;
            }
        }
        ForEachCorner(corners, [&](int corner) {
            PlaceAt<kPlain, kWidth, kHeight>(board, depth, earned, reached, slot, x, y, piece, corner, gaps,
                                             roomHere);
        });
    }

    // The end boards of the last piece on a plain board, in the order of their corners. Most of
    // its placements destroy no line (they cover none of the line gaps): those only fill cells and
    // are scored here, the others take the general way.
    template <int kWidth, int kHeight>
    void LastPiecePlain(const BoardBits& board, int depth, float earned, int reached, int slot, int x, int y,
                        const TrayPiece& piece, BoardMask corners, BoardMask gaps) {
        const BoardMask occupied = board.occupied;
        // What a placement without lines earned, as the general way counts it.
        const float gained = earned + scorer_.Weights().line * 0.0f;
        float roomHere = -1.0f;
        // A placement on none of the near gaps leaves this board's near lines.
        BoardMask nearGaps = ~BoardMask{0};
        int nearHere = 0;
        if (PopCount(corners) >= kCornersForGaps) {
            nearGaps = scorer_.NearGapsOn<kWidth, kHeight>(occupied, piece.rowCells, piece.columnCells);
            nearHere = scorer_.NearLinesOn<kWidth, kHeight>(occupied);
        }
        // A 10 x 10 board is scored in halves.
        constexpr bool kSplit = kWidth == 10 && kHeight == 10;
        const SplitBoard split = SplitOf(occupied), splitGaps = SplitOf(gaps),
                         splitNearGaps = SplitOf(nearGaps);
        while (corners != 0) {
            const int corner = LowestBit(corners);
            corners &= corners - 1;
            SplitBoard splitAfter;
            bool nearKnown = false;
            if constexpr (kSplit) {
                const SplitBoard cells = piece.splitAt[static_cast<size_t>(corner)];
                if (cells.Meets(splitGaps)) {
                    PlaceAt<true, kWidth, kHeight>(board, depth, earned, reached, slot, x, y, piece, corner,
                                                   gaps, roomHere);
                    continue;
                }
                splitAfter = split | cells;
                nearKnown = !cells.Meets(splitNearGaps);
            } else {
                const BoardMask cells = piece.cellsAt[static_cast<size_t>(corner)];
                if ((cells & gaps) != 0) {
                    PlaceAt<true, kWidth, kHeight>(board, depth, earned, reached, slot, x, y, piece, corner,
                                                   gaps, roomHere);
                    continue;
                }
                nearKnown = (cells & nearGaps) == 0;
            }
            const BoardMask cells = piece.cellsAt[static_cast<size_t>(corner)];
            ++stats_.evaluations;
            const BoardMask after = occupied | cells;
            float cheap;
            if constexpr (kSplit) {
                cheap = scorer_.CheapSplit(splitAfter, nearKnown ? nearHere : -1);
            } else {
                cheap = nearKnown ? scorer_.CheapOn<kWidth, kHeight>(after, nearHere)
                                  : scorer_.CheapOn<kWidth, kHeight>(after);
            }
            const bool full = static_cast<int>(best_.size()) == finalists_;
            const float score = gained + EndScore(cheap, after, occupied, gained, true, roomHere);
            if (full && score <= best_.back().score) continue;
            BoardBits& next = scratch_[static_cast<size_t>(depth)];
            next.occupied = after;
            next.filled = board.filled | cells;
            next.blocks = board.blocks | cells;
            const bool first = depth == 0;
            Offer(score, first ? piece.slot : slot, first ? corner % g_.width - piece.bits.left : x,
                  first ? corner / g_.width - piece.bits.top : y, depth + 1, next);
        }
    }

    // One placement of the piece at a corner: an end board scored and offered, or the plan
    // searched on with the next piece.
    template <bool kPlain, int kWidth, int kHeight>
    [[gnu::noinline]] void PlaceAt(const BoardBits& board, int depth, float earned, int reached, int slot,
                                   int x, int y, const TrayPiece& piece, int corner, BoardMask gaps,
                                   float& roomHere) {
        const int n = static_cast<int>(pieces_.size());
        const bool last = depth + 1 == n;
        const BoardScoreWeights& w = scorer_.Weights();
        const int px = corner % g_.width - piece.bits.left;
        const int py = corner / g_.width - piece.bits.top;
        // On the plain path the last piece's end board lives in `plain` alone until it is kept.
        PlainBoard plain{board.occupied, board.filled, board.blocks};
        BoardBits& next = scratch_[static_cast<size_t>(depth)];
        Earned placement;
        if constexpr (kPlain) {
            placement = PlacePlain<kWidth, kHeight>(plain, piece, g_, corner, gaps);
            if (!last) {
                next.occupied = plain.occupied;
                next.filled = plain.filled;
                next.blocks = plain.blocks;
            }
        } else {
            next = board;
            placement = PlaceAny(next, piece.bits, px, py);
            plain = {next.occupied, next.filled, next.blocks};
        }
        float gained = earned + w.line * static_cast<float>(placement.lines);
        int reachedNow = reached;
        if (placement.hit != 0 && aim_.weight != 0) {
            const BoardMask counted =
                aim_.cells | (aim_.blocks ? board.blocks | piece.bits.shape << corner : 0);
            reachedNow += PopCount(placement.hit & counted);
            gained += aim_.weight * static_cast<float>(reachedNow - reached);
            if (aim_.toWin > 0 && reached < aim_.toWin && reachedNow >= aim_.toWin)
                gained += w.questMet - kSoonerWin * static_cast<float>(depth);
        }
        const int firstSlot = depth == 0 ? piece.slot : slot;
        const int firstX = depth == 0 ? px : x;
        const int firstY = depth == 0 ? py : y;
        if (last) {
            ++stats_.evaluations;
            const bool full = static_cast<int>(best_.size()) == finalists_;
            const bool onlyFilled = (plain.occupied & board.occupied) == board.occupied;
            float cheap;
            if constexpr (kWidth == 10 && kHeight == 10) {
                cheap = scorer_.CheapSplit(SplitOf(plain.occupied), -1);
            } else {
                cheap = scorer_.CheapOn<kWidth, kHeight>(plain.occupied);
            }
            const float score =
                gained + EndScore(cheap, plain.occupied, board.occupied, gained, onlyFilled, roomHere);
            if (!full || score > best_.back().score) {
                if constexpr (kPlain) {
                    next.occupied = plain.occupied;
                    next.filled = plain.filled;
                    next.blocks = plain.blocks;
                }
                Offer(score, firstSlot, firstX, firstY, n, next);
            }
            return;
        }
        ++stats_.placements;
        if (depth + 2 == n && n == kMaxTray && seen_->SeenWith(next, order_[depth + 1], gained)) return;
        Expand<kPlain, kWidth, kHeight>(next, depth + 1, gained, reachedNow, firstSlot, firstX, firstY);
    }

    // An end board's score (without what the plan earned, `gained`) from its cheap part. Once the
    // plans are full, the shapes' room is counted only for a board that may beat the last of
    // them: first bounded by the most any board's room can be, then, for a board that only had
    // cells filled since `before`, by the room of `before` (counted once, into `roomHere`).
    float EndScore(float cheap, BoardMask after, BoardMask before, float gained, bool onlyFilled,
                   float& roomHere) {
        if (static_cast<int>(best_.size()) < finalists_)
            return scorer_.WithShapes(cheap, after, -1e30f, scorer_.MostFromShapes());
        const float floor = best_.back().score - gained;
        // Above the room of any board, whatever the rounding of its sums.
        const float ceiling = scorer_.MostFromShapes() * 1.001f + 0.001f;
        if (cheap + ceiling <= floor) return cheap;
        if (!onlyFilled) return scorer_.WithShapes(cheap, after, floor, scorer_.MostFromShapes());
        if (roomHere < 0) roomHere = scorer_.ShapeRoom(before);
        return scorer_.WithShapes(cheap, after, floor, roomHere);
    }

    // Keeps the best few plans, one per end board, the first found on a tie.
    void Offer(float score, int slot, int x, int y, int placed, const BoardBits& board) {
        if (static_cast<int>(best_.size()) == finalists_ && score <= best_.back().score) return;
        for (const Plan& plan : best_) {
            if (plan.board.occupied == board.occupied && plan.score >= score) return;
        }
        std::erase_if(best_, [&](const Plan& plan) { return plan.board.occupied == board.occupied; });
        const Plan plan{score, slot, x, y, placed, board};
        best_.insert(std::upper_bound(best_.begin(), best_.end(), plan,
                                      [](const Plan& a, const Plan& b) { return a.score > b.score; }),
                     plan);
        if (static_cast<int>(best_.size()) > finalists_) best_.pop_back();
    }

    const BoardGeometry& g_;
    const BoardScorer& scorer_;
    std::vector<TrayPiece> pieces_;
    QuestAim aim_;
    int finalists_;
    SearchStats& stats_;
    std::array<int, kMaxTray> order_{};
    SeenBoards* seen_ = nullptr;
    std::vector<Plan> best_;
    // The board after each depth's placement, kept here so that an end board costs no new board.
    // On a plain board all but the three masks a placement changes stay those of the searched board.
    std::array<BoardBits, kMaxTray> scratch_{};
};

using Deal = std::array<TrayPiece, kMaxTray>;

// What the lookahead counts on a board a plan or a drawn deal leaves: the board score, and in
// Classic the room for several big pieces at once.
struct EndJudge {
    const BoardScorer& scorer;
    const BoardRoom* room = nullptr;
    const RoomWeights* roomWeights = nullptr;
    float Score(BoardMask occupied) const {
        return scorer.Score(occupied) + (room != nullptr ? room->Score(occupied, *roomWeights) : 0.0f);
    }
};

// How well a board copes with one drawn deal: the best of the orders in which each piece goes
// where it leaves the most open board; kDeadDeal when no order places all three. The deal's
// corners are tabulated for a plain board, which stays plain.
template <bool kPlain, int kWidth, int kHeight>
float DealValueOn(const BoardBits& board, const Deal& deal, bool byBoardScore, const EndJudge& judge,
                  SearchStats& stats) {
    const BoardScorer& scorer = judge.scorer;
    static constexpr std::array<std::array<int, kMaxTray>, 6> kOrders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    const BoardGeometry& g = *board.geometry;
    float best = kDeadDeal;
    for (const auto& order : kOrders) {
        BoardBits at = board;
        float lines = 0;
        bool placedAll = true;
        for (int index : order) {
            const TrayPiece& tray = deal[static_cast<size_t>(index)];
            const PieceBits& piece = tray.bits;
            float bestOpen = -1e9f;
            int bestLines = 0;
            BoardBits bestBoard;
            ForEachCorner(FittingCorners(at, piece), [&](int corner) {
                BoardBits next = at;
                Earned placement;
                if constexpr (kPlain) {
                    placement = PlacePlain<kWidth, kHeight>(next, tray, g, corner);
                } else {
                    placement =
                        PlaceAny(next, piece, corner % g.width - piece.left, corner / g.width - piece.top);
                }
                ++stats.evaluations;
                // Where the piece leaves the best board: by its cheap score and the lines it
                // destroyed, or by open pairs alone.
                const float open = byBoardScore
                                       ? scorer.CheapScore(next.occupied) +
                                             scorer.Weights().line * static_cast<float>(placement.lines)
                                       : static_cast<float>(OpenPairs(next) + 2 * placement.lines);
                if (open > bestOpen) {
                    bestOpen = open;
                    bestLines = placement.lines;
                    bestBoard = next;
                }
            });
            if (bestOpen == -1e9f) {
                placedAll = false;
                break;
            }
            lines += scorer.Weights().line * static_cast<float>(bestLines);
            at = bestBoard;
        }
        if (placedAll) best = std::max(best, judge.Score(at.occupied) + lines);
    }
    return best;
}

float DealValue(const BoardBits& board, const Deal& deal, bool tabulated, bool byBoardScore,
                const EndJudge& judge, SearchStats& stats) {
    if (!tabulated || !IsPlain(board))
        return DealValueOn<false, 0, 0>(board, deal, byBoardScore, judge, stats);
    if (board.Width() == 10 && board.Height() == 10)
        return DealValueOn<true, 10, 10>(board, deal, byBoardScore, judge, stats);
    return DealValueOn<true, 0, 0>(board, deal, byBoardScore, judge, stats);
}

}  // namespace

namespace {

// The kinds of the level's quests not yet met, and how much each still wants.
struct OpenQuests {
    std::array<int, kQuestKindCount> wanted{};
    int kinds = 0;
    std::optional<QuestKind> last;  // the one open quest, when only one is left
    bool Open(QuestKind kind) const { return wanted[static_cast<size_t>(kind)] > 0; }
};

OpenQuests OpenQuestsOf(const PlayState& state) {
    OpenQuests open;
    for (const QuestState& quest : state.quests) {
        if (quest.counter >= quest.target) continue;
        for (const QuestRow& row : kQuests) {
            if (quest.name != row.name) continue;
            int& wanted = open.wanted[static_cast<size_t>(row.kind)];
            if (wanted == 0) ++open.kinds;
            wanted += quest.target - quest.counter;
            open.last = row.kind;
        }
    }
    if (open.kinds != 1) open.last.reset();
    return open;
}

bool CountedInCells(QuestKind kind) {
    return std::any_of(std::begin(kCellKinds), std::end(kCellKinds),
                       [&](const CellKind& cell) { return cell.quest == kind; }) ||
           std::any_of(std::begin(kCellLayers), std::end(kCellLayers),
                       [&](const CellLayer& layer) { return layer.quest == kind; });
}

}  // namespace

BoardMask QuestCells(const PlayState& state) {
    const BoardGeometry* geometry = GeometryFor(state.width, state.height);
    if (geometry == nullptr) return 0;
    const OpenQuests open = OpenQuestsOf(state);
    if (open.kinds == 0) return 0;
    const auto isOpen = [&](const std::optional<QuestKind>& kind) { return kind && open.Open(*kind); };
    BoardMask cells = 0;
    for (const CellState& cell : state.cells) {
        bool counts = false;
        if (const CellKind* kind = FindCellKind(cell.TypeId)) counts = isOpen(kind->quest);
        for (const CellLayer& layer : kCellLayers) {
            const int index = CellValueIndex(std::string("Level") + layer.name);
            if (index >= 0 && cell.values[static_cast<size_t>(index)] > 0 && isOpen(layer.quest))
                counts = true;
        }
        if (counts && cell.x >= 0 && cell.y >= 0 && cell.x < state.width && cell.y < state.height)
            cells |= BoardMask{1} << (cell.y * state.width + cell.x);
    }
    return cells;
}

QuestAim AimAtQuests(const PlayState& state, const BoardScoreWeights& weights) {
    QuestAim aim;
    const OpenQuests open = OpenQuestsOf(state);
    if (open.kinds == 0 || weights.quest == 0) return aim;
    aim.cells = QuestCells(state);
    aim.blocks = open.Open(QuestKind::Block);
    int wanted = 0;
    for (size_t kind = 0; kind < kQuestKindCount; ++kind) {
        if (CountedInCells(static_cast<QuestKind>(kind))) wanted += open.wanted[kind];
    }
    // Moves left: the level's count, or what its clock leaves at the bot's pace.
    int movesLeft = 0;
    if (state.MovePlay > 0) movesLeft = state.MovePlay;
    if (state.TimePlay > 0) {
        const int byClock =
            std::max(1, static_cast<int>(static_cast<float>(state.TimePlay) / kSecondsPerBotMove));
        movesLeft = movesLeft > 0 ? std::min(movesLeft, byClock) : byClock;
    }
    aim.weight = weights.quest;
    if (movesLeft > 0)
        aim.weight *= 1.0f + static_cast<float>(wanted) / (kBlocksPerMove * static_cast<float>(movesLeft));
    // Each placed block a line destroys counts one for the Block quest, so the masks know when the
    // last of it is met; other obstacles may take several hits or count in ways they do not see.
    if (open.last == QuestKind::Block) aim.toWin = open.wanted[static_cast<size_t>(QuestKind::Block)];
    return aim;
}

std::optional<BotMove> ChooseSearchMove(const PlayState& state, const PieceSupply* supply,
                                        const SearchOptions& options, SearchStats* stats) {
    const BoardScoreWeights& weights =
        state.modeGame == PieceSupply::kModeGameChallenge ? options.weights : options.classicWeights;
    SearchStats local;
    SearchStats& counted = stats != nullptr ? *stats : local;
    const BoardModel board(state);
    const BoardBits& bits = board.Bits();
    if (!bits.Valid()) return std::nullopt;
    const BoardGeometry& geometry = *bits.geometry;

    std::vector<TrayPiece> pieces;
    for (size_t slot = 0; slot < state.tray.size() && pieces.size() < kMaxTray; ++slot) {
        const TraySlotState& piece = state.tray[slot];
        if (!piece.shown || piece.clearBlock) continue;
        TrayPiece tray;
        tray.slot = static_cast<int>(slot);
        tray.matrix = &piece.matrix;
        tray.bits = MakePieceBits(piece.matrix, geometry);
        if (tray.bits.cellCount > 0) pieces.push_back(tray);
    }
    if (pieces.empty()) return std::nullopt;

    // The table the next deal draws from: the one in force, with the score bands applied to a
    // copy as the next draw will apply them.
    std::optional<PieceSupply> next;
    if (supply != nullptr) {
        next = *supply;
        Random scratch(0);
        next->GetRandomBlockId(state.modeGame, state.score, scratch);
    }
    const BoardScorer scorer(
        geometry, weights,
        next ? CommonShapesOf(*next, geometry, options.commonShapes, options.shapeMinCells) : CommonShapes{});
    const bool lookahead = next && options.lookahead > 0;
    Planner planner(
        geometry, scorer, pieces, AimAtQuests(state, weights),
        lookahead ? std::max({options.finalists, options.closerFinalists, options.tightFinalists}) : 1,
        counted);
    std::vector<Plan> plans = planner.Run(bits);
    if (plans.empty() || plans.front().slot < 0) return std::nullopt;

    // In Classic, where only lasting counts, the plans are ranked again by the room they leave
    // for several big pieces at once and by the risk that the next deal ends the game, worked out
    // from every shape of the table where sampled deals would need thousands to see it.
    const bool classic = state.modeGame != PieceSupply::kModeGameChallenge;
    std::optional<BoardRoom> room;
    if (classic) room.emplace(geometry);
    const EndJudge judge{scorer, room ? &*room : nullptr, &options.classicRoom};
    if (lookahead && classic && plans.size() > 1) {
        const DealShapes shapes = DealShapesOf(*next, geometry);
        for (Plan& plan : plans) {
            plan.score += room->Score(plan.board.occupied, options.classicRoom);
            if (options.deadDealWeight > 0)
                plan.score -= options.deadDealWeight * DeadDealChance(plan.board, shapes);
        }
        std::stable_sort(plans.begin(), plans.end(),
                         [](const Plan& a, const Plan& b) { return a.score > b.score; });
    }
    // The finalists against next deals drawn from that table, with a random source of the bot's
    // own, seeded by the game and the board, so that a seed replays the same game. Every finalist
    // meets the same deals.
    size_t chosen = 0;
    if (lookahead && plans.size() > 1) {
        Random random(options.seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(state.score) * 31 +
                      static_cast<uint64_t>(PopCount(bits.occupied)));
        const auto& entries = next->listBlockDataStruct();
        // A plain board stays plain: the finalists of a plain board are too, and their deals
        // can be placed the plain way.
        const bool plain = IsPlain(bits);
        std::vector<Deal> deals;
        const auto drawDeals = [&](int count) {
            for (int k = 0; k < count; ++k) {
                Deal& deal = deals.emplace_back();
                for (TrayPiece& piece : deal) {
                    const int id = next->Draw(random);
                    const bool known = id >= 0 && static_cast<size_t>(id) < entries.size();
                    piece.bits = MakePieceBits(known ? entries[static_cast<size_t>(id)].grid : PieceMatrix{},
                                               geometry);
                    if (plain) TabulateCorners(piece, geometry);
                }
            }
        };
        // Every finalist meets the same deals; `dead` counts the deals the chosen one could not take.
        const auto weigh = [&](size_t finalists, int& dead) {
            float best = -1e30f;
            size_t choice = 0;
            for (size_t i = 0; i < std::min(finalists, plans.size()); ++i) {
                float total = 0;
                int deadHere = 0;
                for (const Deal& deal : deals) {
                    const float value =
                        DealValue(plans[i].board, deal, plain, options.lookaheadByBoardScore, judge, counted);
                    total += value;
                    deadHere += value == kDeadDeal ? 1 : 0;
                }
                const float value =
                    plans[i].score + options.lookaheadWeight * total / static_cast<float>(deals.size());
                if (value > best) {
                    best = value;
                    choice = i;
                    dead = deadHere;
                }
            }
            return choice;
        };
        // A crowded board is where a game is lost: the time goes there.
        const bool tight = classic && PopCount(plans.front().board.occupied) >= options.tightCells;
        const int firstDeals =
            tight ? std::max(options.lookahead, options.tightLookahead) : options.lookahead;
        drawDeals(firstDeals);
        int dead = 0;
        chosen = weigh(static_cast<size_t>(tight ? std::max(options.finalists, options.tightFinalists)
                                                 : options.finalists),
                       dead);
        // A board that may not take the next deal: where the game is decided, so it is worth a
        // closer look, with more deals and more plans.
        if (dead > 0 && options.closerLookahead > firstDeals) {
            drawDeals(options.closerLookahead - firstDeals);
            chosen = weigh(plans.size(), dead);
        }
    }
    const Plan& plan = plans[chosen];
    BotMove move{plan.slot, plan.x, plan.y, {}, board};
    move.predicted = move.after.Place(state.tray[static_cast<size_t>(plan.slot)].matrix, plan.x, plan.y);
    return move;
}

}  // namespace tess::sim
