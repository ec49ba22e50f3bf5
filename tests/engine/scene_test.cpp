/*
 * Checks how scenes are replaced and how nodes wake, switch on and off, take their place in the
 * world and answer presses and linecasts. SetUp registers two scenes whose Probe components write
 * their callbacks into one journal, so a test can compare the whole order of events. Manager
 * counts itself in statics to show what survives a load. LoadSceneNow switches at once, whereas
 * LoadScene needs a frame to take effect.
 */
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/persistent_singleton.h"
#include "engine_test_support.h"
#include "platform/headless.h"

namespace tess {
namespace {

using testing::Probe;

// A persistent singleton in the style of the game's managers.
class Manager : public Component {
public:
    // Shared by all tests in the process, which is why SetUp clears both values.
    static inline Manager* instance = nullptr;
    static inline int startUps = 0;
    void Awake() override { ClaimPersistentSingleton(instance, this); }
    void Start() override { ++startUps; }
    void OnDestroy() override {
        // A second copy is destroyed while the first lives on. Without this check its teardown
        // would clear the pointer to the survivor.
        if (instance == this) instance = nullptr;
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Manager::instance = nullptr;
        Manager::startUps = 0;
        engine.RegisterScene("main_menu", [this](Scene& scene) {
            scene.CreateRoot("GameManager").AddComponent<Manager>();
            scene.CreateRoot("menu").AddComponent<Probe>(&journal, "menu");
        });
        engine.RegisterScene("scn_play", [this](Scene& scene) {
            scene.CreateRoot("board").AddComponent<Probe>(&journal, "play");
        });
    }
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    HeadlessApp app;
    Engine& engine = app.engine();
};

TEST_F(SceneTest, APersistentSingletonSurvivesReloadsAndASecondCopyRemovesItself) {
    engine.LoadSceneNow("main_menu");
    app.Frames(1);
    Manager* first = Manager::instance;
    ASSERT_NE(first, nullptr);
    engine.LoadScene("scn_play");
    app.Frames(1);
    engine.LoadScene("main_menu");
    // More than the one frame the switch needs, so that a second copy has time to wake, remove
    // itself and, if it wrongly stayed, raise startUps.
    app.Frames(3);
    EXPECT_EQ(Manager::instance, first);
    EXPECT_EQ(Manager::startUps, 1);
    int managers = 0;
    // Both scenes are counted, since a leftover copy could sit in either; the total must be the
    // one survivor.
    for (const auto& root : engine.PersistentScene().Roots())
        managers += root->GetComponent<Manager>() ? 1 : 0;
    for (const auto& root : engine.ActiveScene().Roots()) managers += root->GetComponent<Manager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

TEST_F(SceneTest, ReplacingASceneTearsTheOldOneDownBeforeTheNewOneWakes) {
    engine.LoadSceneNow("main_menu");
    app.Frames(1);
    // Drops the entries from the menu's own waking, leaving just those of the switch.
    journal.clear();
    engine.LoadScene("scn_play");
    app.Frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"menu.OnDisable", "menu.OnDestroy", "play.Awake", "play.OnEnable"}));
    // Start is not part of the switch: it comes one frame after Awake and OnEnable.
    app.Frames(1);
    EXPECT_EQ(journal.back(), "play.Start");
    EXPECT_EQ(engine.ActiveScene().Name(), "scn_play");
}

TEST_F(SceneTest, AnAsyncLoadWaitsForPermissionToActivate) {
    engine.LoadSceneNow("main_menu");
    auto load = engine.LoadSceneAsync("scn_play");
    // Withheld before the first frame, so the load cannot finish early. It then rests at 0.9, with
    // the old scene still active, until permission is given.
    load->allowSceneActivation = false;
    app.Frames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.ActiveScene().Name(), "main_menu");
    load->allowSceneActivation = true;
    app.Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.ActiveScene().Name(), "scn_play");
}

