#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node_position_cache.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "pieces/block_color.h"
#include "play/grid_array.h"
#include "play/map_infor.h"
#include "play/move_tick_event.h"
#include "play/play_services.h"
#include "save/data_save_module.h"

namespace tess {

class AudioSource;
class Block;
class Grid;
class Random;
class PieceSupply;
class TextLabel;
class TopAdsbar;
class TutorialLink;

// A recorded tray of three shape ids for a video continue; nothing reads it yet.
struct ListBlockVideoAds {
    std::array<std::int32_t, 3> LstBlock{};
};

// The name under which the time limit's once-a-second countdown is invoked and cancelled.
inline constexpr const char* kTimeCountdown = "CountTimeGame";

// The one kind of entry animation of a game.
enum class EndInAnimationType { EIT_NEW_GAME = 0 };
// The end popups that OutAnimation opens.
enum class EndOutAnimationType { EOT_SHOW_LOSE_POPUP = 0, EOT_SHOW_WIN_POPUP = 1, EOT_SHOW_RATE_POPUP = 2 };

// Shuffles `list` in place, the way the end sequences shuffle the board's cells: for n from the
// length down to 2, swap entry n - 1 with an entry drawn uniformly from the first n.
void ShuffleList(std::vector<Grid*>& list, Random& random);

// The controller of the play scene. It owns the board of cells, the three tray pieces and the drag
// proxy, the quest and spawn counters and the flags that say whether the player may act. It sets a
// game up, turns the pointer into drags, and runs the fixed order of steps that follows each
// placement. Every other component of the scene reaches it through `instance`.
//
// Guarantees: while `IsFailed` is set no drag moves and no placement happens; a release away from
// the board (nearest cell further than 1.0) or on a cell where the piece does not fit only returns
// the piece to its slot; the steps of a move run in one fixed order (OnMouseRelease).
//
// The steps of a move are virtual so that a test can observe each on its own.
class GameplayControl : public Component {
public:
    // A release at most this far from the nearest cell centre counts as over the board.
    static constexpr float kNearCellDistance = 1.0f;
    // The dragged piece floats this far above the finger so that the finger does not hide it.
    static constexpr float kDragLift = 3.0f;
    static constexpr int kClassicBoardSize = 10;
    // Time the cells' clearing animations get before the fit scan and the lose test.
    static constexpr float kReleaseSettleSeconds = 0.45f;
    // Time a new Classic board gets to appear before its tray is dealt or restored.
    static constexpr float kBoardSettleSeconds = 0.3f;

    static inline thread_local GameplayControl* instance = nullptr;

    GameplayControl();
    ~GameplayControl() override;

    // Popups and panels (scene).
    Node* LosePopup = nullptr;
    Node* LosePopupClassic = nullptr;
    Node* RatePopup = nullptr;
    Node* GoalAgain = nullptr;
    Node* PanelShowVideoAds = nullptr;
    Node* PanelVictory = nullptr;
    Node* PanelTips = nullptr;
    Node* PanelQuitLevelMap = nullptr;
    Node* ShowVideoAdsContinueGame = nullptr;

    bool IsFailed = false;
    bool IsBoosterRotation = false;
    std::vector<Grid*> ListAllGrids;
    std::vector<Grid*> ListGridsIceSpread;
    std::vector<Grid*> ListGridsChocolate;
    std::vector<Grid*> ListGridsSpawnWaterMelon;
    std::vector<Grid*> ListGridsSpawnBalloon;
    Node* Board = nullptr;                    // (scene)
    TextLabel* TextGetScoreEffect = nullptr;  // (scene)
    int ComboMatchCount = 0;
    std::vector<BlockColor> ListColorBlock;
    int Level = 0;
    Block* moveBlock = nullptr;  // (scene)
    Block* _startBlock = nullptr;
    TopAdsbar* TopAdsBar = nullptr;      // (scene)
    std::vector<Block*> listStartBlock;  // (scene) always three
    Vec3 ScaleStarBlock{0.45f, 0.45f, 0.45f};

