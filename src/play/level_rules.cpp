/*
 * Checks a decoded level against the rules it must meet to be played and collects each breach as a
 * field and a message, so one run can report many faults. CheckLevel and CheckClassicAsset each
 * build a Checker over the caller's map and limits, run its checks, and move the collected list
 * out. The size check comes first and gates every walk over tiles, because cell lookup does no
 * bounds checking of its own. Quests, limits and lessons don't depend on the main board's tiles,
 * so they are checked even when that board is unusable.
 */
#include "play/level_rules.h"

#include <string>

#include "pieces/block_color_define.h"
#include "play/level_cell_codes.h"
#include "play/map_infor_fields.h"
#include "save/data_save_module.h"

namespace tess {
namespace {

// A cake is stored as four cells, and the one of this kind is its anchor. The message in CheckCake
// spells the kind out as 3, so the two must change together.
constexpr int kCakeAnchor = 3;
constexpr int kHole = 49;

std::string CellName(int x, int y) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
}

// Holds the map, the limits and the growing problem list for one run. CheckSize must have returned
// true for a tile list before CheckTiles walks it. Add and `problems` are public because
// CheckClassicAsset adds findings of its own to the same list.
class Checker {
public:
    Checker(const MapInfor& map, const LevelSpriteLimits& limits) : map_(map), limits_(limits) {}

    LevelProblems problems;

    void Add(std::string field, std::string message) {
        problems.push_back({std::move(field), std::move(message)});
    }

    // The board's size and tile count; false when the tiles cannot be walked.
    bool CheckSize(const std::vector<Tile>& tiles, const std::string& field) {
        // The sides are tested before they are multiplied: a negative side cast to size_t would
        // become a huge number. Passing also guarantees CountY is at least 1, which CheckCake
        // needs when it divides by it.
        if (map_.CountX < 1 || map_.CountY < 1 || map_.CountX > kMaxBoardSide ||
            map_.CountY > kMaxBoardSide) {
            Add(field, "the board is " + std::to_string(map_.CountX) + " x " + std::to_string(map_.CountY) +
                           "; it must be 1 to " + std::to_string(kMaxBoardSide) + " cells each way");
            return false;
        }
        const size_t expected = static_cast<size_t>(map_.CountX) * static_cast<size_t>(map_.CountY);
        // The count must match exactly, since cells are found by arithmetic on CountY. An 8 x 9
        // board needs 72 tiles; with 71, the lookup of [7, 8] at index 71 would run past the end.
        if (tiles.size() != expected) {
            Add(field, "holds " + std::to_string(tiles.size()) + " tiles; a " + std::to_string(map_.CountX) +
                           " x " + std::to_string(map_.CountY) + " board needs " + std::to_string(expected));
            return false;
        }
        return true;
    }

    void CheckTiles(const std::vector<Tile>& tiles, const std::string& field) {
        for (int x = 0; x < map_.CountX; ++x) {
            for (int y = 0; y < map_.CountY; ++y) CheckTile(tiles, x, y, field);
        }
    }

    // Negative targets are reported one by one, and the missing quest once for the level. A level
    // with one target of -1 and the rest 0 therefore gets two problems, because a negative target
    // doesn't count as a quest.
    void CheckQuests() {
        bool any = false;
        for (const MapIntField& quest : kQuestTargetFields) {
            const int target = map_.*quest.field;
            if (target < 0)
                Add(quest.name, "is " + std::to_string(target) + "; a quest target cannot be negative");
            if (target > 0) any = true;
        }
        if (!any) {
            Add("CountQuest",
                "the level has no quest: give at least one CountQuest... field a target above 0");
        }
    }

    void CheckLimits() {
        for (const MapIntField& limit : kLimitFields) {
            const int value = map_.*limit.field;
            if (value < 0)
                Add(limit.name, "is " + std::to_string(value) + "; 0 means no limit, below 0 is wrong");
        }
    }

