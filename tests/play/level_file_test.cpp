// Reading level files: the board drawn as codes becomes X-major tiles, layers and cakes land on
// the right cells, defaults fill what is left out, and malformed files give problems that name
// the field instead of a crash.
#include "play/level_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "play/level_rules.h"

namespace tess {
namespace {

// Tiles are stored column by column: on a board 3 rows high, (2, 1) is at 2 * 3 + 1 = 7. The
// caller must keep x and y on the board and keep the map alive while using the tile.
const Tile& TileAt(const MapInfor& map, int x, int y) {
    return map.ListTile[static_cast<size_t>(x * map.CountY + y)];
}

// The field must match exactly, the message only in part, so wording around the fragment may
// change. Further problems in the list do not matter.
bool Mentions(const LevelProblems& problems, const std::string& field, const std::string& fragment) {
    for (const LevelProblem& problem : problems) {
        if (problem.field == field && problem.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

TEST(LevelFileTest, TheDrawnBoardBecomesXMajorTilesWithItsLayersAndCake) {
    // The board is 4 wide and 3 high, so a reader that swaps the axes cannot pass by luck. Each
    // string is one row, codes are parted by spaces, and a layer is drawn in the same shape as the
    // board.
    const LevelFileRead read = ReadLevelFile(R"({
        "board": [
            ". B X _",
            "I3 CK ck .",
            ". ck ck ."
        ],
        "layers": {
            "LevelIceNormal": [". 2 . .", ". . . .", "1 . . ."],
            "IsHint": [". . . .", ". . . 1", ". . . ."]
        },
        "CountQuestBlock": 12,
        "MaxMovePlay": 20,
        "IsBlockDown": true
    })");
    ASSERT_TRUE(read.problems.empty()) << Describe(read.problems);
    const MapInfor& map = read.map;
    EXPECT_EQ(map.CountX, 4);
    EXPECT_EQ(map.CountY, 3);
    // The size is asserted before the tiles are indexed, since TileAt relies on it.
    ASSERT_EQ(map.ListTile.size(), 12u);
    EXPECT_EQ(TileAt(map, 1, 0).TypeId, 1);
    EXPECT_EQ(TileAt(map, 2, 0).TypeId, 5);
    EXPECT_EQ(TileAt(map, 3, 0).TypeId, 49);
    // The code I3 carries two values: the kind, 10, and the strength of the box, 3.
    EXPECT_EQ(TileAt(map, 0, 1).TypeId, 10);
    EXPECT_EQ(TileAt(map, 0, 1).LevelBoxIron, 3);
    // The 2 is second in the first row, so it belongs to x = 1, y = 0. The 1 that opens the third
    // row belongs to x = 0, y = 2.
    EXPECT_EQ(TileAt(map, 1, 0).LevelIceNormal, 2);
    EXPECT_EQ(TileAt(map, 0, 2).LevelIceNormal, 1);
    EXPECT_TRUE(TileAt(map, 3, 1).IsHint);
    // The cake's anchor [1, 1] is index 1 * 3 + 1 = 4; its three covered cells name it.
    EXPECT_EQ(TileAt(map, 1, 1).TypeId, 3);
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) EXPECT_EQ(TileAt(map, x, y).IdCake, 4);
    // A covered cell keeps kind 0 and is tied to the cake by its id alone. Only the anchor has the
    // cake's kind.
    EXPECT_EQ(TileAt(map, 2, 1).TypeId, 0);
    // No cake is -1 and not 0, because 0 is the index of cell [0, 0] and a valid anchor.
    EXPECT_EQ(TileAt(map, 0, 0).IdCake, -1);
    EXPECT_EQ(map.CountQuestBlock, 12);
    EXPECT_EQ(map.MaxMovePlay, 20);
    EXPECT_TRUE(map.IsBlockDown);
    // Reading and checking are separate steps, so a file that reads without problems must still
    // pass the rules.
    EXPECT_TRUE(CheckLevel(map).empty()) << Describe(CheckLevel(map));
}

TEST(LevelFileTest, WhatIsLeftOutTakesTheValuesOfANewAsset) {
    const LevelFileRead read = ReadLevelFile(R"({"CountQuestScore": 100})");
    ASSERT_TRUE(read.problems.empty()) << Describe(read.problems);
    EXPECT_EQ(read.map.CountX, 10);
    EXPECT_EQ(read.map.CountY, 10);
    ASSERT_EQ(read.map.ListTile.size(), 100u);
    // Index 57 is cell (5, 7), a sample from the middle of the default board.
    EXPECT_EQ(read.map.ListTile[57].TypeId, 0);
    EXPECT_EQ(read.map.ListTile[57].IdCake, -1);
    EXPECT_EQ(read.map.MaxTimePlay, 0);
    EXPECT_FALSE(read.map.AutoSpawnBubble);
    EXPECT_TRUE(read.map.LstTutorial.empty());
    // A missing band is no problem and leaves the optional empty. The next test shows that a wrong
    // band leaves it empty too, but with a problem.
    EXPECT_FALSE(read.band.has_value());
}

// The band names are the designers' words; a near miss is refused rather than read as no band.
TEST(LevelFileTest, ABandIsReadByItsNameAndAnUnknownOneIsRefused) {
    const struct {
        const char* text;
        std::optional<LevelBand> band;
    } cases[] = {
        {R"({"band": "easy"})", LevelBand::Easy},
        {R"({"band": "very hard"})", LevelBand::VeryHard},
        {R"({"band": "Hard"})", std::nullopt},
        {R"({"band": 2})", std::nullopt},
    };
    for (const auto& c : cases) {
        const LevelFileRead read = ReadLevelFile(c.text);
        EXPECT_EQ(read.band, c.band) << c.text;
        // A band and a problem exclude each other: "Hard" fails for its capital letter and 2 for
        // not being text.
        EXPECT_EQ(read.problems.empty(), c.band.has_value()) << c.text << ": " << Describe(read.problems);
    }
}

TEST(LevelBandTest, EveryWinRateFallsInOneBandAndTheBandsMeetEndToEnd) {
    // The bands run from the highest win rates to the lowest, so each upper edge must equal the
    // lower edge of the band before. The loop starts at 1 because the first band has none before
    // it.
    for (size_t i = 1; i < kLevelBands.size(); ++i)
        EXPECT_DOUBLE_EQ(kLevelBands[i].maxWinRate, kLevelBands[i - 1].minWinRate) << kLevelBands[i].name;
    EXPECT_EQ(BandOfWinRate(1.0), LevelBand::Easy);
    // A lower edge belongs to its own band: 0.75 is still Easy, and 0.7499 falls to Normal.
    EXPECT_EQ(BandOfWinRate(0.75), LevelBand::Easy);
    EXPECT_EQ(BandOfWinRate(0.7499), LevelBand::Normal);
    EXPECT_EQ(BandOfWinRate(0.2), LevelBand::Hard);
    EXPECT_EQ(BandOfWinRate(0.0), LevelBand::VeryHard);
}

TEST(LevelFileTest, ATutorialLessonCarriesItsBoardTrayAndTarget) {
    const LevelFileRead read = ReadLevelFile(R"({
        "board": [". .", ". ."],
        "CountQuestBlock": 2,
        "LstTutorial": [{
            "board": ["B .", "B ."],
            "layers": {"IsHint": [". 1", ". ."]},
            "startBlock": [4, -1, -1], "startBlockMovePos": 1, "endBlockMovePosX": 1, "andBlockMovePosY": 0
        }]
    })");
    ASSERT_TRUE(read.problems.empty()) << Describe(read.problems);
    ASSERT_EQ(read.map.LstTutorial.size(), 1u);
    const TutorialModule& lesson = read.map.LstTutorial[0];
    // The lesson draws a board of its own, 2 by 2 like the level's, and it is stored column by
    // column too.
    ASSERT_EQ(lesson.ListTile.size(), 4u);
    EXPECT_EQ(lesson.ListTile[1].TypeId, 1);  // [0, 1]
    EXPECT_TRUE(lesson.ListTile[2].IsHint);   // [1, 0]
    // A -1 leaves a tray slot empty. The file's startBlockMovePos of 1 means the first slot, the
    // one holding shape 4, since slots are counted from 1 there.
    EXPECT_EQ(lesson.startBlock, (std::vector<std::int32_t>{4, -1, -1}));
    EXPECT_EQ(lesson.endBlockMovePosX, 1);
    EXPECT_TRUE(CheckLevel(read.map).empty()) << Describe(CheckLevel(read.map));
}

// Files that cannot be read as a level: each names the field at fault.
TEST(LevelFileTest, MalformedFilesNameTheFieldAtFault) {
    struct Case {
        const char* what;
        const char* text;
        const char* field;
        const char* fragment;
    };
    // A problem with the file as a whole has an empty field name. Nested fields are named by their
    // path, such as layers.LevelIceNormal or LstTutorial[0].andBlockMovePosY, and rows in messages
    // count from 1, so the 5 after one good row is row 2. The number 99999999999 is well formed
    // but does not fit 32 bits.
    const Case cases[] = {
        {"not JSON", "{\"board\": [", "", "not a readable JSON"},
        {"not an object", "[1, 2]", "", "one JSON object"},
        {"a typo in a field", R"({"CountQuestBlok": 3})", "CountQuestBlok", "not a field"},
        {"a number as text", R"({"CountQuestBlock": "3"})", "CountQuestBlock", "whole number"},
        {"a number too large", R"({"MaxMovePlay": 99999999999})", "MaxMovePlay", "whole number"},
        {"a switch as a number", R"({"IsBlockDown": 1})", "IsBlockDown", "true or false"},
        {"an unknown code", R"({"board": [". Zz", ". ."]})", "board", "unknown cell code \"Zz\""},
        {"rows of different widths", R"({"board": [". . .", ". ."]})", "board", "every row must be as wide"},
        {"a row that is not text", R"({"board": [". .", 5]})", "board", "row 2 must be a text row"},
        {"a size that disagrees", R"({"CountX": 3, "board": [". .", ". ."]})", "CountX",
         "drawn 2 cells wide"},
        {"a layer of another size", R"({"board": [". .", ". ."], "layers": {"LevelIceNormal": [". . ."]}})",
         "layers.LevelIceNormal", "as large as the board"},
        {"a layer that is no tile field", R"({"board": [". ."], "layers": {"Frosting": [". ."]}})",
         "layers.Frosting", "not a tile field"},
        {"a layer value that is no number", R"({"board": [". ."], "layers": {"LevelChocolate": ["x ."]}})",
         "layers.LevelChocolate", "not a whole number"},
        {"a cake part without its cake", R"({"board": [". ck", ". ."]})", "board", "has no cake"},
        {"a lesson without its target", R"({"LstTutorial": [{"board": [". ."], "startBlock": [1, 2, 3],
            "startBlockMovePos": 1, "endBlockMovePosX": 0}]})",
         "LstTutorial[0].andBlockMovePosY", "is missing"},
    };
    for (const Case& c : cases) {
        const LevelFileRead read = ReadLevelFile(c.text);
        // One report per case, with the full problem list, lets a single run show every case that
        // fails.
        EXPECT_TRUE(Mentions(read.problems, c.field, c.fragment))
            << c.what << ": expected \"" << c.field << ": ..." << c.fragment << "\", got\n"
            << Describe(read.problems);
    }
}

}  // namespace
}  // namespace tess
