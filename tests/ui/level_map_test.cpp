// The level map of the menu: the three faces of a level button, the map's avatar and scroll,
// and that a scroll never starts a level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "menu_test_support.h"
#include "play/gameplay_control.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "ui/button_level_controller.h"
#include "ui/game_scenes.h"
#include "ui/level_map_builder.h"
#include "ui/level_map_controller.h"
#include "ui/menu_layout.h"
#include "ui/panel_level_map.h"

namespace tess {
namespace {

// One level button built as the map builds it.
struct ButtonFixture {
    // The tree belongs to root, and the pointers below lead into it, so they are good for as long
    // as the fixture lives.
    Node root{"Level"};
    ButtonLevelController* button = nullptr;
    Button* press = nullptr;
    ButtonFixture() {
        button = &root.AddComponent<ButtonLevelController>();
        Node& face = root.CreateChild("ButtonLevel");
        press = &face.AddComponent<Button>();
        button->ButtonLevel = press;
        button->ImageActive = &face.CreateChild("ImageActive");
        button->TextLevel = &face.CreateChild("TextLevel").AddComponent<TextLabel>();
        button->GroupStar = &root.CreateChild("GroupStar");
        for (int k = 0; k < 3; ++k) button->GroupStar->CreateChild("Star");
        button->Halo = &root.CreateChild("Halo");
    }
    // Counts the stars by their own active flag, not by their state in the hierarchy, so hiding
    // GroupStar as a whole would not bring this count down.
    int StarsShown() const {
        int shown = 0;
        for (const auto& star : button->GroupStar->Children()) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST(ButtonLevelControllerTest, ALevelIsLockedAboveLevelMaxCurrentAtItAndPassedBelowIt) {
    using Face = ButtonLevelController::Face;
    struct Case {
        int level;
        int levelMax;
        Face face;
        bool pressable;
        int stars;
    };
    // The rows sit on both sides of each border: with LevelMax 5, level 6 is locked, 5 is current
    // and 4 is passed with three stars. The last row is a run where nothing has been passed yet.
    const Case cases[] = {
        {7, 5, Face::Locked, false, 0}, {6, 5, Face::Locked, false, 0}, {5, 5, Face::Current, true, 0},
        {4, 5, Face::Passed, true, 3},  {1, 5, Face::Passed, true, 3},  {1, 1, Face::Current, true, 0},
    };
    // One button serves all the rows, so InitButton must also undo what the row before it showed:
    // going from the fifth row to the last, three stars have to disappear and the halo has to come
    // back.
    ButtonFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " at LevelMax " + std::to_string(c.levelMax));
        f.button->InitButton(c.level, c.levelMax);
        EXPECT_EQ(f.button->Level, c.level);
        EXPECT_EQ(f.button->CurrentFace(), c.face);
        EXPECT_EQ(f.press->interactable, c.pressable);
        EXPECT_EQ(f.button->TextLevel->node().ActiveSelf(), c.pressable);
        EXPECT_EQ(f.button->ImageActive->ActiveSelf(), c.pressable);
        EXPECT_EQ(f.StarsShown(), c.stars);
        EXPECT_EQ(f.button->Halo->ActiveSelf(), c.face == Face::Current);
        // A locked button hides its number, so the text is compared just where the player can read
        // it.
        if (c.pressable) {
            EXPECT_EQ(f.button->TextLevel->text, std::to_string(c.level));
        }
    }
}

class LevelMapTest : public MenuFixture {
protected:
    // Needs a started app, since the lookup is used without a null check. It finds the panel while
    // the map is still closed too, which the header test uses to read levelCount.
    PanelLevelMap& Map() { return *Named("PanelLevelMap")->GetComponent<PanelLevelMap>(); }
    // The order matters: the record is changed once the app has started and before the tap, so
    // that the map opens with this LevelMax.
    void OpenMapAt(int levelMax) {
        StartAppAtHome();
        GameManager::dataSave->LevelMax = levelMax;
        Tap("ButtonLevelMap");
        app.Frames(1);
    }
};

TEST_F(LevelMapTest, TheMapShowsEveryShippedLevelWithTheAvatarOverTheCurrentOneInView) {
    OpenMapAt(4);
    ASSERT_TRUE(Shown("PanelLevelMap"));
    PanelLevelMap& map = Map();
    ASSERT_GE(map.levelCount, 20);
    ASSERT_LE(map.FirstShown(), 1);
    for (ButtonLevelController* button : map.buttons) {
        // An inactive button shows no level, so its face and number mean nothing here.
        if (!button->node().ActiveSelf()) continue;
        const auto expected = button->Level < 4    ? ButtonLevelController::Face::Passed
                              : button->Level == 4 ? ButtonLevelController::Face::Current
                                                   : ButtonLevelController::Face::Locked;
        EXPECT_EQ(button->CurrentFace(), expected) << button->Level;
    }
    ASSERT_NE(map.ButtonOf(4), nullptr);
    const Vec3 current = map.ButtonOf(4)->node().Position();
    const Vec3 avatar = map.map->Avatar->Position();
    EXPECT_NEAR(avatar.x, current.x, 1e-4);
    EXPECT_GT(avatar.y, current.y);
    // The current level starts in the middle of the screen.
    EXPECT_NEAR(current.y, 0, 1e-3);
}

// At the end of the run the map stops with the last level under its header, the avatar over
// it in full: neither the avatar nor the level's button slips under the header.
TEST_F(LevelMapTest, TheLastLevelAndItsAvatarStayClearOfTheHeader) {
    StartAppAtHome();
    // OpenMapAt goes through the start of the app again, so just the number is kept from this
    // first run, and the panel is looked up anew below.
    const int last = Map().levelCount;
    OpenMapAt(last);
    PanelLevelMap& map = Map();
    ASSERT_NE(map.ButtonOf(last), nullptr);
    const Node* header = Named("PanelLevelMap")->Find("Header/Bar");
    const auto& bar = *header->GetComponent<SpriteRenderer>();
    // y grows upwards and a sprite is centred on its node, so the lower edge is the centre less
    // half the height: a bar at 8 that is 2 high ends at 7.
    const float headerBottom = header->Position().y - bar.size.y / 2;
    const Node* pin = map.map->Avatar->Find("Pin");
    const auto& pinArt = *pin->GetComponent<SpriteRenderer>();
    // The avatar bobs: look at it over a whole bob.
    for (int frame = 0; frame < 150; frame += 10) {
        // Fifteen looks, ten frames apart, so the highest point of the movement is not missed by a
        // single lucky frame.
        app.Frames(10);
        EXPECT_LT(pin->Position().y + pinArt.size.y / 2, headerBottom) << "the avatar runs under the header";
    }
    EXPECT_LT(map.ButtonOf(last)->node().Position().y, headerBottom);
}

// At the start of the run the map stops with level 1 and its stars above the banner.
TEST_F(LevelMapTest, TheFirstLevelAndItsStarsStayAboveTheBanner) {
    // The ads must be in place before OpenMapAt starts the app. The assertion after it makes sure
    // that a banner is up, as the test would otherwise measure against an empty strip.
    UseHouseAds();
    OpenMapAt(2);
    ASSERT_TRUE(houseAds.IsBannerShown());
    PanelLevelMap& map = Map();
    // Offsets run against y, and level 1 lies lowest in the list, so the largest offset is the end
    // that shows it.
    map.scroll->ScrollTo(map.scroll->maxOffset);
    app.Frames(1);
    ASSERT_NE(map.ButtonOf(1), nullptr);
    // The middle of the screen is y 0, so its bottom is minus the half height, and the banner's
    // room is added to that: a half height of 9.5 and a banner of 1.5 put the top at -8.
    const float bannerTop = -VisibleHalfHeight(app.engine()) + BannerUnits(app.engine());
    // Guards the measure itself: with a banner of no height the star checks would say nothing
    // about the banner.
    EXPECT_GT(BannerUnits(app.engine()), 0.5f);
    for (const auto& star : map.ButtonOf(1)->GroupStar->Children()) {
        const float bottom = star->Position().y - star->GetComponent<SpriteRenderer>()->size.y / 2;
        EXPECT_GT(bottom, bannerTop) << "a star of level 1 lies under the banner";
    }
}

TEST_F(LevelMapTest, ADragScrollsTheMapAndItsReleaseOnALevelStartsNothing) {
    OpenMapAt(20);
    PanelLevelMap& map = Map();
    int played = 0;
    // The callback stands where the map would report a picked level, so the test can stay on the
    // map. No level has the number 0, so 0 means that nothing was played.
    map.onPlayLevel = [&played](int level) { played = level; };
    ASSERT_NE(map.ButtonOf(20), nullptr);
    Node& level = map.ButtonOf(20)->ButtonLevel->node();
    const float before = map.scroll->Offset();
    const Vec3 start = level.Position();
    // The finger presses level 20 and pulls the list up by three units: the button travels with
    // the list, so the release comes over the same button, as a tap's would.
    app.PressAt(start);
    app.Frames(1);
    // Ten steps of 0.3 with a frame after each make 3.0 units, which is the change of offset
    // expected after the release.
    for (int k = 1; k <= 10; ++k) {
        app.MoveTo({start.x, start.y + 0.3f * static_cast<float>(k), 0});
        app.Frames(1);
    }
    app.Release();
    app.Frames(1);
    EXPECT_EQ(played, 0);
    EXPECT_NEAR(map.scroll->Offset(), before + 3.0f, 0.05f);

    // A tap that stays put plays its level.
    app.Seconds(2.0f);
    testing::TapNamed(app, "PanelLevelMap/Content/Level20/ButtonLevel");
    EXPECT_EQ(played, 20);
}

// A long run of levels keeps only the buttons in view: scrolling hands them from level to level,
// each with the face, number and place of the level it shows now.
TEST_F(LevelMapTest, ALongRunBuildsOnlyTheButtonsInViewAndReusesThemAsItScrolls) {
    StartAppAtHome();
    Scene& scene = app.engine().ActiveScene();
    // This is a second map beside the menu's own, with 400 levels. No menu button opens it, so it
    // is activated by hand and Refresh gives it the LevelMax of 150.
    PanelLevelMap& map = BuildLevelMap(scene, 400);
    map.node().SetActive(true);
    map.Refresh(150);
    app.Frames(1);
    const size_t built = map.buttons.size();
    // The bound holds for the whole pool, spare buttons included; the size is kept in built and
    // must not grow during the scrolling below.
    EXPECT_LE(built, 16u) << "a screen shows about ten levels";
    ASSERT_NE(map.ButtonOf(150), nullptr);
    EXPECT_EQ(map.ButtonOf(150)->CurrentFace(), ButtonLevelController::Face::Current);
    EXPECT_NEAR(map.ButtonOf(150)->node().Position().y, 0, 1e-3) << "the current level starts in the middle";
    // The node is renamed with the level it shows. Paths such as Content/Level20/ButtonLevel, by
    // which other tests tap a level, depend on this.
    EXPECT_EQ(map.ButtonOf(150)->node().name, "Level150");
    // A level far out of view has no button at all, so ButtonOf answers null and callers have to
    // expect that.
    EXPECT_EQ(map.ButtonOf(300), nullptr);

    struct Stop {
        int level;
        ButtonLevelController::Face face;
    };
    // Jumps to both ends and then back beside the current level. With LevelMax 150, level 400 is
    // locked while 1 and 149 are passed, so reused buttons must change their face as well as their
    // number.
    for (const Stop stop :
         {Stop{400, ButtonLevelController::Face::Locked}, Stop{1, ButtonLevelController::Face::Passed},
          Stop{149, ButtonLevelController::Face::Passed}}) {
        SCOPED_TRACE("scrolled to level " + std::to_string(stop.level));
        // The offset that centres a level is its y in the list with the sign turned: a button at y
        // -12 comes to the middle at offset 12.
        map.scroll->ScrollTo(-map.ButtonPosition(stop.level).y);
        app.Frames(2);
        EXPECT_EQ(map.buttons.size(), built) << "no new button for a scroll";
        ButtonLevelController* button = map.ButtonOf(stop.level);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->CurrentFace(), stop.face);
        EXPECT_EQ(button->Level, stop.level);
        // Compares places within the list, which do not depend on how far the list is scrolled.
        EXPECT_NEAR(button->node().localPosition.y, map.ButtonPosition(stop.level).y, 1e-4);
        for (ButtonLevelController* other : map.buttons) {
            if (other != button && other->node().ActiveSelf()) {
                EXPECT_NE(other->Level, stop.level) << "shown twice";
            }
        }
    }
    map.scroll->ScrollTo(-map.ButtonPosition(400).y);
    app.Frames(2);
    ASSERT_NE(map.ButtonOf(400), nullptr);
    Node* topPath = map.ButtonOf(400)->node().Find("Path");
    ASSERT_NE(topPath, nullptr);
    // A path leads up to the next level, and the last one has none. The node is still there
    // because buttons are reused, so it has to be switched off.
    EXPECT_FALSE(topPath->ActiveSelf()) << "no path above the last level";
}

TEST_F(LevelMapTest, APassedLevelPickedOnTheMapIsTheOneThePlaySceneOpens) {
    OpenMapAt(4);
    testing::TapNamed(app, "PanelLevelMap/Content/Level2/ButtonLevel");
    EXPECT_EQ(GameManager::dataSave->Level, 2);
    EXPECT_EQ(GameManager::dataSave->ModeGame, 2);
    EXPECT_EQ(GameManager::dataSave->CountOpenModeChallenger, 1);
    // Reads the record back from prefs, since dataSave in memory would look the same even if
    // nothing had been stored. No time passes between the tap and this check.
    EXPECT_EQ(LoadSaveRecord(prefs).record.Level, 2) << "stored before the play scene loads";
    app.Seconds(0.3f);
    ASSERT_EQ(ActiveSceneName(), "scn_play");
    ASSERT_NE(GameplayControl::instance, nullptr);
    EXPECT_EQ(GameplayControl::instance->Level, 2);
    EXPECT_TRUE(testing::IsShownNamed(app.engine(), "PanelTips"));
}

TEST_F(LevelMapTest, ALockedLevelIgnoresItsPressAndTheBackActionClosesTheMap) {
    OpenMapAt(2);
    int played = 0;
    Map().onPlayLevel = [&played](int level) { played = level; };
    // Calls the map directly, past the button and its interactable flag, so the map's own refusal
    // is tested. With LevelMax 2, level 3 is the first one refused and level 2 the last one
    // allowed.
    Map().PressLevel(3);
    EXPECT_EQ(played, 0);
    Map().PressLevel(2);
    EXPECT_EQ(played, 2);
    EXPECT_TRUE(HandleBackAction(app.engine()));
    app.Frames(1);
    EXPECT_FALSE(Shown("PanelLevelMap"));
    EXPECT_TRUE(Shown("PanelHome"));
}

// The path from each level up to the next is dotted in the open between the two buttons: no
// dot is half hidden under a button or its stars, and every step of the path shows.
TEST_F(LevelMapTest, ThePathsDotsStayClearOfTheButtonsAndTheirStars) {
    OpenMapAt(400);
    PanelLevelMap& map = Map();
    // Refresh lays the open map out again for each value, so the spacing is checked with different
    // levels, stars and paths in view.
    for (int levelMax : {400, 137, 5}) {
        SCOPED_TRACE("LevelMax " + std::to_string(levelMax));
        map.Refresh(levelMax);
        app.Frames(1);
        struct Disc {
            Vec3 centre;
            float radius;
        };
        // All buttons and stars are gathered before any dot is looked at, because a path must keep
        // clear of the button it leads to as well as of its own.
        std::vector<Disc> buttons;
        std::vector<Rect> stars;
        for (ButtonLevelController* button : map.buttons) {
            if (!button->node().ActiveInHierarchy()) continue;
            const auto* face = button->node().Find("ButtonLevel")->GetComponent<SpriteRenderer>();
            buttons.push_back({face->node().Position(), face->size.x / 2});
            for (const auto& star : button->GroupStar->Children()) {
                // Asks for the state in the hierarchy, as a star may be hidden through its
                // GroupStar alone.
                if (!star->ActiveInHierarchy()) continue;
                const auto* art = star->GetComponent<SpriteRenderer>();
                const Vec3 at = star->Position();
                // The Rect starts at the lower left corner: a star 0.4 wide and high at (2, 3)
                // becomes 1.8, 2.8, 0.4, 0.4.
                stars.push_back({at.x - art->size.x / 2, at.y - art->size.y / 2, art->size.x, art->size.y});
            }
        }
        // Without enough buttons in view the loops below would pass with nothing compared.
        ASSERT_GE(buttons.size(), 5u);
        for (ButtonLevelController* button : map.buttons) {
            const Node* path = button->node().Find("Path");
            if (!button->node().ActiveInHierarchy() || !path->ActiveInHierarchy()) continue;
            SCOPED_TRACE("the path up from level " + std::to_string(button->Level));
            int shown = 0;
            for (const auto& dot : path->Children()) {
                if (!dot->ActiveInHierarchy()) continue;
                ++shown;
                const Vec3 at = dot->Position();
                const float radius = dot->GetComponent<SpriteRenderer>()->size.x / 2;
                // Two discs are apart when their centres are at least both radii away from each
                // other: a button of radius 0.8 and a dot of 0.1 need 0.9, and just touching is
                // allowed.
                for (const Disc& disc : buttons)
                    EXPECT_GE(std::hypot(at.x - disc.centre.x, at.y - disc.centre.y), disc.radius + radius)
                        << "a dot at " << at.x << ", " << at.y << " is under a button";
                // Here the dot counts as the square around it, which is a little stricter than its
                // disc at the corners of a star.
                for (const Rect& star : stars)
                    EXPECT_FALSE(at.x + radius > star.x && at.x - radius < star.x + star.width &&
                                 at.y + radius > star.y && at.y - radius < star.y + star.height)
                        << "a dot at " << at.x << ", " << at.y << " is under a star";
            }
            // A path with all its dots hidden would pass the distance checks, so at least one must
            // remain.
            EXPECT_GE(shown, 1);
        }
    }
}

}  // namespace
}  // namespace tess
