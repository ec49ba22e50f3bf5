// The checker's refusals, one small broken level each, and the levels that ship passing it.
#include "play/level_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources.h"
#include "play/level_catalogue.h"
#include "play/level_file.h"
#include "support/temp_folder.h"

namespace tess {
namespace {

// The checker sees only a map that was read without problems; otherwise the reader's own problems
// come back. A case below that is meant for the checker must therefore be a readable file, or it
// would be answered by the wrong step.
LevelProblems ProblemsOf(const std::string& text) {
    LevelFileRead read = ReadLevelFile(text);
    if (!read.problems.empty()) return read.problems;
    return CheckLevel(read.map);
}

TEST(LevelRulesTest, EachBrokenLevelIsRefusedWithTheFieldAtFault) {
    // Each case names the field and a piece of the message, so a level refused for some other
    // reason does not count as a pass.
    struct Case {
        const char* what;
        const char* text;
        const char* field;
        const char* fragment;
    };
    // Ids and indices are X-major. On the 2 by 2 boards, cell (0, 0) has index 0, so an anchor
    // there must carry id 0 and not 3. On the 3 by 3 board, id 0 at (2, 2) names a real cake, but
    // that cake covers only columns 0 and 1 of rows 0 and 1. The board for the bubbles has six
    // rows, one of them all holes, which leaves five that count. The lesson aiming at column 5
    // does so on a board two cells wide.
    const Case cases[] = {
        {"no quest at all", R"({"board": [". ."]})", "CountQuest", "no quest"},
        {"a quest of 0 only", R"({"board": [". ."], "CountQuestScore": 0})", "CountQuest", "no quest"},
        {"a negative target", R"({"board": [". ."], "CountQuestBlock": 4, "CountQuestScore": -5})",
         "CountQuestScore", "cannot be negative"},
        {"a negative limit", R"({"board": [". ."], "CountQuestBlock": 4, "MaxTimePlay": -1})", "MaxTimePlay",
         "below 0"},
        {"a kind no level places", R"({"board": [". 27"], "CountQuestBlock": 4})", "board", "kind 27"},
        {"a kind out of any table", R"({"board": [". 40"], "CountQuestBlock": 4})", "board", "kind 40"},
        {"ice beyond its art",
         R"({"board": [". ."], "layers": {"LevelIceNormal": [". 3"]}, "CountQuestIce": 1})", "board",
         "ice level 3"},
        {"chocolate beyond its art",
         R"({"board": [". ."], "layers": {"LevelChocolate": ["5 ."]}, "CountQuestBlock": 1})", "board",
         "chocolate level 5"},
        {"a big bubble beyond its art",
         R"({"board": [". ."], "layers": {"LevelBubbleBig": ["-1 ."]}, "CountQuestBlock": 1})", "board",
         "big-bubble level -1"},
        {"an iron box beyond its art", R"({"board": [". I6"], "CountQuestIronBox": 1})", "board",
         "iron box level 6"},
        {"an iron box of no strength", R"({"board": [". I0"], "CountQuestIronBox": 1})", "board",
         "iron box level 0"},
        {"a board too wide", R"({"board": [". . . . . . . . . . ."], "CountQuestBlock": 1})", "board",
         "1 to 10"},
        {"a layer on a hole",
         R"({"board": [". _"], "layers": {"LevelChainIron": [". 1"]}, "CountQuestBlock": 1})", "board",
         "hole cannot carry a layer"},
        {"a cake on the right edge", R"({"board": [". CK", ". ck"], "CountQuestCakeCream": 1})", "board",
         "reaches off the board"},
        {"a cake on the bottom edge", R"({"board": [". .", "CK ck"], "CountQuestCakeCream": 1})", "board",
         "reaches off the board"},
        {"a cake over a hole", R"({"board": ["CK ck", "ck _"], "CountQuestCakeCream": 1})", "board",
         "over the hole at [1, 1]"},
        {"a cake id that names no cell",
         R"({"board": [". .", ". ."], "layers": {"IdCake": ["77 .", ". ."]}, "CountQuestBlock": 1})", "board",
         "cake id 77 names no cell"},
        {"a cake id that names an empty cell",
         R"({"board": [". .", ". ."], "layers": {"IdCake": [". 0", ". ."]}, "CountQuestBlock": 1})", "board",
         "not a cake anchor"},
        {"a cake id far from its cake",
         R"({"board": ["CK ck .", "ck ck .", ". . ."], "layers": {"IdCake": [". . .", ". . .", ". . 0"]}, "CountQuestCakeCream": 1})",
         "board", "not one of the four cells"},
        {"an anchor with another's id",
         R"({"board": ["CK ck", "ck ck"], "layers": {"IdCake": ["3 .", ". ."]}, "CountQuestCakeCream": 1})",
         "board", "its own id 0"},
        {"bubbles beside too short a board",
         R"({"board": [". .", ". .", ". .", ". .", "_ _", ". ."], "CountQuest": 3, "AutoSpawnBubble": true})",
         "AutoSpawnBubble", "this board has 5"},
        {"a lesson with two shapes",
         R"({"board": [". ."], "CountQuestBlock": 1, "LstTutorial": [{"board": [". ."], "startBlock": [1, 2],
             "startBlockMovePos": 1, "endBlockMovePosX": 0, "andBlockMovePosY": 0}]})",
         "LstTutorial[0].startBlock", "3 shape ids"},
        {"a lesson pointing at an empty slot",
         R"({"board": [". ."], "CountQuestBlock": 1, "LstTutorial": [{"board": [". ."], "startBlock": [1, -1, -1],
             "startBlockMovePos": 2, "endBlockMovePosX": 0, "andBlockMovePosY": 0}]})",
         "LstTutorial[0].startBlockMovePos", "left empty"},
        {"a lesson aiming off the board",
         R"({"board": [". ."], "CountQuestBlock": 1, "LstTutorial": [{"board": [". ."], "startBlock": [1, 2, 3],
             "startBlockMovePos": 1, "endBlockMovePosX": 5, "andBlockMovePosY": 0}]})",
         "LstTutorial[0].endBlockMovePosX", "off the board"},
        {"a lesson board of another size",
         R"({"board": [". ."], "CountQuestBlock": 1, "LstTutorial": [{"board": [". . ."], "startBlock": [1, 2, 3],
             "startBlockMovePos": 1, "endBlockMovePosX": 0, "andBlockMovePosY": 0}]})",
         "LstTutorial[0].board", "needs 2"},
    };
    for (const Case& c : cases) {
        const LevelProblems problems = ProblemsOf(c.text);
        bool found = false;
        // All problems are searched, because one broken value can break several rules and the
        // expected one need not come first.
        for (const LevelProblem& problem : problems)
            found =
                found || (problem.field == c.field && problem.message.find(c.fragment) != std::string::npos);
        EXPECT_TRUE(found) << c.what << ": expected \"" << c.field << ": ..." << c.fragment << "\", got\n"
                           << Describe(problems);
    }
}

