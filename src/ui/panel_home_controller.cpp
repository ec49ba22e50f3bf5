#include "ui/panel_home_controller.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/saturating.h"
#include "engine/sprite.h"
#include "save/game_manager.h"
#include "services/admob_manager.h"
#include "services/api.h"
#include "services/gpg_leaderboard_manager.h"
#include "services/share_sheet.h"
#include "services/store_links.h"
#include "ui/menu_scene.h"
#include "ui/notice_pill.h"
#include "ui/panel_level_map.h"
#include "ui/panel_quit_game.h"
#include "ui/widgets.h"

namespace tess {

namespace {
constexpr float kLoadPollSeconds = 0.1f;
}  // namespace

void PanelHomeController::OnEnable() {
    RefreshRecordTexts();
    if (buttons != nullptr) {
        buttons->localScale = {0.85f, 0.85f, 1};
        Engine::Get().tweens.Scale(*buttons, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void PanelHomeController::RefreshRecordTexts() {
    const auto& record = GameManager::dataSave;
    if (bestScore != nullptr) bestScore->text = std::to_string(record ? record->HighScore : 0);
    if (levelReached != nullptr) levelReached->text = std::to_string(record ? std::max(record->Level, 1) : 1);
}

void PanelHomeController::BtnClassic() {
    ChooseMode(1);
}

void PanelHomeController::BtnChallenge() {
    if (!challengeAvailable) {
        PlayUiSound(&AudioManager::Tap);
        if (toast != nullptr) toast->Show(kChallengeNotice);
        return;
    }
    ChooseMode(2);
}

void PanelHomeController::ButtonLevelMap() {
    if (loadingPlayScene_ || levelMap == nullptr) return;
    levelMap->Open();
}

void PanelHomeController::PlayChallengeLevel(int level) {
    if (loadingPlayScene_) return;
    if (!challengeAvailable) {
        BtnChallenge();
        return;
    }
    // The play scene opens the level the record names, as Challenge does; the record is saved
    // with the mode choice below.
    if (GameManager::dataSave) GameManager::dataSave->Level = level;
    ChooseMode(2);
}

void PanelHomeController::ChooseMode(int mode) {
    if (loadingPlayScene_) return;
    PlayUiSound(&AudioManager::Tap);
    if (!GameManager::dataSave) {
        // Only a start that could not read its content gets here; it is already quitting.
        LogLine("Mode button pressed without a save record; the play scene is not loaded");
        return;
    }
    auto& record = *GameManager::dataSave;
    if (mode == 1) {
        record.CountOpenModeClassic = SaturatingAdd(record.CountOpenModeClassic, 1);
    } else {
        record.CountOpenModeChallenger = SaturatingAdd(record.CountOpenModeChallenger, 1);
    }
    GameManager::SaveData();
    record.ModeGame = mode;
    GameManager::SaveData();
    loadingPlayScene_ = true;
    StartRoutine(LoadScenceCoroutine());
    if (API* api = API::Instance) {
        if (mode == 1) {
            api->Log_Play_Classic();
        } else {
            api->Log_Play_Challenger();
        }
    }
}

Routine PanelHomeController::LoadScenceCoroutine() {
    auto load = Engine::Get().LoadSceneAsync(kPlayScene);
    load->allowSceneActivation = false;
    // The menu is torn down with this routine when the play scene takes over; a load that
    // never completes leaves it polling.
    while (load->progress <= 0.99f) {
        co_await WaitSeconds(kLoadPollSeconds);
        load->allowSceneActivation = true;
    }
}

void PanelHomeController::ButtonShare() {
    AdmobManager::IsOpenApp = true;
    PlayUiSound(&AudioManager::Tap);
    ShareGame(ShareFrom::Home);
    if (toast != nullptr) toast->Show(kShareNotice);
}

void PanelHomeController::ButtonLeaderboard() {
    // As the end popups' leaderboard button: the games service's screen counts as leaving.
    AdmobManager::IsOpenApp = true;
    PlayUiSound(&AudioManager::Tap);
    ShowLeaderboardFromButton();
}

void PanelHomeController::ButtonRate() {
    AdmobManager::IsOpenApp = true;
    PlayUiSound(&AudioManager::Tap);
    Engine& engine = Engine::Get();
    // Rating from the menu keeps the in-game rate popup away for the next 1000 app starts.
    engine.Prefs().SetInt("ratePopupActive", 1000);
    if (GameManager::dataSave) {
        GameManager::SaveData();  // stores the record and flushes the preferences with it
    } else {
        engine.Prefs().Save();
    }
    engine.Platform().OpenUrl(StorePageUrl(engine.Platform().ApplicationIdentifier()));
}

void PanelHomeController::ButtonPolicy() {
    AdmobManager::IsOpenApp = true;
    PlayUiSound(&AudioManager::Tap);
    Engine::Get().Platform().OpenUrl(PrivacyPolicyUrl());
}

void PanelHomeController::ButtonQuit() {
    PlayUiSound(&AudioManager::Tap);
    if (quitPopup != nullptr) quitPopup->Open();
}

}  // namespace tess
