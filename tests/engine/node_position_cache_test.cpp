/*
 * Compares a position cache with Node::Position() on small node trees, byte for byte, before and
 * after the world position changes. Board builds the tree and holds the lookup loop, in which each
 * round opens with Begin and the number of slots. The first test fills a cache, applies one change
 * and looks up two more rounds; the second puts the cell under more parents than the cache keeps
 * and moves the topmost one.
 */
#include "engine/node_position_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/world_transform.h"

namespace tess {
namespace {

bool SameBits(Vec3 a, Vec3 b) {
    // Bytes rather than ==, so that 0 and -0 count as different and a NaN equals the same NaN.
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

// A board of cells under a turned, scaled and moved parent, as the play scene lays it out, with
// odd fractions so that any change of the arithmetic would show in the low bits.
struct Board {
    // The references below are bound in declaration order, each through the node above it, so this
    // order must stay.
    Node root{"root"};
    Node& frame = root.CreateChild("frame");
    Node& board = frame.CreateChild("board");
    Node& other = frame.CreateChild("other");
    std::vector<Node*> cells;

    Board() {
        root.localPosition = {0.37f, -1.13f, 0};
        frame.localScale = {0.913f, 0.913f, 1};
        frame.localRotation = 0;
        board.localPosition = {-4.3f, 4.7f, 0.1f};
        board.localScale = {1.07f, 0.97f, 1};
        other.localPosition = {2.9f, -0.3f, 0};
        for (int i = 0; i < 12; ++i) {
            Node& cell = board.CreateChild("cell" + std::to_string(i));
            // Four columns and three rows, running right and down: cell 6 sits at (2.02, -0.99).
            cell.localPosition = {static_cast<float>(i % 4) * 1.01f, -static_cast<float>(i / 4) * 0.99f, 0};
            cells.push_back(&cell);
        }
    }

    // Every cell looked up through the cache: each must be what Position() gives, bit for bit.
    void ExpectCacheAgrees(NodePositionCache& cache, const std::string& after) {
        cache.Begin(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const Vec3 kept = cache.Position(i, *cells[i]);
            const Vec3 fresh = cells[i]->Position();
            EXPECT_TRUE(SameBits(kept, fresh))
                << "cell " << i << " after " << after << ": (" << kept.x << ", " << kept.y << ") instead of ("
                << fresh.x << ", " << fresh.y << ")";
        }
    }
};

TEST(NodePositionCacheTest, GivesWhatPositionGivesAfterEveryKindOfMove) {
    struct Change {
        const char* name;
        std::function<void(Board&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](Board&) {}},
        {"the board moved", [](Board& b) { b.board.localPosition.x += 0.25f; }},
        {"the board scaled",
         [](Board& b) {
             b.board.localScale = {1.2f, 1.2f, 1};
         }},
        {"the board turned", [](Board& b) { b.board.localRotation = 90; }},
        {"a grandparent moved", [](Board& b) { b.root.localPosition.y += 3.5f; }},
        {"a grandparent turned", [](Board& b) { b.frame.localRotation = 33.3f; }},
        {"one cell moved", [](Board& b) { b.cells[5]->localPosition.y -= 0.5f; }},
        {"a cell moved to another parent", [](Board& b) { b.cells[7]->SetParent(&b.other); }},
        {"the board hung under another node", [](Board& b) { b.board.SetParent(&b.other); }},
    };
    for (const Change& change : changes) {
        // A new tree and cache for each change, so that changes do not add up.
        Board board;
        NodePositionCache cache;
        board.ExpectCacheAgrees(cache, "the first round");
        change.apply(board);
        board.ExpectCacheAgrees(cache, change.name);
        // The second look catches a refresh that gave the right answer but stored a wrong one.
        board.ExpectCacheAgrees(cache, std::string(change.name) + ", asked again");
    }
}

TEST(NodePositionCacheTest, AChainDeeperThanTheStepsKeptIsWorkedOutEachTime) {
    Node root("root");
    Node* at = &root;
    for (int depth = 0; depth < 12; ++depth) {
        at = &at->CreateChild("level" + std::to_string(depth));
        at->localPosition = {0.1f * static_cast<float>(depth), 0.3f, 0};
        at->localScale = {1.01f, 0.99f, 1};
    }
    Node& cell = at->CreateChild("cell");
    cell.localPosition = {1.5f, -2.5f, 0};
    NodePositionCache cache;
    for (int round = 0; round < 3; ++round) {
        // The root stands at 0, 0.7 and 1.4 in turn. A cache that compared just the nearest
        // parents would return the previous round's position here.
        root.localPosition.x = static_cast<float>(round) * 0.7f;  // beyond the kept steps
        cache.Begin(1);
        EXPECT_TRUE(SameBits(cache.Position(0, cell), cell.Position())) << "round " << round;
    }
    // Nothing moved since the WorldTransform was built, yet Matches says no: for so long a chain,
    // false means "work it out again", not "it moved".
    EXPECT_FALSE(WorldTransform(cell).Matches(cell))
        << "a way longer than the steps kept is never taken as unchanged";
}

}  // namespace
}  // namespace tess
