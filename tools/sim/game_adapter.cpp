#include "sim/game_adapter.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "cells/cell_kinds.h"
#include "cells/cell_layers.h"
#include "cells/cell_values.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "cells/pending_board_change.h"
#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "pieces/loading_control.h"
#include "play/gameplay_control.h"
#include "play/item_counters.h"
#include "play/level_catalogue.h"
#include "play/quest_kinds.h"
#include "play/spawn_rotation.h"
#include "save/game_manager.h"
#include "sim/game_fields.h"
#include "sim/invariants.h"
#include "sim/sim_session.h"
#include "ui/game_scenes.h"
#include "ui/menu_scene.h"
#include "ui/play_scene.h"
#include "ui/ui_top_control.h"

namespace tess::sim {
namespace {

// Frames the menu needs: the record loads in the first, the start bookkeeping runs in the second.
constexpr int kMenuStartFrames = 2;
// A game that cannot be played after this long of set-up will not become playable.
constexpr float kMaxSetupSeconds = 10.0f;
// A tray piece at rest in its slot has this scale; smaller means its appear effect still runs.
constexpr float kTrayRestScale = 0.45f;

bool IsOrIsBelow(const Node& node, const std::string& name) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at->name == name) return true;
    }
    return false;
}

// Every live component bound to `operation`, depth-first from the roots, on shown nodes only: a
// player cannot tap a button that is not on screen.
void FindOperation(const Node& node, const std::string& operation, const std::string& under,
                   std::vector<Component*>& found) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) {
        if (component->Enabled() && component->HasOperation(operation) &&
            (under.empty() || IsOrIsBelow(node, under))) {
            found.push_back(component.get());
        }
    }
    for (const auto& child : node.Children()) FindOperation(*child, operation, under, found);
}

// Shown nodes called `name` that carry an interactable button with a collider to tap.
void FindButton(const Node& node, const std::string& name, const std::string& under,
                std::vector<Button*>& found) {
    if (!node.ActiveInHierarchy()) return;
    if (node.name == name && (under.empty() || IsOrIsBelow(node, under))) {
        auto* button = node.GetComponent<Button>();
        auto* collider = node.GetComponent<BoxCollider2D>();
        if (button != nullptr && button->IsActiveAndEnabled() && button->interactable &&
            collider != nullptr && collider->IsActiveAndEnabled()) {
            found.push_back(button);
        }
    }
    for (const auto& child : node.Children()) FindButton(*child, name, under, found);
}

const Node& NodeOf(const Component& component) {
    return component.node();
}

// Ready for a move: the board is built and the tray is dealt and has finished appearing. (The
// pieces stand shown but empty in their slots until the first deal.)
bool PlayScenePlayable(const GameplayControl& controller) {
    if (controller.IsFailed || controller.ListAllGrids.empty()) return false;
    bool anyShown = false;
    for (const Block* piece : controller.listStartBlock) {
        if (piece == nullptr || !piece->node().ActiveSelf()) continue;
        anyShown = true;
        if (CountFilledCells(piece->MatrixMoveBlock) == 0) return false;
        if (piece->node().localScale.x < kTrayRestScale - 1e-4f) return false;
    }
    return anyShown;
}

}  // namespace

std::unique_ptr<SimGame> MakeGameAdapter() {
    return std::make_unique<GameAdapter>();
}

Failure GameAdapter::Start(SimSession& session, const ScenarioSetup& setup) {
    session_ = &session;
    // A recorded game plays from the menu on, by its own input, from the first frame: the
    // desktop program runs no frame before it reads its first events.
    if (setup.startAtMenu) return StartMenuOnly();
    if (Failure failure = StartApp(setup)) return failure;
    if (Failure failure = EnterPlayScene(setup)) return failure;
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return "the play scene has no controller";
    if (setup.board) {
        if (Failure failure = ApplyBoard(*controller, *setup.board)) return failure;
    }
    if (setup.tray) {
        if (Failure failure = ApplyTray(*controller, *setup.tray)) return failure;
    }
    if (setup.board || setup.tray) {
        // As after a deal: the pieces learn where they fit, and a board with no place ends the game.
        controller->CheckHaveStartBlockMatch();
        controller->CheckLose();
        session.app().Frames(1);
    }
    return std::nullopt;
}

