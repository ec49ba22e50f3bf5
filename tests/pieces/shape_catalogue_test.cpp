#include "pieces/shape_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log.h"

namespace tess {
namespace {

constexpr std::string_view kName = "pieces/test_shapes.txt";

std::string Block(int id, std::string_view rows = ".....\n.....\n..#..\n.....\n.....\n") {
    return "shape " + std::to_string(id) + " test\n" + std::string(rows);
}

std::string WithCarriageReturns(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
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
    const auto result = ParseShapeCatalogue(text, kName);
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
    const std::string text = Block(0) + "\n" + Block(1, "##...\n.....\n.....\n.....\n.....\n");
    const auto plain = ParseShapeCatalogue(text, kName);
    ASSERT_TRUE(plain.Ok());
    for (const std::string& variant : {text.substr(0, text.size() - 1), WithCarriageReturns(text)}) {
        const auto other = ParseShapeCatalogue(variant, kName);
        ASSERT_TRUE(other.Ok()) << other.Error().Describe();
        EXPECT_EQ(other.Get().Matrices(), plain.Get().Matrices());
    }
}

TEST(ShapeCatalogueTest, UnknownIdsNeverReadPastTheEnd) {
    const auto result =
        ParseShapeCatalogue(Block(0) + Block(1, "#....\n.....\n.....\n.....\n.....\n"), kName);
    ASSERT_TRUE(result.Ok());
    const ShapeCatalogue& catalogue = result.Get();
    EXPECT_EQ(catalogue.Find(2), nullptr);
    EXPECT_EQ(catalogue.Find(-1), nullptr);
    EXPECT_EQ(catalogue.Shape(2), catalogue.Shape(0));
    EXPECT_EQ(catalogue.Shape(-5), catalogue.Shape(0));
    EXPECT_EQ(catalogue.Name(9), "");
    EXPECT_EQ(ShapeCatalogue().Shape(0), PieceMatrix());
}

TEST(ShapeCatalogueTest, HoldsAtMostNinetySixShapes) {
    std::string text;
    for (int id = 0; id < kMaxShapeCount; ++id) text += Block(id);
    ASSERT_TRUE(ParseShapeCatalogue(text, kName).Ok());

    LogCapture log;
    const auto result = ParseShapeCatalogue(text + Block(kMaxShapeCount), kName);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().line, kMaxShapeCount * 6 + 1);
    EXPECT_TRUE(log.Contains("more than 96 shapes"));
}

struct MalformedCase {
    const char* name;
    std::string text;
    int line;            // the line the error must name
    const char* reason;  // a fragment of the reason
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class MalformedShapesTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedShapesTest, IsRefusedNamingFileAndLine) {
    const MalformedCase& c = GetParam();
    LogCapture log;
    const auto result = ParseShapeCatalogue(c.text, kName);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().resource, kName);
    EXPECT_EQ(result.Error().line, c.line);
    EXPECT_NE(result.Error().reason.find(c.reason), std::string::npos) << result.Error().reason;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(result.Error().Describe()), std::string::npos) << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedShapesTest,
    testing::Values(
        MalformedCase{"ShortRow", Block(0, ".....\n.....\n..#.\n.....\n.....\n"), 4, "five characters"},
        MalformedCase{"LongRow", Block(0, ".....\n.....\n..#...\n.....\n.....\n"), 4, "five characters"},
        MalformedCase{"UnknownCharacter", Block(0, ".....\n.....\n..x..\n.....\n.....\n"), 4,
                      "five characters"},
        MalformedCase{"RowsWithoutHeader", ".....\n.....\n..#..\n.....\n.....\n", 1, "expected a header"},
        MalformedCase{"IdNotANumber", "shape one\n.....\n.....\n..#..\n.....\n.....\n", 1,
                      "expected a header"},
        MalformedCase{"IdSkipped", Block(0) + Block(2), 7, "out of order"},
        MalformedCase{"IdRepeated", Block(0) + Block(0), 7, "out of order"},
        MalformedCase{"FirstIdNotZero", Block(1), 1, "out of order"},
        MalformedCase{"EndsAfterThreeRows", "shape 0 x\n.....\n..#..\n.....\n", 1, "ends after 3 of 5 rows"},
        MalformedCase{"NextShapeTooEarly", "shape 0 x\n.....\n..#..\n.....\n.....\n" + Block(1), 6,
                      "five characters"},
        MalformedCase{"NoFilledCell", Block(0, ".....\n.....\n.....\n.....\n.....\n"), 1, "has no cell"},
        MalformedCase{"OnlyComments", "// nothing here\n\n", 0, "holds no shape"},
        MalformedCase{"EmptyFile", "", 0, "holds no shape"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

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