    // Quest icons in the top bar (scene); an icon's parent is its quest panel.
    Node *TransQuestDog = nullptr, *TransQuestBlock = nullptr, *TransQuestIronBox = nullptr,
         *TransQuestGosh = nullptr, *TransQuestIce = nullptr, *TransQuestScore = nullptr,
         *TransQuestBoomSp1 = nullptr, *TransQuestBoomSp2 = nullptr, *TransQuestBubbleBig = nullptr,
         *TransQuestCakeCream = nullptr, *TransQuestRocket = nullptr, *TransQuestWaterMelon = nullptr,
         *TransQuestChainIron = nullptr, *TransQuestBrick = nullptr, *TransQuestBalloon = nullptr,
         *TransQuestBoxRed = nullptr, *TransQuestBoxYellow = nullptr, *TransQuestBoxBlue = nullptr;
    // Quest progress of the level.
    std::int32_t QuestDog = 0, QuestBlock = 0, QuestIronBox = 0, QuestGosh = 0, QuestIce = 0, QuestScore = 0,
                 QuestBoomSp1 = 0, QuestBoomSp2 = 0, QuestBubbleBig = 0, QuestRocket = 0, QuestWaterMelon = 0,
                 QuestChainIron = 0, QuestCakeCream = 0, QuestBrick = 0, QuestBoxRed = 0, QuestBoxYellow = 0,
                 QuestBoxBlue = 0, QuestBalloon = 0;

    std::int32_t SizeMatrixX = 8;
    std::int32_t SizeMatrixY = 8;
    NodeTemplate gridPrefap;    // (scene)
    NodeTemplate BubblePrefap;  // (scene)
    GridArray grids{8, 8};
    std::vector<MapInfor> ListMap;  // (scene) index 0 is the Classic asset
    // Per level of ListMap: why it cannot be played (its file is missing or broken), or empty.
    std::vector<std::string> ListMapRefused;
    std::function<void()> ActiveBooster;
    bool canMoveBlock = false;
    std::vector<Grid*> LstGhost;

    MoveTickEvent ActionBlockTime, ActionTimeBombIce, ActionTimeEmptyBall, ActionTimeBlockGrey,
        ActionTimeBombToxic, ActionTimeRocketToxic, ActionSpawnBrick, ActionBoxColor;

