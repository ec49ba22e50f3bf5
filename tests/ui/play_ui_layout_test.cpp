// The play screen's layout on screens of other shapes: the canvas scale, the view kept above
// the banner, and the bars, board and tray following the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/collider.h"
#include "engine/memory_preferences.h"
#include "engine/sprite.h"
#include "house_banner.h"
#include "play/board_frame_tiles.h"
#include "play_ui_support.h"
#include "save/save_storage.h"
#include "ui/game_scenes.h"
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

bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The board with its frame, from the outer cells' places.
Rect BoardBox(const GameplayControl& controller) {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Grid* cell : controller.ListAllGrids) {
        const Vec3 at = cell->node().Position();
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    const float reach = 0.5f + kBoardFrameBand;
    return {left - reach, bottom - reach, right - left + 2 * reach, top - bottom + 2 * reach};
}

// The Classic screen of the whole app on phones and windows of several shapes, with and without
// the desktop's house banner: the rotation booster keeps its own row, clear of the board and of
// the tray's pieces, and the tray stays on screen above the banner. A 9:16 screen with a banner
// has no room to spare; that is where the button used to cover the board's corner cell.
TEST(PlayLayoutTest, TheBoosterButtonKeepsClearOfTheBoardWithAndWithoutABanner) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {
        {1080, 1920},  // 9:16, the design
        {540, 960},    // the desktop window (every window shows a 9:16 picture)
        {1080, 2400},  // a tall phone
        {1536, 2048},  // a tablet
        {1920, 1080},  // landscape, letterboxed by the front end but still sane
    };
    for (const bool banner : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                         (banner ? " with banner" : ""));
            testing::HouseBannerOrNone services(banner);
            HouseAdProvider& houseAds = services.houseAds;
            MemoryPreferences prefs;
            DataSaveModule record;
            CreatDataNewModeClassic(record);
            record.IsShowTutorialClassic = true;
            SaveRecord(prefs, record);
            HeadlessApp app{1, &prefs};
            app.engine().screen.Resize(c.width, c.height);
            RegisterGameScenes(app.engine());
            app.engine().LoadSceneNow("main_menu");
            app.Seconds(2.1f);
            testing::TapNamed(app, "BtnClassic");
            app.Seconds(1.5f);
            ASSERT_EQ(app.engine().ActiveScene().Name(), "scn_play");
            GameplayControl& controller = *GameplayControl::instance;
            ASSERT_EQ(banner, houseAds.IsBannerShown());

            const Rect button =
                controller.TopAdsBar->ButtonSpell->node().GetComponent<BoxCollider2D>()->WorldRect();
            EXPECT_FALSE(RectsOverlap(button, BoardBox(controller)));
            for (const Block* piece : controller.listStartBlock) {
                EXPECT_FALSE(RectsOverlap(button, piece->node().GetComponent<BoxCollider2D>()->WorldRect()))
                    << piece->node().name;
            }
            const Node& tray = *UiManager::Instance()->BlockBg;
            const float trayBottom =
                tray.Position().y - tray.Find("Art")->GetComponent<SpriteRenderer>()->size.y / 2;
            EXPECT_GT(trayBottom, UiManager::Instance()->ViewBottom());
        }
    }
}

}  // namespace
}  // namespace tess
