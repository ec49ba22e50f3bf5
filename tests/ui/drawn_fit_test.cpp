/*
 * Puts a camera, a backdrop sprite and a caption into a fresh headless app for each case, lets a
 * first draw fit them, then changes the text or the window and draws again. CoverScreen works on
 * the sprite of its own node and FittedText on the label of its own node. The new fit is looked
 * for after PrepareDraw, not after a plain frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "platform/headless.h"
#include "ui/menu_layout.h"
#include "ui/widgets.h"

namespace tess {
namespace {

// A caption that fits its text and a backdrop that covers the screen do nothing in a frame's
// Update; what they follow may change at any frame, and the very next drawn frame shows it.
TEST(DrawnFitTest, WhatACaptionOrABackdropFollowsShowsAtTheNextDraw) {
    struct Case {
        const char* name;
        std::function<void(Engine&, TextLabel&)> change;
        std::function<void(Engine&, TextLabel&, SpriteRenderer&)> expectFitted;
    };
    const Case cases[] = {
        {"a longer caption",
         [](Engine&, TextLabel& label) { label.text = "A caption far too long for its place"; },
         [](Engine&, TextLabel& label, SpriteRenderer&) {
             EXPECT_FLOAT_EQ(label.height, FitTextHeight(label.text, 1.0f, 4.0f));
             // The equality above would also hold for a text that fits at full height; this bound
             // proves that the height came down from 1.0f.
             EXPECT_LT(label.height, 1.0f);
         }},
        {"a taller window", [](Engine& engine, TextLabel&) { engine.screen.Resize(1080, 2400); },
         [](Engine& engine, TextLabel&, SpriteRenderer& backdrop) {
             EXPECT_FLOAT_EQ(backdrop.size.y, 2 * VisibleHalfHeight(engine));
             // 1080 by 2400 is about 2.22 times as tall as wide; the bound makes sure that the
             // case really needs more than the design height.
             EXPECT_GT(backdrop.size.y, 2 * kDesignHalfHeight);
         }},
        {"a wider window", [](Engine& engine, TextLabel&) { engine.screen.Resize(1536, 2048); },
         [](Engine& engine, TextLabel&, SpriteRenderer& backdrop) {
             EXPECT_FLOAT_EQ(backdrop.size.x, 2 * VisibleHalfWidth(engine));
             EXPECT_GT(backdrop.size.x, 2 * kDesignHalfWidth);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessApp app;
        Engine& engine = app.engine();
        Scene& scene = engine.ActiveScene();
        scene.CreateRoot("Camera").AddComponent<ScreenCamera>();
        Node& backdropNode = scene.CreateRoot("Backdrop");
        auto& backdrop = backdropNode.AddComponent<SpriteRenderer>("bg_play", 0, Vec2{10.6875f, 19});
        backdropNode.AddComponent<CoverScreen>(kDesignAspect);
        Node& captionNode = scene.CreateRoot("Caption");
        auto& label = captionNode.AddComponent<TextLabel>("Best", 1.0f, 1);
        captionNode.AddComponent<FittedText>(1.0f, 4.0f);
        app.Frames(3);
        // Fits everything to the old text and window first, so the change below has to be noticed
        // by components that had already settled.
        engine.PrepareDraw();
        app.Frames(3);
        c.change(engine, label);
        app.Frames(1);
        engine.PrepareDraw();
        c.expectFitted(engine, label, backdrop);
    }
}

}  // namespace
}  // namespace tess
