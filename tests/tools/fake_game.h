#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "sim/sim_game.h"
#include "sim/sim_session.h"

namespace tess::sim {

// A stand-in for the game: a board of plain blocks that a drag fills cell by cell, one
// named operation ("Known"), and a clip and a log line for every action. It lets the runner's
// step machine, error exits and snapshots be tested without building the play scene.
class FakeGame : public SimGame {
public:
    struct Call {
        std::string what;
        int a = 0, b = 0, c = 0, d = 0;
        std::string text;
        bool operator==(const Call&) const = default;
    };

    int width = 10;
    int height = 10;
    std::string startFailure;  // Start fails with this when not empty
    std::vector<Call> calls;

    Failure Start(SimSession& session, const ScenarioSetup& setup) override {
        session_ = &session;
        setup_ = setup;
        if (!startFailure.empty()) return startFailure;
        state_ = PlayState{};
        state_.playing = true;
        state_.scene = "fake";
        state_.width = width;
        state_.height = height;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                CellState cell;
                cell.x = x;
                cell.y = y;
                state_.cells.push_back(cell);
            }
        }
        if (setup.board) {
            for (const auto& cell : *setup.board) {
                if (CellState* target = At(cell.x, cell.y)) target->TypeId = cell.TypeId;
            }
        }
        state_.tray.resize(3);
        for (auto& slot : state_.tray) {
            slot.shown = true;
            slot.matrix(2, 2) = 1;
        }
        session.engine().Audio().PlayOneShot(0, "StartGame", 1);
        LogLine("fake: started");
        calls.push_back({"start", static_cast<int>(setup.seed), static_cast<int>(setup.mode), 0, 0, {}});
        return std::nullopt;
    }

    PlayState Read() override { return state_; }

    Failure Drag(int slot, int x, int y, int moveFrames) override {
        calls.push_back({"drag", slot, x, y, moveFrames, {}});
        session_->app().Frames(moveFrames + 2);
        if (CellState* target = At(x, y)) {
            target->TypeId = 1;
            target->haveBlockCell = true;
        }
        state_.score += 1;
        session_->engine().Audio().PlayOneShot(0, "PutBlock", 1);
        return std::nullopt;
    }

    Failure Press(const std::string& operation, const std::string& node) override {
        calls.push_back({"press", 0, 0, 0, 0, operation + "@" + node});
        if (operation != "Known") return "no shown button or operation is called \"" + operation + "\"";
        LogLine("fake: pressed " + operation);
        session_->app().Frames(1);
        return std::nullopt;
    }

    const ScenarioSetup& setup() const { return setup_; }

private:
    CellState* At(int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return &state_.cells[static_cast<size_t>(x * height + y)];
    }
    SimSession* session_ = nullptr;
    ScenarioSetup setup_;
    PlayState state_;
};

}  // namespace tess::sim
