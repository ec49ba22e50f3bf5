/*
 * Pins down the JSON text of a save record and how forgiving the reader is. The writing tests
 * compare exact text, so member order and spacing count as part of the format. The reading tests
 * start from a new DataSaveModule and apply the expected changes. They separate two kinds of
 * failure: a bad member falls back to its new-record value, while text that is no record at all
 * gives nullopt.
 */
#include "save/record_json.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/log.h"
#include "sample_records.h"

namespace tess {
namespace {

// A list that is not set, such as startIds here, is written as [], the same text as an empty one,
// so the writer does not keep the two apart.
TEST(RecordJson, WritesANewRecordCompactlyInDeclarationOrderWithTheTrayShapesLast) {
    EXPECT_EQ(
        WriteRecordJson(DataSaveModule{}),
        R"({"ModeGame":1,"NumberModeOpen":0,"Level":1,"LevelMax":1,"isSoundOn":true,)"
        R"("IsShowTutorialClassic":false,"HighScore":0,"CurrentScore":0,"board":[],"boardColor":[],)"
        R"("startBlockColor":[],"startBlockVisible":[],"CountOpenApp":0,"CountOpenModeClassic":0,)"
        R"("CountOpenModeChallenger":0,"IsFirstRotationBlock":false,"IndexCrossAds":[],"startIds":[]})");
}

TEST(RecordJson, WritesTrayShapesAsArraysOfTwentyFiveColumnMajorValues) {
    DataSaveModule record;
    TrayShape shape(DataSaveModule::TrayShapeCells, 0);
    // A cell's index is column * 5 + row, here 1 * 5 + 4 = 9. The text therefore has nine zeros,
    // the 1, and 15 more zeros, 25 values in all.
    shape[1 * 5 + 4] = 1;  // column 1, bottom row
    // The unused slots on both sides must appear as [] so that the shape keeps its place as the
    // middle one.
    record.startIds = std::vector<TrayShape>{{}, shape, {}};
    const std::string text = WriteRecordJson(record);
    EXPECT_NE(text.find(R"("startIds":[[],[0,0,0,0,0,0,0,0,0,1,)" + Repeat("0", 15) + "],[]]}"),
              std::string::npos)
        << text;
}

TEST(RecordJson, WritesLongListsOfTheWidestNumbersInFull) {
    // Far longer than a usual record, so that the text grows while it is written.
    DataSaveModule record;
    // Each value takes 11 characters, so this list alone is 300 * 11 + 299 commas = 3599
    // characters.
    record.board = std::vector<std::int32_t>(300, INT32_MIN);
    record.boardColor = std::vector<std::int32_t>(300, INT32_MAX);
    const std::string text = WriteRecordJson(record);
    EXPECT_NE(text.find(R"("board":[)" + Repeat("-2147483648", 300) + R"(],"boardColor":[)" +
                        Repeat("2147483647", 300) + "],"),
              std::string::npos)
        << text.size() << " characters";
    // The closing brace shows that the text was not cut off somewhere after the two long lists.
    EXPECT_EQ(text.back(), '}');
}

// This works because FullRecord differs from a new record in every field: a member the writer or
// reader skipped would come back with its default and break the equality.
TEST(RecordJson, RoundTripsEveryField) {
    const DataSaveModule record = FullRecord();
    EXPECT_EQ(ReadRecordJson(WriteRecordJson(record)), record);
}

TEST(RecordJson, ReadsMembersInAnyOrderAndIgnoresUnknownOnes) {
    const std::string board = "[" + Repeat("1", 100) + "]";
    const std::string text = R"({"Unknown":{"nested":[1,2,{"x":null}]},"IndexCrossAds":[3,2,1],)"
                             R"("startBlockVisible":[0,0,1],"startBlockColor":[2,2,2],"boardColor":)" +
                             board + R"(,"board":)" + board +
                             R"(,"HighScore":99,"LevelMax":8,"Level":7,"ModeGame":2,"isSoundOn":false})";
    // Members absent from the text, such as CurrentScore and startIds, must keep the values of a
    // new record, so only those present are set here.
    DataSaveModule expected;
    expected.ModeGame = 2;
    expected.Level = 7;
    expected.LevelMax = 8;
    expected.isSoundOn = false;
    expected.HighScore = 99;
    expected.board = std::vector<std::int32_t>(100, 1);
    expected.boardColor = std::vector<std::int32_t>(100, 1);
    expected.startBlockColor = std::vector<std::int32_t>{2, 2, 2};
    expected.startBlockVisible = std::vector<std::int32_t>{0, 0, 1};
    expected.IndexCrossAds = std::vector<std::int32_t>{3, 2, 1};
    EXPECT_EQ(ReadRecordJson(text), expected);
}

// One bad member costs only itself: it takes the new-record value and the log names it.
TEST(RecordJson, AMemberOfTheWrongTypeOrOutOfItsRangeTakesTheNewRecordValue) {
    struct Case {
        const char* text;
        const char* logged;                           // the member the log names; null: no line
        std::function<void(DataSaveModule&)> expect;  // changes from a new record
    };
    const auto none = [](DataSaveModule&) {};
    // The numbers sit just past a limit: 2147483648 is one above the largest 32-bit int, and
    // 18446744073709551616 is 2^64, too big even for 64 bits. One bad element discards its whole
    // list, not just that element. An empty IndexCrossAds counts as set, a startIds of the wrong
    // type stays unset without a log line, and of two equal names the last wins.
    const Case cases[] = {
        {R"({"ModeGame":"2","HighScore":7})", "ModeGame", [](DataSaveModule& r) { r.HighScore = 7; }},
        {R"({"ModeGame":2.5})", "ModeGame", none},
        {R"({"ModeGame":true})", "ModeGame", none},
        {R"({"ModeGame":3,"Level":4})", "ModeGame", [](DataSaveModule& r) { r.Level = 4; }},
        {R"({"ModeGame":0})", "ModeGame", none},
        {R"({"NumberModeOpen":-1})", "NumberModeOpen", none},
        {R"({"Level":0,"LevelMax":9})", "Level", [](DataSaveModule& r) { r.LevelMax = 9; }},
        {R"({"LevelMax":-4})", "LevelMax", none},
        {R"({"HighScore":2147483648,"CurrentScore":5})", "HighScore",
         [](DataSaveModule& r) { r.CurrentScore = 5; }},
        {R"({"HighScore":-2147483649})", "HighScore", none},
        {R"({"HighScore":18446744073709551616})", "HighScore", none},
        {R"({"HighScore":-1})", "HighScore", none},
        {R"({"CurrentScore":-2147483648})", "CurrentScore", none},
        {R"({"CountOpenApp":-5})", "CountOpenApp", none},
        {R"({"CountOpenModeClassic":-1})", "CountOpenModeClassic", none},
        {R"({"CountOpenModeChallenger":-1})", "CountOpenModeChallenger", none},
        {R"({"HighScore":2147483647})", nullptr, [](DataSaveModule& r) { r.HighScore = 2147483647; }},
        {R"({"isSoundOn":0})", "isSoundOn", none},
        {R"({"isSoundOn":null})", "isSoundOn", none},
        {R"({"board":null})", "board", none},
        {R"({"board":{}})", "board", none},
        {R"({"board":[1,"0",1]})", "board", none},
        {R"({"board":[1,[0],1]})", "board", none},
        {R"({"boardColor":[1,4294967296]})", "boardColor", none},
        {R"({"IndexCrossAds":[]})", nullptr, [](DataSaveModule& r) { r.IndexCrossAds.emplace(); }},
        {R"({"IndexCrossAds":[-2147483648]})", nullptr,
         [](DataSaveModule& r) { r.IndexCrossAds = std::vector<std::int32_t>{-2147483647 - 1}; }},
        {R"({"startIds":5})", nullptr, none},
        {R"({"ModeGame":1,"ModeGame":2})", nullptr, [](DataSaveModule& r) { r.ModeGame = 2; }},
    };
    for (const auto& testCase : cases) {
        DataSaveModule expected;
        testCase.expect(expected);
        // A new capture for each case, so that the line count below covers this one read only.
        LogCapture log;
        EXPECT_EQ(ReadRecordJson(testCase.text), expected) << testCase.text;
        if (testCase.logged == nullptr) {
            EXPECT_TRUE(log.Lines().empty()) << testCase.text;
        } else {
            // Stops the test here if there is no line, since the next check indexes the first one.
            ASSERT_EQ(log.Lines().size(), 1u) << testCase.text;
            // The quotes are part of the search: without them a line about "LevelMax" would also
            // pass for "Level".
            EXPECT_NE(log.Lines()[0].find("\"" + std::string(testCase.logged) + "\""), std::string::npos)
                << log.Lines()[0];
        }
    }
}

TEST(RecordJson, ReadsTrayShapesAsThreeEntriesAndDropsMalformedOnes) {
    const std::string full = "[" + Repeat("1", 25) + "]";
    struct Case {
        std::string startIds;
        std::vector<TrayShape> expected;
    };
    const TrayShape filled(DataSaveModule::TrayShapeCells, 1);
    // A malformed entry turns into an empty shape in its own slot instead of being removed. With
    // 24 values in the first entry and 25 in the second, the result is {{}, filled, {}}: the good
    // shape stays second.
    const Case cases[] = {
        {"[[],[],[]]", {{}, {}, {}}},
        {"[]", {{}, {}, {}}},
        {"[" + full + ",[]," + full + "]", {filled, {}, filled}},
        {"[" + full + "]", {filled, {}, {}}},                                       // short list: padded
        {"[[],[]," + full + "," + full + "]", {{}, {}, filled}},                    // extra entries: dropped
        {"[[" + Repeat("1", 24) + "]," + full + "]", {{}, filled, {}}},             // 24 values
        {"[[" + Repeat("1", 26) + "]," + full + "]", {{}, filled, {}}},             // 26 values
        {"[[" + Repeat("1", 24) + ",\"1\"],null," + full + "]", {{}, {}, filled}},  // not integers
        {"[5,{}," + full + "]", {{}, {}, filled}},
    };
    for (const auto& testCase : cases) {
        const auto record = ReadRecordJson(R"({"startIds":)" + testCase.startIds + "}");
        ASSERT_TRUE(record) << testCase.startIds;
        EXPECT_EQ(record->startIds, testCase.expected) << testCase.startIds;
    }
    // A missing member stays nullopt, unlike "[]", which is read as three empty shapes.
    EXPECT_EQ(ReadRecordJson(R"({"HighScore":3})")->startIds, std::nullopt);
}

TEST(RecordJson, RefusesTextThatIsNotARecordWithoutThrowing) {
    // The brackets balance, so this is well-formed JSON and can only be refused for its depth. A
    // parser that recursed once per level could run out of stack here.
    const std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The string value alone fills MaxRecordJsonBytes, so with the text around it the whole is
    // over the limit.
    const std::string huge = R"({"x":")" + std::string(MaxRecordJsonBytes, 'a') + "\"}";
    const std::string refused[] = {
        "", "abc", "[]", "5", "\"text\"", "null", "{", "{\"a\":}", "{} {}", "{\"a\":\"\xff\"}", deep, huge};
    for (const auto& text : refused) EXPECT_EQ(ReadRecordJson(text), std::nullopt) << text.substr(0, 40);

    // Every proper prefix lacks the final brace, so a record cut off at any point must be refused
    // rather than read in part. The loop stops before the full length, which is valid.
    const std::string stored = WriteRecordJson(FullRecord());
    for (std::size_t length = 0; length < stored.size(); ++length) {
        EXPECT_EQ(ReadRecordJson(stored.substr(0, length)), std::nullopt) << length;
    }
}

}  // namespace
}  // namespace tess