    std::int32_t TimePlay = 0, MovePlay = 0;
    std::vector<std::string> LstBallSmallDog, LstBallSmallDogFx, LstSpawnSmallDog;  // skeleton data (scene)
    std::vector<int> LstIdQuest;
    std::vector<int> ListIdGridCakeBooster;
    std::vector<int> LstIdQuestTargetRocket;
    std::string _animationNormalTimeMove = "Normal_TextTimeMove";
    std::string _animationWarningTimeMove = "Warning_TextTimeMove";
    std::int32_t _countSpawnItem = 0, _countMoveSpawnChocolate = 0, _countMoveSpawnBrick = 0;
    std::vector<std::string> LstStringIdle_SmallDog{"idle_1", "idle_2"};
    std::int32_t _score = 0;
    std::int32_t breakCount = 0;
    std::int32_t ShowAdsContinueGame = 0;
    std::int32_t CountBlockTime = 0;
    std::vector<Grid*> _lstBlockTime;
    std::int32_t CountBoomSp1 = 0, CountBoomSp2 = 0, CountSpawnBombToxic = 0, CountSpawnRocketToxic = 0,
                 CountSpawnBubble = 0, CountSpawnBoxCotton = 0, CountSpawnEmptyBall = 0,
                 CountSpawnBoomIce = 0, CountSpawnGosh = 0, CountSpawnChainIron = 0, CountSpawnBoxIron = 0,
                 CountSpawnBoxRandom = 0, CountSpawnIceNormal = 0, CountSpawnBubbleBig = 0,
                 CountSpawnRocket = 0, CountSpawnThreeRocket = 0, CountSpawnWaterMelon = 0,
                 CountSpawnBalloon = 0, CountSpawnBoxColor = 0, CountSpawnBrick = 0;
    Node* gameplayPlaceholder = nullptr;                          // (scene) parent of the board frame
    std::vector<NodeTemplate> tilePanels_fill, tilePanels_empty;  // (scene)
    Grid* lastNearlestGrid = nullptr;                             // the cell whose preview is shown
    Grid* nearlestGrid = nullptr;                                 // the cell nearest to the dragged piece now
    std::int32_t CountBubbleOutBoder = 0;
    std::vector<Node*> _lstAutoBubble;
    RoutineHandle moveBlockMoveIn;
    std::vector<Grid*> listMatchH, listMatchV;
    bool DestroyHorizontal = false;
    bool _isWin = false;
    bool _isShowWin = false;
    // The lose sequence has begun. A level ends once: no win starts after it, and no second lose
    // (the win test's IsFailed cannot tell a lost level from a won one).
    bool _isLose = false;
    // The tutorial's spotlight mask (scene): the lose sequence closes it in on a spent counter.
    Node* FocusTus = nullptr;
    // The best Classic score as it stood before the game just lost. A new best is stored the
    // moment the game is lost (so a closed app cannot lose it); the game-over popup compares
    // with this value to celebrate it.
    std::optional<int> HighScoreBeforeLoss;
    RoutineHandle blockMoveOutCoroutine;  // never set: the lift-out is immediate
    std::int32_t _sound = 0;
    bool _autoSpawnBoomSp1 = false, _autoSpawnBoomSp2 = false, _autoSpawnBoxCotton = false,
         _autoSpawnBubbleInBlockLv1 = false, _autoSpawnBubbleInBlockLv2 = false, _autoSpawnBoomIce = false,
         _autoSpawnBoomIce15 = false, _autoSpawnBoomIce20 = false, _autoSpawnGosh = false,
         _autoSpawnBoxIron1 = false, _autoSpawnBoxIron2 = false, _autoSpawnBoxIron3 = false,
         _autoSpawnBoxIron4 = false, _autoSpawnBoxIron5 = false, _autoSpawnBoxRandom = false,
         _autoSpawnIceNormalLv1 = false, _autoSpawnIceNormalLv2 = false, _autoSpawnBubbleBig = false,
         _autoSpawnBubbleBigLv2 = false, _autoSpawnRocket = false, _autoSpawnThreeRocket = false,
         _autoSpawnWaterMelon = false, _autoSpawnBrickLv1 = false, _autoSpawnBrickLv2 = false,
         _autoSpawnBombToxic10 = false, _autoSpawnBombToxic15 = false, _autoSpawnRocketToxic5 = false,
         _autoSpawnRocketToxic7 = false, _autoSpawnChainIron = false, _autoSpawnBalloon = false,
         _autoSpawnBoxColor = false;
    std::vector<int> LstGridTarget;
    std::vector<ListBlockVideoAds> LstBlockMoveVideo;

    // What the app hands the scene (save record, shapes, supply); see PlayServices.
    PlayServices services;
    // The running tutorial, when one is registered; nullptr otherwise.
    TutorialLink* tutorial = nullptr;
    // The effect and music sources: the sound manager's, or the scene's own when it runs alone.
    AudioSource* soundSource = nullptr;
    AudioSource* musicSource = nullptr;

    // Life cycle: creation (frame rate, screen awake, instance), scene start, per-frame step.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Block* startBlock() const { return _startBlock; }
    // Stores the pressed tray piece and lifts it into the drag proxy; nullptr is ignored.
    void SetStartBlock(Block* block);
    std::int32_t Score() const { return _score; }
    void SetScore(std::int32_t score) { _score = score; }

    // Game set-up.
    void StartNewGame();
    Routine InAnimation(EndInAnimationType type);
    void InitNewGameModeClassic();
    Routine CreateBoardClassic();
    void CreateBoardEffectModeClassic();
    Routine CreateBoardEffectModeClassicRoutine();
    void ResetGridBoard();
    void InitCamera();
    Routine CameraRoutine();
    void InfoTopBarModeClassic();
    // Reorders the colours by a random key per colour.
    void ShuffleColors();

