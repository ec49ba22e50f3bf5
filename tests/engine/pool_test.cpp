#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "platform/headless.h"

namespace tess {
namespace {

class PoolTest : public ::testing::Test {
protected:
    HeadlessApp app;
    Engine& engine = app.engine();
    NodeTemplate cell{"cell", [](Node& n) { n.AddComponent<SpriteRenderer>("sprGrid"); }};
    NodeTemplate spark{"spark", nullptr};
};

TEST_F(PoolTest, ADespawnedNodeIsReusedForItsOwnTemplateOnly) {
    Node& first = engine.pool.Spawn(cell, {1, 0, 0});
    first.GetComponent<SpriteRenderer>()->color = {1, 0, 0, 1};
    engine.pool.Despawn(first);
    EXPECT_FALSE(first.ActiveSelf());
    Node& other = engine.pool.Spawn(spark);
    EXPECT_NE(&other, &first);
    Node& again = engine.pool.Spawn(cell, {2, 3, 0});
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveInHierarchy());
    EXPECT_EQ(again.Position(), (Vec3{2, 3, 0}));
    // Pooled objects come back as they were left.
    EXPECT_EQ(again.GetComponent<SpriteRenderer>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(PoolTest, DespawnAllParksEverySpawnedNodeEvenOnesMovedUnderOtherParents) {
    Node& board = engine.ActiveScene().CreateRoot("Board");
    for (int i = 0; i < 5; ++i) engine.pool.Spawn(cell).SetParent(&board);
    engine.pool.Spawn(spark, {}, 0, &board);
    EXPECT_EQ(engine.pool.SpawnedCount(), 6u);
    engine.pool.DespawnAll();
    EXPECT_EQ(engine.pool.SpawnedCount(), 0u);
    EXPECT_EQ(engine.pool.ParkedCount(), 6u);
    EXPECT_TRUE(board.Children().empty());
    for (int i = 0; i < 5; ++i) engine.pool.Spawn(cell);
    EXPECT_EQ(engine.pool.ParkedCount(), 1u);
}

TEST_F(PoolTest, ADelayedDespawnWaitsItsTimeAndASceneChangeForgetsThePool) {
    Node& effect = engine.pool.Spawn(spark);
    engine.pool.Despawn(effect, 0.5f);
    app.Seconds(0.4f);
    EXPECT_TRUE(engine.pool.IsSpawned(effect));
    app.Seconds(0.2f);
    EXPECT_FALSE(engine.pool.IsSpawned(effect));

    engine.RegisterScene("next", [](Scene&) {});
    engine.LoadSceneNow("next");
    EXPECT_EQ(engine.pool.SpawnedCount() + engine.pool.ParkedCount(), 0u);
    Node& fresh = engine.pool.Spawn(cell);
    EXPECT_TRUE(fresh.ActiveInHierarchy());
}

// An effect that returns itself early while its spawner also asked for a later despawn: the
// later request belonged to the first spawn and must not cut the next spawn short.
TEST_F(PoolTest, ADelayedDespawnOfAnEarlierSpawnDoesNotEndTheNextOne) {
    Node& effect = engine.pool.Spawn(spark);
    engine.pool.Despawn(effect, 0.4f);  // the effect's own lifetime
    engine.pool.Despawn(effect, 2.0f);  // the spawner's upper bound
    app.Seconds(0.5f);
    ASSERT_FALSE(engine.pool.IsSpawned(effect));
    app.Seconds(1.3f);
    Node& again = engine.pool.Spawn(spark);
    ASSERT_EQ(&again, &effect);
    engine.pool.Despawn(again, 0.4f);
    app.Seconds(0.3f);  // past the first spawn's two seconds
    EXPECT_TRUE(engine.pool.IsSpawned(again)) << "the new spawn keeps its own lifetime";
    app.Seconds(0.2f);
    EXPECT_FALSE(engine.pool.IsSpawned(again));
}

}  // namespace
}  // namespace tess
