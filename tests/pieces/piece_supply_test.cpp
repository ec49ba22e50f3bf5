/*
 * Checks how weights in percent become shape draws, and which weight table is in force at a given
 * time. Weights are cut to hundredths of a percent and laid end to end as intervals in id order; a
 * roll below the draw range picks the shape whose interval holds it, or shape 0 if none does. The
 * later tests follow the supply's state across calls: starting a level or a Classic game installs
 * a table, and Classic deals move to a higher band as the score grows, guided by the remembered
 * band in levelPercent.
 */
#include "pieces/piece_supply.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace tess {
namespace {

// A catalogue of `count` shapes, shape k a row of k % 5 + 1 cells, so entries can be told apart.
ShapeCatalogue MakeCatalogue(int count) {
    ShapeCatalogue catalogue;
    for (int id = 0; id < count; ++id) {
        PieceMatrix shape;
        // Shape 7 fills columns 0 to 2 of row 2, as 7 % 5 + 1 = 3. The shapes repeat after five
        // ids.
        for (int i = 0; i <= id % kPieceSize; ++i) shape(i, 2) = 1;
        catalogue.Add(shape, "shape" + std::to_string(id));
    }
    return catalogue;
}

WeightTable Weights(std::initializer_list<float> weights) {
    // The braces set every weight to zero, so shapes not listed have no share.
    WeightTable table{};
    size_t id = 0;
    for (float weight : weights) table[id++] = weight;
    return table;
}

// 0.999 percent is 99.9 units and gives 99, not 100. Negative and NaN weights count as 0, and huge
// ones stop at 1000000; converting such floats straight to an integer would be undefined
// behaviour.
TEST(WeightUnitsTest, TruncatesHundredthsOfAPercent) {
    const std::pair<float, int32_t> cases[] = {
        {0.5f, 50},       {1.25f, 125},
        {0.999f, 99},     {0.0099f, 0},
        {100.0f, 10000},  {0.0f, 0},
        {-1.0f, 0},       {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e30f, 1000000}, {std::numeric_limits<float>::infinity(), 1000000}};
    for (const auto& [percent, units] : cases) EXPECT_EQ(WeightUnits(percent), units) << percent;
}

// The worked example: weights 0.5, 0 and 1.25 for shapes 0, 1 and 2.
class SupplyExampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only this table needs weights, because it is the one InitBlockData puts in force.
        tables_.Percent0_15 = Weights({0.5f, 0.0f, 1.25f});
        supply_.InitBlockData(MakeCatalogue(3), tables_);
    }
    PieceWeightTables tables_;
    PieceSupply supply_;
};

TEST_F(SupplyExampleTest, IntervalsTileTheDrawNumbersInIdOrder) {
    const auto& entries = supply_.listBlockDataStruct();
    ASSERT_EQ(entries.size(), 3u);
    // Each interval starts one past the end of the previous one. Shape 1 has no weight, so it gets
    // 51 to 50, an empty interval that no roll can match, and shape 2 starts at 51 again and ends
    // at 50 + 125 = 175.
    const std::array<std::pair<int32_t, int32_t>, 3> intervals = {{{1, 50}, {51, 50}, {51, 175}}};
    for (size_t id = 0; id < entries.size(); ++id) {
        EXPECT_EQ(entries[id].pos, static_cast<int32_t>(id));
        EXPECT_EQ(entries[id].percentNumMin, intervals[id].first) << id;
        EXPECT_EQ(entries[id].percentNumMax, intervals[id].second) << id;
    }
    EXPECT_FLOAT_EQ(entries[2].percent, 1.25f);
    EXPECT_FLOAT_EQ(supply_.SumPercentBlock(), 175.0f);
    EXPECT_EQ(supply_.DrawRange(), 175);
}

TEST_F(SupplyExampleTest, RollsMapToShapes) {
    // The intervals start at 1, so roll 0 lies in none of them and falls back to shape 0, as do
    // 176 and -3.
    const std::pair<int, int> cases[] = {{0, 0},   {1, 0},   {50, 0},  {51, 2},
                                         {174, 2}, {175, 2}, {176, 0}, {-3, 0}};
    for (const auto& [roll, shape] : cases) EXPECT_EQ(supply_.ShapeForRoll(roll), shape) << "r = " << roll;
}

TEST_F(SupplyExampleTest, DrawsNeverGiveAShapeOfWeightZero) {
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 2000; ++draw) seen.insert(supply_.Draw(random));
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
}

TEST_F(SupplyExampleTest, EntriesCarryTheirCatalogueShape) {
    // The catalogue handed over in SetUp was a temporary, so an identical one is built to compare
    // with.
    const ShapeCatalogue catalogue = MakeCatalogue(3);
    for (int id = 0; id < 3; ++id) EXPECT_EQ(supply_.listBlockDataStruct()[id].grid, catalogue.Shape(id));
}

