#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "pieces/block_color.h"
#include "pieces/piece_matrix.h"
#include "play/move_tick_event.h"

namespace tess {

class GameplayControl;
class Node;
class TextLabel;

// One cell of the board. It holds the item on it (`TypeId`), the five overlay layers with their
// levels, the countdowns of timed items and one display object per item and layer. The cell is
// where a piece is tested, previewed and placed (`Init`), and where the items react to lines,
// blasts and move ticks. Guarantees: a fit test writes nothing; a piece that does not fit changes
// no cell; a reset leaves every item and layer hidden and zeroed.
//
// The display objects are child nodes set by the cell template; a template may leave any out.
// What each kind, layer, object and value is lives in the cell tables (cell_kinds.h,
// cell_layers.h, cell_displays.h, cell_values.h); the code of the class walks them.
class Grid : public Component {
public:
    int X = 0;
    int Y = 0;
    bool haveBlockCell = false;
    int LevelIceNormal = 0;
    int LevelIceSpread = 0;
    int LevelChocolate = 0;
    int LevelChainIron = 0;
    int LevelBubbleBig = 0;
    int LevelCakeCream = 0;
    int IdCakeCream = -1;
    int LevelBoxIron = 0;
    int LevelBubble = 0;
    int LevelGhost = 0;
    int LevelBrick = 0;
    bool DestroyItemFall = false;
    bool DestroyItemFly = false;
    Color col1{1, 1, 1, 1};
    Color col2{1, 1, 1, 0.3f};
    std::string BeforeBlockSprite;  // empty: no line preview recoloured this block
    TextLabel* TxtBlockTime = nullptr;
    int TimeBlockTime = 0;
    TextLabel* TxtTimeBombIce = nullptr;
    int TimeBombIce = 0;
    TextLabel* TxtTimeEmptyBall = nullptr;
    int TimeEmptyBall = 0;
    TextLabel* TxtTimeBlockGrey = nullptr;
    int TimeBlockGrey = 0;
    TextLabel* TxtTimeBombToxic = nullptr;
    int TimeBombToxic = 0;
    TextLabel* TxtTimeRocketToxic = nullptr;
    int TimeRocketToxic = 0;
    int SkinDog = 0;
    int TypeId = 0;
    BlockColor gridCol = BlockColor::BC_0;

    // Display objects.
    Node* hintGrid = nullptr;
    Node* clearGrid = nullptr;
    Node* RenderGrid = nullptr;
    Node* RenderColorBg = nullptr;
    Node* subRender = nullptr;
    Node* IceNormalRender = nullptr;
    Node* BoxIronRender = nullptr;
    Node* IceSpreadRender = nullptr;
    Node* TileGhost = nullptr;
    Node* TileX = nullptr;
    Node* TileBlockTime = nullptr;
    Node* TileTimeBombIce = nullptr;
    Node* Bubble = nullptr;
    Node* BoxRandom = nullptr;
    Node* TileSpawnBb = nullptr;
    Node* TileSpawnChocolate = nullptr;
    Node* TileSpawnIronBox = nullptr;
    Node* BoxCotton = nullptr;
    Node* BoomSport1 = nullptr;
    Node* BoomSport2 = nullptr;
    Node* BoomSportAuto1 = nullptr;
    Node* BoomSportAuto2 = nullptr;
    Node* BubbleBig = nullptr;
    Node* CakeCream = nullptr;
    Node* Rocket = nullptr;
    Node* ThreeRocket = nullptr;
    Node* ChainIron = nullptr;
    Node* Brick = nullptr;
    Node* SpawnBrick = nullptr;
    Node* FruitApple = nullptr;
    Node* FruitWaterMelon = nullptr;
    Node* FruitCoconut = nullptr;
    Node* EmptyBall = nullptr;
    Node* BombToxic = nullptr;
    Node* BlockGrey = nullptr;
    Node* RocketToxic = nullptr;
    Node* Balloon = nullptr;
    Node* BoxColor = nullptr;

