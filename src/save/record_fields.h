#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <variant>

#include "save/data_save_module.h"

namespace tess {

// The members of the save record, once: their stored names in the stored order, and for the
// numbers the range a stored value must lie in. Writing and reading both walk this table, so a
// new member is one row here.
using RecordInt = std::int32_t DataSaveModule::*;
using RecordBool = bool DataSaveModule::*;
using RecordList = std::optional<std::vector<std::int32_t>> DataSaveModule::*;
using RecordShapes = std::optional<std::vector<TrayShape>> DataSaveModule::*;

struct RecordField {
    std::string_view name;
    std::variant<RecordInt, RecordBool, RecordList, RecordShapes> member;
    // Numbers only: a stored value outside [low, high] takes the value of a new record.
    std::int32_t low = std::numeric_limits<std::int32_t>::min();
    std::int32_t high = std::numeric_limits<std::int32_t>::max();
};

inline constexpr std::int32_t kRecordMax = std::numeric_limits<std::int32_t>::max();

inline constexpr RecordField kRecordFields[] = {
    {"ModeGame", &DataSaveModule::ModeGame, 1, 2},
    {"NumberModeOpen", &DataSaveModule::NumberModeOpen, 0, 2},
    {"Level", &DataSaveModule::Level, 1, kRecordMax},
    {"LevelMax", &DataSaveModule::LevelMax, 1, kRecordMax},
    {"isSoundOn", &DataSaveModule::isSoundOn},
    {"IsShowTutorialClassic", &DataSaveModule::IsShowTutorialClassic},
    {"HighScore", &DataSaveModule::HighScore, 0, kRecordMax},
    {"CurrentScore", &DataSaveModule::CurrentScore, 0, kRecordMax},
    {"board", &DataSaveModule::board},
    {"boardColor", &DataSaveModule::boardColor},
    {"startBlockColor", &DataSaveModule::startBlockColor},
    {"startBlockVisible", &DataSaveModule::startBlockVisible},
    {"CountOpenApp", &DataSaveModule::CountOpenApp, 0, kRecordMax},
    {"CountOpenModeClassic", &DataSaveModule::CountOpenModeClassic, 0, kRecordMax},
    {"CountOpenModeChallenger", &DataSaveModule::CountOpenModeChallenger, 0, kRecordMax},
    {"IsFirstRotationBlock", &DataSaveModule::IsFirstRotationBlock},
    {"IndexCrossAds", &DataSaveModule::IndexCrossAds},
    // The tray shapes come last, after every member that older versions of the game wrote, so
    // those versions (which ignore unknown members) still read the record.
    {"startIds", &DataSaveModule::startIds},
};
// One row per member of the record.
static_assert(std::size(kRecordFields) == 18);

}  // namespace tess
