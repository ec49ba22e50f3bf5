#include "platform/file_preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/log.h"
#include "support/temp_folder.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

std::string AllBytes() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    return bytes;
}

// Byte strings that a naive store would mangle: NULs, invalid UTF-8, the escape character
// itself, JSON's own quoting characters, path-like keys.
const std::map<std::string, std::string> OddStrings = {
    {"", "empty key"},
    {"dvzeqyl", "eyJNb2RlR2FtZSI6MX0="},
    {std::string("nul\0key", 7), std::string("a\0b\0", 4)},
    {"../../outside", "\xff\xfe\x80 not UTF-8 \xc3"},
    {"a/b\\c", "%41 stays %41, %% and %"},
    {"quote\"key", "\"\\\b\f\n\r\t\x7f"},
    {"all bytes", AllBytes()},
    {"utf-8 h\xc3\xa9llo", "caf\xc3\xa9 \xf0\x9f\x8e\xb2"},
    {"empty value", ""},
    {"long", std::string(100000, 'x')},
};

class FilePreferencesTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / FilePreferences::DefaultFileName; }
    fs::path Corrupt(int number) const {
        return folder_.Path() /
               (std::string(FilePreferences::DefaultFileName) + ".corrupt-" + std::to_string(number));
    }
    // A stored file holding a few values of both kinds.
    std::string StoredFile() {
        FilePreferences preferences(folder_.Path());
        preferences.SetString("dvzeqyl", "eyJNb2RlR2FtZSI6MX0=");
        preferences.SetString("odd", std::string("\0%\xff", 3));
        preferences.SetInt("ratePopupActive", -3);
        EXPECT_TRUE(preferences.Save());
        return ReadBytes(File());
    }
    // Loads `bytes` as the file. Expects either exactly the values of StoredFile() or, for
    // a file that cannot be read, no values, a log line and the bytes kept aside.
    void ExpectLoad(const std::string& bytes, bool intact, const std::string& label) {
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        WriteBytes(File(), bytes);
        LogCapture log;
        FilePreferences preferences(folder_.Path());
        if (intact) {
            EXPECT_TRUE(log.Lines().empty()) << label;
            EXPECT_EQ(preferences.GetString("dvzeqyl"), "eyJNb2RlR2FtZSI6MX0=") << label;
            EXPECT_EQ(preferences.GetString("odd"), std::string("\0%\xff", 3)) << label;
            EXPECT_EQ(preferences.GetInt("ratePopupActive"), -3) << label;
            return;
        }
        EXPECT_TRUE(log.Contains("cannot be read")) << label;
        EXPECT_FALSE(preferences.HasKey("dvzeqyl")) << label;
        EXPECT_FALSE(preferences.HasKey("ratePopupActive")) << label;
        EXPECT_FALSE(fs::exists(File())) << label;
        EXPECT_EQ(ReadBytes(Corrupt(1)), bytes) << label;
    }

    TempFolder folder_;
};

TEST_F(FilePreferencesTest, RoundTripsOddStringsAndIntegersByteForByte) {
    {
        FilePreferences preferences(folder_.Path());
        for (const auto& [key, value] : OddStrings) preferences.SetString(key, value);
        preferences.SetInt("lowest", INT_MIN);
        preferences.SetInt("highest", INT_MAX);
        preferences.SetInt("zero", 0);
        ASSERT_TRUE(preferences.Save());
    }
    LogCapture log;
    FilePreferences reloaded(folder_.Path());
    for (const auto& [key, value] : OddStrings) EXPECT_EQ(reloaded.GetString(key, "missing"), value) << key;
    EXPECT_EQ(reloaded.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("highest"), INT_MAX);
    EXPECT_EQ(reloaded.GetInt("zero", 7), 0);
    // The kind of each value survives: a string is no integer and the other way round.
    EXPECT_EQ(reloaded.GetInt("dvzeqyl", 5), 5);
    EXPECT_EQ(reloaded.GetString("zero", "fallback"), "fallback");
    EXPECT_TRUE(log.Lines().empty());
    // Keys stay inside the one file, whatever they look like.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(folder_.Path().parent_path() / "outside"));
}

TEST_F(FilePreferencesTest, DeletionsAndOverwritesAreStoredToo) {
    {
        FilePreferences preferences(folder_.Path());
        preferences.SetString("gone", "x");
        preferences.SetString("kind", "text");
        preferences.SetInt("kept", 1);
        ASSERT_TRUE(preferences.Save());
        preferences.DeleteKey("gone");
        preferences.SetInt("kind", 2);
        ASSERT_TRUE(preferences.Save());
    }
    FilePreferences reloaded(folder_.Path());
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetInt("kind"), 2);
    EXPECT_EQ(reloaded.GetInt("kept"), 1);
    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(FilePreferences(folder_.Path()).HasKey("kept"));
}

