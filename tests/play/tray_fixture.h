#pragma once

// What the tray tests share: a play scene whose controller counts the steps the tray hands on,
// and helpers to lay out the board and read the fit scan's results.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/play_fixture.h"

namespace tess::testing {

using Cells = std::vector<std::pair<int, int>>;

inline const PieceMatrix kDomino = Shape({".....", ".....", "..##.", ".....", "....."});
inline const PieceMatrix kBar = Shape({".....", ".....", ".###.", ".....", "....."});
inline const PieceMatrix kSquare = Shape({".....", ".....", "..##.", "..##.", "....."});

// Counts the steps the tray feature hands on, and the lose sequences it starts.
class CountingControl : public GameplayControl {
public:
    void CheckHaveStartBlockMatch() override {
        ++scans;
        GameplayControl::CheckHaveStartBlockMatch();
    }
    void CheckLose() override {
        ++loseTests;
        GameplayControl::CheckLose();
    }
    void SpawnBlockMoveModeClassic() override {
        ++deals;
        GameplayControl::SpawnBlockMoveModeClassic();
    }
    void SpendMove() override { ++movesSpent; }
    void InitDataAndSave() override { ++saves; }
    // Only counted: what the sequences themselves do is not the tray's business.
    Routine LoseCoroutine() override {
        ++challengeLoses;
        co_return;
    }
    Routine LoseCoroutineModeClassic() override {
        ++classicLoses;
        co_return;
    }
    void TellLosePopupNoSpace() override { ++toldNoSpace; }

    int scans = 0, loseTests = 0, deals = 0, movesSpent = 0, saves = 0;
    int challengeLoses = 0, classicLoses = 0, toldNoSpace = 0;
};

class TrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.options.addController = [this](Node& node) -> GameplayControl& {
            control = &node.AddComponent<CountingControl>();
            return *control;
        };
    }
    // Starts a Classic game and empties its tray, so each test deals exactly what it needs.
    void StartEmpty() {
        scene.Start();
        scene.HideTray();
    }
    // Every cell a placed block but these.
    void FillBoardExcept(const Cells& empty) {
        const std::set<std::pair<int, int>> keep(empty.begin(), empty.end());
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (!keep.count({x, y})) scene.PlaceBlock(x, y);
            }
        }
    }
    Cells Places(const Block& piece) {
        Cells cells;
        for (const Grid* grid : piece.listGridsCanMatch) cells.emplace_back(grid->X, grid->Y);
        return cells;
    }
    Cells HintedCells() {
        Cells cells;
        for (Grid* grid : control->ListAllGrids) {
            if (IsShown(grid->hintGrid)) cells.emplace_back(grid->X, grid->Y);
        }
        return cells;
    }

    PlayScene scene;
    CountingControl* control = nullptr;
};

}  // namespace tess::testing
