// The content the front end reads before its window opens: the sprite index and the sound
// recipes. Content that would take the machine's memory or minutes of work is a broken
// installation: the app does not start, and says which file and which cap.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/sdl_sprite_atlas.h"
#include "sdl_test_support.h"

namespace tess {
namespace {

using testing::TempFolder;

// The folders come first because a file stream does not create them. The temporary stream closes
// at the end of its statement, so the whole text is on disk before a test reads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The size is pasted in as raw JSON, so a caller can pass a pair, a string or a huge number. Entry
// k is named "s" plus k, which lets a test tell which entry a message blames.
std::string Entry(int k, const std::string& size) {
    return R"({"name": "s)" + std::to_string(k) + R"(", "file": "s.svg", "size": )" + size + "}";
}

std::string Index(int count, const std::string& size) {
    std::string text = "[";
    for (int k = 0; k < count; ++k) text += (k > 0 ? ", " : "") + Entry(k, size);
    return text + "]";
}

// Each row breaks one cap and stays within those before it. 1025 sprites of 10 x 10 add up to only
// 102500 pixels. Nine of 4000 x 4000 keep under 4096 a side, but the third brings the sum to
// 48000000, past 33177600. In the second row s0 is fine, so the message has to name s1. 1e300 fits
// no int, so it must be compared before any conversion.
TEST(SpriteIndexTest, AnIndexPastACapIsBrokenContentNamingTheCap) {
    const struct {
        const char* what;
        std::string index;
        std::string cap;
    } cases[] = {
        {"too many sprites", Index(static_cast<int>(kMaxSpriteCount) + 1, "[10, 10]"),
         "1025 sprites; the cap is 1024"},
        {"a side too long", "[" + Entry(0, "[100, 100]") + ", " + Entry(1, "[8192, 8192]") + "]",
         "sprite s1 is 8192 x 8192; the cap is 4096 a side"},
        {"a huge number", "[" + Entry(0, "[1e300, 10]") + "]", "the cap is 4096 a side"},
        {"too much in all", Index(9, "[4000, 4000]"), "add up to more than 33177600 design pixels"},
    };
    for (const auto& c : cases) {
        TempFolder root;
        WriteFile(root.Path() / "sprites" / "index.json", c.index);
        LogCapture log;
        const auto index = ReadSpriteIndex(Resources(root.Path()));
        ASSERT_FALSE(index.Ok()) << c.what;
        EXPECT_EQ(index.Error().resource, "sprites/index.json");
        EXPECT_NE(index.Error().reason.find(c.cap), std::string::npos)
            << c.what << ": " << index.Error().reason;
        EXPECT_TRUE(log.Contains("Broken content file sprites/index.json")) << c.what;
    }
}

// A malformed size costs an entry its size, not its place: all three load, and the bad ones get
// 100. The third is exactly 4096 wide, which shows that the side cap is inclusive.
TEST(SpriteIndexTest, MalformedSizesStillFallBackAndSizesWithinTheCapsLoad) {
    TempFolder root;
    WriteFile(root.Path() / "sprites" / "index.json",
              "[" + Entry(0, "[0, 5]") + ", " + Entry(1, R"("big")") + ", " + Entry(2, "[4096, 1920]") + "]");
    LogCapture log;
    const auto index = ReadSpriteIndex(Resources(root.Path()));
    ASSERT_TRUE(index.Ok());
    const auto& entries = index.Get();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].designWidth, 100);
    EXPECT_EQ(entries[1].designHeight, 100);
    EXPECT_EQ(entries[2].designWidth, 4096);
    EXPECT_TRUE(log.Contains("Sprite index entry s0: size is not two numbers of at least 1"));
    // The game's own art is well within every cap.
    EXPECT_TRUE(ReadSpriteIndex(Resources()).Ok());
}

// The app with TESSELLIA_CONTENT pointing at a folder of the test's own, restored after.
class BrokenContentStartTest : public ::testing::Test {
protected:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    void SetUp() override {
        if (const char* content = std::getenv("TESSELLIA_CONTENT")) saved_ = content;
        ::setenv("TESSELLIA_CONTENT", root_.Path().c_str(), 1);
    }
    // A variable that was unset before is removed again, not left empty. This runs before root_
    // deletes its folder.
    void TearDown() override {
        if (saved_) {
            ::setenv("TESSELLIA_CONTENT", saved_->c_str(), 1);
        } else {
            ::unsetenv("TESSELLIA_CONTENT");
        }
    }
    // Call it after the content files are written, as Create reads them. It expects a null app and
    // the same error in the log as in the returned text.
    std::string Start() {
        SdlOptions options;
        options.screenshotPath = "unused.png";
        std::string error;
        LogCapture log;
        EXPECT_EQ(SdlApp::Create(options, &error), nullptr);
        EXPECT_TRUE(log.Contains(error));
        return error;
    }

    TempFolder root_;
    // Empty means the variable was not set, which differs from set to an empty string.
    std::optional<std::string> saved_;
};

TEST_F(BrokenContentStartTest, ASpriteIndexPastACapStopsTheStart) {
    WriteFile(root_.Path() / "sprites" / "index.json", Index(2, "[8192, 8192]"));
    const std::string error = Start();
    EXPECT_NE(error.find("The game cannot start: sprites/index.json: sprite s0 is 8192 x 8192; the cap is"),
              std::string::npos)
        << error;
}

// The empty sprite index lets the start get as far as the sounds. Eleven clips of 30 s make 330 s,
// past the cap of 300; ten would only reach it.
TEST_F(BrokenContentStartTest, SoundRecipesPastACapStopTheStart) {
    WriteFile(root_.Path() / "sprites" / "index.json", "[]");
    std::string clips = R"({"clips": {)";
    for (int k = 0; k < 11; ++k) {
        clips += (k > 0 ? ", \"" : "\"") + std::to_string(k) +
                 R"(": {"length": 30, "voices": [{"notes": [{"pitch": 440}]}]})";
    }
    WriteFile(root_.Path() / "sounds" / "recipes.json", clips + "}}");
    const std::string error = Start();
    EXPECT_NE(error.find("The game cannot start: sounds/recipes.json: the clips last more than 300 s"),
              std::string::npos)
        << error;
}

}  // namespace
}  // namespace tess
