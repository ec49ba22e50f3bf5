// The bubbles that float beside the board in levels that free cats: three beside random rows on
// the left, three on the right. A cleared row pops those beside it (grid_lines.cpp); a level may
// also move them after every move without lines.
#include "play/outside_bubbles.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cells/cell_displays.h"
#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr const char* kBubbleTag = "BubblePrefaps";
constexpr int kBubblesEachSide = 3;
constexpr int kSkins = 3;
// A bubble floats one cell beyond the board's edge.
constexpr float kBeyondEdge = 1.0f;
// Its sprite's half size, and what is kept clear between it and the screen's edge.
constexpr float kBubbleHalfSize = 0.5f;
constexpr float kScreenEdgeRoom = 0.1f;
constexpr float kIdleDelaySeconds = 2.0f;

// The leftmost and the rightmost cell of each row that has any cell at all, as world points.
void EdgePoints(const GameplayControl& controller, std::vector<Vec3>& left, std::vector<Vec3>& right) {
    for (int y = 0; y < controller.SizeMatrixY; ++y) {
        const Grid* first = nullptr;
        const Grid* last = nullptr;
        for (int x = 0; x < controller.SizeMatrixX; ++x) {
            const Grid* cell = controller.grids.At(x, y);
            if (cell == nullptr || cell->TypeId == ItemKind::NoCell) continue;
            if (first == nullptr) first = cell;
            last = cell;
        }
        if (first == nullptr) continue;
        left.push_back(first->node().Position());
        right.push_back(last->node().Position());
    }
}

// Orders the points by a random key each.
void ShuffleByKey(std::vector<Vec3>& points, Random& random) {
    std::vector<std::pair<float, Vec3>> keyed;
    for (const Vec3& point : points) keyed.emplace_back(random.Value(), point);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < points.size(); ++i) points[i] = keyed[i].second;
}

}  // namespace

NodeTemplate MakeOutsideBubblePrefab() {
    return {"BubblePrefap", [](Node& bubble) {
                bubble.tag = kBubbleTag;
                bubble.AddComponent<SpriteRenderer>("bubble_cat_0_level_1", CellDrawOrder::kItem);
                // Rows are tested against it when they clear.
                bubble.AddComponent<BoxCollider2D>(Vec2{0.9f, 0.9f});
                auto& creature = bubble.AddComponent<SkeletonAnimation>();
                creature.animations = {{"idle_1", 1.0f}, {"idle_2", 1.2f}};
            }};
}

float OutsideBubbleReach(const MapInfor& map) {
    if (!map.AutoSpawnBubble || map.CountQuest <= 0 || map.CountX <= 0) return 0;
    // Any row may have a cell in the outermost column, so the reach is the board's own width.
    return static_cast<float>(map.CountX - 1) / 2 + kBeyondEdge + kBubbleHalfSize + kScreenEdgeRoom;
}

void GameplayControl::SpawnBubbleOutBoder() {
    Engine& engine = Engine::Get();
    for (Node* bubble : _lstAutoBubble) {
        if (bubble != nullptr && bubble->ActiveSelf() && engine.pool.IsSpawned(*bubble))
            engine.pool.Despawn(*bubble);
    }
    _lstAutoBubble.clear();
    CountBubbleOutBoder = 0;
    const MapInfor& map = CurrentMap();
    if (!map.AutoSpawnBubble || map.CountQuest <= 0) return;

    std::vector<Vec3> left, right;
    EdgePoints(*this, left, right);
    Random& random = engine.random;
    ShuffleByKey(left, random);
    ShuffleByKey(right, random);
    // Three on the left from the first rows of the left list, three on the right from the fourth
    // to the sixth of the right list, so that the two sides pick their rows apart.
    for (int i = 0; i < 2 * kBubblesEachSide; ++i) {
        const bool onLeft = i < kBubblesEachSide;
        const std::vector<Vec3>& points = onLeft ? left : right;
        if (static_cast<size_t>(i) >= points.size()) {
            LogLine("GameplayControl: too few rows for the bubbles beside the board (" +
                    std::to_string(points.size()) + ")");
            break;
        }
        Vec3 at = points[static_cast<size_t>(i)];
        at.x += onLeft ? -kBeyondEdge : kBeyondEdge;
        at.z = 0;
        Node& bubble = engine.pool.Spawn(BubblePrefap, at, 0, Board);
        bubble.SetPosition(at);
        const int skin = random.Range(0, kSkins);
        if (auto* creature = bubble.GetComponent<SkeletonAnimation>()) {
            if (static_cast<size_t>(skin) < LstBallSmallDog.size())
                creature->skeletonData = LstBallSmallDog[static_cast<size_t>(skin)];
            SetSprite(&bubble, creature->skeletonData + "_level_1");
            if (!LstStringIdle_SmallDog.empty()) {
                const auto idle =
                    static_cast<size_t>(random.Range(0, static_cast<int>(LstStringIdle_SmallDog.size())));
                creature->SetAnimation(0, "", false);
                creature->AddAnimation(0, LstStringIdle_SmallDog[idle], true,
                                       random.Range(0.0f, kIdleDelaySeconds));
            }
        }
        _lstAutoBubble.push_back(&bubble);
        CountBubbleOutBoder += 1;
    }
}

}  // namespace tess
