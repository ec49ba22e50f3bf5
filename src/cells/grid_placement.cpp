// A piece on the board: the fit test, the preview, the hint and the placement of `Init`, the
// clearing of the preview, and the record of the destroyed lines that the board shift reads. The
// line check is grid_lines.cpp, the score of a placement gameplay_score.cpp.
#include <algorithm>
#include <iterator>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// The colour of the piece in hand; a board without a proxy places the first colour.
BlockColor ProxyColour(const GameplayControl& controller) {
    return controller.moveBlock != nullptr ? controller.moveBlock->blockColor() : BlockColor::BC_0;
}

void AppendToRun(std::vector<int>& first, std::vector<int>& second, std::vector<int>& third, int index) {
    const auto accepts = [index](const std::vector<int>& run) {
        return run.empty() || run.back() == index - 1;
    };
    if (accepts(first)) {
        first.push_back(index);
    } else if (accepts(second)) {
        second.push_back(index);
    } else {
        third.push_back(index);
    }
}

// The destroyed lines of a placement as runs of consecutive indices, from the lines in whatever
// order their checks found them: a vertical piece may complete row 7 before row 6, and the two
// are still one run of two. A fourth run or more joins the third, as lines beyond the third run
// always did.
void SortIntoRuns(std::vector<int>& first, std::vector<int>& second, std::vector<int>& third) {
    std::vector<int> lines = first;
    lines.insert(lines.end(), second.begin(), second.end());
    lines.insert(lines.end(), third.begin(), third.end());
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    first.clear();
    second.clear();
    third.clear();
    std::vector<int>* runs[] = {&first, &second, &third};
    size_t run = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && lines[i] != lines[i - 1] + 1 && run + 1 < std::size(runs)) ++run;
        runs[run]->push_back(lines[i]);
    }
}

}  // namespace

bool Grid::Fits(const PieceMatrix& matrix, bool isClearBlock) const {
    const GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return false;
    const GridArray& board = controller->grids;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            const Grid* target = board.At(X + i - kPieceAnchor, Y + j - kPieceAnchor);
            if (target == nullptr) return false;  // off the board
            if (isClearBlock ? !target->IsPlaceableForClearBlock() : !target->IsFreeForPiece()) return false;
        }
    }
    return true;
}

std::array<bool, 2> Grid::Init(const PieceMatrix& matrix, bool _createCell, bool isCheck, bool isCreateHint,
                               bool isClearBlock) {
    GameplayControl* controller = GameplayControl::instance;
    const bool fits = Fits(matrix, isClearBlock);
    if (isCheck || controller == nullptr) return {fits, false};

    _listPositionBlockEndMove1.clear();
    _listPositionBlockEndMove2.clear();
    _listPositionBlockEndMove3.clear();
    _listPositionXBlockEndMove1.clear();
    _listPositionXBlockEndMove2.clear();
    _listPositionXBlockEndMove3.clear();
    comboScore = 0;
    int placedCount = 0;
    int largestList = 0;
    bool placed = false;

    // Nothing is written unless the whole piece fits.
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const std::string proxySprite = registry.GetBlockSpriteByColor(ProxyColour(*controller));
    for (int i = 0; i < kPieceSize && fits; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            Grid* target = controller->grids.At(X + i - kPieceAnchor, Y + j - kPieceAnchor);
            if (target == nullptr) continue;
            if (isClearBlock) {
                if (_createCell) {
                    target->StartRoutine(target->CrotinueBoosterRemoveGrid(0, true));
                    SetShown(target->clearGrid, false);
                } else {
                    SetShown(target->clearGrid, true);
                }
                continue;
            }
            if (IsShown(target->subRender)) continue;
            if (_createCell) {
                SetShown(target->subRender, true);
                target->haveBlockCell = true;
                target->TypeId = ItemKind::Block;
                SetTint(target->subRender, target->col1);
                target->gridCol = ProxyColour(*controller);
                SetSprite(target->subRender, proxySprite);
                SetShown(target->hintGrid, false);
                if (CheckDestroyRowColl(*target)) {
                    const bool horizontal = controller->DestroyHorizontal;
                    RecordDestroyedLine(horizontal, horizontal ? target->Y : target->X);
                }
                ++placedCount;
                largestList = std::max(largestList, _countListGridMatch);
                placed = true;
            } else if (isCreateHint) {
                SetShown(target->hintGrid, true);
            } else {
                // Preview: the cell counts as filled, so the line test sees the lines it would complete.
                target->haveBlockCell = true;
                SetShown(target->subRender, true);
                SetTint(target->subRender, target->col2);
                JumpAnimationToEnd(target->subRender);
                SetSprite(target->subRender, proxySprite);
                for (Grid* cell : controller->CheckMatch(*target)) {
                    if (cell->TypeId != ItemKind::Block) continue;
                    // A block on two previewed lines keeps the sprite it had before the first one.
                    if (cell->BeforeBlockSprite.empty())
                        cell->BeforeBlockSprite = SpriteName(cell->subRender);
                    SetSprite(cell->subRender, proxySprite);
                }
                placed = false;
            }
        }
    }

    SortIntoRuns(_listPositionBlockEndMove1, _listPositionBlockEndMove2, _listPositionBlockEndMove3);
    SortIntoRuns(_listPositionXBlockEndMove1, _listPositionXBlockEndMove2, _listPositionXBlockEndMove3);
    const MapInfor& map = controller->CurrentMap();
    const bool linesRecorded = !_listPositionBlockEndMove1.empty() || !_listPositionXBlockEndMove1.empty();
    if (map.IsBlockDown && linesRecorded) {
        controller->IsFailed = true;  // input waits while the board moves
        StartRoutine(AutoMoveDownHandle(largestList));
    } else if (map.IsBlockUp && linesRecorded) {
        controller->IsFailed = true;
        StartRoutine(AutoMoveUpHandle(largestList));
    }

    ScorePlacement(placedCount);
    if (isClearBlock) return {fits, false};
    return {placed, comboScore > 0};
}

void Grid::RecordDestroyedLine(bool horizontal, int index) {
    if (horizontal) {
        AppendToRun(_listPositionBlockEndMove1, _listPositionBlockEndMove2, _listPositionBlockEndMove3,
                    index);
    } else {
        AppendToRun(_listPositionXBlockEndMove1, _listPositionXBlockEndMove2, _listPositionXBlockEndMove3,
                    index);
    }
}

void Grid::ClearInit() {
    const GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    for (int x = X - kPieceAnchor; x <= X + kPieceAnchor; ++x) {
        for (int y = Y - kPieceAnchor; y <= Y + kPieceAnchor; ++y) {
            Grid* cell = controller->grids.At(x, y);
            if (cell == nullptr) continue;
            SetShown(cell->clearGrid, false);
            // A spawner growing back keeps its cell filled; no preview ever went there.
            if (cell->IsFreeForPiece()) {
                SetShown(cell->subRender, false);
                cell->haveBlockCell = false;
            }
        }
    }
}

}  // namespace tess
