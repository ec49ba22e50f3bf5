// The Challenge board: the set-up of a level from its asset (the cells, the goal popup, the top
// bar's quests and limits, then the board routine that lays the tiles out and deals the first
// tray), and the cells rockets may aim at.
#include <string>

#include "cells/cell_kinds.h"
#include "cells/cell_layers.h"
#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/item_counters.h"
#include "play/level_catalogue.h"
#include "play/limit_display.h"
#include "play/map_infor_fields.h"
#include "play/quest_kinds.h"
#include "play/quest_steps.h"
#include "play/tutorial_link.h"
#include "ui/goal_popup.h"
#include "ui/top_adsbar.h"
#include "ui/ui_manager.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

// Brings a Challenge level from its asset to the first tray. InitNewGameModeChallenger settles the
// level, resets the state of play and builds bare cells; then either the lesson or
// CreateBoardEffectModeChallenger takes over. The latter starts two routines side by side, one for
// the top bar and one for the tiles and tray. They share state: the quest ids and shown quest
// icons that InfoTopBarChallenger sets before its first wait are what LoadListGridTargetRocket
// reads at the end of the board routine.
constexpr const char* kMenuScene = "main_menu";
// The board appears 0.3 s after the set-up and the first tray 2.7 s later, while the goal popup
// is on screen; each limit shows 2.3 s after the one before it.
constexpr float kBoardDelaySeconds = 0.3f;
constexpr float kGoalSeconds = 2.7f;
// With both limits set, the moves show at 2.3 s and the time at 4.6 s; the tray is dealt in
// between, at about 3.0 s.
constexpr float kLimitDelaySeconds = 2.3f;

// A limit counter of the top bar comes on: its effect, its resting animation and its number.
void ShowLimit(GameplayControl& controller, Node* info, TextLabel* text, int value) {
    SetShown(info, true);
    // The effect and the animation take the node by reference, so a missing one has to stop here.
    if (info == nullptr) return;
    SpawnLimitEffect(BlockColorDefine::Instance().FxTimeMove, *info);
    PlayLimitAnimation(*info, controller._animationNormalTimeMove);
    if (text != nullptr) text->text = std::to_string(value);
}

}  // namespace

// The range check comes first because a negative level cast to size_t would become a huge index.
// ListMapRefused may be shorter than ListMap: a level past its end has no reason against it and
// counts as playable.
bool GameplayControl::LevelPlayable(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= ListMap.size()) return false;
    return static_cast<size_t>(level) >= ListMapRefused.size() ||
           ListMapRefused[static_cast<size_t>(level)].empty();
}

// Returns true when the scene is being left, and the caller must then stop at once. A list of
// fewer than two entries is refused whatever the level.
bool GameplayControl::LeaveUnplayableLevel() {
    const int level = ChallengeLevelToPlay(Level, static_cast<int>(ListMap.size()));
    if (ListMap.size() >= 2 && LevelPlayable(level)) return false;
    // Nothing is shown to the player: the menu comes back, and the record stays as it was.
    const std::string why = ListMap.size() < 2 ? "no Challenge level was loaded"
                            : static_cast<size_t>(level) < ListMapRefused.size()
                                ? ListMapRefused[static_cast<size_t>(level)]
                                : "it did not load";
    LogLine("GameplayControl: level " + std::to_string(level) + " cannot be played (" + why +
            "); back to the menu");
    // The flag stays raised, since the caller returns before the line that would clear it.
    IsFailed = true;
    Engine::Get().LoadScene(kMenuScene);
    return true;
}

void GameplayControl::InitNewGameModeChallenger() {
    // The chosen level is written back, because the goal popup and the top bar are later given
    // this number.
    Level = ChallengeLevelToPlay(Level, static_cast<int>(ListMap.size()));
    // This has to come before the board is built, which reads the size of the level's map.
    if (LeaveUnplayableLevel()) return;
    ShowAdsContinueGame = 0;
    if (TopAdsBar != nullptr) TopAdsBar->node().SetActive(true);
    if (UITopControl* topBar = UITopControl::instance) {
        SetShown(topBar->ModeClassic, false);
        SetShown(topBar->ModeChallenger, true);
    }
    CreateBoardModeChallenger();
    IsFailed = false;
    IsBoosterRotation = false;
    _isWin = false;
    _isShowWin = false;
    _isLose = false;
    if (moveBlock != nullptr) moveBlock->node().SetActive(false);
    _sound = 0;
    InitCamera();

    const MapInfor& map = CurrentMap();
    // The flag is the one the Classic set-up raises for its own lesson, so a player who had that
    // one gets none here. Without a lesson nothing else would start the set-up, so it is started
    // directly.
    if (map.LstTutorial.empty() || dataSave().IsShowTutorialClassic || tutorial == nullptr) {
        CreateBoardEffectModeChallenger();
        return;
    }
    // The quest icons stay hidden during the lesson; InfoTopBarChallenger shows those the level
    // needs once the set-up runs.
    for (const QuestRow& quest : kQuests) {
        if (Node* icon = this->*quest.icon) SetShown(icon->Parent(), false);
    }
    // The lesson builds its own boards and calls CreateBoardEffectModeChallenger when it ends.
    tutorial->ShowTutorialPlays();
}

