#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/sprite.h"
#include "support/play_fixture.h"

namespace tess {
namespace {

using testing::PlayScene;

// The frame tiles under the board's frame node, counted by name (the board's panel aside).
std::map<std::string, int> FrameTiles(GameplayControl& controller) {
    std::map<std::string, int> tiles;
    for (const auto& tile : controller.gameplayPlaceholder->Children()) {
        if (!tile->IsDestroyed() && tile->name != "BoardPanel") ++tiles[tile->name];
    }
    return tiles;
}

// Rebuilds the frame after the board's shape was changed in place.
std::map<std::string, int> Reframe(GameplayControl& controller) {
    for (const auto& tile : controller.gameplayPlaceholder->Children()) tile->Destroy();
    controller.CreateMapPanel();
    return FrameTiles(controller);
}

TEST(BoardFrameTest, AFullBoardGetsFourCornersAndAnEdgeOnEveryRimSide) {
    PlayScene scene;
    GameplayControl& controller = scene.Start();
    const auto tiles = FrameTiles(controller);
    EXPECT_EQ(tiles, (std::map<std::string, int>{{"frame_fill_one_corner_up", 1},
                                                 {"frame_fill_one_corner_right", 1},
                                                 {"frame_fill_one_corner_bottom", 1},
                                                 {"frame_fill_one_corner_left", 1},
                                                 {"frame_empty_edge_up", 8},
                                                 {"frame_empty_edge_right", 8},
                                                 {"frame_empty_edge_down", 8},
                                                 {"frame_empty_edge_left", 8}}));
    EXPECT_EQ(controller.StatusTile(0), "0110") << "the top-left cell has a lower and a right neighbour";
    EXPECT_EQ(controller.StatusTile(11), "1111");
}

TEST(BoardFrameTest, AHoleWithNeighboursOnAllSidesTakesItsOwnTileAndTheyGetNoEdgeTowardsIt) {
    PlayScene scene;
    GameplayControl& controller = scene.Start();
    scene.Cell(4, 4).TypeId = ItemKind::NoCell;
    auto tiles = Reframe(controller);
    EXPECT_EQ(tiles["frame_empty_four_corner"], 1);
    EXPECT_EQ(tiles["frame_empty_edge_up"], 8) << "only the board's own rim has edges";
    EXPECT_EQ(controller.StatusTile(4 * 10 + 4), "1111");
    EXPECT_EQ(controller.StatusTile(3 * 10 + 4), "1101") << "the hole is not a present neighbour";

    // A hole on the rim with three present neighbours has its own tile too; the rim cells
    // above and below it turn into corners, and none gets an edge towards it.
    scene.Cell(4, 4).TypeId = 0;
    scene.Cell(0, 4).TypeId = ItemKind::NoCell;
    tiles = Reframe(controller);
    EXPECT_EQ(tiles["frame_empty_two_corner_bottom"], 1);
    EXPECT_EQ(tiles["frame_fill_one_corner_right"], 2);
    EXPECT_EQ(tiles["frame_fill_one_corner_up"], 2);
    EXPECT_EQ(tiles["frame_empty_edge_up"], 5);
    EXPECT_EQ(tiles["frame_empty_edge_down"], 8) << "the right rim is untouched";
}

TEST(BoardFrameTest, HolesWithoutATileOfTheirOwnLeaveTheSideOpenSoTheFrameFollowsTheShape) {
    PlayScene scene;
    GameplayControl& controller = scene.Start();
    // A whole top row of holes: each has only its lower neighbour, so none gets a tile and the
    // board is framed as if it were one row shorter.
    for (int x = 0; x < 10; ++x) scene.Cell(x, 0).TypeId = ItemKind::NoCell;
    const auto tiles = Reframe(controller);
    EXPECT_EQ(tiles, (std::map<std::string, int>{{"frame_fill_one_corner_up", 1},
                                                 {"frame_fill_one_corner_right", 1},
                                                 {"frame_fill_one_corner_bottom", 1},
                                                 {"frame_fill_one_corner_left", 1},
                                                 {"frame_empty_edge_up", 7},
                                                 {"frame_empty_edge_right", 8},
                                                 {"frame_empty_edge_down", 7},
                                                 {"frame_empty_edge_left", 8}}));
    EXPECT_EQ(controller.StatusTile(1), "0110") << "cell [0, 1] is now a top-left corner";
}

// The board's panel: strips under the cells that cover every board cell and no hole, and that
// stay whole while the cells pop in during a new game's wave.
std::vector<const SpriteRenderer*> PanelStrips(GameplayControl& controller) {
    std::vector<const SpriteRenderer*> strips;
    for (const auto& tile : controller.gameplayPlaceholder->Children()) {
        if (tile->IsDestroyed() || tile->name != "BoardPanel") continue;
        for (const auto& strip : tile->Children()) strips.push_back(strip->GetComponent<SpriteRenderer>());
    }
    return strips;
}

bool PanelCovers(const std::vector<const SpriteRenderer*>& strips, Vec3 point) {
    for (const SpriteRenderer* strip : strips) {
        const Vec3 centre = strip->node().Position();
        const Vec3 scale = strip->node().LossyScale();
        if (std::abs(point.x - centre.x) < strip->size.x * scale.x / 2 &&
            std::abs(point.y - centre.y) < strip->size.y * scale.y / 2)
            return true;
    }
    return false;
}

TEST(BoardFrameTest, AnOpaquePanelUnderTheCellsCoversTheBoardThroughoutTheNewGameWave) {
    PlayScene scene;
    GameplayControl& controller = scene.Start();
    scene.Cell(4, 4).TypeId = ItemKind::NoCell;
    Reframe(controller);
    auto strips = PanelStrips(controller);
    ASSERT_EQ(strips.size(), 11u) << "one strip a row, two in the row the hole cuts";
    for (const SpriteRenderer* strip : strips) {
        EXPECT_EQ(strip->sprite, "colorBg");
        EXPECT_LT(strip->sortingOrder, 0) << "under every layer of the cells";
    }
    EXPECT_FALSE(PanelCovers(strips, scene.Cell(4, 4).node().Position())) << "the hole stays open";

    // A new game: the cells pop in along the wave, the panel stays whole under them.
    scene.Cell(4, 4).TypeId = 0;
    controller.StartNewGame();
    bool sawSmallCell = false;
    for (int frame = 0; frame < 120; ++frame) {
        scene.app.Frames(1);
        strips = PanelStrips(controller);
        for (Grid* grid : controller.ListAllGrids) {
            sawSmallCell = sawSmallCell || grid->node().localScale.x < 0.9f;
            // Between the cells' corners too: the gutter of a shrunken cell.
            const Vec3 corner = grid->node().Position() + Vec3{0.45f, 0.45f, 0};
            ASSERT_TRUE(PanelCovers(strips, corner)) << grid->X << ", " << grid->Y << " at frame " << frame;
        }
    }
    EXPECT_TRUE(sawSmallCell) << "the wave ran";
}

}  // namespace
}  // namespace tess
