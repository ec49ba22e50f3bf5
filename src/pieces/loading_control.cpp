#include "pieces/loading_control.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/persistent_singleton.h"
#include "engine/saturating.h"
#include "pieces/piece_content.h"
#include "save/game_manager.h"
#include "services/api.h"

namespace tess {

void LoadingControl::Awake() {
    if (!ClaimPersistentSingleton(Ins, this)) return;
    startupError.clear();
    Engine& engine = Engine::Get();

    auto content = LoadPieceContent(engine.resources);
    if (!content.Ok()) {
        startupError = "The game cannot start: " + content.Error().Describe();
        // A missing folder fails every file at once; where it was looked for is what helps.
        if (const std::string hint = engine.resources.MissingFolderHint(); !hint.empty())
            startupError += "; " + hint;
        LogLine(startupError);
        engine.Platform().Quit();
        return;
    }
    if (GameManager::instance == nullptr) {
        startupError = "The game cannot start: the save-record owner is missing from the first scene";
        LogLine(startupError);
        engine.Platform().Quit();
        return;
    }
    PieceContent pieces = std::move(content).Take();
    GameManager::listBlockData = pieces.catalogue.Matrices();
    GameManager::supply.InitBlockData(pieces.catalogue, pieces.tables);
    GameManager::instance->LoadDataSaved();
    loaded_ = true;
}

void LoadingControl::Start() {
    if (!loaded_ || !GameManager::dataSave) return;
    GameManager::dataSave->CountOpenApp = SaturatingAdd(GameManager::dataSave->CountOpenApp, 1);
    GameManager::SaveData();
    // Harmless before the ads service has made its banner; the steps after it run regardless.
    if (API::Instance != nullptr) API::Instance->ShowBanner();
    StartRoutine(ModeBookkeeping());
}

Routine LoadingControl::ModeBookkeeping() {
    co_await NextFrame();
    auto& record = *GameManager::dataSave;
    if (record.CountOpenApp == 1) {
        record.NumberModeOpen = 1;
        LogLine("Number Mode Open: " + std::to_string(record.NumberModeOpen));
    } else if (record.NumberModeOpen == 0) {
        record.NumberModeOpen = 2;
    }
    // Spaces the rate popup: ten app starts bring it back after "later" (stored with the next save).
    Preferences& prefs = Engine::Get().Prefs();
    prefs.SetInt("ratePopupActive", SaturatingAdd(prefs.GetInt("ratePopupActive", 0), -1));
}

void LoadingControl::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

}  // namespace tess
