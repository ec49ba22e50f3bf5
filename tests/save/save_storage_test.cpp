/*
 * Checks how the value in the preferences becomes a record in memory, and when loading writes it
 * back. LoadSaveRecord takes a missing value, Base64 of JSON, plain JSON or something unreadable,
 * and reports which through its source. CreatDataNewModeClassic then decides whether the classic
 * lists can be kept or have to be rebuilt. The tests use a store in memory, whose SaveCount shows
 * how often it was flushed, and FirstStartRecord as the expected result of a fresh start.
 */
#include "save/save_storage.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "sample_records.h"
#include "save/base64.h"
#include "save/record_json.h"

namespace tess {
namespace {

// The stored value after the very first start, as the Base64 of its JSON text.
const std::string FirstStartJson =
    R"({"ModeGame":1,"NumberModeOpen":0,"Level":1,"LevelMax":1,"isSoundOn":true,)"
    R"("IsShowTutorialClassic":false,"HighScore":0,"CurrentScore":0,"board":[)" +
    Repeat("0", 100) + R"(],"boardColor":[)" + Repeat("0", 100) +
    R"(],"startBlockColor":[-1,-1,-1],"startBlockVisible":[1,1,1],"CountOpenApp":0,)"
    R"("CountOpenModeClassic":0,"CountOpenModeChallenger":0,"IsFirstRotationBlock":false,)"
    R"("IndexCrossAds":[-1,-1,-1],"startIds":[[],[],[]]})";
// Spelled out instead of being made with Base64Encode, so that an encoder fault cannot hide in the
// expected value. A change to the record's members must be carried into this text and the JSON
// above alike; the first test checks that the two agree.
const std::string FirstStartBase64 =
    "eyJNb2RlR2FtZSI6MSwiTnVtYmVyTW9kZU9wZW4iOjAsIkxldmVsIjoxLCJMZXZlbE1heCI6MSwiaXNTb3VuZE9uIjp0cnVl"
    "LCJJc1Nob3dUdXRvcmlhbENsYXNzaWMiOmZhbHNlLCJIaWdoU2NvcmUiOjAsIkN1cnJlbnRTY29yZSI6MCwiYm9hcmQiOlsw"
    "LDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCww"
    "LDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCww"
    "LDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwXSwiYm9hcmRDb2xvciI6WzAs"
    "MCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAs"
    "MCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAs"
    "MCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDAsMCwwLDBdLCJzdGFydEJsb2NrQ29sb3Ii"
    "OlstMSwtMSwtMV0sInN0YXJ0QmxvY2tWaXNpYmxlIjpbMSwxLDFdLCJDb3VudE9wZW5BcHAiOjAsIkNvdW50T3Blbk1vZGVD"
    "bGFzc2ljIjowLCJDb3VudE9wZW5Nb2RlQ2hhbGxlbmdlciI6MCwiSXNGaXJzdFJvdGF0aW9uQmxvY2siOmZhbHNlLCJJbmRl"
    "eENyb3NzQWRzIjpbLTEsLTEsLTFdLCJzdGFydElkcyI6W1tdLFtdLFtdXX0=";

// Differs from a plain DataSaveModule in that its lists are filled: 100 zeros for each board list
// and three entries for each of the others. It must describe the same record as FirstStartJson.
DataSaveModule FirstStartRecord() {
    DataSaveModule record;
    record.board = std::vector<std::int32_t>(100, 0);
    record.boardColor = std::vector<std::int32_t>(100, 0);
    // Three empty shapes, written as [[],[],[]], which is not the same as an unset or empty list.
    record.startIds = std::vector<TrayShape>(3);
    record.startBlockColor = std::vector<std::int32_t>{-1, -1, -1};
    record.startBlockVisible = std::vector<std::int32_t>{1, 1, 1};
    record.IndexCrossAds = std::vector<std::int32_t>{-1, -1, -1};
    return record;
}

// A store whose flush to storage always fails.
class FailingPreferences : public MemoryPreferences {
public:
    // The base flush still runs, so only the returned result differs from that of a working store.
    bool Save() override {
        MemoryPreferences::Save();
        return false;
    }
};

TEST(SaveStorage, FirstStartStoresANewRecordInBase64) {
    MemoryPreferences preferences;
    LogCapture log;
    const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
    EXPECT_EQ(loaded.source, SaveRecordSource::NewRecord);
    EXPECT_EQ(loaded.record, FirstStartRecord());
    EXPECT_TRUE(loaded.saved);
    EXPECT_FALSE(loaded.saveFailed);
    // Exactly one flush: the new record is stored during the load itself, without a separate
    // SaveRecord call.
    EXPECT_EQ(preferences.SaveCount(), 1);
    EXPECT_EQ(preferences.GetString(SaveRecordKey), FirstStartBase64);
    EXPECT_EQ(Base64Decode(FirstStartBase64), FirstStartJson);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveStorage, AnUnreadableValueGivesANewRecordAndIsKeptAside) {
    // The last value gets furthest: 600 characters is a multiple of four, so it still decodes, to
    // 450 bytes, and is refused only because the JSON inside is cut off. The shorter "e30" already
    // fails as Base64.
    const std::string unreadable[] = {
        "abc",
        "e30",                                 // Base64 of "{}" without its padding
        Base64Encode("hello"),                 // Base64 of text that is not JSON
        Base64Encode("[1,2,3]"),               // JSON but not a record
        Base64Encode("{\"Level\":\"\xff\"}"),  // not UTF-8
        "{\"Level\":",                         // cut-off plain JSON
        FirstStartBase64.substr(0, 600),       // cut-off Base64
    };
    for (const auto& stored : unreadable) {
        MemoryPreferences preferences;
        preferences.SetString(SaveRecordKey, stored);
        LogCapture log;
        const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
        // The record equals that of a first start, so the source is what tells a damaged value
        // from a missing one.
        EXPECT_EQ(loaded.source, SaveRecordSource::Corrupt) << stored;
        EXPECT_EQ(loaded.record, FirstStartRecord());
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines()[0], " tao moi data");
        EXPECT_TRUE(log.Contains("kept under the preference \"dvzeqyl.corrupt\""));
        // The old value must be copied to its own key before the new record takes its place, or it
        // would be lost. One flush covers both keys.
        EXPECT_EQ(preferences.GetString(CorruptSaveRecordKey), stored);
        EXPECT_EQ(preferences.GetString(SaveRecordKey), FirstStartBase64);
        EXPECT_EQ(preferences.SaveCount(), 1);
    }
}

TEST(SaveStorage, PlainJsonWithAUsableBoardIsTakenAsItIsAndNotRewritten) {
    DataSaveModule stored = FullRecord();
    // Unset lists are written as [], so the load meets two empty lists. It fills both in memory,
    // yet does not count that as a reason to store anything.
    stored.IndexCrossAds.reset();
    stored.startIds.reset();
    const std::string text = WriteRecordJson(stored);
    MemoryPreferences preferences;
    preferences.SetString(SaveRecordKey, text);

    const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
    EXPECT_EQ(loaded.source, SaveRecordSource::PlainJson);
    // Plain JSON stays plain JSON: with a usable board there is no flush and the stored text
    // remains the same.
    EXPECT_FALSE(loaded.saved);
    EXPECT_EQ(preferences.SaveCount(), 0);
    EXPECT_EQ(preferences.GetString(SaveRecordKey), text);
    DataSaveModule expected = stored;
    expected.startIds = std::vector<TrayShape>(3);
    expected.IndexCrossAds = std::vector<std::int32_t>{-1, -1, -1};
    EXPECT_EQ(loaded.record, expected);
}

TEST(SaveStorage, ABoardOfSixtyFourCellsGivesAnEmptyClassicBoardButKeepsProgress) {
    DataSaveModule stored = FullRecord();
    stored.HighScore = 4321;
    stored.LevelMax = 17;
    // Neither value is 0, so a cell carried over into the new board would show up in the
    // comparison.
    stored.board = std::vector<std::int32_t>(64, 1);
    stored.boardColor = std::vector<std::int32_t>(64, 3);
    // Both stored forms must give the same result. Plain JSON, left alone when its board is
    // usable, is rewritten here as Base64 because the lists were rebuilt.
    for (bool plain : {false, true}) {
        MemoryPreferences preferences;
        preferences.SetString(SaveRecordKey, plain ? WriteRecordJson(stored) : EncodeSaveRecord(stored));
        const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
        EXPECT_EQ(loaded.source, plain ? SaveRecordSource::PlainJson : SaveRecordSource::Base64Json);
        EXPECT_TRUE(loaded.rebuiltClassicLists);
        // Starting from the stored record shows what must survive: scores, levels, counters and
        // switches. All five classic lists are replaced together, even the tray lists, whose own
        // lengths were fine, because they belong to the game on the lost board.
        DataSaveModule expected = stored;
        expected.board = std::vector<std::int32_t>(100, 0);
        expected.boardColor = std::vector<std::int32_t>(100, 0);
        expected.startIds = std::vector<TrayShape>(3);
        expected.startBlockColor = std::vector<std::int32_t>{-1, -1, -1};
        expected.startBlockVisible = std::vector<std::int32_t>{1, 1, 1};
        EXPECT_EQ(loaded.record, expected);
        EXPECT_EQ(preferences.SaveCount(), 1);
        EXPECT_EQ(preferences.GetString(SaveRecordKey), EncodeSaveRecord(expected));
    }
}

TEST(SaveStorage, SavedRecordLoadsBackWithEveryFieldIncludingTheTrayShapes) {
    MemoryPreferences preferences;
    ASSERT_TRUE(SaveRecord(preferences, FullRecord()));
    const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
    EXPECT_EQ(loaded.source, SaveRecordSource::Base64Json);
    EXPECT_FALSE(loaded.rebuiltClassicLists);
    EXPECT_EQ(loaded.record, FullRecord());
    // A Base64 record is written back at once, unchanged.
    EXPECT_EQ(preferences.SaveCount(), 2);
    EXPECT_EQ(preferences.GetString(SaveRecordKey), EncodeSaveRecord(FullRecord()));
}

TEST(SaveStorage, ARecordWithoutTrayShapesLoadsWithThreeEmptyEntries) {
    // There is no startIds member at all. The ones on the board and the 0 in the middle of
    // startBlockVisible would not survive a rebuild, which gives zeros and 1,1,1, so they show
    // that the lists were kept.
    const std::string withoutShapes = R"({"board":[)" + Repeat("1", 100) + R"(],"boardColor":[)" +
                                      Repeat("2", 100) +
                                      R"(],"startBlockColor":[1,2,3],"startBlockVisible":[1,0,1]})";
    MemoryPreferences preferences;
    preferences.SetString(SaveRecordKey, Base64Encode(withoutShapes));
    const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
    EXPECT_FALSE(loaded.rebuiltClassicLists);
    EXPECT_EQ(loaded.record.startIds, std::vector<TrayShape>(3));
    EXPECT_EQ(loaded.record.startBlockVisible, (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_EQ(loaded.record.board, std::vector<std::int32_t>(100, 1));
}

TEST(SaveStorage, MissingCrossAdsAreFilledInMemoryOnly) {
    DataSaveModule stored = FullRecord();
    // Set but empty, as opposed to unset; the load fills this case as well.
    stored.IndexCrossAds = std::vector<std::int32_t>{};
    MemoryPreferences preferences;
    preferences.SetString(SaveRecordKey, EncodeSaveRecord(stored));
    const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
    EXPECT_EQ(loaded.record.IndexCrossAds, (std::vector<std::int32_t>{-1, -1, -1}));
    // The stored text still holds the empty list although the loaded record has three entries. A
    // fill that came before the write-back would change this text.
    EXPECT_EQ(preferences.GetString(SaveRecordKey), EncodeSaveRecord(stored));
}

TEST(SaveStorage, AFailedFlushIsReportedAndLogged) {
    FailingPreferences preferences;
    LogCapture log;
    EXPECT_FALSE(SaveRecord(preferences, FullRecord()));
    EXPECT_TRUE(log.Contains("Save record not stored"));
    const LoadedSaveRecord loaded = LoadSaveRecord(preferences);
    // The stored record is Base64, so the load tries to write it back. saved tells that the write
    // was made, saveFailed that its flush did not succeed; callers need both to know the outcome.
    EXPECT_TRUE(loaded.saved);
    EXPECT_TRUE(loaded.saveFailed);
}

TEST(CreatDataNewModeClassic, RebuildsOnlyWhenTheClassicListsAreUnusable) {
    struct Case {
        const char* name;
        std::function<void(DataSaveModule&)> change;
        bool rebuilt;
    };
    // Missing or short tray shapes are no reason to rebuild; they are only brought up to three
    // entries. The other four lists need their exact length, so 99 and 101 fail just as 64 does,
    // and one bad list is enough to replace them all.
    const Case cases[] = {
        {"usable lists", [](DataSaveModule&) {}, false},
        {"no tray shapes", [](DataSaveModule& r) { r.startIds.reset(); }, false},
        {"one tray shape", [](DataSaveModule& r) { r.startIds->resize(1); }, false},
        {"no board", [](DataSaveModule& r) { r.board.reset(); }, true},
        {"board of 64", [](DataSaveModule& r) { r.board->resize(64); }, true},
        {"board of 101", [](DataSaveModule& r) { r.board->push_back(0); }, true},
        {"no board colours", [](DataSaveModule& r) { r.boardColor.reset(); }, true},
        {"99 board colours", [](DataSaveModule& r) { r.boardColor->pop_back(); }, true},
        {"no tray colours", [](DataSaveModule& r) { r.startBlockColor.reset(); }, true},
        {"two tray colours", [](DataSaveModule& r) { r.startBlockColor->pop_back(); }, true},
        {"no tray visibility", [](DataSaveModule& r) { r.startBlockVisible.reset(); }, true},
        {"empty tray visibility", [](DataSaveModule& r) { r.startBlockVisible->clear(); }, true},
    };
    for (const auto& testCase : cases) {
        DataSaveModule record = FullRecord();
        testCase.change(record);
        // Copied after the change, so the fields that the call must leave alone are compared too.
        DataSaveModule expected = record;
        if (testCase.rebuilt) {
            expected.board = std::vector<std::int32_t>(100, 0);
            expected.boardColor = std::vector<std::int32_t>(100, 0);
            expected.startIds = std::vector<TrayShape>(3);
            expected.startBlockColor = std::vector<std::int32_t>{-1, -1, -1};
            expected.startBlockVisible = std::vector<std::int32_t>{1, 1, 1};
        } else {
            // With one shape left, the list becomes that shape followed by two empty ones; with
            // none, three empty ones. The record is changed in place here too, although the call
            // returns false.
            if (!expected.startIds) expected.startIds.emplace();
            expected.startIds->resize(3);
        }
        EXPECT_EQ(CreatDataNewModeClassic(record), testCase.rebuilt) << testCase.name;
        EXPECT_EQ(record, expected) << testCase.name;
    }
}

}  // namespace
}  // namespace tess
