#include "save/data_save_module.h"

namespace tess {

namespace {

bool HasSize(const std::optional<std::vector<std::int32_t>>& list, int size) {
    return list && list->size() == static_cast<std::size_t>(size);
}

}  // namespace

bool CreatDataNewModeClassic(DataSaveModule& record) {
    // The colour and tray lists are checked for their sizes too, not only for being there:
    // the play scene indexes them by cell and by slot, and a short list would be read past
    // its end. The game itself only ever stores full-size lists.
    const bool usable = HasSize(record.board, DataSaveModule::BoardCells) &&
                        HasSize(record.boardColor, DataSaveModule::BoardCells) &&
                        HasSize(record.startBlockColor, DataSaveModule::TraySlots) &&
                        HasSize(record.startBlockVisible, DataSaveModule::TraySlots);
    if (usable) {
        if (!record.startIds) record.startIds.emplace();
        record.startIds->resize(DataSaveModule::TraySlots);
        return false;
    }
    record.board.emplace(DataSaveModule::BoardCells, 0);
    record.boardColor.emplace(DataSaveModule::BoardCells, 0);
    record.startIds.emplace(DataSaveModule::TraySlots);
    record.startBlockColor.emplace(DataSaveModule::TraySlots, -1);
    record.startBlockVisible.emplace(DataSaveModule::TraySlots, 1);
    return true;
}

}  // namespace tess
