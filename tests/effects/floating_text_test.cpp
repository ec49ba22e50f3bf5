#include "effects/floating_text.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "platform/headless.h"

namespace tess {
namespace {

// The line bonus is shown again for every bonus; each showing must play from the start and
// the text must not stay on the board once it has played.
TEST(FloatingTextTest, EachShowingRisesFadesAndHidesAndAnEarlyReshowStartsOver) {
    HeadlessApp app;
    Node& node = app.engine().ActiveScene().CreateRoot("TextGetScoreEffect");
    node.localPosition = {0, 1.5f, 0};
    auto& label = node.AddComponent<TextLabel>("+10");
    auto& text = node.AddComponent<FloatingText>();
    node.SetActive(false);

    node.SetActive(true);
    app.Seconds(text.lifetime / 2);
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_GT(node.localPosition.y, 1.5f);
    node.SetActive(false);  // a second bonus arrives mid-way
    node.SetActive(true);
    EXPECT_FLOAT_EQ(node.localPosition.y, 1.5f);
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    app.Seconds(text.lifetime * 0.9f);
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_LT(label.color.a, 1.0f);
    app.Seconds(text.lifetime * 0.2f);
    EXPECT_FALSE(node.ActiveSelf());
}

}  // namespace
}  // namespace tess
