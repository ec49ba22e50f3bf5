// What the player sees: the right objects, in the right order, where the camera puts them.
// Solid test shapes are unknown sprite names, which draw as the flat magenta placeholder, tinted
// red or blue so that overlaps can be told apart by one pixel. The placeholder has a dark rim
// an eighth of its size wide, so pixels are sampled within 3/8 of a size from a centre.
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "platform/sdl_scene_drawer.h"
#include "platform/sdl_sprite_atlas.h"
#include "platform/sdl_text_cache.h"
#include "sdl_test_support.h"

namespace tess {
namespace {

using testing::MakeApp;
using testing::Picture;
using testing::ReadBack;
using testing::Rgba;

// Tints multiply the magenta placeholder: red keeps only its red channel and blue only its blue,
// which gives the two pure pixel colours below.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kBluePixel{0, 0, 255, 255};
// The same colour fills the bars and the empty parts of the picture, so it stands for "nothing
// drawn here" in both places.
constexpr Rgba kBarPixel{0x12, 0x0F, 0x24, 255};
// A picture 540 pixels wide therefore shows 10 world units.
constexpr float kPixelsPerUnit = 54;

// Returns the component so that a test can change its colour or sprite afterwards, or reach its
// node.
SpriteRenderer& Solid(Node& node, Color tint, int order = 0, Vec2 size = {1, 1}) {
    auto& sprite = node.AddComponent<SpriteRenderer>("test_solid", order, size);
    sprite.color = tint;
    return sprite;
}

// The pixel under a world point at 540 x 960 with the test camera.
Rgba At(const Picture& picture, float worldX, float worldY) {
    // World y grows upwards and pixel rows grow downwards, hence the minus sign for y. World point
    // (-2, 4) is pixel (162, 264). Tests that move the camera or resize the window index pixels
    // directly instead.
    return picture.At(static_cast<int>(270 + worldX * kPixelsPerUnit),
                      static_cast<int>(480 - worldY * kPixelsPerUnit));
}

// The frame has to be drawn before the read, since ReadBack returns what is already there.
Picture DrawOneFrame(SdlApp& app) {
    app.Frame(1.0 / 60);
    return ReadBack(app);
}

TEST(SdlDrawingTest, HigherOrderCoversLowerAndTreeOrderBreaksTies) {
    struct Case {
        const char* what;
        int orderA, orderB;
        bool bIsChildOfA, aIsChildOfB;
        Rgba top;
    };
    // A is red and made first, B is blue.
    const Case cases[] = {
        {"same order: later in the tree on top", 0, 0, false, false, kBluePixel},
        {"A higher", 1, 0, false, false, kRedPixel},
        {"B higher", -5, 3, false, false, kBluePixel},
        {"same order: child over parent", 0, 0, true, false, kBluePixel},
        {"same order: child over parent made later", 0, 0, false, true, kRedPixel},
        {"parent's higher order wins over its child", 2, 1, true, false, kRedPixel},
    };
    // Both squares are 2 x 2 and share the centre, so the one pixel sampled there shows whichever
    // was drawn last.
    for (const auto& c : cases) {
        auto app = MakeApp([&](Scene& scene) {
            Node& first = scene.CreateRoot("first");
            // Here blue is the root and red hangs below it. With equal orders the child is drawn
            // later, so red wins.
            if (c.aIsChildOfB) {
                Solid(first, kBlue, c.orderB, {2, 2});
                Solid(first.CreateChild("A"), kRed, c.orderA, {2, 2});
            } else if (c.bIsChildOfA) {
                Solid(first, kRed, c.orderA, {2, 2});
                Solid(first.CreateChild("B"), kBlue, c.orderB, {2, 2});
            } else {
                Solid(first, kRed, c.orderA, {2, 2});
                Solid(scene.CreateRoot("second"), kBlue, c.orderB, {2, 2});
            }
        });
        ASSERT_TRUE(app);
        EXPECT_EQ(At(DrawOneFrame(*app), 0, 0), c.top) << c.what;
    }
}

TEST(SdlDrawingTest, OnlyActiveEnabledAndVisibleObjectsAreDrawn) {
    struct Case {
        const char* what;
        // Receives the whole chain from parent to sprite, so each case can switch off just one
        // link.
        std::function<void(Node& parent, Node& child, SpriteRenderer& sprite)> hide;
    };
    const Case cases[] = {
        {"node inactive", [](Node&, Node& child, SpriteRenderer&) { child.SetActive(false); }},
        {"parent inactive", [](Node& parent, Node&, SpriteRenderer&) { parent.SetActive(false); }},
        {"component disabled", [](Node&, Node&, SpriteRenderer& sprite) { sprite.SetEnabled(false); }},
        {"fully transparent", [](Node&, Node&, SpriteRenderer& sprite) { sprite.color.a = 0; }},
        {"no sprite set", [](Node&, Node&, SpriteRenderer& sprite) { sprite.sprite.clear(); }},
        {"scaled to nothing",
         [](Node&, Node& child, SpriteRenderer&) {
             // Both axes collapse to zero, so the sprite has no area left to draw.
             child.localScale = {0, 0, 1};
         }},
        {"out of view",
         [](Node&, Node& child, SpriteRenderer&) {
             // 40 units are 2160 pixels, far beyond the 270 between the centre and the picture's
             // edge.
             child.localPosition = {40, 0, 0};
         }},
    };
    for (const auto& c : cases) {
        // Filled in while MakeApp builds the scene and used after it returns, so the app must stay
        // alive as long as they are.
        Node* parent = nullptr;
        Node* child = nullptr;
        SpriteRenderer* sprite = nullptr;
        auto app = MakeApp([&](Scene& scene) {
            parent = &scene.CreateRoot("parent");
            child = &parent->CreateChild("child");
            sprite = &Solid(*child, kRed, 0, {2, 2});
        });
        ASSERT_TRUE(app);
        // The sprite must be visible first. Otherwise a scene that drew nothing at all would pass
        // every case.
        ASSERT_EQ(At(DrawOneFrame(*app), 0, 0), kRedPixel) << c.what;
        c.hide(*parent, *child, *sprite);
        EXPECT_EQ(At(DrawOneFrame(*app), 0, 0), kBarPixel) << c.what;
    }
}

TEST(SdlDrawingTest, CameraPutsWorldUpAtTheTopOfTheWindow) {
    auto app = MakeApp([](Scene& scene) {
        Node& high = scene.CreateRoot("high");
        high.localPosition = {-2, 4, 0};
        Solid(high, kRed);
    });
    ASSERT_TRUE(app);
    Picture picture = DrawOneFrame(*app);
    // The sprite is up and to the left. The next two checks sample its mirror images, so a flipped
    // y or x axis would fail.
    EXPECT_EQ(picture.At(270 - 108, 480 - 216), kRedPixel);
    EXPECT_EQ(picture.At(270 - 108, 480 + 216), kBarPixel);
    EXPECT_EQ(picture.At(270 + 108, 480 - 216), kBarPixel);

    // The camera's position is the centre of the view.
    app->engine().camera.position = {-2, 4, -10};
    picture = DrawOneFrame(*app);
    EXPECT_EQ(picture.At(270, 480), kRedPixel);
    // Half the visible height is orthographicSize: doubling it halves the sprite.
    app->engine().camera.orthographicSize *= 2;
    picture = DrawOneFrame(*app);
    // The scale is now 27 pixels per unit, so the sprite ends 13.5 pixels from the centre. Pixel 8
    // is inside the flat area, which reaches about 10, and pixel 16 is outside.
    EXPECT_EQ(picture.At(270 + 8, 480), kRedPixel);
    EXPECT_EQ(picture.At(270 + 16, 480), kBarPixel);
}

TEST(SdlDrawingTest, RotationScaleAndTintApply) {
    Node* bar = nullptr;
    SpriteRenderer* sprite = nullptr;
    auto app = MakeApp([&](Scene& scene) {
        Node& parent = scene.CreateRoot("parent");
        // The parent's scale must reach the child: a size of 2 x 0.25 becomes 4 x 0.5.
        parent.localScale = {2, 2, 1};
        bar = &parent.CreateChild("bar");
        sprite = &Solid(*bar, kRed, 0, {2, 0.25f});  // 4 x 0.5 world units once scaled
    });
    ASSERT_TRUE(app);
    Picture picture = DrawOneFrame(*app);
    // The flat area reaches 1.5 units sideways, so 1.2 is inside it. Upwards the bar ends at 0.25,
    // so 1.2 is empty there.
    EXPECT_EQ(At(picture, 1.2f, 0), kRedPixel);
    EXPECT_EQ(At(picture, 0, 1.2f), kBarPixel);

    // The two samples swap their colours, which shows that the rotation turns the long side and
    // not just the position.
    bar->localRotation = 90;  // counter-clockwise: the bar now stands upright
    picture = DrawOneFrame(*app);
    EXPECT_EQ(At(picture, 0, 1.2f), kRedPixel);
    EXPECT_EQ(At(picture, 1.2f, 0), kBarPixel);

    bar->localScale = {-1, 1, 1};  // mirrored, still drawn
    // A negative scale flips the sprite and must not make it vanish.
    EXPECT_EQ(At(DrawOneFrame(*app), 0, 1.2f), kRedPixel);

    sprite->color = {1, 0, 1, 0.5f};  // half transparent over the dark background
    const Rgba blended = At(DrawOneFrame(*app), 0, 1.2f);
    // Half of 255 plus half of the background: about 136 for red and 145 for blue. The tolerance
    // of 3 allows for rounding in the blend.
    EXPECT_NEAR(blended.r, (255 + 0x12) / 2, 3);
    EXPECT_NEAR(blended.b, (255 + 0x24) / 2, 3);
}

TEST(SdlDrawingTest, PersistentObjectsStayOnScreenAcrossSceneLoads) {
    auto app = MakeApp([](Scene& scene) { Solid(scene.CreateRoot("keeper"), kBlue, 0, {2, 2}); });
    ASSERT_TRUE(app);
    Engine& engine = app->engine();
    // Marked before the load, so that it is already persistent when the active scene is replaced.
    engine.DontDestroyOnLoad(*engine.FindNode("keeper"));
    engine.RegisterScene("next", [](Scene& scene) { Solid(scene.CreateRoot("local"), kRed, 0, {1, 1}); });
    engine.LoadSceneNow("next");
    const Picture picture = DrawOneFrame(*app);
    // At 0.6 the red square has ended (half its size is 0.5), while the blue one is still flat up
    // to 0.75. This sample shows that the keeper survived, whatever the drawing order.
    EXPECT_EQ(At(picture, 0.6f, 0), kBluePixel);
    // At the same order the persistent scene is drawn after the active one.
    EXPECT_EQ(At(picture, 0, 0), kBluePixel);
}

TEST(SdlDrawingTest, MissingSpriteIsAMagentaPlaceholderLoggedOncePerName) {
    // Created before the app, so that lines logged during start-up are captured too.
    LogCapture log;
    auto app = MakeApp([](Scene& scene) {
        for (int i = 0; i < 3; ++i) {
            Node& node = scene.CreateRoot("missing");
            // The three nodes stand at x -2, 0 and 2.
            node.localPosition = {static_cast<float>(i) * 2 - 2, 0, 0};
            node.AddComponent<SpriteRenderer>("no_such_sprite");
        }
        // This one covers the middle node, so only the outer two are sampled below.
        scene.CreateRoot("other").AddComponent<SpriteRenderer>("another_missing_sprite").size = {0.5f, 0.5f};
    });
    ASSERT_TRUE(app);
    Picture picture;
    // Three nodes over three frames ask for the missing name nine times, and the log must still
    // hold one line for it.
    for (int frame = 0; frame < 3; ++frame) picture = DrawOneFrame(*app);
    EXPECT_EQ(At(picture, -2, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(At(picture, 2, 0), (Rgba{255, 0, 255, 255}));
    size_t first = 0, second = 0;
    for (const auto& line : log.Lines()) {
        // The comparison adds 1 for an exact match and 0 otherwise.
        first += line == "Sprite not found: no_such_sprite";
        second += line == "Sprite not found: another_missing_sprite";
    }
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 1u);
}

TEST(SdlDrawingTest, SpritesOfTheIndexRasteriseOnceAtASteadySize) {
    auto app = MakeApp([](Scene& scene) {
        for (int i = 0; i < 10; ++i) {
            Node& cell = scene.CreateRoot("cell");
            // Centres run from -4.5 to 4.5, one unit apart, across the 10 units the picture is
            // wide.
            cell.localPosition = {static_cast<float>(i) - 4.5f, 0, 0};
            cell.AddComponent<SpriteRenderer>("block_red");
        }
    });
    ASSERT_TRUE(app);
    SpriteAtlas& atlas = app->Sprites();
    EXPECT_TRUE(atlas.IsKnown("block_red"));
    // Start-up rasterised every sprite of the index once.
    EXPECT_GE(atlas.RasterisedCount(), atlas.Entries().size());
    DrawOneFrame(*app);
    // Counted only after a first frame, which may itself rasterise at the size it needs. From then
    // on the number must stand still.
    const size_t afterFirstFrame = atlas.RasterisedCount();
    for (int frame = 0; frame < 5; ++frame) DrawOneFrame(*app);
    EXPECT_EQ(atlas.RasterisedCount(), afterFirstFrame);
    // The count is for the last frame alone: six frames were drawn, yet it is 10 and not 60.
    EXPECT_EQ(app->Drawer().DrawnCount(), 10u);
    // A real sprite, not the placeholder: the red block's body colour is there.
    const Rgba body = At(ReadBack(*app), -4.5f + 0.3f, 0.3f);
    // Red must lead both other channels by more than 60. The magenta placeholder has as much blue
    // as red, so it would fail the second check.
    EXPECT_GT(body.r, body.g + 60);
    EXPECT_GT(body.r, body.b + 60);
}

TEST(SdlDrawingTest, TextIsWhiteWithADarkOutlineAndAlignsOnItsNode) {
    struct Case {
        TextAlign align;
        bool inkLeftOfNode, inkRightOfNode;
    };
    const Case cases[] = {
        {TextAlign::Center, true, true},
        {TextAlign::Left, false, true},
        {TextAlign::Right, true, false},
    };
    for (const auto& c : cases) {
        auto app = MakeApp([&](Scene& scene) {
            auto& label = scene.CreateRoot("label").AddComponent<TextLabel>("Tessellia 1280", 1.0f);
            label.align = c.align;
        });
        ASSERT_TRUE(app);
        // Without a font there would be nothing to measure, so the test stops here with a clear
        // cause.
        ASSERT_TRUE(app->Texts().HasFont());
        const Picture picture = DrawOneFrame(*app);
        bool white = false, dark = false, left = false, right = false;
        // The band is half a unit (27 pixels) either side of the node's row.
        for (int y = 480 - 27; y <= 480 + 27; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Rgba p = picture.At(x, y);
                // Whatever is not background counts as ink. The background (18, 15, 36) is dark
                // enough to be taken for outline, so it is passed over first.
                if (p == kBarPixel) continue;
                if (p.r > 240 && p.g > 240 && p.b > 240) white = true;
                if (p.r < 40 && p.g < 40 && p.b < 70 && !(p == kBarPixel)) dark = true;
                // Five pixels either side of the node's column, 270, are ignored, so an outline
                // that spills slightly over the alignment edge does not count as text on the wrong
                // side.
                if (x < 265) left = true;
                if (x > 275) right = true;
            }
        }
        EXPECT_TRUE(white);
        EXPECT_TRUE(dark);
        EXPECT_EQ(left, c.inkLeftOfNode) << static_cast<int>(c.align);
        EXPECT_EQ(right, c.inkRightOfNode) << static_cast<int>(c.align);
    }
}

TEST(SdlDrawingTest, WideWindowIsLetterboxedAndTheEngineSeesOnlyThePicture) {
    auto app = MakeApp([](Scene& scene) { Solid(scene.CreateRoot("centre"), kRed, 0, {1, 1}); }, 800, 900);
    ASSERT_TRUE(app);
    const Picture picture = DrawOneFrame(*app);
    ASSERT_EQ(picture.width, 800);
    const Letterbox& box = app->Picture();
    // A height of 900 allows a width of 900 * 9 / 16 = 506.25, cut to 506. The remaining 294
    // pixels are split into bars of 147.
    EXPECT_EQ(box, (Letterbox{147, 0, 506, 900}));
    EXPECT_EQ(app->engine().screen.width, 506);
    EXPECT_EQ(app->engine().screen.height, 900);
    EXPECT_EQ(picture.At(400, 450), kRedPixel);
    EXPECT_EQ(picture.At(20, 450), kBarPixel);
    // A sprite that reaches past the picture's side is cut at the bar.
    app->engine().camera.orthographicSize = 0.2f;
    const Picture zoomed = DrawOneFrame(*app);
    // With 0.4 units over 900 pixels, the one-unit sprite is 2250 pixels wide and would cover the
    // whole window. Column 100 lies in the left bar and must still show the bar colour.
    EXPECT_EQ(zoomed.At(400, 450), kRedPixel);
    EXPECT_EQ(zoomed.At(100, 450), kBarPixel);
}

TEST(SdlDrawingTest, ResizedWindowGetsANewPictureAndSharpSprites) {
    auto app = MakeApp([](Scene& scene) {
        scene.CreateRoot("cell").AddComponent<SpriteRenderer>("block_red");
        // The marker sits off centre because a sprite in the middle would stay at the centre at
        // any scale.
        Solid(scene.CreateRoot("marker"), kRed, 0, {1, 1}).node().localPosition = {3, 0, 0};
    });
    ASSERT_TRUE(app);
    // Draws at the old size first, so that there are textures for the resize to replace and the
    // count below is settled.
    DrawOneFrame(*app);
    const size_t before = app->Sprites().RasterisedCount();

    SDL_SetWindowSize(app->Window(), 1080, 1920);
    const Picture picture = DrawOneFrame(*app);
    ASSERT_EQ(picture.width, 1080);
    // 1080 x 1920 is exactly 9:16, so the picture fills the window and the engine gets the full
    // size.
    EXPECT_EQ(app->engine().screen.width, 1080);
    EXPECT_EQ(app->engine().screen.height, 1920);
    // The same world point, twice as many pixels from the centre.
    EXPECT_EQ(picture.At(540 + 2 * 3 * 54, 960), kRedPixel);
    // Textures of the old size were dropped and the block rasterised again at the new one.
    EXPECT_GT(app->Sprites().RasterisedCount(), before);
    // The scene uses two pictures, the block and the placeholder. A higher count would mean that
    // textures of the old size are still held.
    EXPECT_LE(app->Sprites().TextureCount(), 2u);
}

}  // namespace
}  // namespace tess
