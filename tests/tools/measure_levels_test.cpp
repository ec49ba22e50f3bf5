/*
 * Checks how game results become a difficulty table and how that table is judged, using results
 * built by hand so that no game has to be played. Results are summarised into one row per level,
 * rows are written as CSV, and the CSV is read back into rows. The text has to survive that circle
 * unchanged, because rows that were not measured again are written back from what was read. Apart
 * from the table, the tests pin when a win rate still fits its band and how a loss is worded.
 */
#include "sim/measure_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tess::sim {
namespace {

GameResult Game(bool won, int moves, double seconds, const std::string& ending) {
    GameResult game;
    game.won = won;
    game.moves = moves;
    game.simulatedSeconds = seconds;
    // A won game gets "won" whatever ending is passed, which is why the winning calls pass an
    // empty one.
    game.ending = won ? "won" : ending;
    return game;
}

TEST(MeasureLevelsTest, ALevelsRowCountsItsWinsMediansAndCommonestLoss) {
    const std::vector<GameResult> games = {
        Game(true, 10, 20, ""),          Game(false, 30, 60, kLostMoves), Game(false, 12, 25, kLostNoFit),
        Game(false, 30, 61, kLostMoves), Game(true, 20, 40, ""),
    };
    const LevelMeasure row = SummariseLevel(12, LevelBand::Normal, games);
    EXPECT_EQ(row.games, 5);
    EXPECT_EQ(row.wins, 2);
    EXPECT_DOUBLE_EQ(row.WinRate(), 0.4);
    // Medians are taken over won and lost games together. Sorted, the moves are 10, 12, 20, 30, 30
    // and the seconds 20, 25, 40, 60, 61.
    EXPECT_DOUBLE_EQ(row.medianMoves, 20);
    EXPECT_DOUBLE_EQ(row.medianSeconds, 40);
    EXPECT_EQ(row.mainLoss, "moves ran out");
    EXPECT_EQ(row.mainLossGames, 2);
    // InBand makes no allowance for few games: 2 wins of 5 measures as Hard, so a level aimed at
    // Normal is out, although FitsBand would accept a rate further off over 24 games.
    EXPECT_EQ(row.Measured(), LevelBand::Hard);
    EXPECT_FALSE(row.InBand());

    const LevelMeasure allWon = SummariseLevel(1, std::nullopt, {Game(true, 4, 8, "")});
    EXPECT_EQ(allWon.mainLoss, "") << "no loss to name";
    EXPECT_FALSE(allWon.InBand()) << "a level without a band is in none";
}

TEST(MeasureLevelsTest, TheTableReadsBackAsItWasWritten) {
    LevelMeasure marked = SummariseLevel(
        3, LevelBand::VeryHard,
        {Game(false, 40, 90.5, kLostTime), Game(true, 41, 80, ""), Game(false, 9, 9, kLostTime)});
    LevelMeasure unmarked = SummariseLevel(4, std::nullopt, {Game(true, 7, 12, "")});
    const std::string csv = DifficultyCsv({marked, unmarked});
    // One win in three is written as 0.333, and the medians 40 and 80 come from all three games.
    // The last field is "no" because the level aims at very hard and measures hard.
    EXPECT_NE(csv.find("\n3,very hard,3,1,0.333,40.0,80.0,time ran out,2,hard,no\n"), std::string::npos)
        << csv;
    // Without a band both the second field and the last stay empty; "no" would claim that an aim
    // was missed.
    EXPECT_NE(csv.find("\n4,,1,1,1.000,7.0,12.0,,0,easy,\n"), std::string::npos) << csv;

    const DifficultyTableRead read = ReadDifficultyCsv(csv);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].level, 3);
    EXPECT_EQ(read.rows[0].aimed, LevelBand::VeryHard);
    EXPECT_EQ(read.rows[0].wins, 1);
    EXPECT_EQ(read.rows[0].mainLoss, "time ran out");
    EXPECT_FALSE(read.rows[1].aimed);
    // Comparing the text, not the rows, allows for rounding: a third is read back as 0.333 and
    // must be written as 0.333 again.
    EXPECT_EQ(DifficultyCsv(read.rows), csv) << "a merged table keeps the rows it did not measure";
}

TEST(MeasureLevelsTest, ABrokenTableSaysWhichLine) {
    const std::string header =
        "level,band,games,wins,win_rate,median_moves,median_seconds,main_loss,main_loss_games,measured_band,"
        "in_band\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {"level,band\n", "line 1 is not the table's header"},
        {header + "1,easy,10,4\n", "line 2: has 4 fields"},
        {header + "x,easy,10,4,0.4,1,1,,0,hard,no\n", "line 2: the level"},
        {header + "1,medium,10,4,0.4,1,1,,0,hard,no\n", "\"medium\" is not a band"},
        {header + "1,easy,10,14,1.4,1,1,,0,easy,yes\n", "not counts"},
        {header + "1,easy,10,4,0.4,many,1,,0,hard,no\n", "medians"},
    };
    for (const auto& [text, message] : cases) {
        const DifficultyTableRead read = ReadDifficultyCsv(text);
        EXPECT_NE(read.error.find(message), std::string::npos) << "\"" << text << "\": " << read.error;
    }
}

// With few games a level's rate wanders: the check allows three standard deviations of the
// binomial count at the band's edge, and no more.
TEST(MeasureLevelsTest, TheBandCheckAllowsWhatFewGamesExplain) {
    struct Case {
        LevelBand band;
        double rate;
        int games;
        bool fits;
    };
    const Case cases[] = {
        {LevelBand::Normal, 0.60, 24, true},
        {LevelBand::Normal, 0.20, 24, true},  // 0.45 - 3 * 0.102 = 0.145
        {LevelBand::Normal, 0.10, 24, false},
        {LevelBand::Normal, 0.20, 2400, false},  // many games: the margin shrinks to 0.03
        {LevelBand::Easy, 1.00, 24, true},
        {LevelBand::Easy, 0.50, 24, true},
        {LevelBand::Easy, 0.40, 24, false},
        {LevelBand::Hard, 0.70, 24, true},
        {LevelBand::Hard, 0.80, 24, false},
        {LevelBand::VeryHard, 0.00, 24, true},  // 5 % of 24 games is one win: none is no surprise
        {LevelBand::VeryHard, 0.50, 24, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitsBand(c.band, c.rate, c.games), c.fits)
            << InfoOf(c.band).name << " at " << c.rate << " over " << c.games << " games";
    }
    // Three standard deviations: 3 * sqrt(0.45 * 0.55 / 24) is about 0.3046.
    EXPECT_NEAR(BandMargin(0.45, 24), 0.3046, 1e-3);
    // At a rate of 1 the binomial spread is zero, so the margin vanishes.
    EXPECT_DOUBLE_EQ(BandMargin(1.0, 24), 0.0);
}

TEST(MeasureLevelsTest, LossesAreNamedWithoutTheirPrefix) {
    EXPECT_EQ(LossColumn(kLostTimedBlock), "a timed block ran out");
    EXPECT_EQ(LossColumn(kLostNoFit), "no piece fits");
    // A text without the known prefix passes through whole, so an ending that is not a loss keeps
    // its wording.
    EXPECT_EQ(LossColumn("stopped at the move limit"), "stopped at the move limit");
}

}  // namespace
}  // namespace tess::sim