TEST_F(SceneTest, TemplatesWakeOnlyOnceTheirWholeTreeExists) {
    // The builder adds this component before it creates the child. An Awake run straight from
    // AddComponent would find no child and leave sawSibling false.
    struct Finder : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = node().Find("child") != nullptr; }
    };
    NodeTemplate cell{"cell", [](Node& n) {
                          n.AddComponent<Finder>();
                          n.CreateChild("child");
                      }};
    Node& made = engine.ActiveScene().Instantiate(cell, nullptr, {1, 2, 0});
    EXPECT_TRUE(made.GetComponent<Finder>()->sawSibling);
    EXPECT_EQ(made.Position(), (Vec3{1, 2, 0}));
}

TEST_F(SceneTest, ActivationFlowsDownTheHierarchyAndStartPrecedesUpdate) {
    Node& parent = engine.ActiveScene().CreateRoot("parent");
    Node& child = parent.CreateChild("child");
    auto& probe = child.AddComponent<Probe>(&journal, "child");
    // Both frames count as updates, because Start runs in the first frame and does not use it up.
    app.Frames(2);
    EXPECT_EQ(probe.updates, 2);
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Hiding the parent leaves the child's own flag alone, so showing the parent again brings the
    // child back.
    EXPECT_TRUE(child.ActiveSelf());
    app.Frames(2);
    EXPECT_EQ(probe.updates, 2);
    parent.SetActive(true);
    // No frame has run since SetActive(true), so the last OnEnable came from within that call.
    // Awake is not repeated.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                                 "child.OnDisable", "child.OnEnable"}));
}

TEST_F(SceneTest, WorldTransformsComposeThroughParents) {
    Node& board = engine.ActiveScene().CreateRoot("board");
    board.localPosition = {1, 1, 0};
    board.localScale = {2, 2, 1};
    board.localRotation = 90;
    Node& cell = board.CreateChild("cell");
    cell.localPosition = {1, 0, 0};
    // Scale, then turn, then move: (1, 0) becomes (2, 0), turned by 90 degrees (0, 2), and with
    // the board's (1, 1) added (1, 3).
    const Vec3 world = cell.Position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 3.0f, 1e-5f);
    // The way back: (5, 5) less (1, 1) is (4, 4), turned back (4, -4), halved (2, -2) as the local
    // position.
    cell.SetPosition({5, 5, 0});
    EXPECT_NEAR(cell.Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(cell.Position().y, 5.0f, 1e-5f);
}

TEST_F(SceneTest, PressesReachTheTopmostColliderAndAClickNeedsTheReleaseOverIt) {
    engine.camera.orthographicSize = 5;
    int clicks = 0;
    Node& back = engine.ActiveScene().CreateRoot("back");
    back.AddComponent<BoxCollider2D>(Vec2{4, 4}, 0);
    // Adding 100 tells the two buttons apart: a total of 1 means the front one alone was clicked.
    back.AddComponent<Button>([&] { clicks += 100; });
    Node& front = engine.ActiveScene().CreateRoot("front");
    front.AddComponent<BoxCollider2D>(Vec2{1, 1}, 5);
    front.AddComponent<Button>([&] { ++clicks; });
    app.PressAt({0, 0, 0});
    // A frame between press and release lets the engine see them as two events.
    app.Frames(1);
    app.Release();
    app.Frames(1);
    EXPECT_EQ(clicks, 1);
    app.PressAt({0, 0, 0});
    app.Frames(1);
    // Outside both boxes, which reach 0.5 and 2 from the origin, so the release ends the press
    // without a click.
    app.MoveTo({3, 3, 0});
    app.Release();
    app.Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SceneTest, ALinecastListsTheCollidersItCrossesNearestFirst) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 4; ++i) {
        Node& n = engine.ActiveScene().CreateRoot("box" + std::to_string(i));
        // The boxes stand at x = 6, 4, 2 and 0, far to near, so a list in creation order would
        // fail. The line ends at 4.5 and misses the first box.
        n.localPosition = {static_cast<float>(3 - i) * 2.0f, 0, 0};
        n.tag = "Grid";
        n.AddComponent<BoxCollider2D>();
        nodes.push_back(&n);
    }
    auto hits = engine.LinecastAll({-1, 0}, {4.5f, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0]->node(), nodes[3]);
    EXPECT_EQ(&hits[2]->node(), nodes[1]);
}

}  // namespace
}  // namespace tess
