#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cells/cell_values.h"
#include "pieces/piece_matrix.h"

namespace tess::sim {

// Which mode a scenario plays; the values are those of the save record's `ModeGame`.
enum class GameMode { Classic = 1, Challenge = 2 };

const char* ModeName(GameMode mode);

// One preference the scenario stores before the game starts, as the game would find it.
struct PreferenceSetting {
    std::string key;
    std::variant<std::string, int> value;
};

// The integer fields of a cell that a scenario may set and a snapshot reports are the game's own
// table of them, kCellValues (the layers, the item's levels and the six countdowns), by index.

// One board cell laid out by the scenario after the game has built its board.
struct CellSetup {
    int x = 0;
    int y = 0;
    int TypeId = 0;
    std::optional<int> color;  // BlockColor value 0..6 of a placed block
    // (index into kCellValues, value)
    std::vector<std::pair<int, int>> values;
};

// One tray slot dealt by the scenario instead of the game's own draw.
struct TraySlotSetup {
    int slot = 0;
    std::optional<int> shapeId;         // a shape of the catalogue ...
    std::optional<PieceMatrix> matrix;  // ... or a matrix of its own
    std::optional<int> color;
    bool shown = true;
    bool clearBlock = false;
};

// Everything a scenario fixes before its first step.
struct ScenarioSetup {
    std::uint64_t seed = 1;
    GameMode mode = GameMode::Classic;
    int level = 1;  // Challenge only
    // Where the Challenge levels come from: a folder of level files; empty for the shipped ones.
    std::string levelsFolder;
    std::vector<PreferenceSetting> preferences;
    std::optional<std::string> saveRecordJson;  // a record given as JSON, stored the way the game stores it
    std::optional<std::vector<CellSetup>> board;
    std::optional<std::vector<TraySlotSetup>> tray;
};

enum class StepKind { Drag, Press, Wait, Frames, Snapshot };

const char* StepKindName(StepKind kind);

// One step of a scenario. Only the fields of its kind are meaningful.
struct Step {
    StepKind kind = StepKind::Frames;
    int index = 0;  // position in the scenario's list, from 1, for messages
    // Drag: tray slot `slot` to cell [cellX, cellY], the finger gliding over `moveFrames` frames.
    int slot = 0;
    int cellX = 0;
    int cellY = 0;
    int moveFrames = 12;
    // Press: the named button operation, optionally only on the node `node` (or below it).
    std::string operation;
    std::string node;
    // Wait.
    double seconds = 0;
    // Frames.
    int frames = 0;
    // Snapshot.
    std::string label;
};

// "step 3 (drag)": how messages name a step.
std::string DescribeStep(const Step& step);

struct Scenario {
    ScenarioSetup setup;
    std::vector<Step> steps;
};

}  // namespace tess::sim
