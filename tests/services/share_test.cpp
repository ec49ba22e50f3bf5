// Sharing and the addresses the game sends the player to.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "services/admob_manager.h"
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

// Each screen shares its own words, exactly, with the store page of the running app; on the
// desktop they go to the clipboard, and the ads manager learns that the player is leaving.
TEST(ShareSheetTest, EachScreenSharesItsOwnWordsAndTheStorePage) {
    struct Case {
        ShareFrom from;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {ShareFrom::Home, "Play now!", "Tessellia Challenge"},
        {ShareFrom::Win, "Play now!", "Tessellia Challenge"},
        {ShareFrom::ChallengeLose, "Play now", "Tessellia Challenge"},
        {ShareFrom::ClassicGameOver, "Tessellia", "Gridora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HeadlessApp app;
        app.platform().applicationId = "com.example.blocks";
        AdmobManager::IsOpenApp = false;
        const ShareMessage message = ShareMessageFor(c.from, "com.example.blocks");
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.title, c.title);
        EXPECT_EQ(message.url, "https://play.google.com/store/apps/details?id=com.example.blocks");
        const std::string copied = ShareGame(c.from);
        EXPECT_EQ(copied, message.text + " " + message.url);
        EXPECT_EQ(app.platform().clipboard, copied);
        EXPECT_TRUE(AdmobManager::IsOpenApp);
    }
    AdmobManager::IsOpenApp = false;
}

}  // namespace
}  // namespace tess
