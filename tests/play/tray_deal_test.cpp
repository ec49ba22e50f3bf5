// Dealing the tray: colours, the first deal of a level, and the supply tables the deals draw from,
// checked through the app's own supply as real games use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cells/item_kind.h"
#include "engine/log.h"
#include "pieces/loading_control.h"
#include "pieces/piece_supply.h"
#include "save/game_manager.h"
#include "support/play_fixture.h"

namespace tess {
namespace {

using testing::PlayScene;
using testing::Shape;
using testing::SingleCell;

// Four shapes that can be told apart, shape k with k + 1 cells in a row.
std::vector<PieceMatrix> FourShapes() {
    return {SingleCell(), Shape({".....", ".....", "..##.", ".....", "....."}),
            Shape({".....", ".....", ".###.", ".....", "....."}),
            Shape({".....", ".....", ".####", ".....", "....."})};
}

WeightTable Weights(std::vector<float> weights) {
    WeightTable table{};
    std::copy(weights.begin(), weights.end(), table.begin());
    return table;
}

// A play scene whose supply is the test's own: four shapes, weights set by the test.
class OwnSupplyTest : public ::testing::Test {
protected:
    void StartWith(const WeightTable& weights, int modeGame) {
        ShapeCatalogue catalogue;
        for (const PieceMatrix& shape : shapes) catalogue.Add(shape);
        supply = PieceSupply(catalogue, PieceWeightTables{});
        scene.options.services.listBlockData = &shapes;
        scene.options.services.supply = &supply;
        scene.Start();
        // After the start, which puts the (empty) Classic table in force.
        supply.InitPercentBlockData(weights);
        scene.record.ModeGame = modeGame;
    }
    int ShapeIn(int slot) {
        const auto found = std::find(shapes.begin(), shapes.end(), scene.Tray(slot).MatrixMoveBlock);
        return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
    }
    std::set<int> ShapesInTray() {
        std::set<int> ids;
        for (int slot = 0; slot < 3; ++slot) ids.insert(ShapeIn(slot));
        return ids;
    }