    // Bubbles beside the board float beside six rows of cells.
    void CheckOutsideBubbles() {
        // The rule matters only when the bubbles are switched on and the bubble quest has a
        // target; otherwise a board of any height passes.
        if (!map_.AutoSpawnBubble || map_.CountQuest <= 0) return;
        if (map_.ListTile.size() != static_cast<size_t>(map_.CountX) * static_cast<size_t>(map_.CountY))
            return;
        int rows = 0;
        for (int y = 0; y < map_.CountY; ++y) {
            // A row counts as soon as one of its cells is not a hole. On a 10 x 10 board, four
            // rows made only of holes leave 6 and pass, while five leave 5 and are reported.
            bool allHoles = true;
            for (int x = 0; x < map_.CountX; ++x)
                allHoles = allHoles && TileAt(map_.ListTile, x, y).TypeId == kHole;
            if (!allHoles) ++rows;
        }
        if (rows < kOutsideBubbleRows) {
            Add("AutoSpawnBubble", "bubbles beside the board need " + std::to_string(kOutsideBubbleRows) +
                                       " rows that are not all holes; this board has " +
                                       std::to_string(rows));
        }
    }

    void CheckTutorials() {
        for (size_t i = 0; i < map_.LstTutorial.size(); ++i) {
            const TutorialModule& lesson = map_.LstTutorial[i];
            const std::string field = "LstTutorial[" + std::to_string(i) + "]";
            // A lesson has no size of its own, so its board is measured against the level's CountX
            // and CountY. The move is checked even if the lesson's board fails, as CheckLesson
            // reads no tiles.
            if (CheckSize(lesson.ListTile, field + ".board")) CheckTiles(lesson.ListTile, field + ".board");
            CheckLesson(lesson.startBlock, lesson.startBlockMovePos, lesson.endBlockMovePosX,
                        lesson.andBlockMovePosY, field);
        }
        // These entries carry no board, so only their shapes, slot and target cell are checked.
        for (size_t i = 0; i < map_.LstTutorialPlays.size(); ++i) {
            const TutorialModulePlay& lesson = map_.LstTutorialPlays[i];
            CheckLesson(lesson.startBlock, lesson.startBlockMovePos, lesson.endBlockMovePosX,
                        lesson.andBlockMovePosY, "LstTutorialPlays[" + std::to_string(i) + "]");
        }
    }

private:
    // Does no bounds check: the caller must have passed CheckSize for these tiles and keep x and y
    // on the board. With CountY 10, cell [2, 3] is at 2 * 10 + 3 = 23.
    const Tile& TileAt(const std::vector<Tile>& tiles, int x, int y) const {
        return tiles[static_cast<size_t>(x) * static_cast<size_t>(map_.CountY) + static_cast<size_t>(y)];
    }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < map_.CountX && y < map_.CountY; }

    // `cell` names the cell; only asked for when something is wrong: the game checks every cell
    // of all its levels at start.
    template <class CellLabel>
    void CheckLevel(const std::string& field, const CellLabel& cell, int level, int most, const char* what) {
        // Level 0 means the layer is absent and `most` itself is allowed: with a limit of 2,
        // levels 0, 1 and 2 pass and 3 is reported.
        if (level >= 0 && level <= most) return;
        Add(field, cell() + ": " + what + " level " + std::to_string(level) + " is outside 0 to " +
                       std::to_string(most) + " (the levels the art has)");
    }

