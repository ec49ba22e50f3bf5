/*
 * Checks that preferences text is read back exactly, refused as a whole, or loaded with single
 * keys dropped. Sample goes through WritePreferencesText and ReadPreferencesText, and the damage
 * tests reuse that text one byte or one cut at a time. Hand-made texts for versions 1 and 2 supply
 * the input the writer would not produce. A result is judged by three parts: refusal for the whole
 * file, dropped for single keys, and values for what survived. The checksummed flag tells the two
 * versions apart.
 */
#include "platform/preferences_file_format.h"

#include <gtest/gtest.h>

#include <climits>

namespace tess {
namespace {

// The "odd" text holds a zero byte, a percent sign, a byte above ASCII, a quote and a backslash.
// Its length of 5 is passed explicitly because the zero byte would otherwise end the string at
// once. The integers cover a negative value and the top of the range.
const PreferenceValues Sample = {
    {"dvzeqyl", std::string("eyJNb2RlR2FtZSI6MX0=")},
    {"odd", std::string("\0%\xff\"\\", 5)},
    {"ratePopupActive", -3},
    {"highest", INT_MAX},
};

// A file as written before the checksum existed (version 1, pretty-printed by the JSON library).
constexpr const char* kVersionOneFile = R"({
  "format": "tessellia-preferences",
  "version": 1,
  "strings": {
    "dvzeqyl": "eyJNb2RlR2FtZSI6MX0=",
    "hand edited": "caf\u00e9 caf)"
                                        "\xc3\xa9"
                                        R"("
  },
  "ints": {
    "ratePopupActive": -3
  }
}
)";

// Both arguments are the inside of a JSON object, without its braces, so a case can join members
// with commas or pass an empty string for none.
std::string VersionOne(const std::string& strings, const std::string& ints) {
    return R"({"format":"tessellia-preferences","version":1,"strings":{)" + strings + R"(},"ints":{)" + ints +
           "}}";
}

// A current file around hand-made members, with a checksum that matches them.
std::string Checksummed(const std::string& strings, const std::string& ints) {
    // The checksum is taken over exactly this text, from the "strings" name to the last newline.
    // The same variable is appended below the header line, so the sum and the bytes cannot drift
    // apart.
    const std::string body = "\"strings\":{" + strings + "},\n\"ints\":{" + ints + "}}\n";
    return R"({"format":"tessellia-preferences","version":2,"checksum":")" + PreferencesChecksum(body) +
           "\",\n" + body;
}

TEST(PreferencesFileFormatTest, WrittenValuesReadBackWithTheirKindsAndAChecksum) {
    const std::string text = WritePreferencesText(Sample);
    for (const char c : text) {
        // Bytes above 0x7F fail whether char is signed or not: they are negative in one case and
        // too large in the other. Sample contains such a byte and a zero byte, so the writer has
        // to escape both.
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "the file is plain ASCII: " << int(c);
    }
    const ParsedPreferences parsed = ReadPreferencesText(text);
    ASSERT_FALSE(parsed.refusal) << *parsed.refusal;
    EXPECT_TRUE(parsed.checksummed);
    EXPECT_TRUE(parsed.dropped.empty());
    EXPECT_EQ(parsed.values, Sample);
    // An empty set of values must still produce a complete file that the reader accepts.
    EXPECT_FALSE(ReadPreferencesText(WritePreferencesText({})).refusal);
}

TEST(PreferencesFileFormatTest, AFileWrittenBeforeTheChecksumStillLoads) {
    const ParsedPreferences parsed = ReadPreferencesText(kVersionOneFile);
    ASSERT_FALSE(parsed.refusal) << *parsed.refusal;
    EXPECT_FALSE(parsed.checksummed);
    // The file spells the accented letter twice, once as a JSON escape and once as raw UTF-8. Both
    // must arrive as the same two bytes, C3 A9.
    const PreferenceValues expected = {{"dvzeqyl", std::string("eyJNb2RlR2FtZSI6MX0=")},
                                       {"hand edited", std::string("caf\xc3\xa9 caf\xc3\xa9")},
                                       {"ratePopupActive", -3}};
    EXPECT_EQ(parsed.values, expected);
}