void GameplayControl::CreateBoardModeChallenger() {
    const MapInfor& map = CurrentMap();
    // ListAllGrids holds pointers to cells, so it is emptied before the pool takes the old cells
    // back.
    ListAllGrids.clear();
    LstGhost.clear();
    SizeMatrixX = map.CountX;
    SizeMatrixY = map.CountY;
    grids.Resize(SizeMatrixX, SizeMatrixY);
    Engine::Get().pool.DespawnAll();
    for (int x = 0; x < SizeMatrixX; ++x) {
        for (int y = 0; y < SizeMatrixY; ++y) CreateCell(x, y);
    }
}

void GameplayControl::CreateBoardEffectModeChallenger() {
    // Stops the countdown that InfoTopBarChallenger may have left repeating, which would otherwise
    // tick on into the new set-up.
    CancelInvoke();
    // A restart during the set-up replaces the set-up under way rather than running beside it.
    StopRoutine(topBarRoutine_);
    StopRoutine(boardRoutine_);
    topBarRoutine_ = StartRoutine(InfoTopBarChallenger());
    if (GoalAgain != nullptr) {
        // Shown afresh, so that its animation starts over.
        GoalAgain->SetActive(false);
        GoalAgain->SetActive(true);
        if (auto* goal = GoalAgain->GetComponent<GoalPopup>())
            goal->InitInfoGoal(Level, QuestTargetsOf(CurrentMap()));
    }
    boardRoutine_ = StartRoutine(CreateBoardEffectCoroutineModeChallenger());
}

Routine GameplayControl::CreateBoardEffectCoroutineModeChallenger() {
    // The cells are kept and only wiped here, so a restart can run this routine again without
    // building the board anew.
    ResetGridBoard();
    co_await WaitSeconds(kBoardDelaySeconds);

    LayOutChallengeBoard();
    co_await WaitSeconds(kGoalSeconds);

    const MapInfor& level = CurrentMap();
    // The random spawns need the tiles laid out, and they precede the tray and the check for a
    // lost game.
    if (level.IsIceSpread) SpawnRandom_IceSpread();
    if (level.IsSpawnChocolate) SpawnRandom_Chocolate();
    if (level.IsHaveBlockTime) SpawnRandom_BlockTime10();
    if (level.IsHaveBlockTime15) SpawnRandom_BlockTime15();
    if (level.IsHaveBlockTime20) SpawnRandom_BlockTime20();
    if (level.AutoSpawnBubble && level.CountQuest > 0) SpawnBubbleOutBoder();
    SpawnBlockMove();
    CheckLose();
    // Taken last, because it records what lies on the cells after the tiles and spawns are in
    // place.
    LoadListGridTargetRocket();
    // An empty handle tells the next restart that no set-up is under way.
    boardRoutine_ = {};
}

void GameplayControl::LayOutChallengeBoard() {
    if (UiManager* layout = UiManager::Instance()) layout->SetPossBoardBackGround();
    LoadDataBlockMove();
    // The lists are emptied before the loop below, since SetUpTileChallenge appends to them;
    // clearing them later would lose cells, and not clearing them would keep those of the last
    // layout.
    LstGhost.clear();
    ListGridsIceSpread.clear();
    ListGridsChocolate.clear();
    ListGridsSpawnWaterMelon.clear();
    ListGridsSpawnBalloon.clear();
    _countMoveSpawnChocolate = 0;
    // The kilns' pace starts afresh with each level too, not where the last level left it.
    _countMoveSpawnBrick = 0;
    ResetBoolSpawnItem();
    _countSpawnItem = 0;
    for (const ItemCounterField& counter : kItemCounters) this->*counter.field = 0;

    const MapInfor& map = CurrentMap();
    for (int x = 0; x < SizeMatrixX; ++x) {
        for (int y = 0; y < SizeMatrixY; ++y) {
            Grid* grid = grids.At(x, y);
            // Tiles are stored column by column: with CountY at 8, cell (2, 3) reads entry 2 * 8 +
            // 3 = 19.
            const size_t index =
                static_cast<size_t>(x) * static_cast<size_t>(map.CountY) + static_cast<size_t>(y);
            // A tile list shorter than the board leaves the remaining cells as ResetGridBoard left
            // them.
            if (grid == nullptr || index >= map.ListTile.size()) continue;
            SetUpTileChallenge(*grid, map.ListTile[index]);
        }
    }
    CreateMapPanel();
}

