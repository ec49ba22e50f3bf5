#include "sim/game_adapter.h"

#include <algorithm>
#include <utility>

#include "cells/display_object.h"
#include "cells/grid.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "pieces/loading_control.h"
#include "play/gameplay_control.h"
#include "play/play_scene.h"
#include "save/game_manager.h"
#include "sim/invariants.h"
#include "sim/sim_session.h"
#include "ui/game_scenes.h"
#include "ui/menu_scene.h"

namespace tess::sim {
namespace {

// Frames the menu needs: the record loads in the first, the start bookkeeping runs in the second.
constexpr int kMenuStartFrames = 2;
// A game that cannot be played after this long of set-up will not become playable.
constexpr float kMaxSetupSeconds = 10.0f;
// A tray piece at rest in its slot has this scale; smaller means its appear effect still runs.
constexpr float kTrayRestScale = 0.45f;

// The cell fields behind kCellValueNames, in the same order.
constexpr int Grid::*kCellValueFields[] = {
    &Grid::LevelIceNormal, &Grid::LevelIceSpread, &Grid::LevelChocolate, &Grid::LevelChainIron,
    &Grid::LevelBubbleBig, &Grid::LevelCakeCream, &Grid::IdCakeCream,    &Grid::LevelBoxIron,
    &Grid::LevelBubble,    &Grid::LevelGhost,     &Grid::LevelBrick,     &Grid::SkinDog,
    &Grid::TimeBlockTime,  &Grid::TimeBombIce,    &Grid::TimeEmptyBall,  &Grid::TimeBlockGrey,
    &Grid::TimeBombToxic,  &Grid::TimeRocketToxic};
static_assert(std::size(kCellValueFields) == kCellValueNames.size());

// What a cell of each kind shows, and which counter of the controller counts it, when a level
// lays it out.
struct KindLayout {
    int TypeId;
    Node* Grid::*shown;
    std::int32_t GameplayControl::*counter;
};
constexpr KindLayout kKindLayouts[] = {
    {2, &Grid::Bubble, &GameplayControl::CountSpawnBubble},
    {3, &Grid::CakeCream, nullptr},
    {4, &Grid::TileGhost, &GameplayControl::CountSpawnGosh},
    {5, &Grid::TileX, nullptr},
    {6, &Grid::TileBlockTime, &GameplayControl::CountBlockTime},
    {7, &Grid::Bubble, &GameplayControl::CountSpawnBubble},
    {8, &Grid::BoxRandom, &GameplayControl::CountSpawnBoxRandom},
    {9, &Grid::TileSpawnBb, nullptr},
    {10, &Grid::BoxIronRender, &GameplayControl::CountSpawnBoxIron},
    {11, &Grid::TileTimeBombIce, &GameplayControl::CountSpawnBoomIce},
    {12, &Grid::ThreeRocket, &GameplayControl::CountSpawnThreeRocket},
    {13, &Grid::TileSpawnIronBox, &GameplayControl::CountSpawnBoxIron},
    {14, &Grid::BoxCotton, &GameplayControl::CountSpawnBoxCotton},
    {15, &Grid::BoomSport1, &GameplayControl::CountBoomSp1},
    {16, &Grid::BoomSportAuto1, nullptr},
    {17, &Grid::BoomSport2, &GameplayControl::CountBoomSp2},
    {18, &Grid::BoomSportAuto2, nullptr},
    {19, &Grid::Rocket, &GameplayControl::CountSpawnRocket},
    {20, &Grid::Brick, &GameplayControl::CountSpawnBrick},
    {21, &Grid::SpawnBrick, nullptr},
    {22, &Grid::FruitWaterMelon, &GameplayControl::CountSpawnWaterMelon},
    {23, &Grid::EmptyBall, &GameplayControl::CountSpawnEmptyBall},
    {24, &Grid::Brick, &GameplayControl::CountSpawnBrick},
    {25, &Grid::BombToxic, &GameplayControl::CountSpawnBombToxic},
    {26, &Grid::RocketToxic, &GameplayControl::CountSpawnRocketToxic},
    {27, &Grid::BlockGrey, nullptr},
    {28, &Grid::Balloon, &GameplayControl::CountSpawnBalloon},
    {29, &Grid::BoxColor, &GameplayControl::CountSpawnBoxColor},
    {30, &Grid::BoxColor, &GameplayControl::CountSpawnBoxColor},
    {31, &Grid::BoxColor, &GameplayControl::CountSpawnBoxColor},
};

// The overlay layers: the level field, what shows it, and its counter.
struct LayerLayout {
    int Grid::*level;
    Node* Grid::*shown;
    std::int32_t GameplayControl::*counter;
};
constexpr LayerLayout kLayerLayouts[] = {
    {&Grid::LevelIceNormal, &Grid::IceNormalRender, &GameplayControl::CountSpawnIceNormal},
    {&Grid::LevelIceSpread, &Grid::IceSpreadRender, nullptr},
    {&Grid::LevelChocolate, &Grid::TileSpawnChocolate, nullptr},
    {&Grid::LevelChainIron, &Grid::ChainIron, &GameplayControl::CountSpawnChainIron},
    {&Grid::LevelBubbleBig, &Grid::BubbleBig, &GameplayControl::CountSpawnBubbleBig},
};

struct NamedCounter {
    const char* name;
    std::int32_t GameplayControl::*field;
};
constexpr NamedCounter kItemCounters[] = {
    {"CountBoomSp1", &GameplayControl::CountBoomSp1},
    {"CountBoomSp2", &GameplayControl::CountBoomSp2},
    {"CountSpawnBombToxic", &GameplayControl::CountSpawnBombToxic},
    {"CountSpawnRocketToxic", &GameplayControl::CountSpawnRocketToxic},
    {"CountSpawnBubble", &GameplayControl::CountSpawnBubble},
    {"CountSpawnBoxCotton", &GameplayControl::CountSpawnBoxCotton},
    {"CountSpawnEmptyBall", &GameplayControl::CountSpawnEmptyBall},
    {"CountSpawnBoomIce", &GameplayControl::CountSpawnBoomIce},
    {"CountSpawnGosh", &GameplayControl::CountSpawnGosh},
    {"CountSpawnChainIron", &GameplayControl::CountSpawnChainIron},
    {"CountSpawnBoxIron", &GameplayControl::CountSpawnBoxIron},
    {"CountSpawnBoxRandom", &GameplayControl::CountSpawnBoxRandom},
    {"CountSpawnIceNormal", &GameplayControl::CountSpawnIceNormal},
    {"CountSpawnBubbleBig", &GameplayControl::CountSpawnBubbleBig},
    {"CountSpawnRocket", &GameplayControl::CountSpawnRocket},
    {"CountSpawnThreeRocket", &GameplayControl::CountSpawnThreeRocket},
    {"CountSpawnWaterMelon", &GameplayControl::CountSpawnWaterMelon},
    {"CountSpawnBalloon", &GameplayControl::CountSpawnBalloon},
    {"CountSpawnBoxColor", &GameplayControl::CountSpawnBoxColor},
    {"CountSpawnBrick", &GameplayControl::CountSpawnBrick},
    {"CountBlockTime", &GameplayControl::CountBlockTime},
};

// The quests in the order of the goal displays, with their counter and the level's target.
struct QuestFields {
    const char* name;
    std::int32_t GameplayControl::*counter;
    std::int32_t MapInfor::*target;
};
constexpr QuestFields kQuests[] = {
    {"Dog", &GameplayControl::QuestDog, &MapInfor::CountQuest},
    {"Block", &GameplayControl::QuestBlock, &MapInfor::CountQuestBlock},
    {"IronBox", &GameplayControl::QuestIronBox, &MapInfor::CountQuestIronBox},
    {"Ice", &GameplayControl::QuestIce, &MapInfor::CountQuestIce},
    {"Gosh", &GameplayControl::QuestGosh, &MapInfor::CountQuestGosh},
    {"BoomSp1", &GameplayControl::QuestBoomSp1, &MapInfor::CountQuestBoomSp1},
    {"BoomSp2", &GameplayControl::QuestBoomSp2, &MapInfor::CountQuestBoomSp2},
    {"Score", &GameplayControl::QuestScore, &MapInfor::CountQuestScore},
    {"BubbleBig", &GameplayControl::QuestBubbleBig, &MapInfor::CountQuestBubbleBig},
    {"CakeCream", &GameplayControl::QuestCakeCream, &MapInfor::CountQuestCakeCream},
    {"Rocket", &GameplayControl::QuestRocket, &MapInfor::CountQuestRocket},
    {"WaterMelon", &GameplayControl::QuestWaterMelon, &MapInfor::CountQuestWaterMelon},
    {"ChainIron", &GameplayControl::QuestChainIron, &MapInfor::CountQuestChainIron},
    {"Brick", &GameplayControl::QuestBrick, &MapInfor::CountQuestBrick},
    {"Balloon", &GameplayControl::QuestBalloon, &MapInfor::CountQuestBalloon},
    {"BoxRed", &GameplayControl::QuestBoxRed, &MapInfor::CountQuestBoxRed},
    {"BoxYellow", &GameplayControl::QuestBoxYellow, &MapInfor::CountQuestBoxYellow},
    {"BoxBlue", &GameplayControl::QuestBoxBlue, &MapInfor::CountQuestBoxBlue},
};

struct NamedPopup {
    const char* name;
    Node* GameplayControl::*field;
};
constexpr NamedPopup kPopups[] = {
    {"LosePopup", &GameplayControl::LosePopup},
    {"LosePopupClassic", &GameplayControl::LosePopupClassic},
    {"RatePopup", &GameplayControl::RatePopup},
    {"GoalAgain", &GameplayControl::GoalAgain},
    {"PanelShowVideoAds", &GameplayControl::PanelShowVideoAds},
    {"PanelVictory", &GameplayControl::PanelVictory},
    {"PanelTips", &GameplayControl::PanelTips},
    {"PanelQuitLevelMap", &GameplayControl::PanelQuitLevelMap},
    {"ShowVideoAdsContinueGame", &GameplayControl::ShowVideoAdsContinueGame},
};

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
        if (component->Enabled() && component->HasOperation(operation) && (under.empty() || IsOrIsBelow(node, under))) {
            found.push_back(component.get());
        }
    }
    for (const auto& child : node.Children()) FindOperation(*child, operation, under, found);
}

