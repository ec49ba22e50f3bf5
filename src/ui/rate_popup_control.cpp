/*
 * Decides when the rating popup may open and turns each answer into a stored spacing. The two
 * static tests need only the preferences and the save record, so they work without a popup
 * instance. Every button goes through Close, which hides the node and writes the number that IsDue
 * later reads.
 */
#include "ui/rate_popup_control.h"

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "save/data_save_module.h"
#include "save/game_manager.h"
#include "services/admob_manager.h"
#include "services/store_links.h"

namespace tess {

bool RateControl::IsDue(const Preferences& preferences) {
    // A preference that was never written reads as 0, so the popup is due until a first answer is
    // stored.
    return preferences.GetInt(kPreference, 0) <= 0;
}

bool RateControl::OpensAfterClassicGame(const Preferences& preferences, const DataSaveModule& record) {
    // Both limits are inclusive: 3 starts with a best score of 600 pass, 599 does not.
    return IsDue(preferences) && record.CountOpenApp >= kClassicStarts &&
           record.HighScore >= kClassicBestScore;
}

void RateControl::Awake() {
    if (ani == nullptr) ani = node().GetComponentInChildren<Animator>(true);
}

void RateControl::OnEnable() {
    if (ani != nullptr && ani->HasState(kShowState)) ani->Play(kShowState, 0);
}

void RateControl::Close(int spacing) {
    node().SetActive(false);
    Engine::Get().Prefs().SetInt(kPreference, spacing);
}

void RateControl::OpenStorePage() {
    // Leaving for the store on purpose: no app-open advertisement when the player comes back.
    AdmobManager::IsOpenApp = true;
    PlatformServices& platform = Engine::Get().Platform();
    platform.OpenUrl(StorePageUrl(platform.ApplicationIdentifier()));
}

void RateControl::Rate() {
    PlaySound("Tap");
    // The spacing is written before the store opens, so it is already set when the player leaves
    // the app.
    Close(kAfterRate);
    OpenStorePage();
    // Storing the record also flushes the preferences; without the app's manager they are
    // flushed here.
    if (GameplayControl::instance != nullptr) GameplayControl::instance->SaveData();
    if (!GameManager::dataSave.has_value()) Engine::Get().Prefs().Save();
}

void RateControl::Later() {
    PlaySound("Tap");
    Close(kAfterLater);
    OpenStorePage();
}

void RateControl::CloseRate() {
    PlaySound("Tap_back");
    Close(kAfterClose);
}

}  // namespace tess
