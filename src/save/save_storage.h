#pragma once

#include <string>

#include "engine/preferences.h"
#include "save/data_save_module.h"

namespace tess {

// The preference key of the stored record.
inline constexpr const char* SaveRecordKey = "dvzeqyl";
// Where an unreadable stored record is kept before a new record replaces it, so that a
// damaged save can still be looked at or repaired instead of being lost.
inline constexpr const char* CorruptSaveRecordKey = "dvzeqyl.corrupt";

// Which form the stored value had when the record was loaded.
enum class SaveRecordSource {
    NewRecord,   // nothing stored: a new record
    PlainJson,   // JSON text written by an earlier version of the game
    Base64Json,  // the current form
    Corrupt,     // neither: a new record, the old value kept under CorruptSaveRecordKey
};

struct LoadedSaveRecord {
    DataSaveModule record;
    SaveRecordSource source = SaveRecordSource::NewRecord;
    bool rebuiltClassicLists = false;  // the stored Classic game was unusable and was cleared
    bool saved = false;                // the load wrote the record back
    bool saveFailed = false;           // ... and that write failed (it was logged)
};

// The stored form: the compact JSON text, as UTF-8, in standard Base64.
std::string EncodeSaveRecord(const DataSaveModule& record);

// Stores the record under SaveRecordKey and flushes the preferences to storage at once.
// False (with a log line) when the flush failed; the previously stored record is then kept.
bool SaveRecord(Preferences& preferences, const DataSaveModule& record);

// Loads the record once at app start. Accepts the Base64 form and plain JSON text; a missing
// value gives a new record; an unreadable one logs " tao moi data", is kept under
// CorruptSaveRecordKey and is replaced by a new record. The Classic lists are prepared and,
// when missing, IndexCrossAds is set to -1, -1, -1. Saves when the stored value must change:
// a new record, a Base64 record (rewritten as is), or Classic lists that had to be rebuilt.
LoadedSaveRecord LoadSaveRecord(Preferences& preferences);

}  // namespace tess
