// The frame drawn around the board's shape: a tile per cell chosen by which of its four
// neighbours are present, so that boards with holes get a frame that closes around them. Under
// the cells lies the board's own opaque panel, so that cells popping in one by one (a new game's
// wave) never let the backdrop show through the board.
#include <string>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/frame_config.h"
#include "play/gameplay_control.h"
#include "ui/draw_order.h"

namespace tess {
namespace {

// The four neighbours in the order of a neighbour code: left, lower, right, upper.
constexpr int kStepX[4] = {-1, 0, 1, 0};
constexpr int kStepY[4] = {0, 1, 0, -1};
enum Side { kLeft, kLower, kRight, kUpper };

// A hole draws a corner tile of its own unless it has at most one present neighbour or
// exactly two opposite ones; only then is the side towards it "open" and gets an edge.
bool HoleHasOwnTile(const std::string& code) {
    int present = 0;
    for (char c : code) present += c == '1' ? 1 : 0;
    if (present <= 1) return false;
    if (code == "1010" || code == "0101") return false;
    return true;
}

int HoleTile(const std::string& code) {
    if (code == "1100") return Config::ONE_CORNER_RIGHT;   // L, D
    if (code == "0110") return Config::ONE_CORNER_BOTTOM;  // D, R
    if (code == "0011") return Config::ONE_CORNER_LEFT;    // R, U
    if (code == "1001") return Config::ONE_CORNER_UP;      // L, U
    if (code == "0111") return Config::TWO_CORNER_BOTTOM;  // D, R, U
    if (code == "1011") return Config::TWO_CORNER_LEFT;    // L, R, U
    if (code == "1101") return Config::TWO_CORNER_UP;      // L, D, U
    if (code == "1110") return Config::TWO_CORNER_RIGHT;   // L, D, R
    if (code == "1111") return Config::FOUR_CORNER;
    return -1;
}

// The tile of a board cell with two neighbours at a corner, one neighbour, or none; -1 for the
// shapes that take edges instead.
int CellCornerTile(const std::string& code) {
    if (code == "1100") return Config::ONE_CORNER_LEFT;    // L, D
    if (code == "0110") return Config::ONE_CORNER_UP;      // D, R
    if (code == "0011") return Config::ONE_CORNER_RIGHT;   // R, U
    if (code == "1001") return Config::ONE_CORNER_BOTTOM;  // L, U
    if (code == "1000") return Config::TWO_CORNER_BOTTOM;  // L only
    if (code == "0100") return Config::TWO_CORNER_LEFT;    // D only
    if (code == "0010") return Config::TWO_CORNER_UP;      // R only
    if (code == "0001") return Config::TWO_CORNER_RIGHT;   // U only
    if (code == "0000") return Config::FOUR_CORNER;
    return -1;
}

constexpr int kEdgeTile[4] = {Config::EDGE_UP, Config::EDGE_RIGHT, Config::EDGE_DOWN, Config::EDGE_LEFT};

bool IsBoardCell(const Grid* cell) {
    return cell != nullptr && cell->TypeId != ItemKind::NoCell;
}

// "1" for each neighbour of [x, y] that lies on the board and is not a hole, in side order.
std::string NeighbourCode(const GridArray& grids, int x, int y) {
    std::string code = "0000";
    for (int side = 0; side < 4; ++side) {
        const Grid* neighbour = grids.At(x + kStepX[side], y + kStepY[side]);
        if (IsBoardCell(neighbour)) code[static_cast<size_t>(side)] = '1';
    }
    return code;
}

// One strip of the board's panel per run of board cells in a row (holes cut the runs), under
// the cells: ten strips for the Classic board.
void BuildBoardPanel(const GridArray& grids, Node& frame) {
    Node& panel = frame.CreateChild("BoardPanel");
    const std::string& sprite = BlockColorDefine::Instance().colorBg;
    for (int y = 0; y < grids.Height(); ++y) {
        for (int x = 0; x < grids.Width();) {
            if (!IsBoardCell(grids.At(x, y))) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < grids.Width() && IsBoardCell(grids.At(x, y))) ++x;
            const Vec3 left = grids.At(first, y)->node().Position();
            const Vec3 right = grids.At(x - 1, y)->node().Position();
            Node& strip = panel.CreateChild("Row" + std::to_string(y));
            strip.SetPosition({(left.x + right.x) / 2, left.y, 0});
            // One unit per cell.
            strip.AddComponent<SpriteRenderer>(sprite, PlayLayer::BoardPanel,
                                               Vec2{static_cast<float>(x - first), 1});
        }
    }
}

}  // namespace

std::string GameplayControl::StatusTile(int index) const {
    if (index < 0 || index >= static_cast<int>(ListAllGrids.size()) || ListAllGrids[index] == nullptr)
        return "0000";
    const Grid& cell = *ListAllGrids[static_cast<size_t>(index)];
    return NeighbourCode(grids, cell.X, cell.Y);
}

void GameplayControl::CreateMapPanel() {
    if (gameplayPlaceholder == nullptr) return;
    BuildBoardPanel(grids, *gameplayPlaceholder);
    auto placeTile = [this](const std::vector<NodeTemplate>& tiles, int index, const Grid& cell) {
        if (index < 0 || index >= static_cast<int>(tiles.size())) {
            LogLine("Board frame: no tile template at index " + std::to_string(index));
            return;
        }
        Engine::Get().ActiveScene().Instantiate(tiles[static_cast<size_t>(index)], gameplayPlaceholder,
                                                cell.node().Position());
    };
    for (size_t i = 0; i < ListAllGrids.size(); ++i) {
        const Grid* cell = ListAllGrids[i];
        if (cell == nullptr) continue;
        const std::string code = StatusTile(static_cast<int>(i));
        if (cell->TypeId == ItemKind::NoCell) {
            const int tile = HoleTile(code);
            if (tile >= 0) placeTile(tilePanels_empty, tile, *cell);
            continue;
        }
        if (const int corner = CellCornerTile(code); corner >= 0) {
            placeTile(tilePanels_fill, corner, *cell);
            continue;
        }
        for (int side = 0; side < 4; ++side) {
            if (code[static_cast<size_t>(side)] == '1') continue;
            const Grid* beside = grids.At(cell->X + kStepX[side], cell->Y + kStepY[side]);
            const bool open =
                beside == nullptr || !HoleHasOwnTile(NeighbourCode(grids, beside->X, beside->Y));
            if (open) placeTile(tilePanels_empty, kEdgeTile[side], *cell);
        }
    }
}

}  // namespace tess
