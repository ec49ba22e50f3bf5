#pragma once

#include <functional>
#include <vector>

#include "pieces/piece_matrix.h"

namespace tess {

struct DataSaveModule;
class PieceSupply;

// What the play scene takes from the app's long-lived singletons: the save record and its store,
// the shape catalogue and the piece supply. Any left empty are taken from the app's GameManager
// when it has them, and otherwise replaced by the controller's own (a fresh record that is never
// stored, the shipped shapes), so the scene also runs on its own in tests and tools.
struct PlayServices {
    DataSaveModule* dataSave = nullptr;                       // the record in memory
    std::function<void()> SaveData;                           // stores the record
    const std::vector<PieceMatrix>* listBlockData = nullptr;  // shapes by shape id
    PieceSupply* supply = nullptr;
};

}  // namespace tess
