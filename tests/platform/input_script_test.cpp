// Input scripts replay a player's pointer on the desktop's screenshot run and in the browser
// test; a wrong file must be refused with the event that is wrong, never half played.
#include "platform/input_script.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(InputScriptTest, ReadsPressesMovesAndReleasesInFrameOrder) {
    const auto script = ParseInputScript(
        R"({"events": [{"frame": 3, "down": [540, 1500]}, {"frame": 3, "move": [541.5, 1490]},
                       {"frame": 9, "up": [600, -20]}]})",
        "tap.json");
    ASSERT_TRUE(script.Ok()) << script.Error().Describe();
    const auto& events = script.Get();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Down);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::Move);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Up);
    EXPECT_EQ(events[2].frame, 9);
    EXPECT_FLOAT_EQ(events[1].design.x, 541.5f);
    EXPECT_FLOAT_EQ(events[2].design.y, -20);
}

TEST(InputScriptTest, BrokenScriptsNameWhatIsWrong) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[]", "a list of \"events\""},
        {R"({"events": 3})", "a list of \"events\""},
        {"not json", "a list of \"events\""},
        {R"({"events": [{"down": [1, 2]}]})", "event 1 needs a whole \"frame\""},
        {R"({"events": [{"frame": 1.5, "down": [1, 2]}]})", "event 1 needs a whole \"frame\""},
        {R"({"events": [{"frame": 5, "down": [1, 2]}, {"frame": 4, "up": [1, 2]}]})", "event 2: frame 4"},
        {R"({"events": [{"frame": 0, "down": [1, 2]}]})", "event 1: frame 0"},
        {R"({"events": [{"frame": 2000000, "down": [1, 2]}]})", "past 1000000"},
        {R"({"events": [{"frame": 1, "down": [1]}]})", "\"down\" needs two numbers"},
        {R"({"events": [{"frame": 1, "move": [1, "2"]}]})", "\"move\" needs two numbers"},
        {R"({"events": [{"frame": 1, "up": [1, 1e30]}]})", "\"up\" needs two numbers"},
        {R"({"events": [{"frame": 1}]})", "exactly one of"},
        {R"({"events": [{"frame": 1, "down": [1, 2], "up": [1, 2]}]})", "exactly one of"},
    };
    for (const Case& c : cases) {
        const auto script = ParseInputScript(c.text, "bad.json");
        ASSERT_FALSE(script.Ok()) << c.text;
        EXPECT_EQ(script.Error().resource, "bad.json");
        EXPECT_NE(script.Error().reason.find(c.reason), std::string::npos)
            << c.text << " gave: " << script.Error().reason;
    }
}

TEST(InputScriptTest, DesignPositionsLandOnWholePixelsOfAnyPicture) {
    // The default window: the design picture at half size, no bars.
    const Vec2 half = DesignToDrawable({541, 1499}, Letterbox::Fit(540, 960));
    EXPECT_FLOAT_EQ(half.x, 271);  // 270.5 rounds up, as the browser test rounds it
    EXPECT_FLOAT_EQ(half.y, 750);  // 749.5 rounds up
    // A wide window: bars left and right.
    const Vec2 barred = DesignToDrawable({0, 0}, Letterbox::Fit(1000, 960));
    EXPECT_FLOAT_EQ(barred.x, 230);
    EXPECT_FLOAT_EQ(barred.y, 0);
}

}  // namespace
}  // namespace tess
