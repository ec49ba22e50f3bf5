// The real Classic play scene as the front end draws it: the gold frame around the board is one
// unbroken band, with no tick where one cell's piece of the frame meets the next, at any window
// size; and play, a line break's effects included, draws only textures made before it began.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "cells/grid.h"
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

// The front end with no display at this size, showing a new Classic game past its board's entry
// wave; null when it does not start.
struct PlayingApp {
    DataSaveModule record;
    std::unique_ptr<SdlApp> app;
};

std::unique_ptr<PlayingApp> StartClassic(int width, int height) {
    auto playing = std::make_unique<PlayingApp>();
    SdlOptions options;
    options.width = width;
    options.height = height;
    options.screenshotPath = "unused.png";
    playing->app = SdlApp::Create(options);
    if (!playing->app) return nullptr;
    CreatDataNewModeClassic(playing->record);
    PlaySceneOptions scene;
    scene.services.dataSave = &playing->record;
    RegisterPlayScene(playing->app->engine(), scene);
    playing->app->engine().LoadSceneNow(kPlaySceneName);
    for (int step = 0; step < 120; ++step) playing->app->engine().Step(1.0f / 120);
    playing->app->Frame(1.0 / 60);
    return playing;
}

TEST(SdlPlaySceneTest, TheFrameIsOneUnbrokenBandAtAnyWindowSize) {
    for (const auto& [width, height] : {std::pair{540, 960}, {601, 1069}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        auto playing = StartClassic(width, height);
        ASSERT_TRUE(playing);
        SdlApp* app = playing->app.get();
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

// Row 9 and column 5 full but for the cell where they cross, which the piece in slot 0 fills.
void BreakARowAndAColumn(SdlApp& app) {
    GameplayControl& controller = *GameplayControl::instance;
    for (int k = 0; k < controller.SizeMatrixX; ++k) {
        controller.grids.At(k, 9)->ShowPlacedBlock(BlockColor::BC_3);
        controller.grids.At(5, k)->ShowPlacedBlock(BlockColor::BC_3);
    }
    Grid& anchor = *controller.grids.At(5, 9);
    anchor.ResetGrid();
    anchor.Init(PieceMatrixFromRows({".....", ".....", "..#..", ".....", "....."}), true, false, false,
                false);
    for (int frame = 0; frame < 40; ++frame) app.Frame(1.0 / 60);
}

// A texture made in the middle of play is a stall of the frame that makes it. The game's camera
// draws everything a little larger than the design size the textures are made at on start-up;
// at 540 x 960 and 1080 x 1920 that is just past a step of the size ladder.
TEST(SdlPlaySceneTest, ALineBreakDrawsOnlyTexturesMadeBeforePlay) {
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        auto playing = StartClassic(width, height);
        ASSERT_TRUE(playing);
        SdlApp& app = *playing->app;
        const size_t before = app.Sprites().RasterisedCount();
        BreakARowAndAColumn(app);
        EXPECT_EQ(app.Sprites().RasterisedCount(), before) << "the break's flash and chips";
    }
}

}  // namespace
}  // namespace tess
