#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "pieces/piece_matrix.h"
#include "sim/scenario.h"

namespace tess::sim {

// What one board cell holds, as read from the game.
struct CellState {
    int x = 0;
    int y = 0;
    int TypeId = 0;
    bool haveBlockCell = false;
    int gridCol = 0;
    std::array<int, kCellValueCount> values{};  // by kCellValues
    // A hit spawner growing back: no item on the cell for the moment, and no piece may go there.
    bool IsRegrowing = false;
    // The controller's lists of cells that hold this one (kCellLists: "LstGhost", ...).
    std::vector<std::string> lists;

    bool InList(const std::string& name) const;
};

// What one tray slot holds.
struct TraySlotState {
    PieceMatrix matrix;
    int color = 0;
    bool shown = false;
    bool haveMatchPos = false;
    bool clearBlock = false;
};

struct QuestState {
    std::string name;  // Dog, Block, IronBox, ... in the order of the goal displays
    int counter = 0;   // Quest<name>
    int target = 0;    // CountQuest<name> of the level
};

struct NamedCount {
    std::string name;
    int value = 0;
};

// A copy of the play scene's state at one moment, in plain values, taken by the game adapter.
// The scenario runner writes it into snapshots, the bot plans on it and the invariant checks
// read it; none of them touches the game's objects. `extra` carries state that the adapter
// reports before this struct has a field for it.
struct PlayState {
    bool playing = false;  // a play scene with its controller is loaded
    std::string scene;
    int modeGame = 1;
    int level = 0;
    int score = 0;
    int bestScore = 0;
    bool IsFailed = false;
    bool _isWin = false;
    bool _isShowWin = false;
    bool IsBoosterRotation = false;
    bool canMoveBlock = false;
    bool proxyShown = false;  // the drag proxy is in hand or on its way back
    int ComboMatchCount = 0;
    // The board changes by itself: spawns, walking ghosts, timers, falling items or shifts. The
    // bot cannot foresee those, so a move's outcome is not compared with its prediction there.
    bool boardLives = false;
    // It is changing now: a spawn is due, a ghost is on its way or a shift under way.
    bool boardMoving = false;
    // Changes still to come that the cells do not show: rockets in the air, a blast's removals
    // waiting out their stagger, the fit scan after a blast.
    int changesPending = 0;
    int width = 0;
    int height = 0;
    std::vector<CellState> cells;  // X-major: cell [x, y] at x * height + y
    std::vector<TraySlotState> tray;
    std::vector<QuestState> quests;
    int TimePlay = 0;
    int MovePlay = 0;
    std::vector<NamedCount> itemCounters;  // CountSpawn..., CountBoomSp1/2, CountBlockTime
    int CountBubbleOutBoder = 0;           // the bubbles floating beside the board
    int outsideBubblesShown = 0;           // of those, the ones on the screen
    std::vector<std::string> popupsShown;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();

    const CellState* Cell(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        const size_t index = static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
        return index < cells.size() ? &cells[index] : nullptr;
    }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    int ItemCounter(const std::string& name) const;
};

// Five rows of "#" and "." drawn top row first, the way scenarios write matrices.
std::vector<std::string> MatrixRows(const PieceMatrix& matrix);

}  // namespace tess::sim
