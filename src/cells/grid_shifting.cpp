// The board shifts after a placement that cleared lines on a level whose board falls (IsBlockDown)
// or rises (IsBlockUp): once the clears of the longest line are over, the items beside the
// cleared rows slide into the gap (or, when only columns cleared, the items beside the columns),
// each by at most the size of its run of lines, never past a filled cell. Input waits meanwhile.
#include <algorithm>
#include <iterator>
#include <vector>

#include "cells/cell_layers.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "play/gameplay_control.h"

namespace tess {

// Named, not file-local: the shift routines keep one in their frames.
namespace board_shift {

// Counts the shift as under way for as long as its routine lives, however it ends.
class ShiftUnderWay {
public:
    ShiftUnderWay() : controller_(GameplayControl::instance) {
        if (controller_ != nullptr) controller_->shiftsRunning += 1;
    }
    ~ShiftUnderWay() {
        if (controller_ != nullptr && controller_ == GameplayControl::instance)
            controller_->shiftsRunning -= 1;
    }
    ShiftUnderWay(const ShiftUnderWay&) = delete;
    ShiftUnderWay& operator=(const ShiftUnderWay&) = delete;

private:
    GameplayControl* controller_;
};

}  // namespace board_shift

namespace {

// What a shift carries along; everything else stays where it stands and, if it fills its cell,
// stops what slides towards it.
constexpr int kShiftedKinds[] = {ItemKind::Block,        ItemKind::BubbleLevel1, ItemKind::BlockTime,
                                 ItemKind::BubbleLevel2, ItemKind::BoxRandom,    ItemKind::IronBox,
                                 ItemKind::TimeBombIce,  ItemKind::BoxCotton,    ItemKind::BoomSupport1,
                                 ItemKind::BoomSupport2};

bool IsShifted(int TypeId) {
    return std::find(std::begin(kShiftedKinds), std::end(kShiftedKinds), TypeId) != std::end(kShiftedKinds);
}

// The controller names cells on lists for what they carry (spreading ice and chocolate spread from
// theirs, the spawner remembers its timed block); an item that slides away takes its entries with
// it, in their places, or its layers would never spread again from where they now stand.
void CarryListEntries(GameplayControl& controller, Grid& from, Grid& to) {
    for (const CellLayer& layer : kCellLayers) {
        if (layer.list == nullptr) continue;
        std::vector<Grid*>& list = controller.*layer.list;
        std::replace(list.begin(), list.end(), &from, &to);
    }
    std::replace(controller._lstBlockTime.begin(), controller._lstBlockTime.end(), &from, &to);
}

bool HoldsAnyLayer(const Grid& cell) {
    return std::any_of(kCellLayers.begin(), kCellLayers.end(),
                       [&](const CellLayer& layer) { return cell.*layer.level > 0; });
}

// The item of `from` slides to `to` on a moving copy (a cell from the pool); `from` is emptied at
// once and `to` reserved (filled but not occupied) until the copy lands and hands its state over.
void Slide(GameplayControl& controller, Grid& from, Grid& to, float seconds) {
    Engine& engine = Engine::Get();
    Node& copyNode = engine.pool.Spawn(controller.gridPrefap, from.node().Position(), 0, controller.Board);
    Grid* copy = copyNode.GetComponent<Grid>();
    if (copy == nullptr) copy = &copyNode.AddComponent<Grid>();
    copy->CopyGrid(from);
    // The copy carries the item, not the cell: the board's own backgrounds stay put.
    SetShown(copy->RenderGrid, false);
    SetShown(copy->RenderColorBg, false);
    from.ResetGrid();
    to.haveBlockCell = true;
    CarryListEntries(controller, from, to);
    Grid* target = &to;
    Vec3 landing = to.node().Position();
    landing.z = copyNode.Position().z;
    engine.tweens.Move(copyNode, landing, seconds).OnComplete([target, copy] {
        target->CopyGrid(*copy);
        SetShown(target->RenderGrid, true);
        SetShown(target->RenderColorBg, true);
        Engine::Get().pool.Despawn(copy->node());
    });
}

// The end of a shift: input comes back unless the level ended meanwhile, and the tray is tested
// against the new board.
void FinishShift() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    if (!controller->_isWin && !controller->_isLose) controller->IsFailed = false;
    controller->CheckHaveStartBlockMatch();
    controller->CheckLose();
}

}  // namespace

