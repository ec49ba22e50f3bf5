// The picture keeps 9:16 in any window, and a pointer in window pixels lands on the same world
// point the player sees under it (y flipped, bars excluded).
#include "platform/letterbox.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(LetterboxTest, FitsTheLargestCentredPortraitPicture) {
    struct Case {
        int drawableWidth, drawableHeight;
        Letterbox expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exact: no bars
        {1080, 1920, {0, 0, 1080, 1920}},   // high-DPI double size
        {1080, 960, {270, 0, 540, 960}},    // too wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // too tall: bars above and below
        {1920, 1080, {656, 0, 607, 1080}},  // landscape
        {0, 0, {0, 0, 1, 1}},               // minimised window
        {1, 1, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Letterbox::Fit(c.drawableWidth, c.drawableHeight), c.expected)
            << c.drawableWidth << "x" << c.drawableHeight;
    }
}

TEST(LetterboxTest, PointerPositionsFlipToTheEngineOrigin) {
    const Letterbox box = Letterbox::Fit(1080, 960);  // picture at x 270, 540 x 960
    const Vec2 topLeft = box.ToEngineScreen(270, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 960);
    const Vec2 bottomRight = box.ToEngineScreen(810, 960);
    EXPECT_FLOAT_EQ(bottomRight.x, 540);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
    const Vec2 inBar = box.ToEngineScreen(10, 480);
    EXPECT_LT(inBar.x, 0);
    // And back.
    const Vec2 drawable = box.ToDrawable({100, 200});
    EXPECT_FLOAT_EQ(drawable.x, 370);
    EXPECT_FLOAT_EQ(drawable.y, 760);
}

}  // namespace
}  // namespace tess