Failure GameAdapter::StartApp(const ScenarioSetup& setup) {
    Engine& engine = session_->engine();
    // As the front end does: the menu, then the play scene, which takes the app's record,
    // shapes and supply from GameManager, and the levels of the folder given, if any.
    RegisterGameScenes(engine);
    PlaySceneOptions options;
    if (!setup.levelsFolder.empty()) {
        LevelFolderRead read = ReadLevelFolder(setup.levelsFolder);
        if (!read.error.empty()) return read.error;
        options.levels = std::move(read.levels.maps);
        options.levelsRefused = std::move(read.levels.refused);
    }
    RegisterPlayScene(engine, std::move(options));
    engine.LoadSceneNow(kMainMenuScene);
    session_->app().Frames(kMenuStartFrames);
    if (!LoadingControl::startupError.empty())
        return "the app did not start: " + LoadingControl::startupError;
    if (!GameManager::dataSave) return "the app did not load its save record";
    return std::nullopt;
}

Failure GameAdapter::StartMenuOnly() {
    Engine& engine = session_->engine();
    RegisterGameScenes(engine);
    engine.LoadSceneNow(kMainMenuScene);
    if (!LoadingControl::startupError.empty())
        return "the app did not start: " + LoadingControl::startupError;
    return std::nullopt;
}

Failure GameAdapter::EnterPlayScene(const ScenarioSetup& setup) {
    Engine& engine = session_->engine();
    // What a mode button of the home panel does: write the mode, save, load the play scene.
    DataSaveModule& record = *GameManager::dataSave;
    record.ModeGame = static_cast<int>(setup.mode);
    if (setup.mode == GameMode::Challenge) record.Level = setup.level;
    GameManager::SaveData();
    engine.LoadScene(kPlayScene);
    session_->app().Frames(1);
    if (engine.ActiveScene().Name() != kPlayScene) return "the play scene did not load";

    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return "the play scene has no controller";
    if (setup.mode == GameMode::Challenge) {
        // A Challenge level starts when its tips panel closes: a tap on it, as a player's.
        session_->app().Frames(1);
        if (IsShown(controller->PanelTips)) {
            session_->app().PressAt(controller->PanelTips->Position());
            session_->app().Frames(1);
            session_->app().Release();
            session_->app().Frames(1);
            if (IsShown(controller->PanelTips)) return "the tips panel did not close at a tap";
        }
    }
    return WaitUntilPlayable();
}

Failure GameAdapter::WaitUntilPlayable() {
    HeadlessApp& app = session_->app();
    const double deadline = session_->engine().time.realTime + kMaxSetupSeconds;
    while (session_->engine().time.realTime < deadline) {
        GameplayControl* controller = GameplayControl::instance;
        if (controller == nullptr) return "the play scene closed during set-up";
        if (PlayScenePlayable(*controller)) {
            app.Frames(1);
            return std::nullopt;
        }
        app.Frames(1);
    }
    return "the game was not ready for a move after " + std::to_string(static_cast<int>(kMaxSetupSeconds)) +
           " seconds of set-up";
}

