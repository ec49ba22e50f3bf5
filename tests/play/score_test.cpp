// The score of a placement: the line bonus, the counting display of Classic mode and its bonus
// text, the match sounds of both modes, and the score quest of Challenge mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/line_board.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

using testing::LineBoard;
using testing::Shape;

std::string ShownScore() {
    return UITopControl::instance->TxtScoreOutLine->text;
}

TEST(LineBonusTest, BonusByLinesStopsAtSix) {
    // Up to five lines the bonus follows 5 * n * (n + 1), so three lines give 60. Six breaks that
    // pattern with 250, and more than six give nothing, which is why the values are written out.
    const int bonus[] = {0, 10, 30, 60, 100, 150, 250, 0, 0};
    for (int lines = 0; lines < 9; ++lines) EXPECT_EQ(Grid::LineBonus(lines), bonus[lines]) << lines;
    EXPECT_EQ(Grid::LineBonus(-1), 0);
}

// Whole placements: the lines a piece completes decide the bonus and whether a match sound plays.
TEST(PlacementScoreTest, CellsPlusTheBonusOfTheLinesAndASoundOnlyForOneToSixLines) {
    struct Case {
        const char* name;
        std::array<std::string_view, 5> shape;
        int anchor;       // on the diagonal
        int firstFilled;  // rows and columns from here to 9 are filled around the piece
        // The score is the number of cells plus LineBonus(lines). Ten lines lie past the end of
        // the bonus range, so the five-square scores its 25 cells alone.
        int lines, score;
        int matchSounds;
    };
    const Case cases[] = {
        {"five cells, no line", {".....", ".....", "#####", ".....", "....."}, 4, 10, 0, 5, 0},
        {"a square closing three rows and three columns",
         {".....", ".###.", ".###.", ".###.", "....."},
         8,
         7,
         6,
         9 + 250,
         1},
        {"a five-square closing ten lines", {"#####", "#####", "#####", "#####", "#####"}, 7, 5, 10, 25, 0},
    };
    for (const Case& c : cases) {
        LineBoard board;
        const PieceMatrix piece = Shape(c.shape);
        // Fills the rows and columns from firstFilled on, except the corner the piece will cover.
        // With firstFilled 7, rows 7 to 9 get columns 0 to 6 and columns 7 to 9 get rows 0 to 6,
        // so the 3 x 3 square at anchor 8 completes all six. With 10 the loop does not run.
        for (int line = c.firstFilled; line < 10; ++line) {
            for (int k = 0; k < 10; ++k) {
                if (k < c.firstFilled) {
                    board.scene.PlaceBlock(k, line);
                    board.scene.PlaceBlock(line, k);
                }
            }
        }
        board.control->_score = 0;
        const auto result = board.Place(c.anchor, c.anchor, piece);
        EXPECT_TRUE(result[0]) << c.name;
        EXPECT_EQ(board.Cell(c.anchor, c.anchor).comboScore, c.lines) << c.name;
        EXPECT_EQ(board.control->Score(), c.score) << c.name;
        EXPECT_EQ(board.control->breakCount, c.lines) << c.name;
        EXPECT_EQ(board.Count("CrushBlock"), c.matchSounds) << c.name;
        // Long enough for the label to catch up: 259 points at the 0.01 s step of large bonuses
        // take about 2.6 s.
        board.scene.app.Seconds(6.0f);
        EXPECT_EQ(ShownScore(), std::to_string(c.score)) << c.name;
    }
}

TEST(PlacementScoreTest, APreviewLeavesNoBreakCount) {
    LineBoard board;
    board.FillRow(5, 5);
    board.FillColumn(5, 5);
    board.Place(5, 5);
    ASSERT_EQ(board.control->breakCount, 2);
    // Init with all four flags false only previews the piece. Cell (2, 2) completes no line, and
    // the 2 left by the placement above must be gone afterwards.
    board.Cell(2, 2).Init(testing::SingleCell(), false, false, false, false);
    EXPECT_EQ(board.control->breakCount, 0);
}

