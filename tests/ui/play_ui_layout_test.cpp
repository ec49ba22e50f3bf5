// The play screen's layout on screens of other shapes: the canvas scale, the view kept above
// the banner, and the bars, board and tray following the screen's edges.
#include <gtest/gtest.h>

#include "play_ui_support.h"
#include "ui/menu_layout.h"
#include "ui/top_adsbar.h"
#include "ui/ui_manager.h"

namespace tess {
namespace {

using testing::PlayUiScene;

// World units of one canvas unit on the design screen.
constexpr float kCanvasUnit = 19.0f / 1920.0f;

TEST(PlayLayoutTest, TheCanvasScaleIsTheLargerOfTheHeightAndWidthRatios) {
    struct Case {
        int width, height;
        float sizeScale;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f},     // the reference itself
        {720, 1280, 1.5f},      // the same shape, smaller
        {1080, 2340, 1.0f},     // taller and narrower than the reference: the width decides
        {1536, 2048, 0.9375f},  // a tablet, wider than the reference: the height decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PlayUiScene scene;
        scene.app.engine().screen.Resize(c.width, c.height);
        scene.Start();
        EXPECT_FLOAT_EQ(UiManager::Instance()->sizeScale, c.sizeScale);
        // No banner on this build: the view keeps only its small margin above the bottom edge.
        EXPECT_FLOAT_EQ(UiManager::Instance()->screenViewBottomOffset, UiManager::kBannerMargin);
        EXPECT_TRUE(UiManager::Instance()->ShowAdsBanner->ActiveSelf());
    }
}

TEST(PlayLayoutTest, OnTheDesignScreenEverythingStandsWhereTheSceneBuiltIt) {
    PlayUiScene scene;
    GameplayControl& controller = scene.Start();
    const PlayLayout design;
    EXPECT_FLOAT_EQ(controller.Board->Position().y, design.board.y);
    EXPECT_FLOAT_EQ(scene.TopBar().node().Position().y, design.topBarY);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FLOAT_EQ(scene.Tray(slot).node().Position().y, design.trayY) << slot;
        EXPECT_FLOAT_EQ(scene.Tray(slot).node().Position().x,
                        design.traySpacing * static_cast<float>(slot - 1));
    }
}

// A tall phone with a notch: the bar keeps below the notch, the tray keeps its distance from
// the bottom edge, the board stays between them, and the board's cells and the pieces move with
// their anchors.
TEST(PlayLayoutTest, ATallScreenWithANotchSpreadsTheViewBetweenItsSafeEdges) {
    PlayUiScene scene;
    Screen& screen = scene.app.engine().screen;
    screen.Resize(1080, 2340);
    const float notchPixels = 120;
    screen.safeArea = {0, 0, 1080, 2340 - notchPixels};
    GameplayControl& controller = scene.Start();
    const PlayLayout design;
    const float halfHeight = SharedOrthographicSize(screen);
    const float unitsPerPixel = 2 * halfHeight / 2340.0f;
    const float notch = notchPixels * unitsPerPixel;

    const float topShift = (halfHeight - notch) - kDesignHalfHeight;
    const float bottomShift = -(halfHeight - kDesignHalfHeight);
    EXPECT_NEAR(scene.TopBar().node().Position().y, design.topBarY + topShift, 1e-4f);
    EXPECT_NEAR(scene.Tray(1).node().Position().y, design.trayY + bottomShift, 1e-4f);
    EXPECT_NEAR(controller.Board->Position().y, design.board.y + (topShift + bottomShift) / 2, 1e-4f);
    EXPECT_NEAR(controller.TopAdsBar->node().Position().y, design.trayY + design.boosterRise + bottomShift,
                1e-4f);
    // The cells stand on the moved board.
    const Vec3 corner = scene.Cell(0, 0).node().Position();
    EXPECT_NEAR(corner.y, controller.Board->Position().y + 4.5f, 1e-4f);
    // Nothing of the view leaves the safe area.
    EXPECT_LT(scene.TopBar().node().Position().y + 1.2f, halfHeight - notch + 1e-3f);
    EXPECT_GT(scene.Tray(1).node().Position().y - 1.75f,
              -halfHeight + UiManager::kBannerMargin * kCanvasUnit);
}

TEST(PlayLayoutTest, AScreenThatChangesDuringPlayMovesTheViewOnTheNextFrame) {
    PlayUiScene scene;
    GameplayControl& controller = scene.Start();
    const float trayBefore = scene.Tray(0).node().Position().y;
    scene.app.engine().screen.Resize(1080, 2400);
    scene.app.Frames(2);
    const float halfHeight = SharedOrthographicSize(scene.app.engine().screen);
    EXPECT_NEAR(scene.Tray(0).node().Position().y, trayBefore - (halfHeight - kDesignHalfHeight), 1e-4f);
    EXPECT_NEAR(UiManager::Instance()->BlockBg->Position().y, scene.Tray(0).node().Position().y, 1e-4f);
    EXPECT_NEAR(controller.Board->Position().y, PlayLayout{}.board.y, 1e-4f) << "centred between the edges";
}

}  // namespace
}  // namespace tess