    // One move: the release routine.
    Routine OnMouseRelease();

    // Drag, nearest cell and highlight.
    void MoveBlockMoveOut();
    Routine MoveBlockMoveIn();
    float GetNearlestGrid();
    void ClearHighLight();
    // The completed row and/or column through `_grid`, ordered outward from it; empty if none.
    std::vector<Grid*>& CheckMatch(Grid& _grid);

    // The tray: the fit scan of the three pieces (at most three places recorded each), the lose
    // test with its last-place hint, the deals and the supply table.
    virtual void CheckHaveStartBlockMatch();
    virtual void CheckLose();
    virtual void CreateNewStartBlock();
    virtual void SpawnBlockMove();
    virtual void SpawnBlockMoveModeClassic();
    virtual void LoadDataBlockMove();
    virtual void LoadDataBlockMoveModeClassic();
    // The next shape id from the supply, by the mode of the record (Classic follows `_score`).
    int GetRandomBlockId();
    // The end of a Challenge level (gameplay_challenge_end.cpp): the win and lose sequences, and
    // telling the lose popup that the board is full.
    virtual Routine WinCoroutine();
    virtual Routine LoseCoroutine();
    virtual void TellLosePopupNoSpace();
    // The end of a game (gameplay_lose.cpp): the Classic lose sequence, the Classic board greyed
    // in about 3 s, and the end popup of `type`, opened one frame later.
    virtual Routine LoseCoroutineModeClassic();
    // Greys every placed block without ice in the order of ListAllGrids, spread evenly over
    // about 3 s of real time (gameplay_lose.cpp); both modes' end sequences use it.
    Routine GreyBoard();
    Routine OutAnimation(EndOutAnimationType type);
    // The sound of a placement that cleared lines.
    virtual void SoundEat();
    // The Challenge board from the level asset (gameplay_challenge.cpp).
    virtual void InitNewGameModeChallenger();
    void CreateBoardModeChallenger();
    // The goal popup, the top-bar routine and the board routine; a second call stops the
    // routines of the first, so a restart during the set-up builds one board.
    void CreateBoardEffectModeChallenger();
    Routine CreateBoardEffectCoroutineModeChallenger();
    // What the board routine does once the old board is gone: the supply table of the level,
    // fresh lists and counters, every tile on its cell, the frame.
    void LayOutChallengeBoard();
    Routine InfoTopBarChallenger();
    // A tile of the level on its cell: the kind, its cake part, markers, spawn points, hint and
    // layers (gameplay_challenge_tiles.cpp).
    void SetUpTileChallenge(Grid& grid, const Tile& tile);
    void Set_IceNormal(Grid& grid, int levelIceNormal);
    void Set_Chocolate(Grid& grid, int levelChocolate);
    void Set_ChainIron(Grid& grid, int levelChainIron);
    void Set_BubbleBig(Grid& grid, int levelBubbleBig);
    void Set_IceSpread(Grid& grid, int levelIceSpread);
    // Whether ListMap holds a level `level` that can be played.
    bool LevelPlayable(int level) const;
    // When the level the record asks for cannot be played (its file was refused, or no level
    // shipped): logs why and goes back to the menu, leaving the record alone. True if it left.
    bool LeaveUnplayableLevel();
    // Runs the spawn operation called `name` ("SpawnRandom_BoomSp1", ...; play/item_spawns.h):
    // true when it placed its item. The rotation schedules them by these names.
    bool SpawnRandom(std::string_view name);
    // The spawns a level may start with once its board stands (item_spawns.cpp).
    virtual void SpawnRandom_IceSpread();
    virtual void SpawnRandom_Chocolate();
    virtual void SpawnRandom_BlockTime10();
    virtual void SpawnRandom_BlockTime15();
    virtual void SpawnRandom_BlockTime20();
    // The frame around the board's shape (gameplay_board_frame.cpp).
    virtual void CreateMapPanel();
    // Which of the four neighbours of cell `index` of ListAllGrids are present: "1" or "0" for
    // left, lower, right and upper.
    std::string StatusTile(int index) const;
    virtual void LoadListGridTargetRocket();
    // The obstacle steps of a move without lines (gameplay_obstacles.cpp), and the spawn rotation
    // with its marks (spawn_rotation.cpp).
    virtual void NoLineSteps();
    virtual void SpawnItem();
    void ResetBoolSpawnItem();
    // Spreading ice and chocolate creep onto `grid` from a neighbour (`from`, when known): false
    // when `grid` is not a free block.
    bool SpawnIceSpreadMove(Grid& grid, const Grid* from = nullptr);
    bool SpawnChocolateMove(Grid& grid, const Grid* from = nullptr);
    // The ghosts' walk of a move without lines (gameplay_ghosts.cpp).
    void MoveGhosts();
    // Whether the board is still changing by itself after a move: a spawn scheduled, a ghost on
    // its way, a shift under way. The scenario runner waits for it before it reads the board.
    bool BoardIsMoving() const;
    // A timed block ran out: the level is lost, once (gameplay_limits.cpp).
    virtual void LoseByTimedBlock(Grid& cell);
    // Places a new set of six bubbles beside the board (the last one was popped).
    virtual void SpawnBubbleOutBoder();
    // The move and time limits and their warning beeps (gameplay_limits.cpp).
    virtual void SpendMove();
    void CountTimeGame();
    Routine SoundWarning();
    // The lose sequence's spotlight closing in on the spent counter.
    Routine FocusSpentLimit(Node* focus);
    // The win test after a quest counter rose: locks play once every quest is met; and the top
    // bar's confirmation, which starts the win sequence once (gameplay_quests.cpp).
    virtual void CheckWin();
    virtual void ShowWin();
    // The continue offer's deal after a watched rewarded ad (gameplay_continue.cpp): the tray
    // shakes apart and every slot takes the supply list's first shape. Hidden slots stay hidden
    // and IsFailed stays as it was.
    void LoadStartBlockChallengerWatchVideoAds();
    Routine ContinueDealRoutine();
    // The Classic game in the save record: written after each move and for a new game, wiped
    // after a loss, restored at the Classic start (gameplay_persistence.cpp).
    virtual void InitDataAndSave();
    virtual void InitDataAndSaveReset();
    virtual void ClearDataSave();
    virtual Routine LoadStartBlockClassic();
    Routine ReplayBlockClassic();
    // Gives a new cell of the Classic board the placed block the record holds for it.
    void RestoreBlockClassic(Grid& grid, int index);