// The count runs in 1 ms frames, so that its own steps show rather than the frame's.
TEST(ClassicCountUpTest, TheShownScoreCountsOnePointPerStepAndTheBonusShowsAsText) {
    struct Case {
        int bonus, placed;
        // Seconds per counted point: 0.02 for a bonus below 100, 0.01 from 100 on. The cases 99
        // and 100 stand on either side of that limit.
        float step;
    };
    for (const Case& c : {Case{30, 5, 0.02f}, Case{99, 1, 0.02f}, Case{100, 4, 0.01f}, Case{250, 6, 0.01f},
                          Case{0, 3, 0.02f}}) {
        LineBoard board;
        board.scene.app.step = 0.001f;
        GameplayControl& controller = *board.control;
        controller._score = 40;
        UITopControl::instance->TxtScoreOutLine->text = "40";
        TextLabel& bonusText = *controller.TextGetScoreEffect;
        bonusText.text = "";
        bonusText.node().SetActive(false);
        board.Cell(3, 3).CreateScoreEffectClassic(c.bonus, c.placed);
        const int total = 40 + c.bonus + c.placed;
        EXPECT_EQ(controller.Score(), total) << c.bonus << ": exact at once";
        // The first point appears within the call itself, before a frame has run, so only points -
        // 1 steps remain to be waited for.
        EXPECT_EQ(ShownScore(), "41") << c.bonus;
        EXPECT_EQ(bonusText.node().ActiveSelf(), c.bonus > 0) << c.bonus;
        EXPECT_EQ(bonusText.text, c.bonus > 0 ? "+" + std::to_string(c.bonus) : "") << c.bonus;
        const int points = c.bonus + c.placed;
        // Integer division: for 30 + 5 points this is 17 steps or 0.34 s, after which the label
        // should read about 58. The tolerance of one point allows for a step that falls just
        // before or after a frame.
        const float halfway = c.step * static_cast<float>(points / 2);
        board.scene.app.Seconds(halfway);
        const int shown = std::stoi(ShownScore());
        EXPECT_NEAR(shown, 41 + points / 2, 1) << c.bonus;
        // The rest of the count: for 35 points, 35 - 1 - 17 = 17 more steps, with 3 ms added
        // against rounding.
        board.scene.app.Seconds(c.step * static_cast<float>(points - 1 - points / 2) + 0.003f);
        EXPECT_EQ(ShownScore(), std::to_string(total)) << c.bonus;
    }
}

TEST(ClassicCountUpTest, ASecondPlacementCountsOnFromTheScoreAsItStandsToTheNewTotal) {
    for (const bool sameAnchor : {true, false}) {
        LineBoard board;
        GameplayControl& controller = *board.control;
        controller._score = 0;
        board.Cell(3, 3).CreateScoreEffectClassic(100, 10);
        board.scene.app.Seconds(0.2f);
        // Makes sure the first count is still running, as otherwise there would be nothing to
        // interrupt. At 0.01 s a point, about 20 of the 110 points are shown by now.
        ASSERT_LT(std::stoi(ShownScore()), 110);
        // A count started from another cell has to stop as well, so it is not enough for a cell to
        // end its own.
        Grid& second = sameAnchor ? board.Cell(3, 3) : board.Cell(7, 1);
        second.CreateScoreEffectClassic(0, 1);
        EXPECT_EQ(controller.Score(), 111);
        EXPECT_EQ(ShownScore(), "111") << sameAnchor << ": counts from 110, the score as it stands";
        // The first count must not go on writing its own lower total.
        for (int frame = 0; frame < 240; ++frame) {
            board.scene.app.Frames(1);
            ASSERT_EQ(ShownScore(), "111") << sameAnchor << " frame " << frame;
        }
    }
}

