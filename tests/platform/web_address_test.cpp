// Links reach the system or the browser only as web addresses.
#include "platform/web_address.h"

#include <gtest/gtest.h>

#include <utility>

namespace tess {
namespace {

TEST(WebAddressTest, OnlyWebAddressesAreAccepted) {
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

TEST(WebAddressTest, PrintableAddressIsShortAndPlain) {
    // The escape byte becomes "?" while the printable "[31m" after it stays, so the text can't
    // change a terminal's colours.
    EXPECT_EQ(PrintableAddress("ok\x1b[31m"), "ok?[31m");
    // 500 letters are cut to the first 120 plus three dots, 123 characters.
    const std::string shown = PrintableAddress(std::string(500, 'a'));
    EXPECT_EQ(shown, std::string(120, 'a') + "...");
}

}  // namespace
}  // namespace tess
