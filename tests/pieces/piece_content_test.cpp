// Checks on the shipped piece content: these catch a bad edit of the content files.
#include "pieces/piece_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "pieces/piece_supply.h"

namespace tess {
namespace {

using CellSet = std::set<std::pair<int, int>>;

// The filled cells moved to the top-left corner, so a shape compares equal wherever it is drawn.
CellSet Normalised(const PieceMatrix& matrix) {
    // The corner is known only once the whole matrix has been scanned, so this takes two passes:
    // the first finds the smallest column and row, the second stores the cells shifted by them.
    // Cells (2, 2) and (3, 2) become (0, 0) and (1, 0). An empty matrix leaves both minimums at
    // kPieceSize and gives an empty set.
    CellSet cells;
    int left = kPieceSize;
    int top = kPieceSize;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (!matrix.IsFilled(i, j)) continue;
            left = std::min(left, i);
            top = std::min(top, j);
        }
    }
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (matrix.IsFilled(i, j)) cells.insert({i - left, j - top});
        }
    }
    return cells;
}

// Gives the distinct turns only, compared after normalising because a turn also moves a shape
// across the grid. A square gives one set, a line two and a T four.
std::vector<CellSet> AllTurns(const PieceMatrix& matrix) {
    std::vector<CellSet> turns;
    PieceMatrix turned = matrix;
    for (int turn = 0; turn < 4; ++turn) {
        if (std::find(turns.begin(), turns.end(), Normalised(turned)) == turns.end()) {
            turns.push_back(Normalised(turned));
        }
        turned = rotateMatrixLeft(turned);
    }
    return turns;
}

// Each test gets its own freshly loaded content, so a test can change nothing that another one
// sees.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = LoadPieceContent(resources_);
        // A fatal assertion leaves SetUp here, before Take, and GoogleTest then skips the test
        // body, so no test runs on content that failed to load.
        ASSERT_TRUE(loaded.Ok()) << loaded.Error().Describe();
        content_ = std::move(loaded).Take();
    }

    Resources resources_;
    PieceContent content_;
};

TEST_F(ShippedContentTest, LoadsWithoutWarnings) {
    // SetUp has already loaded the content once, before this capture existed, so the load is
    // repeated below with the capture in place.
    LogCapture log;
    ASSERT_TRUE(LoadPieceContent(resources_).Ok());
    // The message after << is evaluated only when the check fails, which means there is at least
    // one line for front() to return.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(ShippedContentTest, WeightFilesHaveOneLinePerShape) {
    const int shapes = content_.catalogue.Size();
    EXPECT_LE(shapes, kMaxShapeCount);
    for (const auto& [name, columns] : {std::pair{kChallengerWeightResource, kChallengerWeightColumns},
                                        std::pair{kClassicWeightResource, kClassicWeightColumns}}) {
        const auto file = LoadWeightFile(resources_, name, columns);
        ASSERT_TRUE(file.Ok());
        // Adding a shape to the catalogue without adding its line to both weight files fails here.
        EXPECT_EQ(file.Get().shapeLineCount, shapes) << name;
    }
}