TEST(LevelRulesTest, SixRowsWithCellsLeaveRoomForTheBubblesBesideTheBoard) {
    // Six rows is the least that passes, one more than the refused board above. The row "_ ."
    // still counts, because a single cell in it is enough.
    EXPECT_TRUE(ProblemsOf(R"({"board": [". .", ". .", "_ .", ". .", ". .", ". ."], "CountQuest": 3,
                               "AutoSpawnBubble": true})")
                    .empty());
    // Without the creature quest no bubble floats beside the board, so the board may be short.
    EXPECT_TRUE(ProblemsOf(R"({"board": [". ."], "CountQuestBlock": 3, "AutoSpawnBubble": true})").empty());
}

TEST(LevelRulesTest, TheClassicAssetIsAPlainTenByTenBoard) {
    // An empty object reads as the default ten by ten board with no quest. CheckLevel would refuse
    // that for lack of a quest, while the Classic check requires it.
    EXPECT_TRUE(CheckClassicAsset(ReadLevelFile("{}").map).empty());
    const LevelProblems withQuest = CheckClassicAsset(ReadLevelFile(R"({"CountQuestBlock": 4})").map);
    // Exactly one problem is expected: the quest is the only thing wrong, and the size is asserted
    // before the first entry is read.
    ASSERT_EQ(withQuest.size(), 1u);
    EXPECT_EQ(withQuest[0].field, "CountQuestBlock");
    // This board is refused for its size alone, as it has no quest.
    EXPECT_FALSE(CheckClassicAsset(ReadLevelFile(R"({"board": [". ."]})").map).empty());
}