Routine GameplayControl::InfoTopBarChallenger() {
    const MapInfor& map = CurrentMap();
    LstIdQuest.clear();
    // Starts with one fixed entry, so the list is not empty even when the level has no quest.
    LstIdQuestTargetRocket = {kRocketTargetAlways};
    for (QuestKind kind : kLevelSetUpOrder) {
        const QuestRow& quest = Quest(kind);
        // A quest is open when its target is above zero; a closed one hides its icon and adds no
        // ids.
        const bool open = map.*quest.target > 0;
        if (Node* icon = this->*quest.icon) SetShown(icon->Parent(), open);
        if (!open) continue;
        for (int id : quest.idQuest.Values()) LstIdQuest.push_back(id);
        for (int id : quest.rocketTargets.Values()) LstIdQuestTargetRocket.push_back(id);
    }
    // Every quest's counter is cleared, not just the open ones, and before the redraw that
    // follows.
    for (const QuestRow& quest : kQuests) this->*quest.counter = 0;
    UITopControl* topBar = UITopControl::instance;
    RedrawQuests();
    if (topBar != nullptr && topBar->TxtLevel != nullptr) topBar->TxtLevel->text = std::to_string(Level);

    if (map.MaxMovePlay > 0) {
        co_await WaitSeconds(kLimitDelaySeconds);
        // Fetched again after the wait, as the top bar may have gone or been replaced in those 2.3
        // s.
        topBar = UITopControl::instance;
        MovePlay = map.MaxMovePlay;
        if (topBar != nullptr) ShowLimit(*this, topBar->InfoMove, topBar->TxtMove, MovePlay);
    } else if (topBar != nullptr) {
        SetShown(topBar->InfoMove, false);
    }
    if (map.MaxTimePlay > 0) {
        co_await WaitSeconds(kLimitDelaySeconds);
        topBar = UITopControl::instance;
        // A countdown still repeating would run beside the new one and take time off twice as
        // fast.
        CancelInvoke(kTimeCountdown);
        TimePlay = map.MaxTimePlay;
        if (topBar != nullptr) ShowLimit(*this, topBar->InfoTime, topBar->TxtTime, TimePlay);
        InvokeRepeating(kTimeCountdown, 1, 1);
    } else if (topBar != nullptr) {
        SetShown(topBar->InfoTime, false);
    }
    topBarRoutine_ = {};
}

// Collects positions in ListAllGrids, not cells, so they hold only while that list keeps its
// order; the end sequences shuffle it. Three passes run from the quests to anything breakable, and
// a later pass runs only when the earlier ones found nothing.
void GameplayControl::LoadListGridTargetRocket() {
    LstGridTarget.clear();
    // The shown icon stands for an open quest, so InfoTopBarChallenger must have set the icons
    // first.
    auto questShown = [this](QuestKind kind) {
        const Node* icon = this->*Quest(kind).icon;
        return icon != nullptr && IsShown(icon->Parent());
    };
    // Big bubbles, ice and chains lie over an item and leave its TypeId alone, so the id list
    // cannot find them and they are tested by what is shown.
    const bool bubbleBigQuest = questShown(QuestKind::BubbleBig);
    const bool iceQuest = questShown(QuestKind::Ice);
    const bool chainQuest = questShown(QuestKind::ChainIron);
    auto isTarget = [this](int typeId) {
        for (int id : LstIdQuestTargetRocket) {
            if (id == typeId) return true;
        }
        return false;
    };
    for (size_t i = 0; i < ListAllGrids.size(); ++i) {
        const Grid& cell = *ListAllGrids[i];
        if (isTarget(cell.TypeId) || (bubbleBigQuest && IsShown(cell.BubbleBig)) ||
            (iceQuest && IsShown(cell.IceNormalRender)) || (chainQuest && IsShown(cell.ChainIron)))
            LstGridTarget.push_back(static_cast<int>(i));
    }
    if (!LstGridTarget.empty()) return;
    // No cell serves an open quest: take those with a visible cover or special item, whatever the
    // quests ask.
    for (size_t i = 0; i < ListAllGrids.size(); ++i) {
        const Grid& cell = *ListAllGrids[i];
        if (IsShown(cell.BubbleBig) || IsShown(cell.IceNormalRender) || IsShown(cell.Bubble) ||
            IsShown(cell.BoomSport1) || IsShown(cell.BoomSport2) || IsShown(cell.CakeCream) ||
            IsShown(cell.TileGhost) || IsShown(cell.BoxIronRender))
            LstGridTarget.push_back(static_cast<int>(i));
    }
    if (!LstGridTarget.empty()) return;
    // Last resort: each cell holding some item. On a board with only empty, blocked or absent
    // cells the list stays empty.
    for (size_t i = 0; i < ListAllGrids.size(); ++i) {
        const int kind = ListAllGrids[i]->TypeId;
        if (kind != ItemKind::Empty && kind != ItemKind::Blocked && kind != ItemKind::NoCell)
            LstGridTarget.push_back(static_cast<int>(i));
    }
}

}  // namespace tess