Failure GameAdapter::ApplyBoard(GameplayControl& controller, const std::vector<CellSetup>& cells) {
    for (const CellSetup& cell : cells) {
        Grid* grid = controller.grids.At(cell.x, cell.y);
        if (grid == nullptr) {
            return "board cell [" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "] is off the " +
                   std::to_string(controller.SizeMatrixX) + " x " + std::to_string(controller.SizeMatrixY) +
                   " board";
        }
        grid->ResetGrid();
        for (const auto& [index, value] : cell.values) grid->*kCellValues[index].field = value;
        if (cell.TypeId == ItemKind::Block) {
            grid->ShowPlacedBlock(ToBlockColor(cell.color.value_or(0)));
        } else {
            grid->TypeId = cell.TypeId;
            grid->haveBlockCell = IsFilledKind(cell.TypeId);
            if (cell.color) grid->gridCol = ToBlockColor(*cell.color);
            // As the game lays out its items: the object shown, the counter raised, the list.
            if (const CellKind* kind = FindCellKind(cell.TypeId)) {
                if (kind->display != nullptr) SetShown(grid->*kind->display, true);
                if (kind->counter != nullptr) controller.*kind->counter += 1;
                if (kind->list != nullptr) (controller.*kind->list).push_back(grid);
            }
            if (cell.TypeId == ItemKind::NoCell) {
                SetShown(grid->RenderGrid, false);
                SetShown(grid->RenderColorBg, false);
            }
            if (cell.TypeId == ItemKind::BrickSpawner) grid->ListGridsBrick = {grid};
        }
        for (const CellLayer& layer : kCellLayers) {
            if (grid->*layer.level <= 0) continue;
            SetShown(grid->*layer.display, true);
            if (layer.counter != nullptr) controller.*layer.counter += 1;
            if (layer.list != nullptr) (controller.*layer.list).push_back(grid);
        }
    }
    return std::nullopt;
}

Failure GameAdapter::ApplyTray(GameplayControl& controller, const std::vector<TraySlotSetup>& slots) {
    for (const TraySlotSetup& slot : slots) {
        if (static_cast<size_t>(slot.slot) >= controller.listStartBlock.size()) {
            return "tray slot " + std::to_string(slot.slot) + " does not exist";
        }
        Block* piece = controller.listStartBlock[static_cast<size_t>(slot.slot)];
        if (piece == nullptr) return "tray slot " + std::to_string(slot.slot) + " has no piece";
        PieceMatrix matrix = piece->MatrixMoveBlock;
        if (slot.shapeId) {
            const auto& shapes = GameManager::listBlockData;
            if (static_cast<size_t>(*slot.shapeId) >= shapes.size()) {
                return "tray slot " + std::to_string(slot.slot) + ": shape " + std::to_string(*slot.shapeId) +
                       " is not in the catalogue of " + std::to_string(shapes.size()) + " shapes";
            }
            matrix = shapes[static_cast<size_t>(*slot.shapeId)];
        } else if (slot.matrix) {
            matrix = *slot.matrix;
        }
        piece->node().SetActive(slot.shown);
        piece->InitBlock(matrix);
        if (slot.clearBlock) piece->SetIsClearBlock();
        const BlockColor color =
            slot.color
                ? ToBlockColor(*slot.color)
                : controller
                      .ListColorBlock[static_cast<size_t>(slot.slot) % controller.ListColorBlock.size()];
        piece->SetBlockColor(color);
        piece->SetPossBlock();
    }
    return std::nullopt;
}

void GameAdapter::ReadCell(const Grid& grid, CellState& cell) {
    cell.x = grid.X;
    cell.y = grid.Y;
    cell.TypeId = grid.TypeId;
    cell.haveBlockCell = grid.haveBlockCell;
    cell.gridCol = ToInt(grid.gridCol);
    // Unrolled over the table at compile time: each value is one load, not a member pointer read
    // afresh for every value of every cell after every frame of a settling move.
    static_assert(std::tuple_size_v<decltype(cell.values)> == std::size(kCellValues));
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((cell.values[I] = grid.*kCellValues[I].field), ...);
    }
    (std::make_index_sequence<std::size(kCellValues)>{});
    cell.IsRegrowing = grid.IsRegrowing;
}