TEST(PreferencesFileFormatTest, EverySingleByteChangeIsRefusedOrChangesNothing) {
    // The checksum covers every byte after the first line, the first line says what the file is:
    // no change of one byte may read as other values.
    const std::string text = WritePreferencesText(Sample);
    int refused = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        // On ASCII text, 0xFF makes a byte non-ASCII, 0x01 turns one digit into its neighbour ('2'
        // into '3'), and 0x20 swaps the case of a letter ('a' into 'A').
        for (const int change : {0xFF, 0x01, 0x20}) {
            std::string damaged = text;
            damaged[position] = static_cast<char>(damaged[position] ^ change);
            const ParsedPreferences parsed = ReadPreferencesText(damaged);
            if (parsed.refusal) {
                ++refused;
                continue;
            }
            // A change may be accepted only if it is harmless: the same values, and no key
            // reported as dropped.
            EXPECT_EQ(parsed.values, Sample) << "byte " << position << " ^ " << change;
            EXPECT_TRUE(parsed.dropped.empty()) << "byte " << position << " ^ " << change;
        }
    }
    // More than nine tenths of the changes must be refused outright. A text of 200 bytes gives 600
    // damaged copies, of which more than 540 have to be refused.
    EXPECT_GT(refused, static_cast<int>(text.size() * 3 * 9 / 10));
}

TEST(PreferencesFileFormatTest, EveryTruncationIsRefused) {
    const std::string text = WritePreferencesText(Sample);
    // Lengths run from 0 to one less than the full size, so losing just the final byte has to be
    // noticed too.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_TRUE(ReadPreferencesText(text.substr(0, length)).refusal) << length;
    }
}

TEST(PreferencesFileFormatTest, FilesThatAreNotSoundAsAWholeAreRefused) {
    // The object is left open after a comma, and each case that uses it adds its own members and
    // the closing brace.
    const std::string header = R"({"format":"tessellia-preferences","version":1,)";
    std::string wrongSum = Checksummed(R"("a":"x")", "");
    // Only the eight characters after the "crc32:" prefix are replaced. The file stays well-formed
    // JSON of the same length, so the comparison of sums is what has to refuse it.
    wrongSum.replace(wrongSum.find("crc32:") + 6, 8, "00000000");
    // Version 2 must carry a checksum. Version 1 may lack one, but a checksum it does carry is
    // still compared.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "not valid JSON"},
        {"garbage", "not valid JSON"},
        {"[]", "not a preferences file"},
        {"{}", "not a preferences file"},
        {"null", "not a preferences file"},
        {R"({"format":"other","version":1,"strings":{},"ints":{}})", "not a preferences file"},
        {R"({"format":7,"version":1,"strings":{},"ints":{}})", "not a preferences file"},
        {R"({"format":"tessellia-preferences","version":3,"strings":{},"ints":{}})", "version"},
        {R"({"format":"tessellia-preferences","version":2,"strings":{},"ints":{}})", "checksum is missing"},
        {wrongSum, "checksum does not match"},
        {R"({"format":"tessellia-preferences","version":1,"checksum":"crc32:0","strings":{},"ints":{}})",
         "checksum does not match"},
        {header + R"("strings":[],"ints":{}})", "\"strings\" or \"ints\""},
        {header + R"("strings":{}})", "\"strings\" or \"ints\""},
        {header + "\xff" + R"("strings":{},"ints":{}})", "not valid JSON"},
        {header + R"("strings":{"big":")" + std::string(kMaxPreferencesFileBytes, 'a') + R"("},"ints":{}})",
         "larger than 1 MiB"},
    };
    for (const auto& bad : cases) {
        const ParsedPreferences parsed = ReadPreferencesText(bad.text);
        // One case is larger than the size limit, so the label is cut to keep failure messages
        // readable.
        const std::string label = bad.text.substr(0, 70);
        ASSERT_TRUE(parsed.refusal) << label;
        EXPECT_NE(parsed.refusal->find(bad.reason), std::string::npos) << label << ": " << *parsed.refusal;
        EXPECT_TRUE(parsed.values.empty()) << label;
    }
}