TEST_F(ShippedContentTest, EveryTableAddsUpToExactlyOneHundredOverAtLeastThreeShapes) {
    const PieceWeightTables& t = content_.tables;
    // The list is written by hand, so a table added to PieceWeightTables is checked only once it
    // is named here too. The strings serve the failure messages.
    const std::pair<const char*, const WeightTable*> tables[] = {
        {"Percent0_15", &t.Percent0_15}, {"Percent15_50", &t.Percent15_50}, {"PercentLv13", &t.PercentLv13},
        {"PercentLv48", &t.PercentLv48}, {"PercentLv66", &t.PercentLv66},   {"PercentLv71", &t.PercentLv71},
        {"PercentLv97", &t.PercentLv97}, {"Percent0", &t.Percent0},         {"Percent200", &t.Percent200},
        {"Percent300", &t.Percent300},   {"Percent700", &t.Percent700},     {"Percent800", &t.Percent800},
        {"Percent1000", &t.Percent1000}, {"Percent1100", &t.Percent1100},   {"Percent1200", &t.Percent1200},
        {"Percent2000", &t.Percent2000}, {"Percent3000", &t.Percent3000}};
    for (const auto& [name, table] : tables) {
        int units = 0;
        int shapesDealt = 0;
        for (int id = 0; id < content_.catalogue.Size(); ++id) {
            // Each weight is cut to whole hundredths of a percent by itself before adding: 12.5
            // counts as 1250 units. A weight with finer decimals would lose its remainder and
            // leave the total short of 10000.
            units += WeightUnits((*table)[static_cast<size_t>(id)]);
            shapesDealt += (*table)[static_cast<size_t>(id)] > 0.0f ? 1 : 0;
        }
        // Exact in draw units: no weight is lost to truncation, so no draw falls back to shape 0.
        EXPECT_EQ(units, 10000) << name;
        EXPECT_GE(shapesDealt, 3) << name;
        // The same total is checked through the supply. DrawRange truncates the sum of the
        // weights, while the interval ends add up weights truncated one by one, so the two agree
        // only if no fraction is lost.
        PieceSupply supply(content_.catalogue, content_.tables);
        supply.InitPercentBlockData(*table);
        EXPECT_EQ(supply.DrawRange(), 10000) << name;
        // The last entry is enough even if its weight is zero, because such an entry ends where
        // the one before it ended.
        EXPECT_EQ(supply.listBlockDataStruct().back().percentNumMax, 10000) << name;
    }
}

TEST_F(ShippedContentTest, ClassicBandsNeverGetEasier) {
    double previous = 0.0;
    for (int band = 0; band <= 9; ++band) {
        const WeightTable& table = content_.tables.ForClassicBand(band);
        double cells = 0.0;
        for (int id = 0; id < content_.catalogue.Size(); ++id) {
            // Adds up the average number of cells in a dealt piece. A table giving 50 percent to a
            // shape of 2 cells and 50 to one of 4 comes to 1 + 2 = 3.
            cells += table[static_cast<size_t>(id)] / 100.0 * CountFilledCells(content_.catalogue.Shape(id));
        }
        EXPECT_GE(cells, previous) << "band " << band << " deals smaller pieces than the band before";
        previous = cells;
    }
    // After the loop this holds the average of band 9, the last one.
    EXPECT_GT(previous, 4.0);
}

TEST_F(ShippedContentTest, CatalogueHoldsTheRequiredShapesInEveryTurn) {
    std::vector<CellSet> shipped;
    for (const PieceMatrix& shape : content_.catalogue.Matrices()) shipped.push_back(Normalised(shape));
    // Where a shape is drawn in its grid does not matter, since both sides are normalised. S and Z
    // are listed separately because they are mirror images, and no turn makes one into the other.
    const std::pair<const char*, std::array<std::string_view, 5>> required[] = {
        {"single cell", {"#....", ".....", ".....", ".....", "....."}},
        {"line of 2", {"##...", ".....", ".....", ".....", "....."}},
        {"line of 3", {"###..", ".....", ".....", ".....", "....."}},
        {"line of 4", {"####.", ".....", ".....", ".....", "....."}},
        {"line of 5", {"#####", ".....", ".....", ".....", "....."}},
        {"2 x 2 square", {"##...", "##...", ".....", ".....", "....."}},
        {"3 x 3 square", {"###..", "###..", "###..", ".....", "....."}},
        {"small corner", {"##...", "#....", ".....", ".....", "....."}},
        {"large corner", {"###..", "#....", "#....", ".....", "....."}},
        {"T", {"###..", ".#...", ".....", ".....", "....."}},
        {"S", {".##..", "##...", ".....", ".....", "....."}},
        {"Z", {"##...", ".##..", ".....", ".....", "....."}},
    };
    for (const auto& [name, rows] : required) {
        // Each distinct turn must be a catalogue shape of its own, so the line of 2 needs two
        // entries and the T four.
        for (const CellSet& turn : AllTurns(PieceMatrixFromRows(rows))) {
            EXPECT_NE(std::find(shipped.begin(), shipped.end(), turn), shipped.end())
                << name << " in some turn";
        }
    }
}

