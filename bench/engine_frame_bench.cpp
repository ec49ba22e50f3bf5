/*
 * Times a single engine step under a load set up once before the loop, with waits and tweens long
 * enough that the work stays nearly the same from step to step.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/sprite.h"
#include "platform/headless.h"

namespace tess {
namespace {

class Spinner : public Component {
public:
    void Update() override { node().localRotation += 0.1f; }
};

class Waiter : public Component {};

// The endless loop keeps the routine alive: at 1/120 s a step, it wakes about once in 120,000
// steps and waits again.
Routine WaitForever() {
    while (true) co_await WaitSeconds(1000.0f);
}

// One frame of a busy scene: 300 active nodes with a sprite and an updating component,
// 50 routines waiting and 50 tweens running.
void BM_Frame(benchmark::State& state) {
    HeadlessApp app;
    Engine& engine = app.engine();
    Node& root = engine.ActiveScene().CreateRoot("root");
    std::vector<Node*> nodes;
    for (int i = 0; i < 300; ++i) {
        Node& node = root.CreateChild("n" + std::to_string(i));
        node.AddComponent<SpriteRenderer>("block_0");
        node.AddComponent<Spinner>();
        nodes.push_back(&node);
    }
    auto& waiter = root.AddComponent<Waiter>();
    for (int i = 0; i < 50; ++i) waiter.StartRoutine(WaitForever());
    auto refill = [&] {
        // Tests the active count, not the number of calls, so a node drawn twice cannot leave
        // fewer than 50 tweens running.
        while (engine.tweens.ActiveCount() < 50) {
            Node& target = *nodes[engine.random.Range(0, 300)];
            engine.tweens.Move(target, {engine.random.Range(-5.0f, 5.0f), 0, 0}, 1.0e7f);
        }
    };
    refill();
    for (auto _ : state) {
        engine.Step(1.0f / 120.0f);
    }
    // Read after the loop, so they show whether the load lasted.
    state.counters["routines"] = static_cast<double>(engine.routines.Count());
    state.counters["tweens"] = static_cast<double>(engine.tweens.ActiveCount());
}
BENCHMARK(BM_Frame);

}  // namespace
}  // namespace tess
