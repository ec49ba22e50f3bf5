/*
 * Turns the play scene's display state into one JSON object. ScreenFieldsJson takes the shown
 * score and pause flag from the top bar singleton and the rest from the controller, with small
 * helpers for texts, tray pieces and cells. A hidden text or drag comes out as null, while a cell
 * whose helper returns null is left out of the list. Keys keep the order in which they are set,
 * because ordered_json does not sort them.
 */
#include "sim/screen_fields.h"

#include <cmath>
#include <string>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "sim/play_state.h"
#include "ui/ui_top_control.h"

namespace tess::sim {
namespace {

// Three decimals are what a picture can show; more would make snapshots differ on rounding.
double Rounded(float value) {
    // Widening to double before rounding keeps the output short: 0.1f becomes about 100.0000015,
    // then 100, then 0.1, where the bare float would print as 0.10000000149 and more.
    return std::round(static_cast<double>(value) * 1000.0) / 1000.0;
}

nlohmann::ordered_json ColorJson(Color color) {
    return {Rounded(color.r), Rounded(color.g), Rounded(color.b), Rounded(color.a)};
}

bool IsWhite(Color color) {
    return color.r == 1 && color.g == 1 && color.b == 1 && color.a == 1;
}

// The cell's display state where it differs from a cell at rest; null when it does not.
nlohmann::ordered_json CellScreenJson(int x, int y, Grid& grid) {
    // Differences are gathered without x and y first, so that empty() can tell a cell at rest; the
    // position is then put in front of them.
    nlohmann::ordered_json cell;
    const float scale = grid.node().localScale.x;
    // The faded block where the dragged piece would land, the blocks of a line it would
    // complete (shown in the piece's colour), and the cells a clear-block piece would clear.
    if (IsShown(grid.subRender) && grid.TypeId != ItemKind::Block) cell["preview"] = true;
    if (!grid.BeforeBlockSprite.empty()) cell["previewLine"] = true;
    if (IsShown(grid.clearGrid)) cell["clearPreview"] = true;
    if (IsShown(grid.hintGrid)) cell["hint"] = true;
    // The test is exact but the output is rounded: a scale of 0.9998 is listed as 1.0, so a listed
    // 1.0 means nearly, not exactly, full size.
    if (scale != 1) cell["scale"] = Rounded(scale);
    if (!IsShown(grid.RenderGrid)) cell["background"] = false;
    if (IsShown(grid._loseGrid)) cell["grey"] = Rounded(Tint(grid._loseGrid).a);
    if (IsShown(grid.subRender) && !IsWhite(Tint(grid.subRender)))
        cell["tint"] = ColorJson(Tint(grid.subRender));
    if (cell.empty()) return nullptr;
    nlohmann::ordered_json placed;
    placed["x"] = x;
    placed["y"] = y;
    for (auto it = cell.begin(); it != cell.end(); ++it) placed[it.key()] = it.value();
    return placed;
}

// The alpha of a piece's shown cells: 1 when it fits somewhere, faded when not.
double PieceAlpha(const Block& piece) {
    // The first shown cell found stands for the whole piece. A piece with none gives 1, as does an
    // empty tray slot in the caller.
    for (int j = 0; j < kPieceSize; ++j) {
        for (int i = 0; i < kPieceSize; ++i) {
            const SpriteRenderer* cell = piece.listBlockCell[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (cell != nullptr && piece.IsCellShown(i, j)) return Rounded(cell->color.a);
        }
    }
    return 1;
}

// Null for a missing or hidden label, which keeps it apart from a shown label with empty text.
nlohmann::ordered_json TextJson(const TextLabel* label) {
    if (label == nullptr || !label->node().ActiveInHierarchy()) return nullptr;
    return label->text;
}

}  // namespace

nlohmann::ordered_json ScreenFieldsJson(const GameplayControl& controller) {
    nlohmann::ordered_json screen;
    const UITopControl* topBar = UITopControl::instance;
    screen["shownScore"] = topBar != nullptr ? TextJson(topBar->TxtScoreOutLine) : nullptr;
    screen["bonusText"] = TextJson(controller.TextGetScoreEffect);
    screen["IsPause"] = topBar != nullptr && topBar->IsPause;

    nlohmann::ordered_json dragged = nullptr;
    if (controller.moveBlock != nullptr && controller.moveBlock->node().ActiveInHierarchy()) {
        const Block& proxy = *controller.moveBlock;
        const Vec3 at = proxy.node().Position();
        dragged = nlohmann::ordered_json::object();
        // Stays -1 when the piece the drag started from is not in the tray list.
        int slot = -1;
        for (size_t k = 0; k < controller.listStartBlock.size(); ++k) {
            if (controller.listStartBlock[k] == controller.startBlock()) slot = static_cast<int>(k);
        }
        dragged["slot"] = slot;
        dragged["matrix"] = MatrixRows(proxy.MatrixMoveBlock);
        dragged["position"] = {Rounded(at.x), Rounded(at.y)};
        dragged["scale"] = Rounded(proxy.node().localScale.x);
        dragged["inHand"] = controller.canMoveBlock;
    }
    screen["dragged"] = dragged;

    nlohmann::ordered_json tints = nlohmann::ordered_json::array();
    // One entry for each slot, empty ones included, so that an index here matches `slot` above.
    for (const Block* piece : controller.listStartBlock)
        tints.push_back(piece != nullptr ? PieceAlpha(*piece) : 1);
    screen["trayAlpha"] = tints;

    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    // With x as the outer loop the cells come out in a fixed order, [0, 1] before [1, 0], so
    // snapshots can be compared line by line.
    for (int x = 0; x < controller.grids.Width(); ++x) {
        for (int y = 0; y < controller.grids.Height(); ++y) {
            Grid* grid = controller.grids.At(x, y);
            if (grid == nullptr) continue;
            nlohmann::ordered_json cell = CellScreenJson(x, y, *grid);
            if (!cell.is_null()) cells.push_back(std::move(cell));
        }
    }
    screen["cells"] = cells;
    return screen;
}

}  // namespace tess::sim
