// Whether the tray still has a move: the fit scan of the three tray pieces, and the test that
// ends the game when no shown piece fits anywhere (with its hint for a last single place).
#include <algorithm>
#include <array>

#include "cells/board_bits.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// The scan records this many places per piece and stops there: the lose test only needs to
// know whether a piece fits once, and the hint whether it fits exactly once.
constexpr size_t kPlacesRecorded = 3;

// The piece's filled cells as offsets from its anchor, and the box they span.
struct FilledCells {
    int count = 0;
    int minI = kPieceSize, maxI = -1, minJ = kPieceSize, maxJ = -1;
};

FilledCells SpanOf(const PieceMatrix& matrix) {
    FilledCells span;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            ++span.count;
            span.minI = std::min(span.minI, i);
            span.maxI = std::max(span.maxI, i);
            span.minJ = std::min(span.minJ, j);
            span.maxJ = std::max(span.maxJ, j);
        }
    }
    return span;
}

// The masks of a shape on a board of one size. They depend on nothing else, and the scan asks
// for the same three tray shapes at every scan between two deals (several a move), so the last
// few are kept. Per thread: games on other threads keep their own; the table of board sizes the
// geometry comes from lives as long as the program.
PieceBits ShapeBitsOf(const PieceMatrix& matrix, const BoardGeometry& geometry) {
    struct KeptShape {
        PieceMatrix matrix;
        const BoardGeometry* geometry = nullptr;
        PieceBits bits;
    };
    constexpr size_t kShapesKept = 4;
    thread_local std::array<KeptShape, kShapesKept> kept;
    thread_local size_t nextToReplace = 0;
    for (const KeptShape& shape : kept) {
        if (shape.geometry == &geometry && shape.matrix == matrix) return shape.bits;
    }
    KeptShape& slot = kept[nextToReplace];
    nextToReplace = (nextToReplace + 1) % kShapesKept;
    slot = {matrix, &geometry, MakePieceBits(matrix, geometry)};
    return slot.bits;
}

// A watermelon or a balloon about to travel, or on its way (its target already holds its kind
// but does not show it yet): the cells it leaves and takes are not the ones it will stand on.
bool ItemsTravelling(const GridArray& grids) {
    return std::any_of(grids.Cells().begin(), grids.Cells().end(), [](const Grid* cell) {
        if (cell == nullptr) return false;
        if (cell->TypeId == ItemKind::WaterMelon && !IsShown(cell->FruitWaterMelon)) return true;
        if (cell->TypeId == ItemKind::Balloon && !IsShown(cell->Balloon)) return true;
        return cell->HasItemToMove();
    });
}

// Whether the board is still changing by itself: a rocket in the air, a blast's stagger, a
// watermelon or a balloon on the move.
bool BoardStillChanging(const GridArray& grids) {
    return PendingBoardChanges() > 0 || ItemsTravelling(grids);
}

// One lose test at a time waits for the board to settle; the flag goes with the routine, however
// it ends (a new board, the scene unloaded).
thread_local bool loseTestWaiting = false;

class LoseTestWaiting {
public:
    LoseTestWaiting() { loseTestWaiting = true; }
    ~LoseTestWaiting() { loseTestWaiting = false; }
    LoseTestWaiting(const LoseTestWaiting&) = delete;
    LoseTestWaiting& operator=(const LoseTestWaiting&) = delete;
};

Routine LoseTestOnceSettled(GameplayControl& controller) {
    const LoseTestWaiting waiting;
    co_await WaitUntil([&controller] { return !BoardStillChanging(controller.grids); });
    controller.CheckHaveStartBlockMatch();
    controller.CheckLose();
}

}  // namespace

void GameplayControl::CheckHaveStartBlockMatch() {
    // The board's masks once for the three pieces: each anchor is then a test of a few words
    // instead of a walk over up to 25 cells. A board too large for the masks asks the cells.
    const BoardBits board = FitBitsOf(grids);
    // Hidden pieces are scanned too: a piece given back to its slot must show the right look.
    for (Block* piece : listStartBlock) {
        if (piece == nullptr) continue;
        piece->listGridsCanMatch.clear();
        const FilledCells span = SpanOf(piece->MatrixMoveBlock);
        // Anchors that would put a filled cell off the board cannot fit; skipping them leaves
        // the scan order (X-major) and its finds unchanged. A piece with no filled cell fits
        // everywhere, as the cell's own test says.
        int fromX = 0, toX = SizeMatrixX - 1, fromY = 0, toY = SizeMatrixY - 1;
        if (span.count > 0) {
            fromX = std::max(fromX, kPieceAnchor - span.minI);
            toX = std::min(toX, grids.Width() - 1 - (span.maxI - kPieceAnchor));
            fromY = std::max(fromY, kPieceAnchor - span.minJ);
            toY = std::min(toY, grids.Height() - 1 - (span.maxJ - kPieceAnchor));
        }
        const bool clearBlock = piece->IsBlockClear();
        const PieceBits bits =
            board.Valid() ? ShapeBitsOf(piece->MatrixMoveBlock, *board.geometry) : PieceBits{};
        for (int x = fromX; x <= toX && piece->listGridsCanMatch.size() < kPlacesRecorded; ++x) {
            for (int y = fromY; y <= toY; ++y) {
                Grid* anchor = grids.At(x, y);
                if (anchor == nullptr) continue;
                const bool fits = board.Valid() ? Fits(board, bits, x, y, clearBlock)
                                                : anchor->Fits(piece->MatrixMoveBlock, clearBlock);
                if (!fits) continue;
                piece->listGridsCanMatch.push_back(anchor);
                if (piece->listGridsCanMatch.size() == kPlacesRecorded) break;
            }
        }
        piece->SetHaveMatchPos(!piece->listGridsCanMatch.empty());
    }
}

void GameplayControl::CheckLose() {
    int shown = 0;
    int fitting = 0;
    Block* lastFitting = nullptr;
    for (Block* piece : listStartBlock) {
        if (piece == nullptr || !piece->node().ActiveSelf()) continue;
        ++shown;
        if (!piece->haveMatchPos()) continue;
        ++fitting;
        lastFitting = piece;
    }

    // One piece with one place left: show the player where it goes. The markers stay until
    // those cells are filled or the board is reset.
    if (fitting == 1 && lastFitting->listGridsCanMatch.size() == 1) {
        lastFitting->listGridsCanMatch.front()->Init(lastFitting->MatrixMoveBlock, false, false, true, false);
    }

    // An empty tray has not been dealt yet, so it says nothing about the board: ending the game
    // then would end it before the player saw the next three pieces.
    if (shown == 0 || fitting > 0) return;
    if (IsFailed || _isWin) return;
    // Not while the board still changes by itself: a rocket's hit, a blast, where a watermelon
    // or a balloon lands or an exit that collects it may make room. The test runs again, after
    // a fresh fit scan, once the board has settled.
    if (BoardStillChanging(grids)) {
        if (!loseTestWaiting) StartRoutine(LoseTestOnceSettled(*this));
        return;
    }
    IsFailed = true;
    if (IsModeChallenge()) {
        TellLosePopupNoSpace();
        StartRoutine(LoseCoroutine());
    } else {
        StartRoutine(LoseCoroutineModeClassic());
    }
}

}  // namespace tess
