/*
 * Runs the play scene's set-up and gives the rest of the controller its data. Awake publishes
 * `instance`, binds the operations that are invoked by name and fills in missing templates and
 * services; Start then fits the camera, shuffles the colours and branches by mode into the Classic
 * set-up or a Challenge level's tips. StartNewGame goes through InAnimation, which waits a frame
 * before it builds the board. The save record, the shapes and the supply are reached through
 * accessors that prefer `services` and fall back to objects this controller owns.
 */
#include "play/gameplay_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cells/grid.h"
#include "cells/grid_prefab.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "pieces/block_color_define.h"
#include "pieces/piece_content.h"
#include "pieces/piece_supply.h"
#include "play/outside_bubbles.h"
#include "play/play_sound.h"
#include "play/tutorial_link.h"
#include "save/game_manager.h"
#include "ui/menu_layout.h"
#include "ui/top_adsbar.h"
#include "ui/ui_manager.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

constexpr int kNeverSleep = -1;
constexpr int kPlayFrameRate = 120;
constexpr float kCameraSettleSeconds = 0.3f;

}  // namespace

GameplayControl::GameplayControl() {
    // ShuffleColors later reorders this list in place, so it keeps exactly the entries pushed
    // here.
    for (int colour = 0; colour < kBlockColorCount; ++colour) ListColorBlock.push_back(ToBlockColor(colour));
    LstBlockMoveVideo.resize(21);
}

GameplayControl::~GameplayControl() = default;

void GameplayControl::Awake() {
    Engine& engine = Engine::Get();
    engine.Platform().SetSleepTimeout(kNeverSleep);
    engine.targetFrameRate = kPlayFrameRate;
    instance = this;
    // The time limit's countdown is a delayed call by name.
    BindOperation("CountTimeGame", [this] { CountTimeGame(); });
    // So are the spawns of the spawn rotation.
    BindSpawnOperations();
    // No control of the game opens the continue offer; the scenario runner opens it by name.
    BindOperation("ShowVideoAdsContinueGame", [this] { SetShown(ShowVideoAdsContinueGame, true); });
    // A template set by the scene wins; a built one is used only where none was given.
    if (!HasTemplate(gridPrefap)) gridPrefap = MakeGridPrefab();
    if (!HasTemplate(BubblePrefap)) BubblePrefap = MakeOutsideBubblePrefab();
    EnsureOwnServices();
}

void GameplayControl::OnDestroy() {
    // If another control has already run Awake, `instance` points to that one and must survive
    // this one's end.
    if (instance == this) instance = nullptr;
}

// Can run repeatedly: each block fills only what is still absent. The accessors call it again
// whenever their service pointer is null, so a record or supply that the manager gains later
// replaces the controller's own one from then on.
void GameplayControl::EnsureOwnServices() {
    // What the app's manager holds serves first: the record it stores and the supply it built.
    if (services.dataSave == nullptr && GameManager::dataSave.has_value()) {
        // The record is borrowed, not copied: whatever is written through dataSave() lands in the
        // manager's object.
        services.dataSave = &*GameManager::dataSave;
        if (!services.SaveData) services.SaveData = [] { GameManager::SaveData(); };
    }
    // Shapes and supply are taken from the manager only as a pair, because the ids the supply
    // deals are indexes into the shape list.
    if (services.listBlockData == nullptr && services.supply == nullptr &&
        !GameManager::listBlockData.empty()) {
        services.listBlockData = &GameManager::listBlockData;
        services.supply = &GameManager::supply;
    }
    if (services.dataSave == nullptr && !ownRecord_) {
        ownRecord_ = std::make_unique<DataSaveModule>();
        CreatDataNewModeClassic(*ownRecord_);
    }
    if ((services.listBlockData == nullptr || services.supply == nullptr) && !ownSupply_) {
        auto content = LoadPieceContent(Engine::Get().resources);
        if (content.Ok()) {
            PieceContent loaded = std::move(content).Take();
            ownShapes_ = loaded.catalogue.Matrices();
            ownSupply_ = std::make_unique<PieceSupply>(loaded.catalogue, loaded.tables);
        } else {
            // No shapes: deal single cells rather than nothing, so the scene still plays.
            LogLine("GameplayControl: piece content missing, dealing single cells");
            // One shape with only its middle cell filled. ShapeById maps an out-of-range id to the
            // first shape, so whatever id is dealt, this cell comes out.
            ownShapes_ = {PieceMatrixFromRows({".....", ".....", "..#..", ".....", "....."})};
            ownSupply_ = std::make_unique<PieceSupply>();
        }
    }
}

