#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "pieces/piece_matrix.h"
#include "pieces/piece_supply.h"
#include "save/data_save_module.h"

namespace tess {

// Owns what lives for the whole run of the app: the save record, the shape catalogue's
// matrices and the piece supply. A persistent singleton of the menu scene: the first copy
// claims `instance` and survives scene loads; a copy that arrives with a reloaded menu
// removes itself and does nothing else.
//
// The state is static, as every scene reaches it through the class (one copy per thread, like
// the engine, so that threads can run apps side by side). It is cleared when the owning
// instance is destroyed (the end of the app, or of a test's engine), so each run starts clean.
class GameManager : public Component {
public:
    static inline thread_local GameManager* instance = nullptr;
    // The in-memory record; absent until the load has run.
    static inline thread_local std::optional<DataSaveModule> dataSave;
    // The catalogue's matrices, indexed by shape id.
    static inline thread_local std::vector<PieceMatrix> listBlockData;
    // Supply entries, weights in force and the Classic band memo `_levelPercent`.
    static inline thread_local PieceSupply supply;

    void Awake() override;
    void OnDestroy() override;

    // Stores the in-memory record under the save key and flushes the preferences.
    static void SaveData();
    // Starts the load routine; the record is present when this returns.
    void LoadDataSaved();
    // Prepares the Classic lists of the record, saving when they had to be rebuilt.
    static void CreatDataNewModeClassic();

private:
    Routine LoadDataSaveCoroutine();
    static void ClearProcessState();
};

}  // namespace tess