    // The save record in use, the shapes and the supply (the app's, or the scene's own).
    DataSaveModule& dataSave();
    void SaveData();
    const std::vector<PieceMatrix>& listBlockData();
    // The shape with this id; an id the catalogue does not have gives shape 0 (or an empty shape).
    const PieceMatrix& ShapeById(int id);
    PieceSupply& supply();
    // Challenge mode is ModeGame 2; every other value plays Classic.
    bool IsModeChallenge();
    // The asset of the level being played; an empty asset when the list has no such entry.
    const MapInfor& CurrentMap() const;
    bool IsTutorialShowing() const;
    bool AnyTrayPieceShown() const;
    // World position of cell [x, y] on the current board.
    Vec3 CellPosition(int x, int y) const;
    // A cell from the pool at [x, y] of the board being built: reset, on the board node, in
    // ListAllGrids and grids.
    Grid& CreateCell(int x, int y);

    // Board shifts under way (grid_shifting.cpp).
    int shiftsRunning = 0;

private:
    void EnsureOwnServices();
    void BindSpawnOperations();
    // The Challenge set-up's routines, stopped by the next set-up.
    RoutineHandle boardRoutine_;
    RoutineHandle topBarRoutine_;
    std::unique_ptr<DataSaveModule> ownRecord_;
    std::vector<PieceMatrix> ownShapes_;
    std::unique_ptr<PieceSupply> ownSupply_;
    // The cells' world positions between the frames of a drag (GetNearlestGrid).
    NodePositionCache cellPositions_;
};

}  // namespace tess
