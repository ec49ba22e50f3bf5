// The end of a game: the Classic lose sequence (sounds stop, the board greys out, an
// advertisement break, the game-over popup), the greying both modes share and the routine that
// opens the end popups.
#include <utility>

#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "play/gameplay_control.h"
#include "play/map_infor_fields.h"
#include "play/play_sound.h"
#include "services/api.h"
#include "ui/lose_popup_control.h"
#include "ui/rate_popup_control.h"
#include "ui/top_audio_sources.h"
#include "ui/ui_top_control.h"
#include "ui/win_popup_control.h"

namespace tess {
namespace {

// The whole board greys in about this long, whatever the number of blocks on it, in both modes.
constexpr double kGreyBoardSeconds = 3.0;
// Every winning Challenge level whose number ends in 1 (11, 21, ...) may ask for a rating.
constexpr int kRateEveryLevels = 10;

bool IsGreyedAtTheEnd(const Grid& grid) {
    return grid.TypeId == 1 && grid.LevelIceSpread <= 0 && grid.LevelIceNormal <= 0;
}

}  // namespace

void ShuffleList(std::vector<Grid*>& list, Random& random) {
    for (size_t n = list.size(); n > 1; --n) {
        const auto k = static_cast<size_t>(random.Range(0, static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

Routine GameplayControl::GreyBoard() {
    int blocks = 0;
    for (const Grid* grid : ListAllGrids) {
        if (grid != nullptr && IsGreyedAtTheEnd(*grid)) ++blocks;
    }
    if (blocks == 0) co_return;
    // Each block has its own moment on the real clock, so the greying lasts about 3 s at any
    // frame rate: a frame may grey several blocks when the steps are shorter than a frame.
    const double stepSeconds = kGreyBoardSeconds / blocks;
    const double start = Engine::Get().time.realTime;
    int greyed = 0;
    for (Grid* grid : ListAllGrids) {
        if (grid == nullptr || !IsGreyedAtTheEnd(*grid)) continue;
        ++greyed;
        const double due = start + greyed * stepSeconds;
        const double now = Engine::Get().time.realTime;
        if (due > now) co_await WaitRealSeconds(static_cast<float>(due - now));
        grid->SetGridLose();
    }
}

Routine GameplayControl::LoseCoroutineModeClassic() {
    IsFailed = true;
    // The popup that stores a new best opens seconds from now; store it at once so that
    // closing the app during the grey-out keeps it.
    DataSaveModule& record = dataSave();
    HighScoreBeforeLoss = record.HighScore;
    if (record.HighScore < _score) {
        record.HighScore = _score;
        SaveData();
    }
    // The bar behind the greying board and the popup shows the final score and the best it made.
    Grid::StopScoreCounts(ListAllGrids);
    if (UITopControl* topBar = UITopControl::instance) topBar->ShowClassicScore(_score, record.HighScore);
    StopPlaySources();
    SetShown(RatePopup, false);
    PlaySound("GameNoSpace");
    ShuffleList(ListAllGrids, Engine::Get().random);
    co_await GreyBoard();
    ShowFullOrContinue([] {
        // A late advertisement may close after the scene has gone: then there is no popup to open.
        if (GameplayControl* controller = instance)
            controller->StartRoutine(controller->OutAnimation(EndOutAnimationType::EOT_SHOW_LOSE_POPUP));
    });
}

Routine GameplayControl::OutAnimation(EndOutAnimationType type) {
    co_await NextFrame();
    switch (type) {
        case EndOutAnimationType::EOT_SHOW_LOSE_POPUP:
            if (!IsModeChallenge()) {
                SetShown(LosePopupClassic, true);
                break;
            }
            SetShown(LosePopup, true);
            if (auto* popup = LosePopup != nullptr ? LosePopup->GetComponent<LosePopupControl>() : nullptr)
                popup->InitInfoGoal(QuestTargetsOf(CurrentMap()));
            break;
        case EndOutAnimationType::EOT_SHOW_WIN_POPUP:
            StopPlaySources();
            SetShown(PanelVictory, true);
            // The victory panel comes with its win popup: Next hid the popup on the way out of the
            // last win, and the panel alone would leave the player with no way on.
            if (WinPopupControl::Ins != nullptr) SetShown(&WinPopupControl::Ins->node(), true);
            // The level just won: `Level` already names the next one.
            if (WinPopupControl* popup = WinPopupControl::Ins;
                popup != nullptr && Level >= 1 && static_cast<size_t>(Level - 1) < ListMap.size())
                popup->InitInfoGoal(QuestTargetsOf(ListMap[static_cast<size_t>(Level - 1)]));
            if (Level % kRateEveryLevels == 1 && RateControl::IsDue(Engine::Get().Prefs()))
                SetShown(RatePopup, true);
            break;
        case EndOutAnimationType::EOT_SHOW_RATE_POPUP:
            SetShown(RatePopup, true);
            break;
    }
}

}  // namespace tess
