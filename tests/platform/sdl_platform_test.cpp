// Links reach the system browser only as web addresses; the loading panel picks its art by the
// language name, so the names must be the ones the game compares against.
#include "platform/sdl_platform.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace tess {
namespace {

TEST(SdlPlatformTest, OnlyWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.google.com/store/apps/details?id=com.tessellia.game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/Path", true},
        {"https://example.com/a%20b", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http://@host", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm -rf", false},
        {"https://example.com/\t", false},
        {" https://example.com", false},
        {"ftp://example.com", false},
    };
    for (const auto& [url, accepted] : cases) EXPECT_EQ(IsWebAddress(url), accepted) << url;
}

TEST(SdlPlatformTest, RefusedLinkIsLoggedAndNotOpened) {
    SdlPlatform platform;
    LogCapture log;
    platform.OpenUrl("file:///home/player/.ssh/id_rsa");
    platform.OpenUrl("https://example.com/\x1b[31m");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(
        log.Contains("Refused to open a link that is not a web address: file:///home/player/.ssh/id_rsa"));
    // Control characters of a refused address never reach the log as they are.
    EXPECT_EQ(log.Lines()[1].find('\x1b'), std::string::npos);
}

TEST(SdlPlatformTest, LanguageNamesMatchTheGamesTable) {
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

TEST(SdlPlatformTest, FixedFactsOfTheDesktopHost) {
    SdlPlatform platform;
    EXPECT_EQ(platform.ApplicationIdentifier(), "com.tessellia.game");
    EXPECT_EQ(platform.PlatformKind(), "Desktop");
    EXPECT_FALSE(platform.QuitRequested());
    platform.Quit();
    EXPECT_TRUE(platform.QuitRequested());
    platform.SetSleepTimeout(-1);
    EXPECT_EQ(platform.SleepTimeout(), -1);
}

}  // namespace
}  // namespace tess