void GameAdapter::ReadCellLists(const GameplayControl& controller, PlayState& state) {
    // List by list, so that each cell names its lists in the table's order; a cell listed twice
    // is named once. The lists are short or empty, the board is not: this walks the lists and
    // looks each entry up among the cells, by pointer (an entry is never read through).
    std::vector<const Grid*> gridOfCell;
    for (const NamedCellList& list : kCellLists) {
        const std::vector<Grid*>& listed = controller.*list.field;
        if (listed.empty()) continue;
        if (gridOfCell.empty()) {
            gridOfCell.resize(state.cells.size(), nullptr);
            for (size_t i = 0; i < state.cells.size(); ++i)
                gridOfCell[i] = controller.grids.At(state.cells[i].x, state.cells[i].y);
        }
        for (const Grid* entry : listed) {
            if (entry == nullptr) continue;
            const auto at = std::find(gridOfCell.begin(), gridOfCell.end(), entry);
            if (at == gridOfCell.end()) continue;
            std::vector<std::string>& names = state.cells[static_cast<size_t>(at - gridOfCell.begin())].lists;
            if (names.empty() || names.back() != list.name) names.emplace_back(list.name);
        }
    }
}

void GameAdapter::ReadPiece(const Block& piece, TraySlotState& slot) {
    slot.matrix = piece.MatrixMoveBlock;
    slot.color = ToInt(piece.blockColor());
    slot.shown = piece.node().ActiveSelf();
    slot.haveMatchPos = piece.haveMatchPos();
    slot.clearBlock = piece.IsBlockClear();
}

PlayState GameAdapter::Read() {
    PlayState state;
    if (session_ == nullptr) return state;
    Engine& engine = session_->engine();
    state.scene = engine.ActiveScene().Name();
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return state;
    state.playing = true;
    const DataSaveModule& record = controller->dataSave();
    state.modeGame = record.ModeGame;
    state.bestScore = record.HighScore;
    state.level = controller->Level;
    state.score = controller->Score();
    state.IsFailed = controller->IsFailed;
    state._isWin = controller->_isWin;
    state._isShowWin = controller->_isShowWin;
    state.IsBoosterRotation = controller->IsBoosterRotation;
    state.canMoveBlock = controller->canMoveBlock;
    state.proxyShown = controller->moveBlock != nullptr && controller->moveBlock->node().ActiveSelf();
    state.ComboMatchCount = controller->ComboMatchCount;
    state.boardLives = LevelBoardLives(controller->CurrentMap());
    state.boardMoving = controller->BoardIsMoving();
    state.changesPending = PendingBoardChanges();
    state.width = controller->grids.Width();
    state.height = controller->grids.Height();
    state.cells.resize(static_cast<size_t>(state.width) * static_cast<size_t>(state.height));
    for (int x = 0; x < state.width; ++x) {
        for (int y = 0; y < state.height; ++y) {
            CellState& cell = state.cells[static_cast<size_t>(x) * static_cast<size_t>(state.height) +
                                          static_cast<size_t>(y)];
            cell.x = x;
            cell.y = y;
            if (const Grid* grid = controller->grids.At(x, y)) ReadCell(*grid, cell);
        }
    }
    ReadCellLists(*controller, state);
    // Read after every frame of a move that is still settling: sized once, not grown.
    state.tray.reserve(controller->listStartBlock.size());
    state.quests.reserve(std::size(kGoalDisplayOrder));
    state.itemCounters.reserve(std::size(kItemCounters));
    for (const Block* piece : controller->listStartBlock) {
        TraySlotState slot;
        if (piece != nullptr) ReadPiece(*piece, slot);
        state.tray.push_back(slot);
    }
    const MapInfor& map = controller->CurrentMap();
    for (QuestKind kind : kGoalDisplayOrder) {
        const QuestRow& quest = Quest(kind);
        state.quests.push_back({quest.name, controller->*quest.counter, map.*quest.target});
    }
    state.CountBubbleOutBoder = controller->CountBubbleOutBoder;
    state.TimePlay = controller->TimePlay;
    state.MovePlay = controller->MovePlay;
    for (const ItemCounterField& counter : kItemCounters)
        state.itemCounters.push_back({counter.name, controller->*counter.field});
    state.outsideBubblesShown = static_cast<int>(
        std::count_if(controller->_lstAutoBubble.begin(), controller->_lstAutoBubble.end(),
                      [](const Node* bubble) { return bubble != nullptr && bubble->ActiveInHierarchy(); }));
    for (const NamedPopup& popup : kPopups) {
        const Node* node = controller->*popup.field;
        if (node != nullptr && node->ActiveInHierarchy()) state.popupsShown.push_back(popup.name);
    }
    if (const UITopControl* top = UITopControl::instance) {
        if (top->PanelPause != nullptr && top->PanelPause->ActiveInHierarchy())
            state.popupsShown.push_back("PanelPause");
    }
    return state;
}

