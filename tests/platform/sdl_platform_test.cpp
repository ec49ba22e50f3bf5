// The desktop host: refused links are logged, never opened; the fixed facts of the host.
#include "platform/sdl_platform.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace tess {
namespace {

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