    std::vector<PieceMatrix> shapes = FourShapes();
    PieceSupply supply;
    PlayScene scene;
};

TEST_F(OwnSupplyTest, EveryDealGivesTheThreeSlotsThreeDifferentColours) {
    StartWith(Weights({25, 25, 25, 25}), 2);
    GameplayControl& controller = scene.Controller();
    std::set<std::vector<BlockColor>> seen;
    for (int deal = 0; deal < 60; ++deal) {
        if (deal % 2 == 0) {
            controller.SpawnBlockMove();
        } else {
            controller.SpawnBlockMoveModeClassic();
        }
        const std::vector<BlockColor> colours = {scene.Tray(0).blockColor(), scene.Tray(1).blockColor(),
                                                 scene.Tray(2).blockColor()};
        EXPECT_EQ(std::set<BlockColor>(colours.begin(), colours.end()).size(), 3u) << "deal " << deal;
        for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(scene.Tray(slot).node().ActiveSelf());
        seen.insert(colours);
    }
    EXPECT_GT(seen.size(), 20u) << "the colours are shuffled for every deal";
}

TEST_F(OwnSupplyTest, TheFirstDealOfALevelHasThreeDifferentShapesWhereARefillMayRepeat) {
    // Shape 0 comes up nine times in ten: repeats are the rule unless the dealer redraws.
    StartWith(Weights({90, 5, 5, 0}), 2);
    GameplayControl& controller = scene.Controller();
    int refillsWithRepeats = 0;
    for (int deal = 0; deal < 30; ++deal) {
        controller.SpawnBlockMove();
        EXPECT_EQ(ShapesInTray(), (std::set<int>{0, 1, 2})) << "first deal " << deal;
        controller.SpawnBlockMoveModeClassic();
        if (ShapesInTray().size() < 3) ++refillsWithRepeats;
    }
    EXPECT_GT(refillsWithRepeats, 20);
}

// Weights that leave fewer than three shapes to draw must not make the first deal wait forever
// for a third one.
struct ScarceCase {
    const char* name;
    std::vector<float> weights;
    int drawable;
};

class ScarceSupplyTest : public OwnSupplyTest, public ::testing::WithParamInterface<ScarceCase> {};

TEST_P(ScarceSupplyTest, TheFirstDealRepeatsOnlyTheShapesItMust) {
    const ScarceCase& c = GetParam();
    StartWith(Weights(c.weights), 2);
    ASSERT_EQ(supply.DistinctDrawableShapes(), c.drawable);
    LogCapture log;
    scene.Controller().SpawnBlockMove();
    EXPECT_EQ(static_cast<int>(ShapesInTray().size()), std::min(c.drawable, 3));
    EXPECT_EQ(log.Contains("the first tray repeats some"), c.drawable < 3);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(scene.Tray(slot).node().ActiveSelf()) << slot;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScarceSupplyTest,
                         ::testing::Values(
                             // r = 0 always gives shape 0, so shape 0 counts even without weight.
                             ScarceCase{"NoWeightAtAll", {0, 0, 0, 0}, 1},
                             ScarceCase{"OneShapeWeighted", {0, 0, 100, 0}, 2},
                             ScarceCase{"ATruncatedWeightNeverComesUp", {0, 50, 0.005f, 50}, 3},
                             ScarceCase{"TwoShapesWeighted", {50, 0, 0, 50}, 2},
                             ScarceCase{"ThreeShapesWeighted", {0, 30, 30, 40}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The app as it runs: the menu's GameManager and LoadingControl read the shipped content, and the
// play scene takes its record and supply from them.
class AppGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.engine().RegisterScene("main_menu", [](Scene& scene) {
            scene.CreateRoot("GameManager").AddComponent<GameManager>();
            scene.CreateRoot("LoadingControl").AddComponent<LoadingControl>();
        });
        app.engine().LoadSceneNow("main_menu");
        app.Frames(2);
        ASSERT_TRUE(GameManager::dataSave.has_value());
        ASSERT_FALSE(GameManager::listBlockData.empty());
    }
    GameplayControl& Play(int modeGame) {
        GameManager::dataSave->ModeGame = modeGame;
        GameManager::dataSave->IsShowTutorialClassic = true;  // past the first game's lesson
        RegisterPlayScene(app.engine());
        app.engine().LoadSceneNow(kPlaySceneName);
        app.Frames(1);
        app.Seconds(0.6f);
        return *GameplayControl::instance;
    }

    // The name of the shipped table whose weights every supply entry holds now.
    static std::string TableInForce() {
        const PieceWeightTables& t = GameManager::supply.Tables();
        const std::pair<const char*, const WeightTable*> tables[] = {
            {"Percent0_15", &t.Percent0_15}, {"Percent15_50", &t.Percent15_50},
            {"PercentLv13", &t.PercentLv13}, {"PercentLv48", &t.PercentLv48},
            {"PercentLv66", &t.PercentLv66}, {"PercentLv71", &t.PercentLv71},
            {"PercentLv97", &t.PercentLv97}, {"Percent0", &t.Percent0},
            {"Percent200", &t.Percent200},   {"Percent300", &t.Percent300},
            {"Percent700", &t.Percent700},   {"Percent800", &t.Percent800},
            {"Percent1000", &t.Percent1000}, {"Percent1100", &t.Percent1100},
            {"Percent1200", &t.Percent1200}, {"Percent2000", &t.Percent2000},
            {"Percent3000", &t.Percent3000}};
        for (const auto& named : tables) {
            const WeightTable* table = named.second;
            const auto& entries = GameManager::supply.listBlockDataStruct();
            if (std::all_of(entries.begin(), entries.end(), [table](const BlockDataStruct& entry) {
                    return entry.percent == (*table)[static_cast<size_t>(entry.pos)];
                }))
                return named.first;
        }
        return "none";
    }

    // Plays one single cell from an otherwise empty tray, so the tray is dealt again right after.
    void PlaceLastPiece(GameplayControl& controller, int x, int y) {
        Block& piece = *controller.listStartBlock[0];
        for (Block* other : controller.listStartBlock) other->node().SetActive(false);
        piece.node().SetActive(true);
        piece.InitBlock(SingleCell());
        piece.SetPossBlock();
        piece.SetHaveMatchPos(true);
        const Vec3 cell = controller.grids.At(x, y)->node().Position();
        app.Drag(piece.node().Position(),
                 {cell.x + piece.PossCenter.x, cell.y - GameplayControl::kDragLift, 0}, 10);
        ASSERT_EQ(controller.grids.At(x, y)->TypeId, ItemKind::Block);
        app.Seconds(0.6f);
    }

    HeadlessApp app{5};
};

TEST_F(AppGameTest, ChallengeLevelsDealFromTheirOwnTableWhateverTheScore) {
    GameplayControl& controller = Play(2);
    const std::pair<int, const char*> cases[] = {
        {13, "PercentLv13"}, {14, "Percent0_15"}, {15, "Percent0_15"}, {16, "Percent15_50"},
        {48, "PercentLv48"}, {66, "PercentLv66"}, {71, "PercentLv71"}, {97, "PercentLv97"}};
    for (const auto& [level, table] : cases) {
        controller.Level = level;
        controller.SetScore(5000);  // a Classic score would put the top band in force
        controller.LoadDataBlockMove();
        controller.SpawnBlockMove();
        EXPECT_EQ(TableInForce(), table) << "first deal of level " << level;
        for (Block* piece : controller.listStartBlock) piece->node().SetActive(false);
        controller.CreateNewStartBlock();
        EXPECT_EQ(TableInForce(), table) << "refill of level " << level;
        EXPECT_EQ(GameManager::supply.levelPercent(), 0);
    }
}

TEST_F(AppGameTest, ClassicScoreBandsChangeTheTableAtTheNextDealAndTheMemoOutlivesTheGame) {
    GameplayControl& controller = Play(1);
    ASSERT_EQ(TableInForce(), "Percent0");
    const struct {
        bool newGame;     // a new game starts before this placement
        int scoreBefore;  // a single cell adds one point
        const char* table;
        int memo;
    } steps[] = {
        {false, 199, "Percent0", 0},   {false, 200, "Percent200", 1},   {false, 299, "Percent200", 1},
        {true, 249, "Percent0", 1},  // the new game enters the band the last one reached: no switch
        {false, 300, "Percent300", 2}, {false, 2500, "Percent2000", 8},
    };
    int x = 0;
    for (const auto& step : steps) {
        if (step.newGame) {
            controller.StartNewGame();
            app.Seconds(0.6f);
            EXPECT_EQ(TableInForce(), "Percent0") << "a new Classic game starts on Percent0";
            EXPECT_EQ(controller.Score(), 0);
        }
        controller.SetScore(step.scoreBefore);
        PlaceLastPiece(controller, x++, 5);
        EXPECT_EQ(controller.Score(), step.scoreBefore + 1);
        EXPECT_EQ(TableInForce(), step.table) << "score " << step.scoreBefore + 1;
        EXPECT_EQ(GameManager::supply.levelPercent(), step.memo) << "score " << step.scoreBefore + 1;
    }
}

}  // namespace
}  // namespace tess