TEST(LevelRulesTest, TheShippedLevelsAllPass) {
    const Resources resources;
    const LevelFolderRead read = ReadLevelFolder(resources.Root() / kLevelFolder);
    // If the folder itself could not be read, there are no levels worth checking, so the test
    // stops here with the reason.
    ASSERT_TRUE(read.error.empty()) << read.error;
    // Each report becomes a failure of its own, so one run lists every bad file and not just the
    // first.
    for (const LevelFileReport& report : read.reports)
        ADD_FAILURE() << report.file << ": " << Describe(report.problems);
    // Without a lower limit, a folder that yields no levels would pass, as the loop below would
    // have nothing to check.
    EXPECT_GE(read.levels.Count(), 21);
    // Level 0 is included and must be playable like the others.
    for (int level = 0; level < read.levels.Count(); ++level)
        EXPECT_TRUE(read.levels.Playable(level)) << level;
}

TEST(LevelRulesTest, AFolderKeepsLevelNumbersWhenAFileIsMissingOrBroken) {
    TempFolder folder;
    // Level 0 is an empty object, which is accepted although it sets no quest.
    WriteBytes(folder.Path() / "level_000.json", "{}");
    WriteBytes(folder.Path() / "level_001.json", R"({"CountQuestBlock": 8})");
    WriteBytes(folder.Path() / "level_003.json", R"({"CountQuestBlock": 8, "board": [". Zz"]})");
    WriteBytes(folder.Path() / "level_004.json", R"({"CountQuestScore": 50})");
    // This name gives the number 4 again, without the padding. It must be reported and must not
    // push out level_004.json.
    WriteBytes(folder.Path() / "level_4.json", R"({"CountQuestScore": 50})");
    WriteBytes(folder.Path() / "notes.json", "{}");
    WriteBytes(folder.Path() / "README.md", "not a level");

    const LevelFolderRead read = ReadLevelFolder(folder.Path());
    // The count is the highest number plus one, 4 + 1 = 5, and not the number of good files. The
    // missing level 2 keeps its place, so levels 3 and 4 do not move down.
    ASSERT_EQ(read.levels.Count(), 5);
    EXPECT_TRUE(read.levels.Playable(1));
    EXPECT_FALSE(read.levels.Playable(2));
    EXPECT_NE(read.levels.WhyRefused(2).find("missing"), std::string::npos);
    EXPECT_FALSE(read.levels.Playable(3));
    // The reader's reason is kept with the level, so the faulty code can still be named to whoever
    // asks why it was refused.
    EXPECT_NE(read.levels.WhyRefused(3).find("Zz"), std::string::npos);
    EXPECT_TRUE(read.levels.Playable(4));
    // The value 50 shows that slot 4 holds the map from its own file and not that of a neighbour.
    EXPECT_EQ(read.levels.maps[4].CountQuestScore, 50);
    // Asking for a number past the end is allowed and answers no.
    EXPECT_FALSE(read.levels.Playable(5));
    // Level 2 (missing), level 3 (broken), then the second file for level 4 and the stray name.
    ASSERT_EQ(read.reports.size(), 4u);
    // Reports on numbered levels come first, in level order, and a missing file is reported under
    // the name it should have had. README.md gets no report, which is why there are four and not
    // five.
    EXPECT_EQ(read.reports[0].file, "level_002.json");
    EXPECT_EQ(read.reports[1].file, "level_003.json");
}

TEST(LevelRulesTest, AnOversizedFileIsRefusedUnread) {
    TempFolder folder;
    WriteBytes(folder.Path() / "level_000.json", "{}");
    // The description alone is 2 * 1048576 = 2097152 bytes, which takes the file over the size
    // limit.
    WriteBytes(folder.Path() / "level_001.json",
               "{\"CountQuestBlock\": 8, \"description\": \"" + std::string(2u << 20, 'x') + "\"}");
    const LevelFolderRead read = ReadLevelFolder(folder.Path());
    EXPECT_FALSE(read.levels.Playable(1));
    // The words "at most" belong to the size refusal, so this shows that the file was turned away
    // for its length and not for something found in its text.
    EXPECT_NE(read.levels.WhyRefused(1).find("at most"), std::string::npos);
}

}  // namespace
}  // namespace tess
