#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/math.h"
#include "pieces/piece_supply.h"
#include "sim/failure.h"
#include "sim/play_state.h"
#include "sim/scenario.h"

namespace tess::sim {

class SimSession;

// What the runner and the bot need from the game, and nothing more: start it as a scenario
// says, read its state, and act as a player would. The real game sits behind GameAdapter
// (game_adapter.h); tests of the runner use a small stand-in, so the step machine, the error
// exits and the snapshots are tested without the whole game.
class SimGame {
public:
    virtual ~SimGame() = default;

    // Builds the game's scenes in `session`, starts the mode and level of `setup`, lays out its
    // board and tray, and runs until the first move can be made.
    virtual Failure Start(SimSession& session, const ScenarioSetup& setup) = 0;

    // The play scene's state now. `playing` is false while no play scene is loaded.
    virtual PlayState Read() = 0;

    // A player's drag: a press on tray slot `slot`, the finger gliding over `moveFrames` frames
    // until the dragged piece's anchor lies over cell [x, y], a release there, and the frame
    // that handles the release. The cell must lie on the board.
    virtual Failure Drag(int slot, int x, int y, int moveFrames) = 0;

    // A press of the button bound to `operation` on a shown node (only on `node` or below it
    // when that is not empty), as the player would tap it.
    virtual Failure Press(const std::string& operation, const std::string& node) = 0;

    // The world position of a board cell's centre or of a shown node (for pointer steps); a
    // game without such things says so.
    virtual Failure Locate(const PointerTarget& target, Vec3& world) {
        (void)target;
        (void)world;
        return "this game cannot place a finger on a cell or a node";
    }

    // A tap on the shown node called `node` (one only), through the pointer; it must be the
    // topmost collider there, or something of its own below it.
    virtual Failure Tap(const std::string& node) { return "this game has no node \"" + node + "\" to tap"; }

    // Writes the score (as shown) or the record's level between steps.
    virtual Failure Set(std::optional<int> score, std::optional<int> level) {
        (void)score;
        (void)level;
        return "this game cannot set the score or the level";
    }

    // What the player sees beyond the rules' state (screen_fields.h); null without a play scene.
    virtual nlohmann::ordered_json ReadScreen() { return nullptr; }
    // The piece supply with the weight table in force, for a bot that looks ahead at what may be
    // dealt next (it copies what it needs and never draws from it); nullptr when there is none.
    virtual const PieceSupply* Supply() const { return nullptr; }
};

}  // namespace tess::sim