    float _timeDelayDestroy = 0.03f;
    int comboScore = 0;
    std::vector<int> _listPositionBlockEndMove1, _listPositionBlockEndMove2, _listPositionBlockEndMove3;
    std::vector<int> _listPositionXBlockEndMove1, _listPositionXBlockEndMove2, _listPositionXBlockEndMove3;
    float _timeBlockMove = 0.26f;
    int _haveDestroyFull = 0;
    int _countListGridMatch = 0;
    std::vector<Grid*> ListGridsBrick;
    Node* _loseGrid = nullptr;
    // A spawner (or an automatic support bomb) that was hit is growing back: the cell holds no
    // item for the moment, but no piece may be placed on it, since the spawner returns there.
    bool IsRegrowing = false;

    // Life cycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Predicates of the board rules.
    bool IsOccupied() const { return TypeId != 0; }
    bool IsFilled() const { return haveBlockCell; }
    // A normal piece may be placed here: nothing on the cell and nothing about to grow back.
    bool IsFreeForPiece() const { return TypeId == 0 && !IsRegrowing; }
    // Nothing stands here, breaks here, is about to land here or grows back here: where a ghost
    // may step, a watermelon or a balloon may travel or appear and a brick may appear. An
    // automatic bomb that went off leaves its cell empty and unfilled while it grows back, and
    // would take the cell back from whatever had come in meanwhile.
    bool IsVacant() const { return IsFreeForPiece() && !haveBlockCell; }
    // What a clear-block piece may go over: anything but a blocked cell or a hole.
    bool IsPlaceableForClearBlock() const { return TypeId != 5 && TypeId != 49; }
    // A placed block under no ice, spreading ice, chocolate or chain: where most spawns go, and
    // what toxic blasts turn grey and brick kilns turn into bricks. A layer whose last level a
    // line has taken is still there until its break lands (see grid.cpp).
    bool IsFreeBlock() const;

    // Fit test, preview or placement of `matrix` anchored here; see grid_placement.cpp.
    // Returns [placed, lines] for a normal piece, [fits, false] for a check or a clear-block piece.
    std::array<bool, 2> Init(const PieceMatrix& matrix, bool _createCell, bool isCheck, bool isCreateHint,
                             bool isClearBlock);
    // Only the fit test of Init, without any write: what the fit scan asks every anchor.
    bool Fits(const PieceMatrix& matrix, bool isClearBlock) const;
    void ClearInit();
    void ResetGrid();
    void ResetGridSpawnItem();
    void CopyGrid(const Grid& grid);
    void AppearEffect();
    void SetGridLose();

    // Line destruction through `grids`, the cell just filled; true when lines were destroyed and
    // no obstacle was hit.
    bool CheckDestroyRowColl(Grid& grids);
    // The full-cell removal of this cell after `_timeDelayDestroy` x `i`; callers start it here.
    Routine CrotinueBoosterRemoveGrid(int i, bool isClearBooster);
    // What the removal breaks at once, whatever its level: a bubble creature, an iron box, a
    // ghost, a brick; each counts its item off the board and sends its quest flight.
    void ClearItemBubbleBooster();
    void ClearItemIronBoxBooster();
    void ClearItemGhostBooster();
    void ClearItemBrickBooster();
    // The blasts of the support bombs on this cell: the cross (its whole row and column) and the
    // 3 x 3 square; the automatic bombs' blasts leave their own cell out.
    void BoomSupport();
    void BoomSupportAuto();
    void BoomSupport2();
    void BoomSupportAuto2();
    // A rocket reaches this cell: the cell is removed whole.
    void RocketRemoveGrid();
    // A plain placed block turns grey (a toxic rocket's hit); anything else is left alone.
    void SetBombToxic();
    // Board shifts after a placement that destroyed lines without hitting obstacles.
    Routine AutoMoveDownHandle(int countBlock);
    Routine AutoMoveUpHandle(int countBlock);
    // Score of the placement just made from this anchor.
    void CreateScoreEffectClassic(int bonus, int placed);
    void CreateScoreEffectChallenge(int amount);
    // Stops the count of the shown Classic score, whichever of these cells runs it.
    static void StopScoreCounts(const std::vector<Grid*>& cells);
    // Line bonus of a placement by the number of lines it destroyed.
    static int LineBonus(int lines);