TEST_F(FilePreferencesTest, AMissingFileIsAQuietFirstStart) {
    LogCapture log;
    FilePreferences preferences(folder_.Path() / "not yet made");
    EXPECT_FALSE(preferences.HasKey("dvzeqyl"));
    EXPECT_TRUE(log.Lines().empty());
    preferences.SetInt("n", 1);
    EXPECT_TRUE(preferences.Save());  // the folder is created on the first save
    EXPECT_EQ(FilePreferences(folder_.Path() / "not yet made").GetInt("n"), 1);
}

TEST_F(FilePreferencesTest, UnreadableFilesAreMovedAsideAndDefaultsUsed) {
    const std::string header = R"({"format":"tessellia-preferences","version":1,)";
    const std::string refused[] = {
        "",
        "garbage",
        "[]",
        "{}",
        "null",
        R"({"format":"other","version":1,"strings":{},"ints":{}})",
        R"({"format":7,"version":1,"strings":{},"ints":{}})",
        R"({"format":"tessellia-preferences","version":2,"strings":{},"ints":{}})",
        header + R"("strings":[],"ints":{}})",
        header + R"("strings":{}})",
        header + R"("strings":{"a":5},"ints":{}})",
        header + R"("strings":{},"ints":{"a":"5"}})",
        header + R"("strings":{},"ints":{"a":2147483648}})",
        header + R"("strings":{},"ints":{"a":-2147483649}})",
        header + R"("strings":{},"ints":{"a":1.5}})",
        header + R"("strings":{"a":"x"},"ints":{"a":1}})",
        header + R"("strings":{"a":"%4"},"ints":{}})",
        header + R"("strings":{"a":"%zz"},"ints":{}})",
        header + R"("strings":{"%":"x"},"ints":{}})",
        header + R"("strings":{"a":"\u00ff\uZZZZ"},"ints":{}})",
        header + R"("deep":)" + std::string(100000, '[') + std::string(100000, ']') +
            R"(,"strings":{},"ints":{}})",
        header + R"("strings":{"big":")" + std::string(FilePreferences::MaxFileBytes, 'a') +
            R"("},"ints":{}})",
    };
    for (const auto& bytes : refused) ExpectLoad(bytes, false, bytes.substr(0, 80));
}

TEST_F(FilePreferencesTest, EveryTruncationOfAStoredFileIsRefusedWhole) {
    const std::string stored = StoredFile();
    ASSERT_EQ(stored.back(), '\n');
    for (std::size_t length = 0; length < stored.size(); ++length) {
        // Only the closing line break can go without the document changing.
        ExpectLoad(stored.substr(0, length), length + 1 == stored.size(), std::to_string(length));
    }
}

TEST_F(FilePreferencesTest, EverySingleByteFlipIsRefusedWhole) {
    // The file is plain ASCII: any byte turned into one above 0x7F breaks either the JSON
    // structure or the UTF-8 of a string, so each flip must be detected.
    const std::string stored = StoredFile();
    for (std::size_t position = 0; position < stored.size(); ++position) {
        std::string flipped = stored;
        flipped[position] = static_cast<char>(flipped[position] ^ 0xFF);
        ExpectLoad(flipped, false, std::to_string(position));
    }
    std::string flipped = stored;
    flipped[0] = '[';
    ExpectLoad(flipped, false, "opening bracket");
}

TEST_F(FilePreferencesTest, KeepsTheNewestFewUnreadableFiles) {
    LogCapture log;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        WriteBytes(File(), "bad " + std::to_string(attempt));
        FilePreferences preferences(folder_.Path());
        preferences.SetInt("attempt", attempt);
        ASSERT_TRUE(preferences.Save());
        // The fresh file is good; the next round damages it again.
    }
    EXPECT_FALSE(fs::exists(Corrupt(1)));
    EXPECT_FALSE(fs::exists(Corrupt(2)));
    EXPECT_EQ(ReadBytes(Corrupt(3)), "bad 3");
    EXPECT_EQ(ReadBytes(Corrupt(5)), "bad 5");
    EXPECT_TRUE(log.Contains("kept as " + Corrupt(5).string()));
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("attempt"), 5);
}

TEST_F(FilePreferencesTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    const std::string stored = StoredFile();
    FilePreferences preferences(folder_.Path());
    preferences.SetInt("ratePopupActive", 99);
    // A folder where the temporary file must go makes the write fail.
    fs::path blocker = File();
    blocker += ".tmp";
    fs::create_directory(blocker);
    {
        LogCapture log;
        EXPECT_FALSE(preferences.Save());
        EXPECT_TRUE(log.Contains("Preferences not saved"));
    }
    EXPECT_EQ(ReadBytes(File()), stored);
    EXPECT_EQ(preferences.GetInt("ratePopupActive"), 99);  // still held, written by the next save
    fs::remove(blocker);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("ratePopupActive"), 99);
}

TEST_F(FilePreferencesTest, AFolderThatIsAFileFailsToSave) {
    const fs::path notAFolder = folder_.Path() / "plain file";
    WriteBytes(notAFolder, "x");
    FilePreferences preferences(notAFolder);
    preferences.SetInt("n", 1);
    LogCapture log;
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(log.Contains("Preferences not saved"));
    EXPECT_EQ(ReadBytes(notAFolder), "x");
}

}  // namespace
}  // namespace tess
