// Every front end rasterises sprites at the sizes of one ladder, so a sprite at a steady size
// makes one texture and is never drawn much smaller or larger than it was rasterised.
#include "platform/sprite_index.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(SpriteLadderTest, StepsKeepTexturesNearTheirDrawnSize) {
    struct Case {
        float scale;
        int step;
    };
    // 1.0105 is how much larger than its design size the game's camera draws everything.
    const Case cases[] = {{1, 0},     {0.5f, -6}, {2, 6},       {0.51f, -5},
                          {1.02f, 1}, {0.99f, 0}, {1.0105f, 0}, {0.5f * 1.0105f, -6}};
    for (const auto& c : cases) {
        EXPECT_EQ(sprite_ladder::Step(c.scale), c.step) << c.scale;
        const float chosen = sprite_ladder::Scale(c.step);
        EXPECT_GE(chosen * sprite_ladder::kMaxEnlargement, c.scale * 0.999f) << "enlarged too much";
        EXPECT_LT(chosen, c.scale * 1.13f) << "shrunk too much";
    }
    EXPECT_EQ(sprite_ladder::Step(0), sprite_ladder::Step(-1));
}

TEST(SpriteLadderTest, TexturesStayBetweenAFewPixelsAndTheLargestSide) {
    const SpriteEntry cell{"cell", "cell.svg", 100, 100};
    // Drawn at its design size at half the design canvas: step -6, 50 x 50 pixels.
    const int half = sprite_ladder::StepFor(cell, 50, 50);
    EXPECT_EQ(half, -6);
    EXPECT_EQ(sprite_ladder::SizeAt(cell, half).width, 50);
    // The larger of the two scales decides, so the texture is never enlarged when drawn.
    EXPECT_EQ(sprite_ladder::StepFor(cell, 50, 100), 0);
    // Huge and tiny sizes are held within what a texture may be.
    const SpriteEntry wide{"backdrop", "backdrop.svg", 1080, 1920};
    EXPECT_LE(sprite_ladder::SizeAt(wide, sprite_ladder::StepFor(wide, 1e6f, 1e6f)).height,
              sprite_ladder::kMaxSide);
    EXPECT_GE(sprite_ladder::SizeAt(cell, sprite_ladder::StepFor(cell, 0.01f, 0.01f)).width, 4);
}

}  // namespace
}  // namespace tess
