/*
 * Checks the reader that turns the text of a shape list into a catalogue of 5 x 5 matrices. The
 * tests hand text straight to ParseShapeCatalogue, except the last one, which goes through
 * Resources and LoadShapeCatalogue. A result is either a catalogue or an error with resource name,
 * line and reason. The refused texts stand in one table of cases run by a single parameterized
 * test, which also looks at the log.
 */
#include "pieces/shape_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "support/line_endings.h"

namespace tess {
namespace {

using testing::WithCarriageReturns;

// A label for errors and log messages; the text comes from the test itself, so no file of this
// name is needed.
constexpr std::string_view kShapesName = "pieces/test_shapes.txt";

std::string ShapeText(int id, std::string_view rows = ".....\n.....\n..#..\n.....\n.....\n") {
    return "shape " + std::to_string(id) + " test\n" + std::string(rows);
}

TEST(ShapeCatalogueTest, ReadsShapesInIdOrderWithNames) {
    const std::string text =
        "// two shapes\n"
        "\n"
        "shape 0 dot\n"
        ".....\n.....\n..#..\n.....\n.....\n"
        "\n"
        "shape 1 corner\n"
        "#....\n.....\n.....\n.....\n....#\n";
    const auto result = ParseShapeCatalogue(text, kShapesName);
    ASSERT_TRUE(result.Ok()) << result.Error().Describe();
    const ShapeCatalogue& catalogue = result.Get();
    ASSERT_EQ(catalogue.Size(), 2);
    EXPECT_EQ(catalogue.Name(0), "dot");
    EXPECT_EQ(catalogue.Name(1), "corner");
    EXPECT_TRUE(catalogue.Shape(0).IsFilled(2, 2));
    EXPECT_TRUE(catalogue.Shape(1).IsFilled(0, 0));
    EXPECT_TRUE(catalogue.Shape(1).IsFilled(4, 4));
    EXPECT_EQ(CountFilledCells(catalogue.Shape(1)), 2);
}

TEST(ShapeCatalogueTest, LineEndingsDoNotMatter) {
    const std::string text = ShapeText(0) + "\n" + ShapeText(1, "##...\n.....\n.....\n.....\n.....\n");
    const auto plain = ParseShapeCatalogue(text, kShapesName);
    ASSERT_TRUE(plain.Ok());
    // The first variant lacks the final line feed, so its last row ends with the text. In the
    // second the CR before each line feed must not count as a sixth character of a row.
    for (const std::string& variant : {text.substr(0, text.size() - 1), WithCarriageReturns(text)}) {
        const auto other = ParseShapeCatalogue(variant, kShapesName);
        ASSERT_TRUE(other.Ok()) << other.Error().Describe();
        EXPECT_EQ(other.Get().Matrices(), plain.Get().Matrices());
    }
}

TEST(ShapeCatalogueTest, UnknownIdsNeverReadPastTheEnd) {
    const auto result =
        ParseShapeCatalogue(ShapeText(0) + ShapeText(1, "#....\n.....\n.....\n.....\n.....\n"), kShapesName);
    ASSERT_TRUE(result.Ok());
    const ShapeCatalogue& catalogue = result.Get();
    EXPECT_EQ(catalogue.Find(2), nullptr);
    EXPECT_EQ(catalogue.Find(-1), nullptr);
    // Shape falls back to shape 0 for an id out of range on either side, where Find gives null and
    // Name an empty text. Shape 1 fills another cell than shape 0, so a fall back to the last
    // shape would show here.
    EXPECT_EQ(catalogue.Shape(2), catalogue.Shape(0));
    EXPECT_EQ(catalogue.Shape(-5), catalogue.Shape(0));
    EXPECT_EQ(catalogue.Name(9), "");
    // An empty catalogue has no shape 0 to fall back on and gives a default matrix.
    EXPECT_EQ(ShapeCatalogue().Shape(0), PieceMatrix());
}

TEST(ShapeCatalogueTest, HoldsAtMostNinetySixShapes) {
    std::string text;
    for (int id = 0; id < kMaxShapeCount; ++id) text += ShapeText(id);
    ASSERT_TRUE(ParseShapeCatalogue(text, kShapesName).Ok());

    LogCapture log;
    const auto result = ParseShapeCatalogue(text + ShapeText(kMaxShapeCount), kShapesName);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().line, kMaxShapeCount * 6 + 1);
    EXPECT_TRUE(log.Contains("more than 96 shapes"));
}

struct MalformedShapesCase {
    const char* name;
    std::string text;
    int line;            // the line the error must name
    const char* reason;  // a fragment of the reason
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct.
void PrintTo(const MalformedShapesCase& c, std::ostream* out) {
    *out << c.name;
}

class MalformedShapesTest : public ::testing::TestWithParam<MalformedShapesCase> {};

TEST_P(MalformedShapesTest, IsRefusedNamingFileAndLine) {
    const MalformedShapesCase& c = GetParam();
    LogCapture log;
    const auto result = ParseShapeCatalogue(c.text, kShapesName);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().resource, kShapesName);
    EXPECT_EQ(result.Error().line, c.line);
    EXPECT_NE(result.Error().reason.find(c.reason), std::string::npos) << result.Error().reason;
    // One refusal gives one message; a parser that went on after the first fault and logged more
    // would fail here.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(result.Error().Describe()), std::string::npos) << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedShapesTest,
    ::testing::Values(MalformedShapesCase{"ShortRow", ShapeText(0, ".....\n.....\n..#.\n.....\n.....\n"), 4,
                                          "five characters"},
                      MalformedShapesCase{"LongRow", ShapeText(0, ".....\n.....\n..#...\n.....\n.....\n"), 4,
                                          "five characters"},
                      MalformedShapesCase{"UnknownCharacter",
                                          ShapeText(0, ".....\n.....\n..x..\n.....\n.....\n"), 4,
                                          "five characters"},
                      MalformedShapesCase{"RowsWithoutHeader", ".....\n.....\n..#..\n.....\n.....\n", 1,
                                          "expected a header"},
                      MalformedShapesCase{"IdNotANumber", "shape one\n.....\n.....\n..#..\n.....\n.....\n", 1,
                                          "expected a header"},
                      MalformedShapesCase{"IdSkipped", ShapeText(0) + ShapeText(2), 7, "out of order"},
                      MalformedShapesCase{"IdRepeated", ShapeText(0) + ShapeText(0), 7, "out of order"},
                      MalformedShapesCase{"FirstIdNotZero", ShapeText(1), 1, "out of order"},
                      MalformedShapesCase{"EndsAfterThreeRows", "shape 0 x\n.....\n..#..\n.....\n", 1,
                                          "ends after 3 of 5 rows"},
                      MalformedShapesCase{"NextShapeTooEarly",
                                          "shape 0 x\n.....\n..#..\n.....\n.....\n" + ShapeText(1), 6,
                                          "five characters"},
                      MalformedShapesCase{"NoFilledCell", ShapeText(0, ".....\n.....\n.....\n.....\n.....\n"),
                                          1, "has no cell"},
                      MalformedShapesCase{"OnlyComments", "// nothing here\n\n", 0, "holds no shape"},
                      MalformedShapesCase{"EmptyFile", "", 0, "holds no shape"}),
    [](const ::testing::TestParamInfo<MalformedShapesCase>& info) { return info.param.name; });

TEST(ShapeCatalogueTest, MissingFileIsAnError) {
    const Resources resources(std::filesystem::temp_directory_path() / "tessellia-no-such-content");
    LogCapture log;
    const auto result = LoadShapeCatalogue(resources);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().resource, "pieces/shapes.txt");
    EXPECT_TRUE(log.Contains("Broken content file pieces/shapes.txt"));
}

}  // namespace
}  // namespace tess
