#pragma once

#include <string>
#include <vector>

#include "play/play_sound.h"
#include "support/play_fixture.h"

namespace tess::testing {

// The effects of this name that the pool has out now.
inline int ActivePoolNodes(const std::string& name) {
    int count = 0;
    for (const auto& root : Engine::Get().ActiveScene().Roots()) {
        if (root->name != "PoolManager") continue;
        for (const auto& child : root->Children())
            count += child->name == name && child->ActiveSelf() ? 1 : 0;
    }
    return count;
}

// The controller with the hooks that line destruction calls into other features counted.
class LineWatchControl : public GameplayControl {
public:
    void LoadListGridTargetRocket() override { ++rocketTargetRefreshes; }
    void SpawnBubbleOutBoder() override { ++bubbleSetsSpawned; }
    void CheckWin() override {
        ++winTests;
        questRocketAtWinTest = QuestRocket;
    }

    // The fit scans of the tray, by the game time at which each ran.
    void CheckHaveStartBlockMatch() override {
        fitScanTimes.push_back(Engine::Get().time.time);
        GameplayControl::CheckHaveStartBlockMatch();
    }

    std::vector<double> fitScanTimes;
    int rocketTargetRefreshes = 0;
    int bubbleSetsSpawned = 0;
    int winTests = 0;
    int questRocketAtWinTest = 0;
};

// A started Classic play scene with an empty tray and a board that the test fills directly, the
// clips played and the watched controller.
class LineBoard {
public:
    LineBoard() {
        SetSoundPlayer([this](const std::string& clip, float) { sounds.push_back(clip); });
        scene.options.addController = [this](Node& node) -> GameplayControl& {
            control = &node.AddComponent<LineWatchControl>();
            return *control;
        };
        scene.Start();
        scene.HideTray();
        scene.Proxy().SetBlockColor(BlockColor::BC_2);
        sounds.clear();
    }
    ~LineBoard() { SetSoundPlayer(nullptr); }
    LineBoard(const LineBoard&) = delete;
    LineBoard& operator=(const LineBoard&) = delete;

    Grid& Cell(int x, int y) { return scene.Cell(x, y); }
    // Blocks on every cell of row `y` but the one in column `gapX` (-1: the whole row).
    void FillRow(int y, int gapX = -1) {
        for (int x = 0; x < 10; ++x) {
            if (x != gapX) scene.PlaceBlock(x, y, BlockColor::BC_5);
        }
    }
    void FillColumn(int x, int gapY = -1) {
        for (int y = 0; y < 10; ++y) {
            if (y != gapY) scene.PlaceBlock(x, y, BlockColor::BC_5);
        }
    }
    // Places `shape` anchored on [x, y] as a release there does.
    std::array<bool, 2> Place(int x, int y, const PieceMatrix& shape = SingleCell()) {
        return Cell(x, y).Init(shape, true, false, false, false);
    }
    int Count(const std::string& clip) const {
        int count = 0;
        for (const std::string& played : sounds) count += played == clip ? 1 : 0;
        return count;
    }

    std::vector<std::string> sounds;  // declared first: the scene's teardown may still play
    PlayScene scene;
    LineWatchControl* control = nullptr;
};

}  // namespace tess::testing