    // The clearing routines of the items and layers that lines, blasts and countdowns hit.
    // `ClearItem...` starts the routine on this cell, `ClearCoroutine...` only makes it (the line
    // check starts it itself). The cell's state changes at once, inside the caller; the visible
    // break follows after `time` seconds, the line's stagger.
    void ClearBlockNormal(float time, BlockColor color);
    Routine ClearCoroutineBlockNormal(float time, BlockColor color);
    void ClearItemBoxIron(float time);
    Routine ClearCoroutineItemBoxIron(float time);
    void ClearItemBlockTime(float time);
    Routine ClearCoroutineItemBlockTime(float time);
    void ClearItemTimeBombIce(float time);
    Routine ClearCoroutineItemTimeBombIce(float time);
    void ClearItemEmptyBall(float time);
    Routine ClearCoroutineItemEmptyBall(float time);
    void ClearItemBombToxic(float time);
    Routine ClearCoroutineItemBombToxic(float time);
    void ClearItemBoxRandom(float time);
    Routine ClearCoroutineItemBoxRandom(float time);
    void ClearItemBubble(float time);
    Routine ClearCoroutineItemBubble(float time);
    void ClearItemGhost(float time);
    Routine ClearCoroutineItemGhost(float time);
    void ClearItemTileSpawnBb(float time);
    Routine ClearCoroutineTileSpawmBb(float time);
    void ClearItemTileSpawnChocolate(float time);
    Routine ClearCoroutineTileSpawnChocolate(float time);
    void ClearItemTileSpawnIronBox(float time);
    Routine ClearCoroutineTileSpawmIronBox(float time);
    void ClearItemBoxCotton(float time);
    Routine ClearCoroutineBoxCotton(float time);
    void ClearItemBoomSupport1(float time);
    Routine ClearCoroutineItemBoomSupport1(float time);
    void ClearItemBoomSupportAutoSpawn1(float time);
    Routine ClearCoroutineItemBoomSupportAutoSpawn1(float time);
    void ClearItemBoomSupport2(float time);
    Routine ClearCoroutineItemBoomSupport2(float time);
    void ClearItemBoomSupportAutoSpawn2(float time);
    Routine ClearCoroutineItemBoomSupportAutoSpawn2(float time);
    // Sets `LevelIceSpread` to 0 first, so that a patch melts each cell once.
    void ClearItemIceSpread(float time);
    Routine ClearCoroutineItemIceSpread(float time);
    void ClearItemBubbleBig(float time);
    Routine ClearCoroutineItemBubbleBig(float time);
    // On the cake's anchor cell.
    void ClearItemCakeCream(float time);
    Routine ClearCoroutineItemCakeCream(float time);
    void ClearItemRocket(float time);
    Routine ClearCoroutineItemRocket(float time);
    void ClearItemThreeRocket(float time);
    Routine ClearCoroutineItemThreeRocket(float time);
    void ClearItemRocketToxic(float time);
    Routine ClearCoroutineItemRocketToxic(float time);
    void ClearItemBrick(float time);
    Routine ClearCoroutineItemBrick(float time);
    void ClearItemBoxRed(float time);
    Routine ClearCoroutineItemBoxRed(float time);
    void ClearItemBoxYellow(float time);
    Routine ClearCoroutineItemBoxYellow(float time);
    void ClearItemBoxBlue(float time);
    Routine ClearCoroutineItemBoxBlue(float time);

    // The spawners grow back after a hit: the bubble-creature spawner, the iron-box spawner and
    // the two automatic support bombs. Each runs the line check on its cell (it may complete a
    // line) and the fit scan of the tray.
    void SpawnSmallDog();
    void SpawnIronBox();
    void SpawnBoomSupportAuto1();
    void SpawnBoomSupportAuto2();

