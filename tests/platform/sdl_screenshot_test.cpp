// The real program, run as CI runs it: no display, a screenshot of the first scene after a few
// frames. The picture must be there, be the size asked for and show something, and a bad
// command line or an unwritable file must fail loudly.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/resources.h"
#include "platform/sdl_scene_drawer.h"
#include "sdl_test_support.h"
#include "support/demo_scene.h"

extern char** environ;

namespace tess {
namespace {

using testing::LoadPng;
using testing::TempFolder;

// Runs the game with these arguments (no shell in between); its exit status, or -1.
int RunGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{TESSELLIA_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, TESSELLIA_BINARY, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(SdlScreenshotTest, WritesThePictureOfTheFirstScene) {
    struct Case {
        std::vector<std::string> size;
        int width, height;
    };
    const Case cases[] = {
        {{}, 540, 960},
        {{"--size", "720x1280"}, 720, 1280},
        {{"--size", "800x900"}, 800, 900},  // letterboxed
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto file = folder.Path() / "shot.png";
        std::vector<std::string> arguments{"--screenshot", file.string(), "--frames", "5"};
        arguments.insert(arguments.end(), c.size.begin(), c.size.end());
        ASSERT_EQ(RunGame(arguments), 0);
        const auto picture = LoadPng(file);
        ASSERT_TRUE(picture) << file;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        // The menu's title, buttons and backdrop: far more than a flat fill.
        EXPECT_GT(picture->DistinctColours(), 500u);
        // No placeholder anywhere: every sprite the first screen names is in the art.
        size_t magenta = 0;
        for (int y = 0; y < picture->height; ++y) {
            for (int x = 0; x < picture->width; ++x)
                magenta += picture->At(x, y) == testing::Rgba{255, 0, 255, 255};
        }
        EXPECT_EQ(magenta, 0u);
    }
}

TEST(SdlScreenshotTest, FailuresAreReportedByTheExitStatus) {
    TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    EXPECT_EQ(RunGame({"--screenshot", file.string(), "--frames", "zero"}), 2);
    EXPECT_EQ(RunGame({"--screenshot"}), 2);
    EXPECT_EQ(RunGame({"--bogus"}), 2);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(RunGame({"--screenshot", (folder.Path() / "no_such_folder" / "shot.png").string()}), 1);
}

TEST(SdlScreenshotTest, AnInputScriptPlaysThePointerAndABrokenOneStopsTheRun) {
    TempFolder folder;
    const auto write = [&](const char* name, const char* text) {
        const auto path = folder.Path() / name;
        std::ofstream(path) << text;
        return path.string();
    };
    // The home panel's Classic button, tapped once the loading animation has given way to it.
    const std::string tap = write("tap.json", R"({"events": [{"frame": 300, "down": [540, 930]},
                                                            {"frame": 303, "up": [540, 930]}]})");
    const auto menu = folder.Path() / "menu.png";
    const auto play = folder.Path() / "play.png";
    ASSERT_EQ(RunGame({"--screenshot", menu.string(), "--frames", "400"}), 0);
    ASSERT_EQ(RunGame({"--screenshot", play.string(), "--frames", "400", "--input", tap}), 0);
    const auto before = LoadPng(menu);
    const auto after = LoadPng(play);
    ASSERT_TRUE(before && after);
    // The play scene replaced the menu: most of the picture changed.
    size_t changed = 0;
    for (int y = 0; y < after->height; ++y) {
        for (int x = 0; x < after->width; ++x) changed += !(after->At(x, y) == before->At(x, y));
    }
    EXPECT_GT(changed, static_cast<size_t>(after->width * after->height / 2));

    const auto refused = folder.Path() / "refused.png";
    const std::string broken = write("broken.json", R"({"events": [{"frame": 3, "tap": [1, 2]}]})");
    EXPECT_EQ(RunGame({"--screenshot", refused.string(), "--input", broken}), 1);
    EXPECT_EQ(RunGame({"--screenshot", refused.string(), "--input", (folder.Path() / "none.json").string()}),
              1);
    EXPECT_FALSE(std::filesystem::exists(refused));
}

TEST(SdlScreenshotTest, DemoShowsEveryBoardItemOfTheIndex) {
    const Resources resources;
    const auto items = BoardItemSprites(resources);
    // Blocked cells, obstacles, creatures, spawners: the index has dozens.
    EXPECT_GT(items.size(), 30u);
    auto app = testing::MakeApp([](Scene&) {});
    ASSERT_TRUE(app);
    RegisterDemoScene(app->engine());
    app->engine().LoadSceneNow(kDemoSceneName);
    for (const auto& name : items) {
        EXPECT_NE(app->engine().FindNode("gallery_" + name), nullptr) << name;
    }
    app->Frame(1.0 / 60);
    EXPECT_EQ(app->Drawer().CulledCount(), 0u);  // all of it within the view
}

}  // namespace
}  // namespace tess