    void CheckTile(const std::vector<Tile>& tiles, int x, int y, const std::string& field) {
        const Tile& tile = TileAt(tiles, x, y);
        const auto cell = [x, y] { return "cell " + CellName(x, y); };
        if (!IsLevelKind(tile.TypeId)) {
            Add(field, cell() + ": kind " + std::to_string(tile.TypeId) + " is not a kind a level can place");
        }
        CheckLevel(field, cell, tile.LevelIceNormal, limits_.ice, "ice");
        CheckLevel(field, cell, tile.LevelChocolate, limits_.chocolate, "chocolate");
        CheckLevel(field, cell, tile.LevelBubbleBig, limits_.bubbleBig, "big-bubble");
        // Chain and spreading-ice levels have no entry in LevelSpriteLimits, so only their lower
        // bound is checked.
        if (tile.LevelChainIron < 0)
            Add(field, cell() + ": chain level " + std::to_string(tile.LevelChainIron) + " is negative");
        if (tile.LevelIceSpread < 0)
            Add(field,
                cell() + ": spreading-ice level " + std::to_string(tile.LevelIceSpread) + " is negative");
        // Unlike a layer, an iron box has no level 0, so the range starts at 1. The field is
        // ignored on cells of other kinds.
        if (tile.TypeId == kIronBoxTypeId && (tile.LevelBoxIron < 1 || tile.LevelBoxIron > limits_.ironBox)) {
            Add(field, cell() + ": iron box level " + std::to_string(tile.LevelBoxIron) +
                           " is outside 1 to " + std::to_string(limits_.ironBox));
        }
        const bool layered = tile.LevelIceNormal > 0 || tile.LevelChocolate > 0 || tile.LevelBubbleBig > 0 ||
                             tile.LevelChainIron > 0 || tile.LevelIceSpread > 0;
        if (tile.TypeId == kHole && layered) Add(field, cell() + ": a hole cannot carry a layer");
        CheckCake(tiles, x, y, field);
    }