const PieceSupply* GameAdapter::Supply() const {
    return session_ != nullptr ? &GameManager::supply : nullptr;
}

Failure GameAdapter::Drag(int slot, int x, int y, int moveFrames) {
    if (session_ == nullptr) return "the game has not started";
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return "no play scene is loaded";
    if (!controller->grids.Contains(x, y))
        return "cell [" + std::to_string(x) + ", " + std::to_string(y) + "] is off the board";
    if (slot < 0 || static_cast<size_t>(slot) >= controller->listStartBlock.size() ||
        controller->listStartBlock[static_cast<size_t>(slot)] == nullptr) {
        return "tray slot " + std::to_string(slot) + " does not exist";
    }
    const Block& piece = *controller->listStartBlock[static_cast<size_t>(slot)];
    const Vec3 from = piece.node().Position();
    // The dragged piece floats above the finger, shifted by its own centre: put the finger where
    // the piece's anchor then lies over the cell.
    const Vec3 cell = controller->CellPosition(x, y);
    const Vec3 to{cell.x + piece.PossCenter.x, cell.y - GameplayControl::kDragLift, from.z};
    session_->app().Drag(from, to, moveFrames);
    return std::nullopt;
}

Failure GameAdapter::Press(const std::string& operation, const std::string& node) {
    if (session_ == nullptr) return "the game has not started";
    Engine& engine = session_->engine();
    const std::string where = node.empty() ? "" : " on or below \"" + node + "\"";
    auto names = [](const auto& list) {
        std::string joined;
        for (const auto* item : list) joined += (joined.empty() ? "" : ", ") + NodeOf(*item).name;
        return joined;
    };

    // A named operation first: what the scene binds to buttons and animation events.
    std::vector<Component*> bound;
    for (const auto& root : engine.ActiveScene().Roots()) FindOperation(*root, operation, node, bound);
    for (const auto& root : engine.PersistentScene().Roots()) FindOperation(*root, operation, node, bound);
    if (bound.size() > 1) {
        return "\"" + operation + "\" is bound on " + std::to_string(bound.size()) + " shown nodes (" +
               names(bound) + "): name one with \"node\"";
    }
    if (bound.size() == 1) {
        bound.front()->CallOperation(operation);
        session_->app().Frames(1);
        return std::nullopt;
    }

    // Otherwise the button that calls the operation, or a button node of that name, tapped
    // through the pointer as a finger would.
    std::string buttonName = operation;
    for (const ButtonOperation& entry : kButtonOperations) {
        if (operation == entry.operation) buttonName = entry.button;
    }
    std::vector<Button*> buttons;
    for (const auto& root : engine.ActiveScene().Roots()) FindButton(*root, buttonName, node, buttons);
    for (const auto& root : engine.PersistentScene().Roots()) FindButton(*root, buttonName, node, buttons);
    if (buttons.empty()) return "no shown button or operation is called \"" + operation + "\"" + where;
    if (buttons.size() > 1) {
        return std::to_string(buttons.size()) + " shown buttons are called \"" + buttonName + "\" (under " +
               names(buttons) + "): name one with \"node\"";
    }
    Button& button = *buttons.front();
    const Vec3 position = button.node().Position();
    BoxCollider2D* top = engine.ColliderAt(position.xy());
    if (top == nullptr || &top->node() != &button.node()) {
        return "button \"" + buttonName + "\" is covered by \"" + (top != nullptr ? top->node().name : "?") +
               "\"";
    }
    session_->app().PressAt(position);
    session_->app().Frames(1);
    session_->app().Release();
    session_->app().Frames(1);
    return std::nullopt;
}

}  // namespace tess::sim
