#include "levelgen/level_draft.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "levelgen/seeded_random.h"

namespace tess::levelgen {
namespace {

constexpr int kEmpty = 0, kBlock = 1, kCake = 3, kStone = 5, kHole = 49;
constexpr int kThreeRocket = 12, kAutoBomb = 16, kSquareBomb = 17, kAutoSquareBomb = 18;

// A first guess at the limits, before the tuner measures the level.
constexpr int kFirstMoveLimit = 40;
constexpr int kFirstTimeLimit = 240;

struct BandNumbers {
    int items;        // items of one laid kind
    int scatterRows;  // filled rows of a scattered board
    double spawned;   // scales the target of what keeps appearing
    int blockQuest;   // blocks to destroy when no kind gives a quest
};
BandNumbers NumbersOf(LevelBand band) {
    switch (band) {
        case LevelBand::Easy:
            return {3, 3, 0.75, 30};
        case LevelBand::Normal:
            return {4, 3, 1.0, 60};
        case LevelBand::Hard:
            return {5, 4, 1.25, 80};
        case LevelBand::VeryHard:
            return {6, 4, 1.5, 90};
    }
    return {4, 3, 1.0, 60};
}

class Board {
public:
    Board(MapInfor& map) : map_(map) {}
    int Width() const { return map_.CountX; }
    int Height() const { return map_.CountY; }
    Tile& At(int x, int y) { return map_.ListTile[static_cast<size_t>(x * map_.CountY + y)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    bool IsCell(int x, int y) {
        return Inside(x, y) && At(x, y).TypeId != kHole && At(x, y).TypeId != kStone;
    }
    // A block with nothing on it: where an item or a layer may go.
    bool IsPlainBlock(int x, int y) {
        const Tile& tile = At(x, y);
        return tile.TypeId == kBlock && tile.LevelIceNormal == 0 && tile.LevelBubbleBig == 0 &&
               tile.LevelChainIron == 0;
    }

private:
    MapInfor& map_;
};

struct Cell {
    int x, y;
};

const BoardShape& PickShape(const LevelPlan& plan, SeededRandom& random) {
    if (plan.shape != nullptr) return *plan.shape;
    std::vector<const BoardShape*> choices;
    for (const BoardShape& shape : BoardShapes())
        if (shape.plain || plan.band != LevelBand::Easy) choices.push_back(&shape);
    return *choices[static_cast<size_t>(random.Below(static_cast<int>(choices.size())))];
}

// The rows that hold blocks at the start, from the top.
std::vector<int> FilledRows(const LevelPlan& plan, int height, SeededRandom& random) {
    bool top = false, bottom = false;
    for (const LevelKind* kind : plan.kinds) {
        top = top || kind->fill == FillSide::Top;
        bottom = bottom || kind->fill == FillSide::Bottom;
    }
    int count = NumbersOf(plan.band).scatterRows;
    if (plan.band == LevelBand::Normal || plan.band == LevelBand::VeryHard) count += random.Below(2);
    if (plan.fill == FillStyle::Crowded) count = 6;
    if (plan.fill == FillStyle::Corners) count = 4;
    if (plan.fill == FillStyle::Open) count = 2;
    count = std::min(count, height - 4);
    int first = height - count;  // blocks sit at the bottom
    if (top && bottom)
        first = (height - count) / 2;  // watermelons above and balloons below meet in the middle
    else if (top)
        first = 0;
    std::vector<int> rows;
    for (int y = first; y < first + count; ++y) rows.push_back(y);
    return rows;
}

void FillRow(Board& board, int y, const LevelPlan& plan, SeededRandom& random) {
    std::vector<int> cells;
    for (int x = 0; x < board.Width(); ++x)
        if (board.IsCell(x, y)) cells.push_back(x);
    if (cells.size() < 3) return;
    const int density = plan.fill == FillStyle::Crowded ? 85 : (plan.fill == FillStyle::Open ? 40 : 62);
    for (int x : cells)
        if (random.Percent(density)) board.At(x, y).TypeId = kBlock;
    // Gaps in every row, so that no row starts full: two on a scattered board, one on a crowded.
    const int gaps = plan.fill == FillStyle::Crowded ? 1 : 2;
    auto emptyCount = [&] {
        return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                              [&](int x) { return board.At(x, y).TypeId == kEmpty; }));
    };
    while (emptyCount() < gaps)
        board.At(cells[static_cast<size_t>(random.Below(static_cast<int>(cells.size())))], y).TypeId = kEmpty;
}

// Corner-piece room: 2 x 2 squares in turn full and holding a single block, the other three
// cells an L that a corner piece fills.
void FillCorners(Board& board, const std::vector<int>& rows, SeededRandom& random) {
    for (size_t pair = 0; pair + 1 < rows.size(); pair += 2) {
        const int y = rows[pair];
        for (int x = 0; x + 1 < board.Width(); x += 2) {
            const bool full = ((x / 2) + static_cast<int>(pair / 2)) % 2 == 0;
            const int keep = random.Below(4);
            for (int k = 0; k < 4; ++k) {
                const int cx = x + k % 2, cy = y + k / 2;
                if (board.IsCell(cx, cy)) board.At(cx, cy).TypeId = (full || k == keep) ? kBlock : kEmpty;
            }
        }
    }
}

std::vector<Cell> PlainBlocks(Board& board) {
    std::vector<Cell> cells;
    for (int x = 0; x < board.Width(); ++x)
        for (int y = 0; y < board.Height(); ++y)
            if (board.IsPlainBlock(x, y)) cells.push_back({x, y});
    return cells;
}

// Cells a blast reaches from the items already laid: the row and column of a cross bomb or a
// rocket's cell, the 3 x 3 around a square bomb.
bool InBlastReach(Board& board, Cell cell) {
    for (int x = 0; x < board.Width(); ++x)
        for (int y = 0; y < board.Height(); ++y) {
            const int kind = board.At(x, y).TypeId;
            if (kind == kSquareBomb || kind == kAutoSquareBomb) {
                if (std::abs(x - cell.x) <= 1 && std::abs(y - cell.y) <= 1) return true;
            } else if (kind == 15 || kind == kAutoBomb || kind == 19 || kind == kThreeRocket) {
                if (x == cell.x || y == cell.y) return true;
            }
        }
    return false;
}

Cell TakeRandom(std::vector<Cell>& cells, SeededRandom& random) {
    const size_t index = static_cast<size_t>(random.Below(static_cast<int>(cells.size())));
    const Cell cell = cells[index];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(index));
    return cell;
}

int LayItems(Board& board, const LevelKind& kind, int count, SeededRandom& random) {
    std::vector<Cell> cells = PlainBlocks(board);
    if (kind.nearBlast) {
        std::vector<Cell> reached;
        for (Cell cell : cells)
            if (InBlastReach(board, cell)) reached.push_back(cell);
        if (!reached.empty()) cells = reached;
    }
    int laid = 0;
    for (; laid < count && !cells.empty(); ++laid) {
        const Cell cell = TakeRandom(cells, random);
        Tile& tile = board.At(cell.x, cell.y);
        if (kind.placement == Placement::Layer) {
            tile.*kind.layer = kind.value;
        } else {
            tile.TypeId = kind.TypeId;
            if (kind.TypeId == 10) tile.LevelBoxIron = kind.value;
        }
    }
    return laid;
}

int LayCakes(Board& board, int count, const std::vector<int>& rows, SeededRandom& random) {
    int laid = 0;
    for (int tries = 0; laid < count && tries < 200; ++tries) {
        const int x = random.Below(board.Width() - 1);
        const int y = rows.front() + random.Below(std::max(1, static_cast<int>(rows.size()) - 1));
        bool free = board.Inside(x + 1, y + 1);
        for (int k = 0; free && k < 4; ++k) {
            const Tile& tile = board.At(x + k % 2, y + k / 2);
            free = (tile.TypeId == kEmpty || board.IsPlainBlock(x + k % 2, y + k / 2)) && tile.IdCake < 0;
        }
        if (!free) continue;
        for (int k = 0; k < 4; ++k) {
            Tile& tile = board.At(x + k % 2, y + k / 2);
            tile = Tile{};
            tile.IdCake = x * board.Height() + y;
        }
        board.At(x, y).TypeId = kCake;
        ++laid;
    }
    return laid;
}

// Watermelons appear at the top of each column's first run of cells and are collected at its
// end; balloons the other way up.
void MarkLanes(Board& board, const LevelKind& kind) {
    const bool falling = kind.flag == &MapInfor::AutoSpawnWaterMelon;
    for (int x = 0; x < board.Width(); ++x) {
        int start = 0;
        while (start < board.Height() && !board.IsCell(x, start)) ++start;
        int end = start;
        while (end + 1 < board.Height() && board.IsCell(x, end + 1)) ++end;
        if (falling) {
            if (end - start < 3) continue;  // too short a lane to fall along
            board.At(x, start).BlockSpawnWaterMelon = 1;
            board.At(x, end).DestroyItemFall = 1;
        } else {
            int last = board.Height() - 1;
            while (last >= 0 && !board.IsCell(x, last)) --last;
            int first = last;
            while (first - 1 >= 0 && board.IsCell(x, first - 1)) --first;
            if (last - first < 3) continue;
            board.At(x, last).BlockSpawnBalloon = 1;
            board.At(x, first).DestroyItemFly = 1;
        }
    }
}

int Scaled(int target, double factor) {
    return std::max(1, static_cast<int>(target * factor + 0.5));
}

int QuestUnits(const LevelKind& kind) {
    if (kind.TypeId == kThreeRocket && kind.placement == Placement::OnBlock) return 3;
    if (kind.TypeId == kAutoBomb || kind.TypeId == kAutoSquareBomb) return 2;  // each goes off twice
    return 1;
}

std::string Capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string Listed(const std::vector<const LevelKind*>& kinds) {
    std::string text;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (k > 0) text += k + 1 == kinds.size() ? " and " : ", ";
        text += kinds[k]->phrase;
    }
    return text;
}

}  // namespace