Routine Grid::AutoMoveDownHandle(int countBlock) {
    return AutoMoveHandle(countBlock, +1);
}

Routine Grid::AutoMoveUpHandle(int countBlock) {
    return AutoMoveHandle(countBlock, -1);
}

// Rows take precedence: a placement that cleared rows and columns shifts only the rows.
Routine Grid::AutoMoveHandle(int countBlock, int direction) {
    board_shift::ShiftUnderWay running;
    // The staggered clears of the longest line are over by then.
    co_await WaitSeconds(_timeDelayDestroy * static_cast<float>(countBlock));
    if (!_listPositionBlockEndMove1.empty()) {
        direction > 0 ? MoveDown() : MoveUp();
    } else if (!_listPositionXBlockEndMove1.empty()) {
        direction > 0 ? MoveLeft() : MoveRight();
    }
    co_await WaitSeconds(_timeBlockMove);
    FinishShift();
}

// One pass per run, the first run first.
void Grid::ShiftRuns(bool rows, int direction) {
    const std::vector<int>* runs[] = {
        rows ? &_listPositionBlockEndMove1 : &_listPositionXBlockEndMove1,
        rows ? &_listPositionBlockEndMove2 : &_listPositionXBlockEndMove2,
        rows ? &_listPositionBlockEndMove3 : &_listPositionXBlockEndMove3,
    };
    for (const std::vector<int>* run : runs) {
        if (!run->empty()) ShiftPass(*run, *runs[0], direction, rows);
    }
}

void Grid::MoveDown() {
    ShiftRuns(true, +1);
}
void Grid::MoveUp() {
    ShiftRuns(true, -1);
}
void Grid::MoveLeft() {
    ShiftRuns(false, +1);
}
void Grid::MoveRight() {
    ShiftRuns(false, -1);
}

// Towards higher indices (+1) the items before the run move, nearest first; towards lower ones
// the walk starts at the end of the first run, for every run, so below the cleared rows all moves
// by the size of the first run only. Landing cells are reserved at once: items keep their order
// and never meet.
void Grid::ShiftPass(const std::vector<int>& run, const std::vector<int>& first, int direction, bool rows) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    const GridArray& board = controller->grids;
    const int across = rows ? board.Width() : board.Height();
    const int along = rows ? board.Height() : board.Width();
    const int size = static_cast<int>(run.size());
    const int start = direction > 0 ? run.front() - 1 : first.back();
    auto at = [&](int line, int position) {
        return rows ? board.At(line, position) : board.At(position, line);
    };

    for (int line = 0; line < across; ++line) {
        for (int p = start; p >= 0 && p < along; p -= direction) {
            Grid* cell = at(line, p);
            if (cell == nullptr || !IsShifted(cell->TypeId)) continue;
            int target = p;
            for (int q = p + direction; q != p + (size + 1) * direction; q += direction) {
                // A filled cell stops the item, and so does anything that stays where it stands
                // without filling its cell (a stone, a brick, a watermelon, a big bubble left
                // over an emptied cell): landing there would write over it.
                const Grid* next = at(line, q);
                if (next == nullptr || next->haveBlockCell || next->TypeId != ItemKind::Empty ||
                    HoldsAnyLayer(*next))
                    break;
                target = q;
            }
            if (target == p) continue;
            Slide(*controller, *cell, *at(line, target), _timeBlockMove);
        }
    }
}

}  // namespace tess