TEST(PreferencesFileFormatTest, OneBadValueCostsOnlyItsOwnKey) {
    // The 200000 brackets fit within the 1 MiB limit, so the file is not refused for size and the
    // reader has to cope with the nesting itself.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        std::string strings;
        std::string ints;
        std::string key;
        std::string reason;
    } cases[] = {
        {"", R"("big":2147483648)", "big", "outside the 32-bit integer range"},
        {"", R"("low":-2147483649)", "low", "outside the 32-bit integer range"},
        {"", R"("half":1.5)", "half", "not a whole number"},
        {"", R"("quoted":"5")", "quoted", "not a whole number"},
        {R"("both":"x")", R"("both":1)", "both", "stored as text too"},
        {R"("short":"%4")", "", "short", "malformed % escape"},
        {R"("hex":"%zz")", "", "hex", "malformed % escape"},
        {R"("%":"x")", "", "%", "its name has a malformed % escape"},
        {"\"bin\":\"a\xff"
         "b\"",
         "", "bin", "its value holds bytes that are not UTF-8"},
        {"\"overlong\":\"\xc0\xaf\"", "", "overlong", "not UTF-8"},
        {"\"k\xff\":\"x\"", "", "k%7F", "its name holds bytes that are not UTF-8"},
        {R"("number":5)", "", "number", "not text"},
        {R"("deep":)" + deep, "", "deep", "not text"},
        {"", R"("list":[1])", "list", "not a whole number"},
    };
    for (const auto& bad : cases) {
        // A sound key stands before the bad one in each group, which shows that reading goes on
        // after the sound key and that it survives its neighbour.
        const std::string strings = R"("good":"kept")" + (bad.strings.empty() ? "" : "," + bad.strings);
        const std::string ints = R"("n":7)" + (bad.ints.empty() ? "" : "," + bad.ints);
        // The rules for single keys must be the same with and without a checksum. The checksum
        // here matches the bad content, so it cannot be what rejects the value.
        for (const std::string& text : {VersionOne(strings, ints), Checksummed(strings, ints)}) {
            const ParsedPreferences parsed = ReadPreferencesText(text);
            ASSERT_FALSE(parsed.refusal) << bad.key << ": " << *parsed.refusal;
            EXPECT_EQ(parsed.values.at("good"), PreferenceValue(std::string("kept"))) << bad.key;
            EXPECT_EQ(parsed.values.at("n"), PreferenceValue(7)) << bad.key;
            ASSERT_EQ(parsed.dropped.size(), 1u) << bad.key;
            EXPECT_EQ(parsed.dropped[0].key, bad.key);
            EXPECT_NE(parsed.dropped[0].reason.find(bad.reason), std::string::npos)
                << bad.key << ": " << parsed.dropped[0].reason;
            // When a name appears in both groups the text is kept and the integer is dropped,
            // leaving three values. In the other cases only "good" and "n" remain.
            if (bad.key == "both") {
                EXPECT_EQ(parsed.values.at("both"), PreferenceValue(std::string("x")));
            } else {
                EXPECT_EQ(parsed.values.size(), 2u) << bad.key;
            }
        }
    }
}

TEST(PreferencesFileFormatTest, UnknownMembersAreIgnoredHoweverDeep) {
    const std::string text = R"({"format":"tessellia-preferences","version":1,"extra":)" +
                             std::string(200000, '[') + std::string(200000, ']') +
                             R"(,"strings":{"a":"b"},"ints":{}})";
    const ParsedPreferences parsed = ReadPreferencesText(text);
    ASSERT_FALSE(parsed.refusal);
    EXPECT_EQ(parsed.values, (PreferenceValues{{"a", std::string("b")}}));
    // An unknown member is not a lost preference, so it is not reported as dropped.
    EXPECT_TRUE(parsed.dropped.empty());
}

}  // namespace
}  // namespace tess
