// The gold frame around the real Classic board, as the front end draws it: one unbroken band,
// with no tick where one cell's piece of the frame meets the next, at any window size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "play/gameplay_control.h"
#include "save/data_save_module.h"
#include "sdl_test_support.h"
#include "ui/play_scene.h"

namespace tess {
namespace {

using testing::Picture;
using testing::ReadBack;
using testing::Rgba;

constexpr Rgba kBright{0xFF, 0xE7, 0xA3, 255};

bool Near(const Rgba& a, const Rgba& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The number of pixels either side of (x, y), walking along the row (or the column), that keep
// the colour of (x, y).
int UnbrokenRun(const Picture& picture, int x, int y, bool alongRow) {
    const Rgba colour = picture.At(x, y);
    int run = 1;
    for (int step : {-1, 1}) {
        for (int k = 1;; ++k) {
            const int px = alongRow ? x + step * k : x;
            const int py = alongRow ? y : y + step * k;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) break;
            if (!Near(picture.At(px, py), colour, 4)) break;
            ++run;
        }
    }
    return run;
}

TEST(SdlBoardFrameTest, TheFrameIsOneUnbrokenBandAtAnyWindowSize) {
    for (const auto& [width, height] : {std::pair{540, 960}, {601, 1069}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        SdlOptions options;
        options.width = width;
        options.height = height;
        options.screenshotPath = "unused.png";
        auto app = SdlApp::Create(options);
        ASSERT_TRUE(app);
        DataSaveModule record;
        CreatDataNewModeClassic(record);
        PlaySceneOptions scene;
        scene.services.dataSave = &record;
        RegisterPlayScene(app->engine(), scene);
        app->engine().LoadSceneNow(kPlaySceneName);
        // Past the board's entry wave, then one frame drawn.
        for (int step = 0; step < 120; ++step) app->engine().Step(1.0f / 120);
        app->Frame(1.0 / 60);
        const Picture picture = ReadBack(*app);

        // The board is ten cells of the picture's height / 19 (the design screen's height).
        const float cell = static_cast<float>(height) / 19.0f;
        const int board = static_cast<int>(10 * cell);
        // The bright strip of the top band: the first bright pixel down the middle column.
        int top = -1;
        for (int y = 0; y < height / 2 && top < 0; ++y) {
            if (Near(picture.At(width / 2, y), kBright, 12)) top = y;
        }
        ASSERT_GE(top, 0) << "no frame found";
        EXPECT_GE(UnbrokenRun(picture, width / 2, top, true), board - static_cast<int>(cell) / 2)
            << "the top band breaks between two cells";
        // The left band: the first bright pixel from the left, a cell below the top.
        const int y = top + static_cast<int>(3.5f * cell);
        int left = -1;
        for (int x = 0; x < width / 2 && left < 0; ++x) {
            if (Near(picture.At(x, y), kBright, 12)) left = x;
        }
        ASSERT_GE(left, 0);
        EXPECT_GE(UnbrokenRun(picture, left, y, false), board - static_cast<int>(cell) / 2)
            << "the left band breaks between two cells";
    }
}

}  // namespace
}  // namespace tess
