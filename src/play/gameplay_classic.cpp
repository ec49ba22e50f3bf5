// Set-up of a Classic game: continuing the saved game at scene start, a new game, the board
// routine and the appear wave. The Classic game in the save record (its write, wipe and the
// restore of blocks and tray) lives in gameplay_persistence.cpp.
#include <string>

#include "cells/grid.h"
#include "engine/audio_source.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "pieces/piece_supply.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/tutorial_link.h"
#include "ui/ui_manager.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

// Starts Classic play in two ways. InitNewGameModeClassic builds new cells and fills them from the
// save record, then hands over to the lesson or to the saved tray; CreateBoardEffectModeClassic
// keeps the cells, wipes them and begins again from a score of zero. Both can play the same appear
// wave, which runs as a routine of its own beside the set-up. ResetGridBoard serves the Challenge
// board as well.
constexpr float kAppearWaveStepSeconds = 0.03f;

// A record without the list, or with one too short, gives the fallback, so a cell it does not
// cover is read as empty.
int RecordEntry(const std::optional<std::vector<std::int32_t>>& list, size_t index, int fallback) {
    if (!list || index >= list->size()) return fallback;
    return (*list)[index];
}

}  // namespace

void GameplayControl::InitNewGameModeClassic() {
    ShowAdsContinueGame = 0;
    Level = 0;
    if (UITopControl* topBar = UITopControl::instance) {
        SetShown(topBar->ModeClassic, true);
        SetShown(topBar->ModeChallenger, false);
    }
    // The saved score is loaded before the top bar is drawn, which shows this field.
    _score = dataSave().CurrentScore;
    LoadDataBlockMoveModeClassic();
    InfoTopBarModeClassic();
    StartRoutine(CreateBoardClassic());
    if (musicSource != nullptr) musicSource->Stop();
    IsFailed = false;
    IsBoosterRotation = false;
    _isWin = false;
    _isShowWin = false;
    if (moveBlock != nullptr) moveBlock->node().SetActive(false);
    _sound = 0;
    InitCamera();

    DataSaveModule& record = dataSave();
    // The lesson hangs on entry 0 of the level list, and only a player who has not got past level
    // 1 is offered it.
    const bool hasTutorial = !ListMap.empty() && !ListMap[0].LstTutorial.empty();
    if (hasTutorial && !record.IsShowTutorialClassic && record.LevelMax <= 1) {
        // Stored before the lesson begins, so leaving halfway does not bring it back. The
        // Challenge set-up reads the same flag and then skips its lesson too.
        record.IsShowTutorialClassic = true;
        SaveData();
        if (tutorial != nullptr) {
            tutorial->ShowTutorialClassic();
            return;
        }
        // The asset asks for a tutorial the scene cannot show: deal as usual so play goes on.
        LogLine("GameplayControl: the Classic tutorial is missing, dealing the saved tray");
    }
    StartRoutine(LoadStartBlockClassic());
}

void GameplayControl::InfoTopBarModeClassic() {
    if (UITopControl* topBar = UITopControl::instance) topBar->ShowClassicScore(_score, dataSave().HighScore);
}

Routine GameplayControl::CreateBoardClassic() {
    PlaySound("StartGame");
    ListAllGrids.clear();
    LstGhost.clear();
    SizeMatrixX = SizeMatrixY = kClassicBoardSize;
    grids.Resize(SizeMatrixX, SizeMatrixY);
    Engine& engine = Engine::Get();
    // Every cell and effect of an earlier board goes back to the pool at once.
    engine.pool.DespawnAll();
    const DataSaveModule& record = dataSave();
    for (int x = 0; x < SizeMatrixX; ++x) {
        for (int y = 0; y < SizeMatrixY; ++y) {
            Grid* grid = &CreateCell(x, y);
            // Same column order as the saved board: cell (2, 3) is entry 2 * kClassicBoardSize +
            // 3. An entry of 1 marks a filled cell.
            const int index = x * kClassicBoardSize + y;
            if (RecordEntry(record.board, static_cast<size_t>(index), 0) == 1)
                RestoreBlockClassic(*grid, index);
        }
    }
    // The wave plays only for a game with no score yet; a continued game shows its board at once.
    if (record.CurrentScore <= 0) StartRoutine(ReplayBlockClassic());
    co_await WaitSeconds(kBoardSettleSeconds);
    CreateMapPanel();
}

void GameplayControl::CreateBoardEffectModeClassic() {
    StartRoutine(CreateBoardEffectModeClassicRoutine());
}

Routine GameplayControl::CreateBoardEffectModeClassicRoutine() {
    // The wipe comes first, as it also hides the old tray pieces before new ones are loaded.
    ResetGridBoard();
    LoadDataBlockMoveModeClassic();
    // Zeroed before the top bar is redrawn, or the old score would stay on show.
    _score = 0;
    InfoTopBarModeClassic();
    PlaySound("StartGame");
    if (UiManager* layout = UiManager::Instance()) layout->SetPossBoardBackGround();
    IsFailed = false;
    IsBoosterRotation = false;
    _isWin = false;
    _isShowWin = false;
    for (Grid* grid : ListAllGrids) {
        SetShown(grid->subRender, false);
        grid->haveBlockCell = false;
        SetTint(grid->subRender, Color::White());
        SetShown(grid->hintGrid, false);
    }
    CreateMapPanel();
    StartRoutine(ReplayBlockClassic());
    // The wave is not awaited: the tray follows after this fixed pause, however long the wave
    // takes on the board.
    co_await WaitSeconds(kBoardSettleSeconds);
    SpawnBlockMoveModeClassic();
    // The record is reset only once the new tray is dealt.
    InitDataAndSaveReset();
    CheckLose();
}

// Hides the tray, resets each cell in place and destroys the tiles under the placeholder. The
// cells themselves survive, so pointers to them in ListAllGrids stay valid.
void GameplayControl::ResetGridBoard() {
    for (Block* piece : listStartBlock) {
        if (piece != nullptr) piece->node().SetActive(false);
    }
    for (int x = 0; x < SizeMatrixX; ++x) {
        for (int y = 0; y < SizeMatrixY; ++y) {
            if (Grid* grid = grids.At(x, y)) grid->ResetGrid();
        }
    }
    if (gameplayPlaceholder != nullptr) {
        for (const auto& tile : gameplayPlaceholder->Children()) tile->Destroy();
    }
}

Routine GameplayControl::ReplayBlockClassic() {
    // All cells are hidden first, so that the wave can reveal them one diagonal at a time.
    for (Grid* grid : ListAllGrids) SetShown(grid->RenderGrid, false);
    // Anti-diagonals from the bottom-right corner to the top-left one, one every 0.03 s.
    for (int diagonal = SizeMatrixX + SizeMatrixY - 2; diagonal >= 0; --diagonal) {
        // Cells on a diagonal share x + y. On an 8 by 8 board diagonal 14 holds only (7, 7); the
        // other pairs, such as (0, 14), lie outside and are skipped by the null check.
        for (int y = diagonal; y >= 0; --y) {
            Grid* grid = grids.At(diagonal - y, y);
            if (grid == nullptr) continue;
            SetShown(grid->RenderGrid, true);
            grid->AppearEffect();
        }
        // An 8 by 8 board has 15 diagonals, so its wave takes about 0.45 s.
        co_await WaitSeconds(kAppearWaveStepSeconds);
    }
}

}  // namespace tess
