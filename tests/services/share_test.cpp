// Sharing and the addresses the game sends the player to.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "services/share_sheet.h"
#include "services/store_links.h"

namespace tess {
namespace {

TEST(StoreLinksTest, TheApplicationIdentifierStaysOneParameterWhateverItHolds) {
    struct Case {
        const char* identifier;
        const char* expectedSuffix;
    };
    const Case cases[] = {
        {"com.tessellia.game", "?id=com.tessellia.game"},
        {"a&b=c d", "?id=a%26b%3Dc%20d"},
        {"x#frag/../y?z", "?id=x%23frag%2F..%2Fy%3Fz"},
        {"\xC3\xA9", "?id=%C3%A9"},
        {"", "?id="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        const std::string url = StorePageUrl(c.identifier);
        EXPECT_EQ(url.rfind("https://play.google.com/store/apps/details", 0), 0u);
        EXPECT_EQ(url.substr(url.size() - std::string(c.expectedSuffix).size()), c.expectedSuffix);
    }
    EXPECT_EQ(PrivacyPolicyUrl().rfind("https://", 0), 0u);
}

TEST(ShareSheetTest, TheDesktopShareCopiesTheTextAndTheAddress) {
    RecordingPlatform platform;
    const std::string copied = ShareThroughClipboard(platform, HomeShareMessage("com.tessellia.game"));
    EXPECT_EQ(copied, "Play now! https://play.google.com/store/apps/details?id=com.tessellia.game");
    EXPECT_EQ(platform.clipboard, copied);
    EXPECT_EQ(HomeShareMessage("x").title, "Tessellia Challenge");
}

}  // namespace
}  // namespace tess