TEST(ClassicCountUpTest, AScoreAtTheTopOfItsRangeStaysThereInsteadOfTurningNegative) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    // Only 100 points of room are left for 259, so a plain sum would overflow by 159.
    controller._score = 2147483647 - 100;
    board.Cell(3, 3).CreateScoreEffectClassic(250, 9);
    EXPECT_EQ(controller.Score(), 2147483647);
    board.scene.app.Seconds(2.0f);
    EXPECT_EQ(ShownScore(), "2147483647");
    board.Cell(3, 3).CreateScoreEffectClassic(0, 1);
    EXPECT_EQ(controller.Score(), 2147483647);
    board.scene.app.Seconds(1.0f);
    EXPECT_EQ(ShownScore(), "2147483647");
}

TEST(MatchSoundTest, ChallengeClearsCycleSixClipsAcrossMovesAndClassicAlwaysCrushes) {
    LineBoard board;
    board.scene.record.ModeGame = 2;
    std::vector<std::string> played;
    for (int move = 0; move < 8; ++move) {
        // The fourth move completes nothing and must not advance the cycle.
        if (move != 3) board.FillRow(9, move);
        board.sounds.clear();
        board.Place(move, 9);
        for (const std::string& clip : board.sounds) {
            if (clip.rfind("AC_MATCH_", 0) == 0) played.push_back(clip);
        }
        board.scene.app.Seconds(1.0f);
        // The fourth move completes no row, so its block stays and has to be removed before row 9
        // is filled again.
        board.Cell(move, 9).ResetGrid();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"AC_MATCH_1", "AC_MATCH_2", "AC_MATCH_3", "AC_MATCH_4",
                                                "AC_MATCH_5", "AC_MATCH_6", "AC_MATCH_1"}))
        << "the seventh scoring placement starts the cycle over";

    board.scene.record.ModeGame = 1;
    board.sounds.clear();
    board.control->SoundEat();
    board.control->SoundEat();
    EXPECT_EQ(board.sounds, (std::vector<std::string>{"CrushBlock", "CrushBlock"}));
}

TEST(MatchSoundTest, SettingUpAGameStartsTheCycleOver) {
    LineBoard board;
    GameplayControl& controller = *board.control;
    board.scene.record.ModeGame = 2;
    // Three sounds move the cycle on to its fourth clip, so without the restart AC_MATCH_4 would
    // be heard below.
    for (int k = 0; k < 3; ++k) controller.SoundEat();
    controller.InitNewGameModeChallenger();
    board.sounds.clear();
    controller.SoundEat();
    EXPECT_EQ(board.sounds, (std::vector<std::string>{"AC_MATCH_1"}));
}

// A Challenge placement that clears a row: one cell and a bonus of 10 go to the score quest.
TEST(ScoreQuestTest, PlacementPointsFeedAnOpenScoreQuestOnly) {
    struct Case {
        const char* name;
        bool shown;
        int before, target;
        // An open quest gains 1 + 10 = 11 points: 20 becomes 31, while 45 would reach 56 and is
        // held at the target of 50. The win test runs when points were added, even if the target
        // is not reached yet, and not when the quest takes none.
        int after, winTests;
    };
    const Case cases[] = {
        {"open", true, 20, 50, 31, 1},        {"the last placement passes the target", true, 45, 50, 50, 1},
        {"already met", true, 50, 50, 50, 0}, {"icon hidden", false, 20, 50, 20, 0},
        {"no score quest", true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        LineBoard board;
        board.scene.record.ModeGame = 2;
        GameplayControl& controller = *board.control;
        controller._score = 7;
        controller.ListMap[0].CountQuestScore = c.target;
        controller.QuestScore = c.before;
        board.scene.OpenQuestPanel(controller.TransQuestScore, c.shown);
        board.FillRow(9, 6);
        board.Place(6, 9);
        // The top bar keeps a counter at its target when it redraws.
        EXPECT_EQ(controller.QuestScore, c.after) << c.name;
        EXPECT_EQ(board.control->winTests, c.winTests) << c.name;
        EXPECT_EQ(controller.Score(), 7) << c.name << ": the Classic score stays";
    }
}

}  // namespace
}  // namespace tess
