#include "ui/menu_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/collider.h"
#include "engine/sprite.h"
#include "house_banner.h"
#include "menu_test_support.h"

namespace tess {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The menu on phones of several shapes, with and without the house banner: the shared camera
// scale, every control on screen and clear of the banner, no two controls on top of each other,
// the backdrop covering the whole screen.
TEST(MenuLayoutTest, EveryControlStaysOnScreenAndApartOnTallAndWideScreens) {
    struct Case {
        int width, height;
        float orthographicSize;
    };
    const Case cases[] = {
        {1080, 1920, 9.5f},     // 9:16, the design
        {1080, 2400, 11.875f},  // 9:20, a tall phone
        {1536, 2048, 9.5f},     // 3:4, a tablet
        {540, 960, 9.5f},       // the desktop window
        {1920, 1080, 9.5f},     // a landscape window, letterboxed by the front end but still sane
    };
    for (const bool banner : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                         (banner ? " with banner" : ""));
            testing::HouseBannerOrNone services(banner);
            HouseAdProvider& houseAds = services.houseAds;
            HeadlessApp app;
            app.engine().screen.Resize(c.width, c.height);
            RegisterGameScenes(app.engine());
            app.engine().LoadSceneNow("main_menu");
            app.Seconds(2.1f);
            Engine& engine = app.engine();
            EXPECT_FLOAT_EQ(engine.camera.orthographicSize, c.orthographicSize);
            const float halfWidth = VisibleHalfWidth(engine);
            const float halfHeight = VisibleHalfHeight(engine);
            Rect visible{-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight};
            if (banner) {
                ASSERT_TRUE(houseAds.IsBannerShown());
                // What the banner covers is not on screen for the menu.
                const float bannerUnits =
                    houseAds.BannerHeightPixels() * 2 * halfHeight / static_cast<float>(c.height);
                EXPECT_GT(bannerUnits, 0.5f);
                visible.y += bannerUnits;
                visible.height -= bannerUnits;
            }

            Node* home = FindInScene(engine.ActiveScene(), "PanelHome");
            ASSERT_TRUE(home != nullptr && home->ActiveInHierarchy());
            std::vector<BoxCollider2D*> controls;
            home->GetComponentsInChildren(controls);
            ASSERT_EQ(controls.size(), 8u);  // two modes, the map, share, leaderboard, rate, policy, quit
            for (size_t i = 0; i < controls.size(); ++i) {
                const Rect box = controls[i]->WorldRect();
                EXPECT_TRUE(Inside(box, visible)) << controls[i]->node().name;
                for (size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(Overlap(box, controls[j]->WorldRect()))
                        << controls[i]->node().name << " and " << controls[j]->node().name;
                }
            }
            // The title stays clear of the controls.
            Node* title = FindInScene(engine.ActiveScene(), "LogoPlate");
            auto* plate = title->GetComponent<SpriteRenderer>();
            const Vec3 at = title->Position();
            const Rect titleBox{at.x - plate->size.x / 2, at.y - plate->size.y / 2, plate->size.x,
                                plate->size.y};
            EXPECT_TRUE(Inside(titleBox, visible));
            for (auto* control : controls) {
                EXPECT_FALSE(Overlap(titleBox, control->WorldRect())) << control->node().name;
            }

            auto* backdrop = FindInScene(engine.ActiveScene(), "Backdrop")->GetComponent<SpriteRenderer>();
            EXPECT_GE(backdrop->size.x, 2 * halfWidth - 1e-4f);
            EXPECT_GE(backdrop->size.y, 2 * halfHeight - 1e-4f);
        }
    }
}

}  // namespace
}  // namespace tess