TEST(PieceSupplyTest, TruncatedWeightsCanLeaveDrawsPastTheLastInterval) {
    PieceWeightTables tables;
    // Each weight is cut to 99 units, giving the intervals 1 to 99 and 100 to 198, while the range
    // is cut only once, after the sum.
    tables.Percent0_15 = Weights({0.999f, 0.999f});
    const PieceSupply supply(MakeCatalogue(2), tables);
    EXPECT_EQ(supply.listBlockDataStruct()[1].percentNumMax, 198);
    EXPECT_EQ(supply.DrawRange(), 199);  // 199.8 truncated
    EXPECT_EQ(supply.ShapeForRoll(198), 1);
    EXPECT_EQ(supply.ShapeForRoll(199), 0);
}

TEST(PieceSupplyTest, NoWeightOrNoShapeAlwaysGivesShapeZero) {
    PieceWeightTables tiny;
    tiny.Percent0_15 = Weights({0.0f, 0.0099f});  // 0.99 units in all: N = 0
    const PieceSupply weightless(MakeCatalogue(2), tiny);
    // Built without a catalogue, so there is no entry to look up and a draw must still answer 0.
    const PieceSupply empty;
    Random random(3);
    EXPECT_EQ(weightless.DrawRange(), 0);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(weightless.Draw(random), 0);
        EXPECT_EQ(empty.Draw(random), 0);
    }
}

TEST(PieceSupplyTest, RollsAreDrawnFromZeroToBelowTheRange) {
    PieceWeightTables tables;
    tables.Percent0_15 = Weights({0.0f, 0.01f});  // one draw unit: N = 1, so r is always 0
    const PieceSupply supply(MakeCatalogue(2), tables);
    ASSERT_EQ(supply.DrawRange(), 1);
    Random random(5);
    // Shape 1 owns only roll 1, which is out of reach when N = 1, so each draw falls back to shape
    // 0.
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(supply.Draw(random), 0);
}

TEST(PieceSupplyTest, BadWeightsBuiltInCodeKeepIntervalsInOrder) {
    PieceWeightTables tables;
    // The negative and NaN weights add nothing to the range and take no rolls, so shape 0 keeps 1
    // to 100 and shape 3 gets 101 to 200.
    tables.Percent0_15 = Weights({1.0f, -5.0f, std::nanf(""), 1.0f});
    const PieceSupply supply(MakeCatalogue(4), tables);
    EXPECT_EQ(supply.DrawRange(), 200);
    EXPECT_EQ(supply.ShapeForRoll(100), 0);
    EXPECT_EQ(supply.ShapeForRoll(101), 3);
}

// Each table gives all its weight to its own marker shape, so the table in force is plain to see.
class SupplyTablesTest : public ::testing::Test {
protected:
    // Leaves room for the markers 1 to 17. Shape 0 marks no table, as it is also the fallback.
    static constexpr int kShapes = 20;

    void SetUp() override {
        // The position in this array is the band number, so the order must follow the score bands.
        WeightTable* classic[] = {&tables_.Percent0,    &tables_.Percent200,  &tables_.Percent300,
                                  &tables_.Percent700,  &tables_.Percent800,  &tables_.Percent1000,
                                  &tables_.Percent1100, &tables_.Percent1200, &tables_.Percent2000,
                                  &tables_.Percent3000};
        WeightTable* challenger[] = {&tables_.Percent0_15, &tables_.Percent15_50, &tables_.PercentLv13,
                                     &tables_.PercentLv48, &tables_.PercentLv66,  &tables_.PercentLv71,
                                     &tables_.PercentLv97};
        for (int band = 0; band < 10; ++band) (*classic[band])[static_cast<size_t>(1 + band)] = 100.0f;
        for (int column = 0; column < 7; ++column)
            (*challenger[column])[static_cast<size_t>(11 + column)] = 100.0f;
        supply_.InitBlockData(MakeCatalogue(kShapes), tables_);
    }

    // Marker shape of the table in force: 1 + band for Classic bands, 11 + column for Challenge tables.
    int InForce() const {
        for (const BlockDataStruct& entry : supply_.listBlockDataStruct()) {
            // Comparing floats for equality works here because 100 is held exactly and each table
            // has just one such weight.
            if (entry.percent == 100.0f) return entry.pos;
        }
        // No marker matches, so this differs from every expected value.
        return -1;
    }
    static int Band(int band) { return 1 + band; }

    PieceWeightTables tables_;
    PieceSupply supply_;
    Random random_{11};
};

TEST_F(SupplyTablesTest, AppStartsOnTheFirstChallengeTable) {
    EXPECT_EQ(InForce(), 11);
    EXPECT_EQ(supply_.levelPercent(), 0);
}