TEST_F(ShippedContentTest, ShapesAreDistinctAndDrawnAroundTheAnchor) {
    std::set<CellSet> seen;
    for (int id = 0; id < content_.catalogue.Size(); ++id) {
        const PieceMatrix& shape = content_.catalogue.Shape(id);
        // A duplicate would quietly split or double a shape's share of every table.
        EXPECT_TRUE(seen.insert(Normalised(shape)).second) << "shape " << id << " repeats an earlier one";
        // A shape drawn off to one side would sit off-centre under the finger.
        int left = kPieceSize, right = -1, top = kPieceSize, bottom = -1;
        // The bounds start outside the grid on the wrong sides, so an empty shape keeps left above
        // right and fails the anchor check below.
        for (int i = 0; i < kPieceSize; ++i) {
            for (int j = 0; j < kPieceSize; ++j) {
                if (!shape.IsFilled(i, j)) continue;
                left = std::min(left, i);
                right = std::max(right, i);
                top = std::min(top, j);
                bottom = std::max(bottom, j);
            }
        }
        // The anchor has to lie within the shape's bounding box, but its cell need not be filled;
        // a large corner may bend around it.
        EXPECT_TRUE(left <= kPieceAnchor && kPieceAnchor <= right && top <= kPieceAnchor &&
                    kPieceAnchor <= bottom)
            << "shape " << id << " (" << content_.catalogue.Name(id) << ") does not span the anchor";
        // Half a cell is allowed because a shape of even length has no middle cell: a row on
        // columns 1 to 4 has its centre at 0.5.
        const PiecePoint centre = ComputePossCenter(shape);
        EXPECT_LE(std::abs(centre.x), 0.5f) << id;
        EXPECT_LE(std::abs(centre.y), 0.5f) << id;
    }
}

// Every cut and every damaged byte of the real files must give a catalogue or a clean error.
TEST_F(ShippedContentTest, DamagedFilesNeverBreakTheParsers) {
    LogCapture quiet;
    for (const std::string_view name : {kShapeCatalogueResource, kClassicWeightResource}) {
        const std::string text = *resources_.ReadText(name);
        // The added 1 counts a last line that has no newline after it.
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        // Gives -1 for text that is accepted, which passes the checks below, and otherwise the
        // line the error reports. Damaged text may therefore still parse; what is checked is that
        // the parser returns and does not report a line beyond the end of the file.
        const auto parse = [&](std::string_view damaged) {
            if (name == kShapeCatalogueResource) {
                const auto result = ParseShapeCatalogue(damaged, name);
                return result.Ok() ? -1 : result.Error().line;
            }
            const auto result = ParseWeightFile(damaged, name, kClassicWeightColumns);
            return result.Ok() ? -1 : result.Error().line;
        };
        // Cuts are tried at every third length from 0, so the empty file is among them.
        for (size_t length = 0; length < text.size(); length += 3) {
            const int line = parse(std::string_view(text).substr(0, length));
            EXPECT_LE(line, lines) << name << " cut at " << length;
        }
        for (size_t at = 0; at < text.size(); at += 5) {
            // The '\0' stays inside the text, because std::string and std::string_view carry their
            // length and do not stop at it.
            for (const char replacement : {'\n', ',', '#', 'x', '\0'}) {
                // A new copy for each replacement keeps the damage to one byte at a time.
                std::string damaged = text;
                damaged[at] = replacement;
                EXPECT_LE(parse(damaged), lines) << name << " byte " << at;
            }
        }
    }
}

TEST_F(ShippedContentTest, ClassicGameDealsOnlyShapesOfTheCatalogue) {
    PieceSupply supply(content_.catalogue, content_.tables);
    supply.StartClassicGame();
    // The fixed seed makes a failure repeatable.
    Random random(2024);
    for (int draw = 0; draw < 3000; ++draw) {
        // The score climbs from 0 to 5998, so the draws pass through the Classic bands in rising
        // order and the supply switches tables along the way.
        const int score = draw * 2;
        const int id = supply.GetRandomBlockId_ModeClassic(score, random);
        ASSERT_TRUE(content_.catalogue.Contains(id));
        const float weight = content_.tables.ForClassicBand(ClassicScoreBand(score))[static_cast<size_t>(id)];
        // Shape 0 is accepted even without weight, because it is also the answer for a roll that
        // lies in no interval, such as 0.
        EXPECT_TRUE(weight > 0.0f || id == 0) << "shape " << id << " has no weight at score " << score;
    }
}

}  // namespace
}  // namespace tess