DataSaveModule& GameplayControl::dataSave() {
    if (services.dataSave != nullptr) return *services.dataSave;
    EnsureOwnServices();
    // The own record is never entered in `services`, so a null pointer there still means that no
    // outside record was found.
    return services.dataSave != nullptr ? *services.dataSave : *ownRecord_;
}

void GameplayControl::SaveData() {
    if (services.SaveData) services.SaveData();
}

const std::vector<PieceMatrix>& GameplayControl::listBlockData() {
    if (services.listBlockData != nullptr) return *services.listBlockData;
    EnsureOwnServices();
    return services.listBlockData != nullptr ? *services.listBlockData : ownShapes_;
}

// Returns a reference into the list in use, so it must not be kept across a change of that list.
// With 40 shapes, ids -1 and 40 both give shape 0.
const PieceMatrix& GameplayControl::ShapeById(int id) {
    static const PieceMatrix empty;
    const auto& shapes = listBlockData();
    if (shapes.empty()) return empty;
    if (id < 0 || static_cast<size_t>(id) >= shapes.size()) return shapes.front();
    return shapes[static_cast<size_t>(id)];
}

PieceSupply& GameplayControl::supply() {
    if (services.supply != nullptr) return *services.supply;
    EnsureOwnServices();
    return services.supply != nullptr ? *services.supply : *ownSupply_;
}

bool GameplayControl::IsModeChallenge() {
    return dataSave().ModeGame == PieceSupply::kModeGameChallenge;
}

const MapInfor& GameplayControl::CurrentMap() const {
    static const MapInfor empty;
    if (Level < 0 || static_cast<size_t>(Level) >= ListMap.size()) return empty;
    return ListMap[static_cast<size_t>(Level)];
}

bool GameplayControl::IsTutorialShowing() const {
    return tutorial != nullptr && tutorial->isShowingTutorial();
}

bool GameplayControl::AnyTrayPieceShown() const {
    return std::any_of(listStartBlock.begin(), listStartBlock.end(),
                       [](const Block* piece) { return piece != nullptr && piece->node().ActiveSelf(); });
}

// Centres the board on its node, with y counting downwards from the top row. On an 8 by 8 board at
// the origin, cell [0, 0] lies at (-3.5, 3.5) and cell [7, 7] at (3.5, -3.5). SizeMatrixX and
// SizeMatrixY must therefore be set before the first cell is created.
Vec3 GameplayControl::CellPosition(int x, int y) const {
    const Vec3 centre = Board != nullptr ? Board->Position() : Vec3{};
    return {centre.x - static_cast<float>(SizeMatrixX - 1) / 2 + static_cast<float>(x),
            centre.y + static_cast<float>(SizeMatrixY - 1) / 2 - static_cast<float>(y), 0};
}

Grid& GameplayControl::CreateCell(int x, int y) {
    Node& cellNode = Engine::Get().pool.Spawn(gridPrefap, CellPosition(x, y), 0, Board);
    Grid* grid = cellNode.GetComponent<Grid>();
    if (grid == nullptr) grid = &cellNode.AddComponent<Grid>();
    // A pooled node may come back from an earlier board, so its old state is cleared before the
    // new coordinates are written.
    grid->ResetGrid();
    // The order of creation becomes the cell's index in this list, which StatusTile and GreyBoard
    // depend on.
    ListAllGrids.push_back(grid);
    grid->X = x;
    grid->Y = y;
    grids.Set(x, y, grid);
    grid->JoinBoard(*this);
    return *grid;
}