TEST_F(SupplyTablesTest, ChallengeLevelsPutTheirTableInForce) {
    // Marker 12 is Percent15_50, used by level 16, while levels 13, 48, 66, 71 and 97 each have a
    // table of their own, even though 13 lies below 15.
    const std::pair<int, int> cases[] = {{1, 11}, {13, 13}, {16, 12}, {48, 14}, {66, 15}, {71, 16}, {97, 17}};
    for (const auto& [level, marker] : cases) {
        supply_.StartChallengeLevel(level);
        EXPECT_EQ(InForce(), marker) << "level " << level;
    }
}

TEST_F(SupplyTablesTest, ScoreBandsSwitchAtTheNextDeal) {
    supply_.StartClassicGame();
    // The steps run in order on one supply, so each starts from the band the last one left. They
    // straddle the limits: 200 still belongs to band 0, and 201 opens band 1.
    const struct {
        int score;
        int marker;
        int memo;
    } steps[] = {{0, Band(0), 0},   {200, Band(0), 0}, {201, Band(1), 1},
                 {300, Band(1), 1}, {301, Band(2), 2}, {3001, Band(9), 9}};
    for (const auto& step : steps) {
        // The dealt shape is ignored; the call is made because the deal is what switches the
        // table.
        supply_.GetRandomBlockId_ModeClassic(step.score, random_);
        EXPECT_EQ(InForce(), step.marker) << "score " << step.score;
        EXPECT_EQ(supply_.levelPercent(), step.memo) << "score " << step.score;
    }
}

TEST_F(SupplyTablesTest, AJumpGoesStraightToTheHighestBandAndStaysThere) {
    supply_.StartClassicGame();
    // From band 0 this skips bands 1 to 7 in a single deal.
    supply_.GetRandomBlockId_ModeClassic(2500, random_);
    EXPECT_EQ(InForce(), Band(8));
    EXPECT_EQ(supply_.levelPercent(), 8);

    // A band already in force is not rebuilt by later deals in it.
    supply_.InitPercentBlockData(tables_.Percent0);
    // Percent0 was put in force by hand while the memo stayed at 8. A score of 2999 is still band
    // 8, so nothing is rebuilt and the marker of Percent0 remains; a rebuild would show Band(8).
    supply_.GetRandomBlockId_ModeClassic(2999, random_);
    EXPECT_EQ(InForce(), Band(0));
}

TEST_F(SupplyTablesTest, BandMemoSurvivesANewGame) {
    supply_.StartClassicGame();
    supply_.GetRandomBlockId_ModeClassic(250, random_);
    ASSERT_EQ(InForce(), Band(1));

    supply_.StartClassicGame();  // game over, new game: Percent0 again, memo kept
    EXPECT_EQ(InForce(), Band(0));
    EXPECT_EQ(supply_.levelPercent(), 1);
    // A score in a lower band does not bring the memo down.
    supply_.GetRandomBlockId_ModeClassic(0, random_);  // the new game's first deal
    EXPECT_EQ(supply_.levelPercent(), 1);
    // Band 1 is not above the remembered 1, so no switch takes place. Only 301, in band 2,
    // installs a new table.
    supply_.GetRandomBlockId_ModeClassic(250, random_);
    EXPECT_EQ(InForce(), Band(0)) << "entering the band the last game ended in keeps Percent0";
    supply_.GetRandomBlockId_ModeClassic(301, random_);
    EXPECT_EQ(InForce(), Band(2));
}

TEST_F(SupplyTablesTest, ChallengeModeIgnoresTheScore) {
    supply_.StartChallengeLevel(20);
    // In a Classic game a score of 5000 would bring in band 9; here the table of level 20 and the
    // memo must both stay as they were.
    supply_.GetRandomBlockId(PieceSupply::kModeGameChallenge, 5000, random_);
    EXPECT_EQ(InForce(), 12);
    EXPECT_EQ(supply_.levelPercent(), 0);

    supply_.StartClassicGame();
    // Mode 1 takes the Classic path, so the same score now switches the table.
    supply_.GetRandomBlockId(1, 5000, random_);
    EXPECT_EQ(InForce(), Band(9));
}

TEST_F(SupplyTablesTest, DrawsFromTheTableInForce) {
    supply_.StartChallengeLevel(48);
    int drawnOther = 0;
    for (int draw = 0; draw < 500; ++draw) {
        const int id = supply_.GetRandomBlockId_ModeChallenger(random_);
        if (id != 14) {
            EXPECT_EQ(id, 0) << "only the r = 0 fallback may give another shape";
            ++drawnOther;
        }
    }
    // Shape 14 owns rolls 1 to 10000 and the rolls run from 0 to 9999, so only one roll in 10000
    // gives shape 0. Over 500 draws that is 0.05 on average, well under the limit.
    EXPECT_LT(drawnOther, 5);
}

}  // namespace
}  // namespace tess
