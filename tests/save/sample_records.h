#pragma once

#include <string>

#include "save/data_save_module.h"

namespace tess {

// A record in which every field differs from a new record's value, with a game in progress.
inline DataSaveModule FullRecord() {
    DataSaveModule record;
    record.ModeGame = 2;
    record.NumberModeOpen = 2;
    record.Level = 37;
    record.LevelMax = 41;
    record.isSoundOn = false;
    record.IsShowTutorialClassic = true;
    record.HighScore = 2147483647;
    record.CurrentScore = 1280;
    record.board.emplace();
    record.boardColor.emplace();
    for (int cell = 0; cell < DataSaveModule::BoardCells; ++cell) {
        record.board->push_back(cell % 3 == 0 ? 1 : 0);
        record.boardColor->push_back(cell % 7);
    }
    TrayShape shape(DataSaveModule::TrayShapeCells, 0);
    shape[2 * 5 + 2] = 1;  // the anchor
    shape[2 * 5 + 3] = 1;  // the cell below it
    shape[3 * 5 + 2] = 1;  // the cell to its right
    record.startIds = std::vector<TrayShape>{shape, {}, TrayShape(DataSaveModule::TrayShapeCells, 1)};
    record.startBlockColor = std::vector<std::int32_t>{4, -1, 6};
    record.startBlockVisible = std::vector<std::int32_t>{1, 0, 1};
    record.CountOpenApp = 12;
    record.CountOpenModeClassic = 5;
    record.CountOpenModeChallenger = 7;
    record.IsFirstRotationBlock = true;
    record.IndexCrossAds = std::vector<std::int32_t>{-2147483647 - 1, 0, 9};
    return record;
}

inline std::string Repeat(const std::string& item, int count, const std::string& separator = ",") {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i > 0 ? separator : "") + item;
    return text;
}

}  // namespace tess
