// The draw list is what both front ends draw: which objects, in which order, where and how big.
// A 540 x 960 picture with 54 pixels to a world unit, as the desktop's default window.
#include "platform/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"
#include "platform/headless.h"

namespace tess {
namespace {

// The expected pixel numbers below rest on this scale: the picture is 540 / 54 = 10 units wide,
// and the world origin falls on pixel (270, 480).
constexpr float kPixelsPerUnit = 54;

// Holds a headless engine and the list under test. A test builds nodes in the active scene,
// collects, and then looks at the items.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        app.engine().screen.Resize(540, 960);
        // The orthographic size is half the visible height: 960 / 54 is about 17.78 units, half of
        // that 8.89.
        app.engine().camera.orthographicSize = 960.0f / kPixelsPerUnit / 2;
    }

    Node& Root(const std::string& name) { return app.engine().ActiveScene().CreateRoot(name); }

    // The item drawn for the node of this name, collected afresh.
    const DrawItem* ItemOf(const std::string& name) {
        // The result points into the list, so use it before the next collect fills the list again.
        list.Collect(app.engine(), picture);
        for (const DrawItem& item : list.Items()) {
            // An item refers to a label or a sprite depending on its kind, so the kind must be
            // asked before either pointer is followed.
            const Node& node = item.kind == DrawItem::Kind::Text ? item.label->node() : item.sprite->node();
            if (node.name == name) return &item;
        }
        // Null means that the node was left out of the list.
        return nullptr;
    }

    // Names in drawing order, the first one drawn lowest.
    std::vector<std::string> Collected() {
        list.Collect(app.engine(), picture);
        std::vector<std::string> names;
        for (const DrawItem& item : list.Items()) {
            names.push_back(item.kind == DrawItem::Kind::Text ? item.label->node().name
                                                              : item.sprite->node().name);
        }
        return names;
    }

    // Declared before the list so that it is destroyed after it, as the items point to components
    // of this engine's nodes.
    HeadlessApp app;
    Letterbox picture = Letterbox::Fit(540, 960);
    DrawList list;
};

TEST_F(DrawListTest, OrderIsSortingOrderThenTreeOrderThenThePersistentScene) {
    Node& a = Root("a");
    a.AddComponent<SpriteRenderer>("s", 0);
    Node& child = a.CreateChild("child");
    child.AddComponent<SpriteRenderer>("s", 0);
    Root("b").AddComponent<SpriteRenderer>("s", -2);
    Root("label").AddComponent<TextLabel>("Hi", 0.5f, 0);
    Node& kept = Root("kept");
    kept.AddComponent<SpriteRenderer>("s", 0);
    // Moves the node out of the active scene. It was created before "c" and has the same sorting
    // order, yet is drawn after it.
    app.engine().DontDestroyOnLoad(kept);
    Root("c").AddComponent<SpriteRenderer>("s", 0);

    EXPECT_EQ(Collected(), (std::vector<std::string>{"b", "a", "child", "label", "c", "kept"}));
}

TEST_F(DrawListTest, OnlyWhatCanBeSeenIsListedAndWhatLiesOutsideIsCounted) {
    // Each node after this one has a single reason not to be drawn, so a missing check shows up by
    // the node's name.
    Root("shown").AddComponent<SpriteRenderer>("s");
    Node& hidden = Root("hidden");
    hidden.AddComponent<SpriteRenderer>("s");
    hidden.SetActive(false);
    Root("disabled").AddComponent<SpriteRenderer>("s").SetEnabled(false);
    Root("unnamed").AddComponent<SpriteRenderer>("");
    Root("clear").AddComponent<SpriteRenderer>("s").color.a = 0;
    // 0.004 units are 0.004 * 54 = 0.216 pixels, too narrow to be drawn.
    Root("tiny").AddComponent<SpriteRenderer>("s", 0, Vec2{0.004f, 1});
    Root("empty text").AddComponent<TextLabel>("");
    // 40 units are 2160 pixels to the right of the centre, far beyond the picture's 540.
    Root("far").AddComponent<SpriteRenderer>("s").node().localPosition = {40, 0, 0};

    EXPECT_EQ(Collected(), (std::vector<std::string>{"shown"}));
    // Just "far" counts as culled; the other nodes are left out without being counted.
    EXPECT_EQ(list.CulledCount(), 1u);
}