    // A cake covers its anchor [X, Y] and [X + 1, Y], [X, Y + 1], [X + 1, Y + 1]; every cell of it
    // names the anchor by its index in the board's X-major order.
    void CheckCake(const std::vector<Tile>& tiles, int x, int y, const std::string& field) {
        const Tile& tile = TileAt(tiles, x, y);
        const auto cell = [x, y] { return "cell " + CellName(x, y); };
        const int own = x * map_.CountY + y;
        // Tested before the -1 return below, so an anchor left unmarked is still reported.
        if (tile.TypeId == kCakeAnchor && tile.IdCake != own) {
            Add(field, cell() + ": a cake's anchor must carry its own id " + std::to_string(own) + ", not " +
                           std::to_string(tile.IdCake));
        }
        if (tile.IdCake == -1) return;
        const int count = map_.CountX * map_.CountY;
        if (tile.IdCake < 0 || tile.IdCake >= count) {
            Add(field, cell() + ": cake id " + std::to_string(tile.IdCake) + " names no cell (0 to " +
                           std::to_string(count - 1) + ")");
            return;
        }
        // Undoes the index arithmetic of TileAt: with CountY 10, id 23 gives 23 / 10 = 2 and 23 %
        // 10 = 3, cell [2, 3]. The range check above keeps the result on the board.
        const int anchorX = tile.IdCake / map_.CountY;
        const int anchorY = tile.IdCake % map_.CountY;
        const Tile& anchor = TileAt(tiles, anchorX, anchorY);
        if (anchor.TypeId != kCakeAnchor) {
            Add(field, cell() + ": cake id " + std::to_string(tile.IdCake) + " names cell " +
                           CellName(anchorX, anchorY) + ", which is not a cake anchor (kind 3)");
            return;
        }
        const bool inCake = (x == anchorX || x == anchorX + 1) && (y == anchorY || y == anchorY + 1);
        if (!inCake)
            Add(field,
                cell() + ": it is not one of the four cells of the cake at " + CellName(anchorX, anchorY));
        // Past this line the cell is the anchor itself, so the whole-cake checks run once per cake
        // and not once for each of its cells.
        if (own != tile.IdCake) return;
        // The anchor: the whole cake must stand on the board, on cells, and be marked.
        if (!OnBoard(x + 1, y + 1)) {
            Add(field,
                cell() +
                    ": the cake reaches off the board (it covers the cell to the right and the row below)");
            return;
        }
        // The diagonal cell is on the board, so the other two are as well and can be looked up
        // without further checks.
        const int parts[3][2] = {{x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
        for (const auto& part : parts) {
            const Tile& covered = TileAt(tiles, part[0], part[1]);
            if (covered.TypeId == kHole) {
                Add(field, cell() + ": the cake lies over the hole at " + CellName(part[0], part[1]));
            } else if (covered.IdCake != own) {
                Add(field, cell() + ": the cake's cell " + CellName(part[0], part[1]) +
                               " is not marked as part of it");
            }
        }
    }

    void CheckLesson(const std::vector<std::int32_t>& shapes, int slot, int x, int y,
                     const std::string& field) {
        // The size test comes first because the next branch indexes `shapes` by slot. The slot
        // counts from 1, so slot 3 reads shapes[2]; a slot out of range skips that branch and is
        // reported below.
        if (shapes.size() != static_cast<size_t>(DataSaveModule::TraySlots)) {
            Add(field + ".startBlock",
                "must give 3 shape ids, one per tray slot (a negative id leaves it empty)");
        } else if (slot >= 1 && slot <= DataSaveModule::TraySlots &&
                   shapes[static_cast<size_t>(slot - 1)] < 0) {
            Add(field + ".startBlockMovePos",
                "points at tray slot " + std::to_string(slot) + ", which is left empty");
        }
        if (slot < 1 || slot > DataSaveModule::TraySlots) {
            Add(field + ".startBlockMovePos", "is " + std::to_string(slot) + "; tray slots count 1 to 3");
        }
        if (!OnBoard(x, y))
            Add(field + ".endBlockMovePosX", "the target cell " + CellName(x, y) + " is off the board");
    }

    // Held by reference, so the map and limits must outlive the checker. A default `limits`
    // argument lives until the call returns, which is long enough.
    const MapInfor& map_;
    const LevelSpriteLimits& limits_;
};

// An empty sprite list yields the built-in default, not a limit of 0 that would refuse every layer
// of that sort. A list of 4 sprites gives 4.
int SizeOr(size_t size, int fallback) {
    return size == 0 ? fallback : static_cast<int>(size);
}

}  // namespace

LevelSpriteLimits LevelSpriteLimits::Of(const BlockColorDefine& registry) {
    const LevelSpriteLimits defaults;
    LevelSpriteLimits limits;
    limits.ice = SizeOr(registry.LstIceNormal.size(), defaults.ice);
    limits.chocolate = SizeOr(registry.LstChocolate.size(), defaults.chocolate);
    limits.bubbleBig = SizeOr(registry.LstBubbleBig.size(), defaults.bubbleBig);
    limits.ironBox = SizeOr(registry.LstBoxIron.size(), defaults.ironBox);
    return limits;
}

bool IsLevelKind(int typeId) {
    return (typeId >= 0 && typeId <= 26) || (typeId >= 28 && typeId <= 31) || typeId == kHole;
}

LevelProblems CheckLevel(const MapInfor& map, const LevelSpriteLimits& limits) {
    Checker checker(map, limits);
    if (checker.CheckSize(map.ListTile, "board")) {
        checker.CheckTiles(map.ListTile, "board");
        checker.CheckOutsideBubbles();
    }
    checker.CheckQuests();
    checker.CheckLimits();
    checker.CheckTutorials();
    // A member of a local object is not moved implicitly on return, so without std::move the list
    // would be copied.
    return std::move(checker.problems);
}

LevelProblems CheckClassicAsset(const MapInfor& map, const LevelSpriteLimits& limits) {
    Checker checker(map, limits);
    // Once the board is known to be 10 x 10, CheckSize can fail only on the tile count, which must
    // be 100.
    if (map.CountX != 10 || map.CountY != 10) {
        checker.Add("board", "the Classic board is 10 x 10, not " + std::to_string(map.CountX) + " x " +
                                 std::to_string(map.CountY));
    } else if (checker.CheckSize(map.ListTile, "board")) {
        checker.CheckTiles(map.ListTile, "board");
    }
    for (const MapIntField& quest : kQuestTargetFields) {
        // Compared with 0 and not just tested for being positive, so a negative value is refused
        // too. CheckQuests can't be used here, as it demands at least one quest.
        if (map.*quest.field != 0) checker.Add(quest.name, "Classic mode has no quests: leave it out");
    }
    for (const MapIntField& limit : kLimitFields) {
        if (map.*limit.field != 0) checker.Add(limit.name, "Classic mode has no limits: leave it out");
    }
    for (const MapBoolField& flag : kSwitchFields) {
        if (map.*flag.field) checker.Add(flag.name, "Classic mode spawns nothing: leave it out");
    }
    checker.CheckTutorials();
    return std::move(checker.problems);
}

}  // namespace tess
