// The controller's side of the pieces: lifting a tray piece into the drag proxy and sending it
// back, the nearest cell, the line preview highlight, the line test, the deals and the choice of
// the supply table. The fit scan and the lose test are in gameplay_fit.cpp.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "pieces/piece_supply.h"
#include "play/gameplay_control.h"
#include "ui/ui_manager.h"

namespace tess {
namespace {

constexpr float kNoCellDistance = 100.0f;
constexpr float kReturnSpeed = 10.0f;  // the way back takes about 0.1 s

}  // namespace

void GameplayControl::MoveBlockMoveOut() {
    if (moveBlock == nullptr || _startBlock == nullptr) return;
    Engine& engine = Engine::Get();
    Node& proxy = moveBlock->node();
    proxy.SetActive(true);
    moveBlock->InitBlock(_startBlock->MatrixMoveBlock);
    moveBlock->InitScaleBlock();
    moveBlock->SetBlockColor(_startBlock->blockColor());
    if (_startBlock->IsBlockClear()) moveBlock->ShowClearLook();
    // Our camera's world points already lie on the board's plane.
    const Vec3 finger = engine.PointerWorld();
    const float boardPlane = Board != nullptr ? Board->Position().z : 0.0f;
    proxy.SetPosition({finger.x, finger.y, boardPlane});
    proxy.localScale = {1, 1, 1};
    moveBlock->PossCenter = _startBlock->PossCenter;
    // A new drag starts without a preview, even over the cell where the last one ended.
    lastNearlestGrid = nullptr;
    canMoveBlock = true;
}

Routine GameplayControl::MoveBlockMoveIn() {
    if (Node* group = UiManager::TraySlotGroup()) group->SetActive(true);
    canMoveBlock = false;
    if (moveBlock == nullptr || _startBlock == nullptr) {
        moveBlockMoveIn = {};
        co_return;
    }
    Node& proxy = moveBlock->node();
    const Vec3 start = proxy.Position();
    const Vec3 end = _startBlock->node().Position();
    const Vec3 startScale{0.9f, 0.9f, 1};
    const Vec3 endScale{0.5f, 0.5f, 1};
    float t = 0;
    while (t < 1) {
        t += Engine::Get().time.deltaTime * kReturnSpeed;
        const float k = std::clamp(t, 0.0f, 1.0f);
        proxy.SetPosition(Lerp(start, end, k));
        proxy.localScale = Lerp(startScale, endScale, k);
        co_await NextFrame();
    }
    proxy.SetActive(false);
    _startBlock->node().SetActive(true);
    moveBlockMoveIn = {};
}

float GameplayControl::GetNearlestGrid() {
    if (moveBlock == nullptr) return kNoCellDistance;
    const Vec3 anchor = moveBlock->node().Position();
    // Squared distances, in double precision so that comparing them orders the cells as their
    // distances do; the square root is taken once, of the winner (it gives what hypotf gives).
    // Measured in the board's plane; the first cell in X-major order wins a tie.
    const double noCell = static_cast<double>(kNoCellDistance);
    double best = noCell * noCell;
    // This runs on every frame of a drag: the cells' positions are kept between frames.
    cellPositions_.Begin(grids.Cells().size());
    // The slots of the board in X-major order, read straight from the array: slot x * height + y.
    const size_t height = static_cast<size_t>(grids.Height());
    const size_t columns = static_cast<size_t>(std::clamp(SizeMatrixX, 0, grids.Width()));
    const size_t rows = static_cast<size_t>(std::clamp(SizeMatrixY, 0, grids.Height()));
    Grid* const* cells = grids.Cells().data();
    for (size_t x = 0; x < columns; ++x) {
        for (size_t slot = x * height, end = slot + rows; slot < end; ++slot) {
            Grid* grid = cells[slot];
            if (grid == nullptr) continue;
            const Vec3 cell = cellPositions_.Position(slot, grid->node());
            const double dx = anchor.x - cell.x;
            const double dy = anchor.y - cell.y;
            const double squared = dx * dx + dy * dy;
            if (squared < best) {
                best = squared;
                nearlestGrid = grid;
            }
        }
    }
    return static_cast<float>(std::sqrt(best));
}

void GameplayControl::ClearHighLight() {
    for (Grid* grid : ListAllGrids) {
        if (grid->BeforeBlockSprite.empty()) continue;
        SetSprite(grid->subRender, grid->BeforeBlockSprite);
        grid->BeforeBlockSprite.clear();
    }
}

std::vector<Grid*>& GameplayControl::CheckMatch(Grid& _grid) {
    listMatchH.clear();
    listMatchV.clear();
    for (int x = 0; x < SizeMatrixX; ++x) {
        Grid* cell = grids.At(x, _grid.Y);
        if (cell != nullptr && cell->haveBlockCell) listMatchH.push_back(cell);
    }
    for (int y = 0; y < SizeMatrixY; ++y) {
        Grid* cell = grids.At(_grid.X, y);
        if (cell != nullptr && cell->haveBlockCell) listMatchV.push_back(cell);
    }
    const auto byKey = [](auto key) {
        return [key](const Grid* a, const Grid* b) { return key(a) < key(b); };
    };
    const bool rowFull = static_cast<int>(listMatchH.size()) == SizeMatrixX;
    const bool columnFull = static_cast<int>(listMatchV.size()) == SizeMatrixY;
    if (rowFull) {
        if (columnFull) {
            for (Grid* cell : listMatchV) {
                if (cell != &_grid) listMatchH.push_back(cell);
            }
            // Along the row for row cells, along the column for column cells: outward from _grid.
            std::stable_sort(listMatchH.begin(), listMatchH.end(),
                             byKey([&](const Grid* c) { return std::abs(c->X + c->Y - _grid.X - _grid.Y); }));
        } else {
            std::stable_sort(listMatchH.begin(), listMatchH.end(),
                             byKey([&](const Grid* c) { return std::abs(c->X - _grid.X); }));
        }
        DestroyHorizontal = true;
        return listMatchH;
    }
    if (columnFull) {
        std::stable_sort(listMatchV.begin(), listMatchV.end(),
                         byKey([&](const Grid* c) { return std::abs(c->Y - _grid.Y); }));
        DestroyHorizontal = false;
        return listMatchV;
    }
    listMatchH.clear();
    DestroyHorizontal = true;
    return listMatchH;
}

void GameplayControl::CreateNewStartBlock() {
    // A deal ends with its own fit scan of the new pieces.
    if (!AnyTrayPieceShown()) {
        SpawnBlockMoveModeClassic();
        return;
    }
    CheckHaveStartBlockMatch();
}

// The first deal of a level shows as many different shapes as the tray has slots; later deals
// may repeat shapes.
void GameplayControl::SpawnBlockMove() {
    ShuffleColors();
    std::vector<int> ids;
    ids.reserve(listStartBlock.size());
    int different = 0;
    for (size_t slot = 0; slot < listStartBlock.size(); ++slot) {
        int id = GetRandomBlockId();
        if (slot == 0) {
            // Counted after the first draw, which is the one that may switch tables.
            different = supply().DistinctDrawableShapes();
            if (different < static_cast<int>(listStartBlock.size())) {
                LogLine("GameplayControl: the piece supply offers " + std::to_string(different) +
                        " different shapes, so the first tray repeats some");
            }
        }
        // Redraw only while the supply still has an unused shape to give; otherwise this would
        // never end.
        if (static_cast<int>(slot) < different) {
            while (std::find(ids.begin(), ids.end(), id) != ids.end()) id = GetRandomBlockId();
        }
        ids.push_back(id);
    }
    for (size_t slot = 0; slot < listStartBlock.size(); ++slot) {
        Block* piece = listStartBlock[slot];
        if (piece == nullptr) continue;
        piece->SetHaveMatchPos(true);
        piece->node().SetActive(true);
        piece->InitBlock(ShapeById(ids[slot]));
        piece->SetBlockColor(ListColorBlock[slot % ListColorBlock.size()]);
        piece->SetPossBlock();
        piece->NewBlockEffect();
    }
    CheckHaveStartBlockMatch();
}

void GameplayControl::SpawnBlockMoveModeClassic() {
    ShuffleColors();
    for (size_t slot = 0; slot < listStartBlock.size(); ++slot) {
        Block* piece = listStartBlock[slot];
        if (piece == nullptr) continue;
        piece->SetHaveMatchPos(true);
        piece->node().SetActive(true);
        piece->InitBlock(ShapeById(GetRandomBlockId()));
        piece->SetPossBlock();
        piece->SetBlockColor(ListColorBlock[slot % ListColorBlock.size()]);
        piece->NewBlockEffect();
    }
    CheckHaveStartBlockMatch();
}

void GameplayControl::LoadDataBlockMove() {
    supply().StartChallengeLevel(Level);
}

void GameplayControl::LoadDataBlockMoveModeClassic() {
    supply().StartClassicGame();
}

}  // namespace tess
