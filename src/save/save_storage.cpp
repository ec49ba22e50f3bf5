#include "save/save_storage.h"

#include <optional>

#include "engine/log.h"
#include "save/base64.h"
#include "save/record_json.h"

namespace tess {

namespace {

void SetNoCrossAds(DataSaveModule& record) {
    record.IndexCrossAds = std::vector<std::int32_t>{-1, -1, -1};
}

void Store(Preferences& preferences, LoadedSaveRecord& loaded) {
    loaded.saved = true;
    loaded.saveFailed = !SaveRecord(preferences, loaded.record);
}

}  // namespace

std::string EncodeSaveRecord(const DataSaveModule& record) {
    // The writer emits only ASCII, so its text already is its UTF-8 encoding.
    return Base64Encode(WriteRecordJson(record));
}

bool SaveRecord(Preferences& preferences, const DataSaveModule& record) {
    preferences.SetString(SaveRecordKey, EncodeSaveRecord(record));
    if (preferences.Save()) return true;
    LogLine("Save record not stored: the preferences could not be written");
    return false;
}

LoadedSaveRecord LoadSaveRecord(Preferences& preferences) {
    LoadedSaveRecord loaded;
    const std::string stored = preferences.GetString(SaveRecordKey, "");
    if (!stored.empty()) {
        if (auto plain = ReadRecordJson(stored)) {
            // Written by an earlier version: taken as it is and left in storage until the
            // next save rewrites it in Base64.
            loaded.record = std::move(*plain);
            loaded.source = SaveRecordSource::PlainJson;
            loaded.rebuiltClassicLists = CreatDataNewModeClassic(loaded.record);
            if (loaded.rebuiltClassicLists) Store(preferences, loaded);
        } else {
            // The JSON parser refuses text that is not valid UTF-8, which covers that step.
            const std::optional<std::string> text = Base64Decode(stored);
            std::optional<DataSaveModule> decoded = text ? ReadRecordJson(*text) : std::nullopt;
            if (decoded) {
                loaded.record = std::move(*decoded);
                loaded.source = SaveRecordSource::Base64Json;
                loaded.rebuiltClassicLists = CreatDataNewModeClassic(loaded.record);
                Store(preferences, loaded);
            } else {
                LogLine(" tao moi data");
                preferences.SetString(CorruptSaveRecordKey, stored);
                LogLine("Unreadable save record (" + std::to_string(stored.size()) +
                        " characters) kept under the preference \"" + CorruptSaveRecordKey +
                        "\"; starting a new record");
                loaded.source = SaveRecordSource::Corrupt;
            }
        }
    }
    if (loaded.source == SaveRecordSource::NewRecord || loaded.source == SaveRecordSource::Corrupt) {
        loaded.record = DataSaveModule{};
        loaded.rebuiltClassicLists = CreatDataNewModeClassic(loaded.record);
        SetNoCrossAds(loaded.record);
        loaded.record.NumberModeOpen = 0;
        // One save covers both writes of a new record (the lists and then the rest): only the
        // last one would remain in storage.
        Store(preferences, loaded);
        return loaded;
    }
    if (!loaded.record.IndexCrossAds || loaded.record.IndexCrossAds->empty()) SetNoCrossAds(loaded.record);
    return loaded;
}

}  // namespace tess