    // The move-tick handlers.
    void BlockTime_Handle();
    void TimeBombIce_Handle();
    void TimeEmptyBall_Handle();
    void TimeBlockGrey_Handle();
    void TimeBombToxic_Handle();
    void TimeRocketToxic_Handle();
    void SpawnBrick_Handle();
    void BoxColor_Handle();
    // What timed items do to the cells around them (grid_move_ticks.cpp): an ice bomb's ice, and
    // a brick kiln's brick grown on `grid` (false: it cannot grow there).
    void SetBlockBoomIce();
    bool SpawnBrickMove(Grid& grid);

    // The shifts of a falling or rising board, run on the anchor of the placement whose lines
    // they close (grid_shifting.cpp).
    void MoveDown();
    void MoveUp();
    void MoveLeft();
    void MoveRight();

    // A ghost walks here from `from`: it hops over, and on arrival stands on the cell, which may
    // complete a line (grid_ghost.cpp). The cell is a ghost's (TypeId 4) from the start of the
    // hop, but filled and drawn only once the ghost has arrived.
    void ReceiveGhost(const Grid& from);
    void LandGhost();

    // A cell on the board hears the controller's move ticks, in the board's X-major order; a cell
    // taken back by the pool is reset and hears none (grid.cpp).
    void JoinBoard(GameplayControl& controller);
    bool OnBoard() const;

    // The block's sprite name and tint, as drawn now.
    std::string BlockSprite() const;
    // Shows a placed block of `color` (the restored Classic board, level blocks).
    void ShowPlacedBlock(BlockColor color);

    // A watermelon with empty cells below it or a balloon with empty cells above: it sets off on
    // this cell's next frame.
    bool HasItemToMove() const;

private:
    void LeaveBoard();
    // The countdown step of the six timed items: true when the item acts now.
    static bool CountDown(int& value, TextLabel* text);
    // One pass of a board shift over the lines of `run`, moving items by its size towards
    // `direction` (+1: higher indices); rows when `rows`, else columns.
    void ShiftPass(const std::vector<int>& run, const std::vector<int>& start, int direction, bool rows);
    // The runs of rows (or columns) one after the other; and the shift routine both kinds share.
    void ShiftRuns(bool rows, int direction);
    Routine AutoMoveHandle(int countBlock, int direction);
    void ResetCommon(bool keepBubbleBig);
    // What an opened random box and a broken cotton box leave on the cell (grid_box_contents.cpp).
    void OpenRandomBox(GameplayControl& controller);
    void GiveCottonReward(GameplayControl& controller);
    // A cotton box hit by a removal yields its reward at once instead of laying it
    // (grid_full_removal.cpp).
    void CollectCottonReward(GameplayControl& controller);
    // The removal's leftovers: a ghost, ice, spreading ice, chocolate, a chain.
    void RemoveLayers(GameplayControl& controller);
    // Ice goes whole: drawn, counted and sent to its quest.
    void RemoveIce(GameplayControl& controller);
    // A spawner that grew back: the line check on its cell and the fit scan.
    void GrownBack();
    // The quest counted by a support bomb that went off (grid_clear_bombs.cpp).
    static void CollectBombQuest(GameplayControl& controller, bool square);
    void ScorePlacement(int placedCount);
    void RecordDestroyedLine(bool horizontal, int index);
    void MoveFallingItem(bool down);
    Routine AppearRoutine();
    Routine GhostHop(Node* walker, Vec3 from);
    Routine LoseRoutine(float targetAlpha);
    // The shown Classic score counting up to the score, one point per step.
    Routine ClassicScoreCountUp(int from, float stepSeconds);

    RoutineHandle appearRoutine_;
    RoutineHandle loseRoutine_;
    RoutineHandle scoreRoutine_;
    // The controller whose move-tick events this cell subscribed to, and the subscriptions.
    GameplayControl* subscribedTo_ = nullptr;
    std::array<MoveTickEvent::Token, 8> tickTokens_{};
};

}  // namespace tess
