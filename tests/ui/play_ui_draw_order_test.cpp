// What covers what on the play screen: a piece in hand over everything but the popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "pieces/block.h"
#include "play_ui_support.h"

namespace tess {
namespace {

using testing::PlayUiScene;

// The roots that hold the popups of the play scene (the pause menu is one too).
const std::set<std::string> kPopupRoots = {"Popups", "PanelPause"};

struct OrderRange {
    int lowest = INT_MAX;
    int highest = INT_MIN;
    void Add(int order) {
        lowest = std::min(lowest, order);
        highest = std::max(highest, order);
    }
};

void CollectOrders(const Node& node, OrderRange& range) {
    std::vector<SpriteRenderer*> sprites;
    node.GetComponentsInChildren(sprites, true);
    for (const SpriteRenderer* sprite : sprites) range.Add(sprite->sortingOrder);
    std::vector<TextLabel*> labels;
    node.GetComponentsInChildren(labels, true);
    for (const TextLabel* label : labels) range.Add(label->sortingOrder);
}

TEST(PlayDrawOrderTest, APieceDraggedUpToTheTopBarIsDrawnOverTheBarAndUnderEveryPopup) {
    PlayUiScene scene;
    GameplayControl& controller = scene.Start();
    Block& piece = scene.Tray(1);
    ASSERT_TRUE(piece.node().ActiveSelf());
    // Up to the score text, and held there.
    scene.app.PressAt(piece.node().Position());
    scene.app.Frames(1);
    scene.app.MoveTo(scene.TopBar().TxtScoreOutLine->node().Position());
    scene.app.Frames(5);
    Block& proxy = *controller.moveBlock;
    ASSERT_TRUE(proxy.node().ActiveInHierarchy()) << "the piece is in hand";

    OrderRange inHand;
    CollectOrders(proxy.node(), inHand);
    OrderRange screen;
    OrderRange popups;
    for (const auto& root : scene.app.engine().ActiveScene().Roots()) {
        if (root.get() == &proxy.node() || root->Find(proxy.node().name) == &proxy.node()) continue;
        CollectOrders(*root, kPopupRoots.contains(root->name) ? popups : screen);
    }
    EXPECT_GT(inHand.lowest, screen.highest) << "the score, the buttons and the effects stay under the piece";
    EXPECT_LT(inHand.highest, popups.lowest) << "a popup still covers the piece";
    scene.app.Release();
    scene.app.Frames(1);
}

}  // namespace
}  // namespace tess
