#pragma once

#include <memory>
#include <string>

#include "sim/sim_game.h"

namespace tess {
class Block;
class Component;
class GameplayControl;
class Grid;
}  // namespace tess

namespace tess::sim {

// The real game behind the runner: the one place that knows the game's scenes, its play
// controller, its cells and its pieces. Everything else in tools/sim works on PlayState and
// the SimGame calls.
//
// Start builds the app's scenes as the front end does (the menu with its singletons, then
// "scn_play" wired to them), loads the save record from the session's own preferences, writes
// the scenario's mode and level into it as the home panel's mode button does, loads the play
// scene and runs it until a move can be made; then it lays out the scenario's board and tray
// and lets the game rescan the tray.
class GameAdapter : public SimGame {
public:
    Failure Start(SimSession& session, const ScenarioSetup& setup) override;
    PlayState Read() override;
    Failure Drag(int slot, int x, int y, int moveFrames) override;
    Failure Press(const std::string& operation, const std::string& node) override;
    // game_adapter_steps.cpp: the finger anywhere, taps by node name, values set between steps.
    Failure Locate(const PointerTarget& target, Vec3& world) override;
    Failure Tap(const std::string& node) override;
    Failure Set(std::optional<int> score, std::optional<int> level) override;
    nlohmann::ordered_json ReadScreen() override;
    const PieceSupply* Supply() const override;

private:
    // The game-specific steps of Start, in order.
    Failure StartApp(const ScenarioSetup& setup);
    // The menu loaded as the desktop program loads it, before any frame.
    Failure StartMenuOnly();
    Failure EnterPlayScene(const ScenarioSetup& setup);
    Failure WaitUntilPlayable();
    Failure ApplyBoard(GameplayControl& controller, const std::vector<CellSetup>& cells);
    Failure ApplyTray(GameplayControl& controller, const std::vector<TraySlotSetup>& slots);

    static void ReadCell(const Grid& grid, CellState& cell);
    // The controller's cell lists (kCellLists) that hold each cell of `state`.
    static void ReadCellLists(const GameplayControl& controller, PlayState& state);
    static void ReadPiece(const Block& piece, TraySlotState& slot);

    SimSession* session_ = nullptr;
};

// The factory the command line uses.
std::unique_ptr<SimGame> MakeGameAdapter();

}  // namespace tess::sim
