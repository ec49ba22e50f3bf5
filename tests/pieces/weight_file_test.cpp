/*
 * Checks how comma-separated weight text becomes tables of draw weights, and how a level or a
 * score then chooses a table. ParseWeightFile gets the text, a name for messages and the number of
 * columns wanted, and returns one table per column or an error with line and reason.
 * PieceWeightTables spreads the columns of two such files over its named tables. ForChallengeLevel
 * picks one by level, ForClassicBand by the band that ClassicScoreBand derives from a score.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "pieces/weight_tables.h"
#include "support/line_endings.h"

namespace tess {
namespace {

using testing::WithCarriageReturns;

constexpr std::string_view kWeightsName = "pieces/test_weights.txt";

// The first field of a line numbers and names the shape, the other three feed one table each.
// Column A adds up to only 1.75, so a column need not sum to 100.
const std::string kThreeShapes =
    "Shape,A,B,C\n"
    "0 dot,0.5,10,1\n"
    "1 line,0,2.25,1\n"
    "2 square,1.25,87.75,98\n";

std::string ManyLines(int dataLines) {
    std::string text = "Shape,A\n";
    for (int line = 0; line < dataLines; ++line) text += std::to_string(line) + ",1\n";
    return text;
}

TEST(WeightFileTest, ReadsOneColumnPerTableAndOneLinePerShape) {
    const auto result = ParseWeightFile(kThreeShapes, kWeightsName, 3);
    ASSERT_TRUE(result.Ok()) << result.Error().Describe();
    const WeightFile& file = result.Get();
    ASSERT_EQ(file.columns.size(), 3u);
    EXPECT_EQ(file.shapeLineCount, 3);
    // The table comes first and the shape second: columns[1][2] is column B of shape 2, 87.75.
    EXPECT_FLOAT_EQ(file.columns[0][0], 0.5f);
    EXPECT_FLOAT_EQ(file.columns[0][1], 0.0f);
    EXPECT_FLOAT_EQ(file.columns[0][2], 1.25f);
    EXPECT_FLOAT_EQ(file.columns[1][2], 87.75f);
    EXPECT_FLOAT_EQ(file.columns[2][2], 98.0f);
    EXPECT_FLOAT_EQ(file.columns[2][3], 0.0f);  // shapes the file does not list weigh nothing
}

TEST(WeightFileTest, LineEndingsAndBlanksDoNotChangeTheTables) {
    const auto plain = ParseWeightFile(kThreeShapes, kWeightsName, 3);
    ASSERT_TRUE(plain.Ok());
    const std::string variants[] = {
        kThreeShapes.substr(0, kThreeShapes.size() - 1),  // no final line feed
        WithCarriageReturns(kThreeShapes),                // CR LF
        WithCarriageReturns(kThreeShapes.substr(0, kThreeShapes.size() - 1)),
        kThreeShapes + "\n",  // an extra empty line
        "Shape,A,B,C\n0 dot, 0.5 ,10\t,1\n1 line,0,2.25,1\n2 square,1.25,87.75,98\n",
    };
    // The tables must match exactly, not nearly. In the last variant the spaces around 0.5 and the
    // tab after 10 have to be dropped before the number is judged, as a field with other trailing
    // characters is refused.
    for (const std::string& text : variants) {
        const auto other = ParseWeightFile(text, kWeightsName, 3);
        ASSERT_TRUE(other.Ok()) << other.Error().Describe();
        EXPECT_EQ(other.Get().columns, plain.Get().columns);
        EXPECT_EQ(other.Get().shapeLineCount, 3);
    }
}

TEST(WeightFileTest, ShortLinesLeaveZeroAndExtraFieldsAreIgnored) {
    // Two tables are asked for. Shape 0 has one weight only, so the second table keeps 0 there.
    // The line of shape 1 has a third weight field that is no number, yet it is no error, since
    // fields past the wanted count are not parsed.
    const auto result = ParseWeightFile("h\n0,1\n1,2,3,not read\n", kWeightsName, 2);
    ASSERT_TRUE(result.Ok()) << result.Error().Describe();
    EXPECT_FLOAT_EQ(result.Get().columns[0][0], 1.0f);
    EXPECT_FLOAT_EQ(result.Get().columns[1][0], 0.0f);
    EXPECT_FLOAT_EQ(result.Get().columns[1][1], 3.0f);
}

TEST(WeightFileTest, HeaderOnlyOrEmptyGivesEmptyTables) {
    // Even without a shape line the wanted table exists and is all zero, so columns[0] can be
    // read.
    for (const char* text : {"", "Shape,A\n"}) {
        const auto result = ParseWeightFile(text, kWeightsName, 1);
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.Get().shapeLineCount, 0);
        EXPECT_EQ(result.Get().columns[0], WeightTable{});
    }
}

// Such a table deals shape 0 at every draw, as the supply's rule says; the load only says so.
TEST(WeightFileTest, AColumnWithoutAnyWeightIsNamedInTheLog) {
    LogCapture log;
    // Four columns are asked for and the lines fill three. A column without weight is reported but
    // does not refuse the file.
    const auto result = ParseWeightFile("h,a,b,c\n0,1,0,0.004\n1,2,0,0.005\n", kWeightsName, 4);
    ASSERT_TRUE(result.Ok());
    const std::string line = "Weight file " + std::string(kWeightsName) + " column ";
    // Messages count columns from 1. The blank after the number keeps "column 1" from matching a
    // column 10.
    EXPECT_FALSE(log.Contains(line + "1 "));
    EXPECT_TRUE(log.Contains(line + "2 has no weight at all: every piece dealt from it is shape 0"));
    EXPECT_TRUE(log.Contains(line + "3 has no weight"));  // 0.009 % is less than one draw unit
    EXPECT_TRUE(log.Contains(line + "4 has no weight"));  // a column no line fills
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(WeightFileTest, NinetySixShapeLinesAreTheLimit) {
    const auto full = ParseWeightFile(ManyLines(96), kWeightsName, 1);
    ASSERT_TRUE(full.Ok());
    EXPECT_EQ(full.Get().shapeLineCount, 96);
    // The last permitted line, that of shape 95, must still be stored and not just counted.
    EXPECT_FLOAT_EQ(full.Get().columns[0][95], 1.0f);
}

struct MalformedWeightsCase {
    const char* name;
    std::string text;
    int line;  // 1-based text line the error must name
    const char* reason;
};

// Keeps the parameter in a failure message down to the case's name instead of a dump of the
// struct's bytes.
void PrintTo(const MalformedWeightsCase& c, std::ostream* out) {
    *out << c.name;
}

class MalformedWeightsTest : public ::testing::TestWithParam<MalformedWeightsCase> {};

TEST_P(MalformedWeightsTest, IsRefusedNamingFileAndLine) {
    const MalformedWeightsCase& c = GetParam();
    LogCapture log;
    // With two columns wanted, fields 1 and 2 are both parsed. With one, the nan in the second
    // field of NotANumber would be skipped and the text accepted.
    const auto result = ParseWeightFile(c.text, kWeightsName, 2);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().resource, kWeightsName);
    EXPECT_EQ(result.Error().line, c.line);
    EXPECT_NE(result.Error().reason.find(c.reason), std::string::npos) << result.Error().reason;
    EXPECT_TRUE(log.Contains(std::string(kWeightsName) + " line " + std::to_string(c.line)))
        << "nothing logged";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedWeightsTest,
    ::testing::Values(MalformedWeightsCase{"Word", "h\n0,1,2\n1,1,abc\n", 3, "\"abc\" is not a weight"},
                      MalformedWeightsCase{"DecimalComma", "h\n0,1;5,2\n", 2, "is not a weight"},
                      MalformedWeightsCase{"TrailingJunk", "h\n0,1.5x,2\n", 2, "is not a weight"},
                      MalformedWeightsCase{"EmptyField", "h\n0,,2\n", 2, "field 1"},
                      MalformedWeightsCase{"Negative", "h\n0,-1,2\n", 2, "is not a weight"},
                      MalformedWeightsCase{"AboveHundred", "h\n0,100.5,2\n", 2, "is not a weight"},
                      MalformedWeightsCase{"Infinite", "h\n0,inf,2\n", 2, "is not a weight"},
                      MalformedWeightsCase{"NotANumber", "h\n0,1,nan\n", 2, "field 2"},
                      MalformedWeightsCase{"NinetySevenShapeLines", ManyLines(97), 98,
                                           "more than 96 shape lines"}),
    [](const ::testing::TestParamInfo<MalformedWeightsCase>& info) { return info.param.name; });

TEST(WeightFileTest, BlankLinesAfterTheLastShapeAreNotShapeLines) {
    // The text is already at the limit, so either blank line, the empty one or the one with a lone
    // CR, would be refused as a 97th shape line if it counted.
    EXPECT_TRUE(ParseWeightFile(ManyLines(96) + "\n\r\n", kWeightsName, 1).Ok());
}

TEST(WeightTablesTest, ColumnsGoToTheirNamedTables) {
    // One line for shape 0: column k holds the weight k, so every table shows where it came from.
    std::string challenger = "h\n0";
    std::string classic = "h\n0";
    // One loop builds both lines, which works only while the classic file has at least as many
    // columns as the challenger one.
    for (int column = 1; column <= kClassicWeightColumns; ++column) {
        if (column <= kChallengerWeightColumns) challenger += "," + std::to_string(column);
        classic += "," + std::to_string(column);
    }
    PieceWeightTables tables;
    tables.SetChallengerColumns(ParseWeightFile(challenger, kWeightsName, kChallengerWeightColumns).Get());
    tables.SetClassicColumns(ParseWeightFile(classic, kWeightsName, kClassicWeightColumns).Get());

    // The first seven entries come from challenger columns 1 to 7, the other ten from classic
    // columns 1 to 10. Two swapped tables show up as a wrong weight for shape 0.
    const std::pair<const WeightTable*, float> expected[] = {
        {&tables.Percent0_15, 1}, {&tables.Percent15_50, 2}, {&tables.PercentLv13, 3},
        {&tables.PercentLv48, 4}, {&tables.PercentLv66, 5},  {&tables.PercentLv71, 6},
        {&tables.PercentLv97, 7}, {&tables.Percent0, 1},     {&tables.Percent200, 2},
        {&tables.Percent300, 3},  {&tables.Percent700, 4},   {&tables.Percent800, 5},
        {&tables.Percent1000, 6}, {&tables.Percent1100, 7},  {&tables.Percent1200, 8},
        {&tables.Percent2000, 9}, {&tables.Percent3000, 10}};
    for (const auto& [table, weight] : expected) EXPECT_FLOAT_EQ((*table)[0], weight);
}

TEST(WeightTablesTest, ChallengeLevelsPickTheirTable) {
    PieceWeightTables tables;
    // Levels 13, 48, 66, 71 and 97 have a table of their own. Of the other levels tried, those up
    // to 15 get Percent0_15, level 0 included, and those from 16 on get Percent15_50, even 98 and
    // 164.
    const std::pair<int, const WeightTable*> cases[] = {
        {1, &tables.Percent0_15},  {12, &tables.Percent0_15},  {13, &tables.PercentLv13},
        {15, &tables.Percent0_15}, {16, &tables.Percent15_50}, {47, &tables.Percent15_50},
        {48, &tables.PercentLv48}, {66, &tables.PercentLv66},  {71, &tables.PercentLv71},
        {97, &tables.PercentLv97}, {98, &tables.Percent15_50}, {164, &tables.Percent15_50},
        {0, &tables.Percent0_15}};
    // Comparing addresses tells the tables apart without any weights loaded.
    for (const auto& [level, table] : cases) EXPECT_EQ(&tables.ForChallengeLevel(level), table) << level;
}

TEST(WeightTablesTest, ScoreBandsStartStrictlyAboveTheirThreshold) {
    // Each threshold is tried with the score on it and the next one: 200 is still band 0, 201
    // opens band 1. A negative score falls into band 0, and everything tried above 3000 into band
    // 9.
    const std::pair<int, int> cases[] = {{0, 0},    {200, 0},    {201, 1},  {300, 1},  {301, 2},  {700, 2},
                                         {701, 3},  {800, 3},    {801, 4},  {1000, 4}, {1001, 5}, {1100, 5},
                                         {1101, 6}, {1200, 6},   {1201, 7}, {2000, 7}, {2001, 8}, {3000, 8},
                                         {3001, 9}, {999999, 9}, {-50, 0}};
    for (const auto& [score, band] : cases) EXPECT_EQ(ClassicScoreBand(score), band) << score;
}

TEST(WeightTablesTest, BandTablesInOrder) {
    PieceWeightTables tables;
    // Band b uses the table that classic column b + 1 fills, so this order and that of
    // SetClassicColumns have to change together.
    const WeightTable* order[] = {&tables.Percent0,    &tables.Percent200,  &tables.Percent300,
                                  &tables.Percent700,  &tables.Percent800,  &tables.Percent1000,
                                  &tables.Percent1100, &tables.Percent1200, &tables.Percent2000,
                                  &tables.Percent3000};
    for (int band = 0; band < 10; ++band) EXPECT_EQ(&tables.ForClassicBand(band), order[band]) << band;
    // A band past the last one gets the last table.
    EXPECT_EQ(&tables.ForClassicBand(12), &tables.Percent3000);
}

}  // namespace
}  // namespace tess
