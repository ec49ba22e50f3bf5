// The loading panel picks its art by the language name, so the names must be the ones the game
// compares against, from the desktop's locale codes and from the browser's language tags alike.
#include "platform/system_language.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

// Each row pairs a language code and a country code with the expected name. Chinese is where the
// country changes the answer: "zh" alone gives Chinese, CN the simplified name, TW and HK the
// traditional one. Capitals in the code make no difference, and an unlisted or empty code gives
// "Unknown".
TEST(SystemLanguageTest, LanguageNamesMatchTheGamesTable) {
    struct Case {
        const char* language;
        const char* country;
        const char* name;
    };
    const Case cases[] = {
        {"en", "US", "English"},
        {"en", "", "English"},
        {"vi", "VN", "Vietnamese"},
        {"VI", "", "Vietnamese"},
        {"ar", "EG", "Arabic"},
        {"fr", "CA", "French"},
        {"de", "", "German"},
        {"ja", "JP", "Japanese"},
        {"ko", "KR", "Korean"},
        {"pt", "BR", "Portuguese"},
        {"ru", "", "Russian"},
        {"es", "MX", "Spanish"},
        {"zh", "", "Chinese"},
        {"zh", "CN", "ChineseSimplified"},
        {"zh", "TW", "ChineseTraditional"},
        {"zh", "HK", "ChineseTraditional"},
        {"nb", "NO", "Norwegian"},
        {"id", "", "Indonesian"},
        {"tlh", "", "Unknown"},
        {"", "", "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageName(c.language, c.country), c.name) << c.language << "_" << c.country;
}

// A tag carries its parts in one string, split by "-" or, as in "de_DE", by "_". For Chinese a
// script part works as a country does: "zh-Hans-SG" is simplified, "zh-Hant-HK" traditional. An
// empty tag gives English, unlike the empty language code in the test above, which gives
// "Unknown".
TEST(SystemLanguageTest, BrowserLanguageTagsGiveTheSameNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "English"},
        {"en", "English"},
        {"vi-VN", "Vietnamese"},
        {"pt-BR", "Portuguese"},
        {"zh", "Chinese"},
        {"zh-CN", "ChineseSimplified"},
        {"zh-TW", "ChineseTraditional"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"zh-Hans-SG", "ChineseSimplified"},
        {"de_DE", "German"},
        {"sr-Latn-RS", "SerboCroatian"},
        {"x-klingon", "Unknown"},
        {"", "English"},
    };
    for (const auto& [tag, name] : cases) EXPECT_EQ(LanguageNameOfTag(tag), name) << tag;
}

}  // namespace
}  // namespace tess