void GameplayControl::SetStartBlock(Block* block) {
    if (block == nullptr) return;
    _startBlock = block;
    if (!blockMoveOutCoroutine) MoveBlockMoveOut();
}

void GameplayControl::Start() {
    // The proxy is shown only during a drag.
    if (moveBlock != nullptr) moveBlock->node().SetActive(false);
    StartRoutine(CameraRoutine());
    ShuffleColors();
    if (!IsModeChallenge()) {
        // Set before the set-up begins, so that no drag or placement can happen until the flag is
        // cleared.
        IsFailed = true;
        InitNewGameModeClassic();
    } else {
        Level = dataSave().Level;
        IsFailed = true;
        // A level that cannot be played sends the player back before its tips show.
        if (!LeaveUnplayableLevel()) SetShown(PanelTips, true);
    }
}

Routine GameplayControl::CameraRoutine() {
    InitCamera();
    co_await WaitSeconds(kCameraSettleSeconds);
    if (UiManager* layout = UiManager::Instance()) layout->SetPossBoardBackGround();
}

void GameplayControl::InitCamera() {
    Engine& engine = Engine::Get();
    // The cats in bubbles beside some boards stand outside the usual view: it widens for them,
    // and only for them, so every other board keeps its full size.
    float halfWidth = kDesignHalfWidth;  // 10 cells and the frame
    if (IsModeChallenge()) {
        const float boardX = Board != nullptr ? Board->Position().x - engine.camera.position.x : 0.0f;
        // The view reaches equally far to both sides of the camera, so a board shifted either way
        // needs its offset added. A reach of 6.5 with the board 0.5 to the left asks for a half
        // width of 7; the design width remains the minimum.
        halfWidth = std::max(halfWidth, OutsideBubbleReach(CurrentMap()) + std::abs(boardX));
    }
    if (UiManager* layout = UiManager::Instance()) {
        layout->FitViewHalfWidth(halfWidth);
    } else {
        engine.camera.orthographicSize = OrthographicSizeFor(engine.screen, halfWidth);
    }
    ScaleStarBlock = {0.45f, 0.45f, 0.45f};
}

void GameplayControl::ShuffleColors() {
    Random& random = Engine::Get().random;
    std::vector<std::pair<float, BlockColor>> keyed;
    // Each colour gets a random key and the list is ordered by key: keys 0.7, 0.2 and 0.5 for A, B
    // and C give B, C, A. The comparison reads the key alone, and equal keys keep their earlier
    // order.
    for (BlockColor colour : ListColorBlock) keyed.emplace_back(random.Value(), colour);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) ListColorBlock[i] = keyed[i].second;
}

void GameplayControl::StartNewGame() {
    if (TopAdsBar != nullptr) TopAdsBar->ResetBooster();
    if (UITopControl::instance != nullptr && UITopControl::instance->isMusic && musicSource != nullptr) {
        musicSource->Play();
    }
    StartRoutine(InAnimation(EndInAnimationType::EIT_NEW_GAME));
}

Routine GameplayControl::InAnimation(EndInAnimationType type) {
    (void)type;  // a new game is the only entry
    UITopControl* topBar = UITopControl::instance;
    if (topBar != nullptr) topBar->IsPause = false;
    co_await NextFrame();
    // Read again after the wait, since the top bar may have been replaced or destroyed during that
    // frame.
    topBar = UITopControl::instance;
    Animator* bar = topBar != nullptr ? topBar->Ani : nullptr;
    if (IsModeChallenge()) {
        InitNewGameModeChallenger();
        if (bar != nullptr && bar->HasState("TopAppear2")) bar->Play("TopAppear2", 1);
    } else {
        if (bar != nullptr && bar->HasState("TopAppear2")) bar->Play("TopAppear2", 0);
        CreateBoardEffectModeClassic();
    }
}

int GameplayControl::GetRandomBlockId() {
    // Draws from the same engine generator as ShuffleColors, so an extra draw in either place
    // changes what the other gets for a given seed.
    return supply().GetRandomBlockId(dataSave().ModeGame, _score, Engine::Get().random);
}

}  // namespace tess