// Ready for a move: the board is built and the tray is dealt and has finished appearing. (The
// pieces stand shown but empty in their slots until the first deal.)
// Shown nodes called `name` that carry an interactable button with a collider to tap.
void FindButton(const Node& node, const std::string& name, const std::string& under, std::vector<Button*>& found) {
    if (!node.ActiveInHierarchy()) return;
    if (node.name == name && (under.empty() || IsOrIsBelow(node, under))) {
        auto* button = node.GetComponent<Button>();
        auto* collider = node.GetComponent<BoxCollider2D>();
        if (button != nullptr && button->IsActiveAndEnabled() && button->interactable && collider != nullptr &&
            collider->IsActiveAndEnabled()) {
            found.push_back(button);
        }
    }
    for (const auto& child : node.Children()) FindButton(*child, name, under, found);
}

const Node& NodeOf(const Component& component) { return component.node(); }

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

std::unique_ptr<SimGame> MakeGameAdapter() { return std::make_unique<GameAdapter>(); }

Failure GameAdapter::Start(SimSession& session, const ScenarioSetup& setup) {
    session_ = &session;
    if (Failure failure = StartApp()) return failure;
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

Failure GameAdapter::StartApp() {
    Engine& engine = session_->engine();
    // As the front end does: the menu, then the play scene, which takes the app's record,
    // shapes and supply from GameManager.
    RegisterGameScenes(engine);
    RegisterPlayScene(engine);
    engine.LoadSceneNow(kMainMenuScene);
    session_->app().Frames(kMenuStartFrames);
    if (!LoadingControl::startupError.empty()) return "the app did not start: " + LoadingControl::startupError;
    if (!GameManager::dataSave) return "the app did not load its save record";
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
        // A Challenge level starts when its tips panel closes.
        session_->app().Frames(1);
        if (IsShown(controller->PanelTips)) {
            SetShown(controller->PanelTips, false);
            controller->StartNewGame();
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
                   std::to_string(controller.SizeMatrixX) + " x " + std::to_string(controller.SizeMatrixY) + " board";
        }
        grid->ResetGrid();
        for (const auto& [index, value] : cell.values) grid->*kCellValueFields[index] = value;
        if (cell.TypeId == 1) {
            grid->ShowPlacedBlock(ToBlockColor(cell.color.value_or(0)));
        } else {
            grid->TypeId = cell.TypeId;
            grid->haveBlockCell = KindIsFilled(cell.TypeId);
            if (cell.color) grid->gridCol = ToBlockColor(*cell.color);
            if (cell.TypeId == 49) {
                SetShown(grid->RenderGrid, false);
                SetShown(grid->RenderColorBg, false);
            }
            for (const KindLayout& kind : kKindLayouts) {
                if (kind.TypeId != cell.TypeId) continue;
                SetShown(grid->*kind.shown, true);
                if (kind.counter != nullptr) controller.*kind.counter += 1;
            }
            if (cell.TypeId == 4) controller.LstGhost.push_back(grid);
            if (cell.TypeId == 21) grid->ListGridsBrick = {grid};
        }
        for (const LayerLayout& layer : kLayerLayouts) {
            if (grid->*layer.level <= 0) continue;
            SetShown(grid->*layer.shown, true);
            if (layer.counter != nullptr) controller.*layer.counter += 1;
        }
        if (grid->LevelIceSpread > 0) controller.ListGridsIceSpread.push_back(grid);
        if (grid->LevelChocolate > 0) controller.ListGridsChocolate.push_back(grid);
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
        const BlockColor color = slot.color ? ToBlockColor(*slot.color)
                                            : controller.ListColorBlock[static_cast<size_t>(slot.slot) %
                                                                        controller.ListColorBlock.size()];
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
    for (size_t i = 0; i < cell.values.size(); ++i) cell.values[i] = grid.*kCellValueFields[i];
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
    state.width = controller->grids.Width();
    state.height = controller->grids.Height();
    state.cells.resize(static_cast<size_t>(state.width) * static_cast<size_t>(state.height));
    for (int x = 0; x < state.width; ++x) {
        for (int y = 0; y < state.height; ++y) {
            CellState& cell = state.cells[static_cast<size_t>(x) * static_cast<size_t>(state.height) + static_cast<size_t>(y)];
            cell.x = x;
            cell.y = y;
            if (const Grid* grid = controller->grids.At(x, y)) ReadCell(*grid, cell);
        }
    }
    for (const Block* piece : controller->listStartBlock) {
        TraySlotState slot;
        if (piece != nullptr) ReadPiece(*piece, slot);
        state.tray.push_back(slot);
    }
    const MapInfor& map = controller->CurrentMap();
    for (const QuestFields& quest : kQuests) state.quests.push_back({quest.name, controller->*quest.counter, map.*quest.target});
    state.TimePlay = controller->TimePlay;
    state.MovePlay = controller->MovePlay;
    for (const NamedCounter& counter : kItemCounters) state.itemCounters.push_back({counter.name, controller->*counter.field});
    for (const NamedPopup& popup : kPopups) {
        const Node* node = controller->*popup.field;
        if (node != nullptr && node->ActiveInHierarchy()) state.popupsShown.push_back(popup.name);
    }
    return state;
}

Failure GameAdapter::Drag(int slot, int x, int y, int moveFrames) {
    if (session_ == nullptr) return "the game has not started";
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return "no play scene is loaded";
    if (!controller->grids.Contains(x, y)) return "cell [" + std::to_string(x) + ", " + std::to_string(y) + "] is off the board";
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
        return "\"" + operation + "\" is bound on " + std::to_string(bound.size()) + " shown nodes (" + names(bound) +
               "): name one with \"node\"";
    }
    if (bound.size() == 1) {
        bound.front()->CallOperation(operation);
        session_->app().Frames(1);
        return std::nullopt;
    }

    // Otherwise a button node of that name, tapped through the pointer as a finger would.
    std::vector<Button*> buttons;
    for (const auto& root : engine.ActiveScene().Roots()) FindButton(*root, operation, node, buttons);
    for (const auto& root : engine.PersistentScene().Roots()) FindButton(*root, operation, node, buttons);
    if (buttons.empty()) return "no shown button or operation is called \"" + operation + "\"" + where;
    if (buttons.size() > 1) {
        return std::to_string(buttons.size()) + " shown buttons are called \"" + operation + "\" (under " +
               names(buttons) + "): name one with \"node\"";
    }
    Button& button = *buttons.front();
    const Vec3 position = button.node().Position();
    BoxCollider2D* top = engine.ColliderAt(position.xy());
    if (top == nullptr || &top->node() != &button.node()) {
        return "button \"" + operation + "\" is covered by \"" + (top != nullptr ? top->node().name : "?") + "\"";
    }
    session_->app().PressAt(position);
    session_->app().Frames(1);
    session_->app().Release();
    session_->app().Frames(1);
    return std::nullopt;
}

}  // namespace tess::sim