LevelDraft DraftLevel(const LevelPlan& plan, std::uint64_t seed, int attempt) {
    SeededRandom random(LevelSeed(seed, plan.level, attempt));
    LevelDraft draft;
    draft.band = plan.band;
    const BandNumbers numbers = NumbersOf(plan.band);

    std::vector<const LevelKind*> kinds = plan.kinds;
    // What only a blast collects comes with a bomb when the plan brings none.
    const bool needsBlast =
        std::any_of(kinds.begin(), kinds.end(), [](auto* kind) { return kind->nearBlast; });
    const bool hasBlast = std::any_of(kinds.begin(), kinds.end(), [](auto* kind) { return kind->blasts; });
    if (needsBlast && !hasBlast) kinds.push_back(LevelKindNamed("autobomb"));
    // Laid items that blast go first, so that chains can be laid within their reach.
    std::stable_sort(kinds.begin(), kinds.end(), [](auto* a, auto* b) { return a->blasts && !b->blasts; });

    const BoardShape& shape = PickShape(plan, random);
    MapInfor& map = draft.map;
    map.CountX = shape.Width();
    map.CountY = shape.Height();
    map.ListTile.assign(static_cast<size_t>(map.CountX * map.CountY), Tile{});
    Board board(map);
    for (int x = 0; x < map.CountX; ++x)
        for (int y = 0; y < map.CountY; ++y)
            board.At(x, y).TypeId = shape.At(x, y) == '_' ? kHole : (shape.At(x, y) == 'X' ? kStone : kEmpty);

    const std::vector<int> rows = FilledRows(plan, map.CountY, random);
    if (plan.fill == FillStyle::Corners)
        FillCorners(board, rows, random);
    else
        for (int y : rows) FillRow(board, y, plan, random);

    const int perKind = numbers.items - (kinds.size() > 2 ? 1 : 0);
    for (const LevelKind* kind : kinds) {
        int collected = 0;
        switch (kind->placement) {
            case Placement::OnBlock:
                collected = LayItems(board, *kind, kind->spawnedTarget > 0 ? 1 : perKind, random);
                break;
            case Placement::Layer:
                collected = LayItems(board, *kind, perKind, random);
                break;
            case Placement::Cake:
                collected =
                    LayCakes(board, plan.band == LevelBand::Hard || plan.band == LevelBand::VeryHard ? 2 : 1,
                             rows, random);
                break;
            case Placement::Switch:
                break;
        }
        if (kind->flag != nullptr) map.*kind->flag = true;
        if (kind->secondFlag != nullptr) map.*kind->secondFlag = true;
        if (kind->flag == &MapInfor::AutoSpawnWaterMelon || kind->flag == &MapInfor::AutoSpawnBalloon)
            MarkLanes(board, *kind);
        if (kind->quest == nullptr) continue;
        if (kind->spawnedTarget > 0)
            map.*kind->quest += Scaled(kind->spawnedTarget, numbers.spawned);
        else
            map.*kind->quest += collected * QuestUnits(*kind);
    }

    bool anyQuest = false;
    for (const LevelKind& kind : LevelKinds())
        if (kind.quest != nullptr && map.*kind.quest > 0) anyQuest = true;
    const bool hard = plan.band == LevelBand::Hard || plan.band == LevelBand::VeryHard;
    if (hard && map.CountQuestBlock == 0) {
        // A few items are collected in a handful of moves whatever the limit: a hard level also
        // asks for blocks, so that its limit has room to bite.
        map.CountQuestBlock = numbers.blockQuest;
    } else if (!anyQuest) {
        // Obstacles alone: the level asks for blocks, or now and then for a score.
        if (plan.level > 160 && random.Percent(35))
            map.CountQuestScore = numbers.blockQuest * 12;
        else
            map.CountQuestBlock = numbers.blockQuest;
    }
    if (plan.limit == LimitKind::Moves) map.MaxMovePlay = kFirstMoveLimit;
    if (plan.limit == LimitKind::Time) map.MaxTimePlay = kFirstTimeLimit;

    draft.description = plan.theme.empty()
                            ? Capitalised(Listed(kinds)) + " on " + std::string(shape.phrase) + "."
                            : plan.theme;
    return draft;
}

}  // namespace tess::levelgen