TEST_F(DrawListTest, SpritesArePlacedScaledTurnedAndFlippedInDrawablePixels) {
    struct Case {
        const char* what;
        Vec3 position;
        Vec3 scale;
        float rotation;
        bool flipX;
        Vec2 centre;
        float width, height;
        bool flippedX, flippedY;
    };
    // World y grows upwards and pixel y downwards: (1, 2) lands on 270 + 54 = 324 and 480 - 108 =
    // 372. Width and height stay positive under a negative scale, which goes into the flip flags
    // instead. A flipX on top of a negative x scale turns the sprite back.
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, {1, 1, 1}, 0, false, {270, 480}, 54, 54, false, false},
        {"world up is screen up", {1, 2, 0}, {1, 1, 1}, 0, false, {324, 372}, 54, 54, false, false},
        {"scaled unevenly", {0, 0, 0}, {2, 0.5f, 1}, 30, false, {270, 480}, 108, 27, false, false},
        {"negative scale flips", {0, 0, 0}, {-1, -1, 1}, 0, false, {270, 480}, 54, 54, true, true},
        {"flipX and a negative scale cancel",
         {0, 0, 0},
         {-1, 1, 1},
         0,
         true,
         {270, 480},
         54,
         54,
         false,
         false},
    };
    // The nodes of all cases stand in the scene together and are found again by name, so each text
    // in "what" must be unique.
    for (const Case& c : cases) {
        Node& node = Root(c.what);
        node.localPosition = c.position;
        node.localScale = c.scale;
        node.localRotation = c.rotation;
        node.AddComponent<SpriteRenderer>("s").flipX = c.flipX;
    }
    for (const Case& c : cases) {
        const DrawItem* found = ItemOf(c.what);
        ASSERT_NE(found, nullptr) << c.what;
        const DrawItem& item = *found;
        // The tolerance is needed because 960 / 54 has no exact float value.
        EXPECT_NEAR(item.position.x, c.centre.x, 1e-3) << c.what;
        EXPECT_NEAR(item.position.y, c.centre.y, 1e-3) << c.what;
        EXPECT_NEAR(item.width, c.width, 1e-3) << c.what;
        EXPECT_NEAR(item.height, c.height, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(item.degrees, c.rotation) << c.what;
        EXPECT_EQ(item.flipX, c.flippedX) << c.what;
        EXPECT_EQ(item.flipY, c.flippedY) << c.what;
    }
}

TEST_F(DrawListTest, TextStartsEndsOrCentresOnItsNodeAndStretchesToItsLine) {
    // The expected left edge of the text box for one alignment.
    struct Case {
        TextAlign align;
        float left;
    };
    // A line 0.5 units tall is 27 pixels; a texture 100 x 30 made for it is stretched by 27/27.
    const Case cases[] = {{TextAlign::Left, 270}, {TextAlign::Center, 220}, {TextAlign::Right, 170}};
    for (const Case& c : cases) {
        Root("label " + std::to_string(static_cast<int>(c.align)))
            .AddComponent<TextLabel>("Score", 0.5f)
            .align = c.align;
    }
    for (const Case& c : cases) {
        const DrawItem* found = ItemOf("label " + std::to_string(static_cast<int>(c.align)));
        ASSERT_NE(found, nullptr);
        const DrawItem& item = *found;
        EXPECT_EQ(item.TextPixelHeight(), 27);
        // The node is at x 270 and the texture is 100 wide, so the box starts at 270, 270 - 50 or
        // 270 - 100. The alignment does not touch the height: the 30 pixels are centred on y 480.
        const TextPlacement placed = PlaceText(item, 100, 30, picture);
        EXPECT_FLOAT_EQ(placed.box.x, c.left);
        EXPECT_FLOAT_EQ(placed.box.width, 100);
        EXPECT_FLOAT_EQ(placed.box.y, 480 - 15);
        // The box turns about the node.
        EXPECT_FLOAT_EQ(placed.box.x + placed.pivot.x, 270);
        EXPECT_FALSE(placed.outOfView);
    }
}

TEST_F(DrawListTest, TextOnAnUnevenlyScaledNodeIsWiderAndFarTextIsOutOfView) {
    Node& node = Root("label");
    node.localScale = {2, 1, 1};
    node.AddComponent<TextLabel>("Wide", 0.5f);
    Node& far = Root("far");
    far.localPosition = {0, 30, 0};
    far.AddComponent<TextLabel>("Far", 0.5f);
    list.Collect(app.engine(), picture);
    // Text outside the picture is still listed, unlike a sprite. PlaceText gets the texture's size
    // and decides whether it is out of view.
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_FLOAT_EQ(PlaceText(list.Items()[0], 100, 30, picture).box.width, 200);
    // 30 units up is 480 - 1620 = -1140, well above the picture's top edge.
    EXPECT_TRUE(PlaceText(list.Items()[1], 100, 30, picture).outOfView);
}

TEST(DrawListSnapTest, EdgesLandOnWholePixelsSoNeighboursMeet) {
    // Two cells side by side at fractional positions share their edge exactly.
    const PixelRect left = SnapToPixels({10.4f, 3.6f, 54.3f, 54.3f});
    // The shared edge is at 10.4 + 54.3 = 64.7 and goes to 65 for both cells. Rounding position
    // and width apart would end the left cell at 10 + 54 = 64 and leave a gap.
    const PixelRect right = SnapToPixels({64.7f, 3.6f, 54.3f, 54.3f});
    EXPECT_EQ(left.x + left.width, right.x);
    EXPECT_EQ(left.y, 4);
    // Never less than a pixel.
    const PixelRect tiny = SnapToPixels({5, 5, 0.2f, 0.2f});
    // Both edges, 5 and 5.2, round to 5, so the size would be 0 without the lower limit.
    EXPECT_EQ(tiny.width, 1);
    EXPECT_EQ(tiny.height, 1);
}

TEST(DrawListSnapTest, NeighboursWhoseSharedEdgeIsAHalfPixelMeetDespiteFloatError) {
    // A row's bottom and the next row's top, a rounding error apart on either side of a half
    // pixel: rounded on their own they left a one-pixel seam across the board.
    const PixelRect upper = SnapToPixels({0, 100.0f, 50, 245.49998f});
    const PixelRect lower = SnapToPixels({0, 345.50002f, 50, 40});
    // What counts is that both agree on the edge, not which of the two pixel rows it takes.
    EXPECT_EQ(upper.y + upper.height, lower.y);
}

}  // namespace
}  // namespace tess
