#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cells/cell_values.h"
#include "pieces/piece_matrix.h"
#include "services/service_setup.h"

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
    // The screen in pixels, as a window of that size shows the game (and pictures are drawn).
    int screenWidth = 540;
    int screenHeight = 960;
    // A recorded game starts where the desktop program starts, at the menu, and does not enter
    // the play scene itself: its own input does.
    bool startAtMenu = false;
    // The outside services the run has (a recorded desktop session's house ads, analytics and
    // leaderboard); without them the run has none, and every ad call runs its callback at once.
    std::optional<ServiceSetup> services;
};

// Where a pointer step puts the finger: a world position, a screen pixel (top-left origin, y
// down, as a picture is read), the centre of a board cell, or the centre of a shown node.
struct PointerTarget {
    enum class Kind { World, Screen, Cell, Node };
    Kind kind = Kind::World;
    double x = 0;
    double y = 0;
    std::string node;
};

enum class StepKind {
    Drag,
    Press,
    Wait,
    Frames,
    Snapshot,
    Picture,
    Down,
    Move,
    Up,
    Hold,
    Tap,
    Set,
    Input,
    Key,
    Pause,
    Resume
};

// The step kinds by the names scenario files give them, in the order the help lists them.
inline constexpr std::pair<const char*, StepKind> kStepKinds[] = {
    {"drag", StepKind::Drag},       {"press", StepKind::Press}, {"tap", StepKind::Tap},
    {"down", StepKind::Down},       {"move", StepKind::Move},   {"up", StepKind::Up},
    {"hold", StepKind::Hold},       {"key", StepKind::Key},     {"wait", StepKind::Wait},
    {"frames", StepKind::Frames},   {"set", StepKind::Set},     {"snapshot", StepKind::Snapshot},
    {"picture", StepKind::Picture}, {"input", StepKind::Input}, {"pause", StepKind::Pause},
    {"resume", StepKind::Resume},
};

const char* StepKindName(StepKind kind);
std::optional<StepKind> StepKindFromName(std::string_view name);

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
    // Frames: `frames` of them, or until the engine's frame count is `untilFrame`; each of
    // `frameSeconds` when given (recordings of frames that were not the usual 1/120 s).
    int frames = 0;
    std::optional<long long> untilFrame;
    std::optional<double> frameSeconds;
    // Snapshot.
    std::string label;
    // Picture: the PNG file, relative to the pictures folder (or the working folder).
    std::string file;
    // Down, Move, Up (optional), Hold: where the finger goes; Move glides over `moveFrames`.
    std::optional<PointerTarget> target;
    // Set: values written between steps.
    std::optional<int> setScore;
    std::optional<int> setLevel;
    std::vector<PreferenceSetting> setPreferences;
    // Input, Key, Pause, Resume with `frame` (recorded games): the frames up to that frame count
    // run first, then the report is made as the front end made it, with no frame of its own.
    // Without it a key, pause or resume is followed by the frame that handles it. Input: the
    // pointer reported `held` at the screen pixel of `target`.
    std::optional<long long> frame;
    bool held = false;
    // Key: a key of the keyboard play by its name (GameKeyName).
    std::string key;
};

// "step 3 (drag)": how messages name a step.
std::string DescribeStep(const Step& step);

struct Scenario {
    ScenarioSetup setup;
    std::vector<Step> steps;
};

}  // namespace tess::sim
