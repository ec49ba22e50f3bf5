#include "save/game_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/persistent_singleton.h"
#include "save/save_storage.h"

namespace tess {

void GameManager::Awake() {
    ClaimPersistentSingleton(instance, this);
}

void GameManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    ClearProcessState();
}

void GameManager::ClearProcessState() {
    dataSave.reset();
    listBlockData.clear();
    supply = PieceSupply();
}

void GameManager::SaveData() {
    if (!dataSave) {
        LogLine("SaveData called before the save record was loaded; nothing stored");
        return;
    }
    SaveRecord(Engine::Get().Prefs(), *dataSave);
}

void GameManager::LoadDataSaved() {
    StartRoutine(LoadDataSaveCoroutine());
}

Routine GameManager::LoadDataSaveCoroutine() {
    // Everything but the final frame runs in the frame the routine starts in, so scenes
    // that start later always find the record present.
    LoadedSaveRecord loaded = LoadSaveRecord(Engine::Get().Prefs());
    dataSave = std::move(loaded.record);
    co_await NextFrame();
}

void GameManager::CreatDataNewModeClassic() {
    if (!dataSave) return;
    if (tess::CreatDataNewModeClassic(*dataSave)) SaveData();
}

}  // namespace tess
