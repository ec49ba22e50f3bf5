// Keyboard play through the scenario runner's key steps, in the real game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_scenario.h"

namespace tess::sim {
namespace {

using nlohmann::json;

// The last snapshot of a Classic game with a domino in slot 0 after `steps`.
json RunKeys(const std::string& steps) {
    const std::string text = R"({"seed": 3, "mode": "classic", "saveRecord": {"IsShowTutorialClassic": true},
        "tray": [{"slot": 0, "matrix": [".....", ".....", "..##.", ".....", "....."], "color": 2}],
        "steps": [{"step": "frames", "count": 120}, )" +
                             steps + R"(, {"step": "wait", "seconds": 1}, {"step": "snapshot"}]})";
    const ScenarioRun run = RunScenarioText(text);
    EXPECT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    return run.Last();
}

std::vector<std::pair<int, int>> Filled(const json& snapshot) {
    std::vector<std::pair<int, int>> cells;
    for (const json& cell : snapshot["board"]["cells"]) {
        if (cell["TypeId"] != 0) cells.emplace_back(cell["x"], cell["y"]);
    }
    return cells;
}

TEST(KeyboardPlayTest, ArrowsMoveTheCursorAndPlacePutsTheChosenPieceWithItsAnchorThere) {
    // The cursor starts in the board's middle, [5, 5].
    const json placed = RunKeys(R"({"step": "key", "key": "Down"}, {"step": "key", "key": "Down"},
        {"step": "key", "key": "Left"}, {"step": "key", "key": "Piece1"}, {"step": "key", "key": "Place"})");
    EXPECT_EQ(Filled(placed), (std::vector<std::pair<int, int>>{{4, 7}, {5, 7}}));
    EXPECT_EQ(placed["score"], 2);
    EXPECT_FALSE(placed["tray"][0]["shown"]);
}

TEST(KeyboardPlayTest, ThePlacementKeepsTheDragsRules) {
    // Off the board on the right: the piece goes back, as a drag released there would.
    const json offBoard = RunKeys(R"({"step": "key", "key": "Right"}, {"step": "key", "key": "Right"},
        {"step": "key", "key": "Right"}, {"step": "key", "key": "Right"}, {"step": "key", "key": "Place"})");
    EXPECT_TRUE(Filled(offBoard).empty());
    EXPECT_TRUE(offBoard["tray"][0]["shown"]);
    // The pause menu covers the tray: the press reaches the menu, not the piece.
    const json paused = RunKeys(R"({"step": "tap", "node": "ButtonPause"}, {"step": "wait", "seconds": 0.5},
        {"step": "key", "key": "Place"})");
    EXPECT_TRUE(Filled(paused).empty());
    EXPECT_TRUE(paused["tray"][0]["shown"]);
    // R turns nothing while the rotation booster is not armed.
    const json unturned = RunKeys(R"({"step": "key", "key": "Piece1"}, {"step": "key", "key": "Rotate"})");
    EXPECT_EQ(unturned["tray"][0]["matrix"][2], "..##.");
}

TEST(KeyboardPlayTest, WithTheRotationBoosterArmedPlaceStillPlacesAndRotateTurns) {
    // A short press would turn the piece: the placement holds it until it lifts, as a finger must.
    const json placed =
        RunKeys(R"({"step": "press", "operation": "ButtonSpellAds"}, {"step": "wait", "seconds": 0.5},
        {"step": "key", "key": "Down"}, {"step": "key", "key": "Down"}, {"step": "key", "key": "Left"},
        {"step": "key", "key": "Piece1"}, {"step": "key", "key": "Place"})");
    EXPECT_EQ(Filled(placed), (std::vector<std::pair<int, int>>{{4, 7}, {5, 7}}));
    const json turned =
        RunKeys(R"({"step": "press", "operation": "ButtonSpellAds"}, {"step": "wait", "seconds": 0.5},
        {"step": "key", "key": "Piece1"}, {"step": "key", "key": "Rotate"})");
    EXPECT_NE(turned["tray"][0]["matrix"][2], "..##.");
    EXPECT_TRUE(Filled(turned).empty());
}

TEST(KeyboardPlayTest, TabChoosesTheNextPieceStillInTheTray) {
    const json placed = RunKeys(R"({"step": "key", "key": "Piece3"}, {"step": "key", "key": "NextPiece"},
        {"step": "key", "key": "Down"}, {"step": "key", "key": "Down"}, {"step": "key", "key": "Down"},
        {"step": "key", "key": "Down"}, {"step": "key", "key": "Place"})");
    EXPECT_FALSE(placed["tray"][0]["shown"]) << "Tab after the last piece wraps round to the first";
    EXPECT_EQ(Filled(placed), (std::vector<std::pair<int, int>>{{5, 9}, {6, 9}}));
}

}  // namespace
}  // namespace tess::sim
