// The level generator: its plan, its drafts and the files it writes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levelgen/level_draft.h"
#include "levelgen/level_kinds.h"
#include "levelgen/level_plan.h"
#include "levelgen/level_writer.h"
#include "levelgen/limit_choice.h"
#include "play/level_file.h"

namespace tess::levelgen {
namespace {

// One fixed seed for the plans and drafts below, so a failure names a level that can be drafted
// again exactly.
constexpr std::uint64_t kSeed = 2026;

TEST(LevelPlanTest, EveryPlannedLevelHasKindsThatGoTogether) {
    // Both ends are inclusive, which the count of different drafts further down relies on too.
    for (int level = kFirstPlannedLevel; level <= kLastPlannedLevel; ++level) {
        std::string error;
        const std::optional<LevelPlan> plan = PlanOf(level, kSeed, &error);
        ASSERT_TRUE(plan) << "level " << level << ": " << error;
        ASSERT_FALSE(plan->kinds.empty()) << "level " << level;
        // Starting b after a checks each pair once and never a kind against itself: three kinds
        // give (0,1), (0,2) and (1,2).
        for (size_t a = 0; a < plan->kinds.size(); ++a)
            for (size_t b = a + 1; b < plan->kinds.size(); ++b)
                EXPECT_FALSE(KindsClash(*plan->kinds[a], *plan->kinds[b]))
                    << "level " << level << ": " << plan->kinds[a]->name << " with " << plan->kinds[b]->name;
    }
    // One step outside either end gives an empty plan, not the nearest level's. The error argument
    // may be left out.
    EXPECT_FALSE(PlanOf(kFirstPlannedLevel - 1, kSeed));
    EXPECT_FALSE(PlanOf(kLastPlannedLevel + 1, kSeed));
}

TEST(LevelPlanTest, ClashesKeepOnePerFamilyAndBoardsShiftingOneWay) {
    struct Case {
        const char* a;
        const char* b;
        bool clash;
    };
    // The true rows hold variants of one kind, such as ice with ice2, and also pairs whose names
    // share nothing, such as chain with chocolate. The false rows matter as much: a rule grown too
    // strict would forbid mixtures the plan may use.
    const Case cases[] = {
        {"spawniron", "spawniron3", true},
        {"timed", "timed10", true},
        {"falling", "rising", true},
        {"falling", "icespread", true},
        {"rising", "watermelon", false},
        {"watermelon", "balloon", false},
        {"falling", "watermelon", false},
        {"falling", "balloon", false},
        {"rocket", "chain", false},
        {"ice", "ice2", true},
        {"spawnrocket", "spawntoxicbomb", true},
        {"bomb", "spawntoxicbomb15", true},
        {"chain", "chocolate", true},
        {"rocket", "spawntoxicrocket", false},
    };
    // The result of LevelKindNamed is dereferenced at once, so each name in the table must be one
    // it knows.
    for (const Case& c : cases)
        EXPECT_EQ(KindsClash(*LevelKindNamed(c.a), *LevelKindNamed(c.b)), c.clash) << c.a << " with " << c.b;
}

// The levels whose tips show a kind hold that kind.
TEST(LevelPlanTest, TipLevelsHoldWhatTheirTipShows) {
    struct Case {
        int level;
        const char* kind;
    };
    const Case cases[] = {{116, "cake"},      {150, "threerocket"}, {171, "cat"},
                          {174, "bigbubble"}, {234, "rocket"},      {316, "rocket"},
                          {317, "chain"},     {386, "watermelon"},  {392, "watermelon"}};
    for (const Case& c : cases) {
        const std::optional<LevelPlan> plan = PlanOf(c.level, kSeed);
        ASSERT_TRUE(plan);
        bool holds = false;
        // The whole name has to match, so a level holding only "threerocket" would not satisfy
        // "rocket".
        for (const LevelKind* kind : plan->kinds) holds = holds || kind->name == c.kind;
        EXPECT_TRUE(holds) << "level " << c.level << " lacks " << c.kind;
    }
    // For these two levels the board's shape is checked, not the kinds: any shape with "stone" in
    // its name will do.
    for (int level : {69, 106}) EXPECT_NE(PlanOf(level, kSeed)->shape->name.find("stone"), std::string::npos);
}

TEST(LevelPlanTest, HardLevelsComeInWaves) {
    // Each step covers ten levels. The first of them, such as 161, must be easy and the last, 170,
    // hard or very hard; the eight between are not checked here.
    for (int level = 161; level <= kLastPlannedLevel; level += 10) {
        const LevelBand top = WaveBand(level + 9);
        EXPECT_TRUE(top == LevelBand::Hard || top == LevelBand::VeryHard) << level + 9;
        EXPECT_EQ(WaveBand(level), LevelBand::Easy) << level;
    }
}

// Every draft of the whole plan is a valid level that loads back as itself, the same seed
// drafts the same text, and no two drafts are the same level.
TEST(LevelDraftTest, DraftsAreValidRepeatableAndAllDifferent) {
    // A set drops duplicates, so two equal levels leave it smaller than the number of levels
    // drafted.
    std::set<std::string> identities;
    for (int level = kFirstPlannedLevel; level <= kLastPlannedLevel; ++level) {
        const LevelPlan plan = *PlanOf(level, kSeed);
        const LevelDraft draft = DraftLevel(plan, kSeed);
        const std::string text = LevelFileText(draft.map, draft.description, draft.band);
        // An empty string means the text is valid; otherwise it holds the complaint.
        EXPECT_EQ(ValidateLevelText(text, draft.map), "") << "level " << level << "\n" << text;
        // Only the map comes from the second draft. The description and band are those of the
        // first, so this line proves that the map repeats.
        EXPECT_EQ(text, LevelFileText(DraftLevel(plan, kSeed).map, draft.description, draft.band));
        EXPECT_FALSE(draft.description.empty());
        identities.insert(LevelIdentity(draft.map));
        const LevelFileRead read = ReadLevelFile(text);
        ASSERT_TRUE(read.band);
        // Compared with the plan's band, not the draft's, so a band lost either in drafting or in
        // writing shows here.
        EXPECT_EQ(*read.band, plan.band);
    }
    EXPECT_EQ(identities.size(), static_cast<size_t>(kLastPlannedLevel - kFirstPlannedLevel + 1));
}

TEST(LevelDraftTest, AnotherAttemptDrawsAnotherBoard) {
    const LevelPlan plan = *PlanOf(200, kSeed);
    // Plan and seed are the same and only the attempt differs, so a draft that is turned down can
    // be replaced by trying the next number.
    EXPECT_NE(LevelIdentity(DraftLevel(plan, kSeed, 0).map), LevelIdentity(DraftLevel(plan, kSeed, 1).map));
}

TEST(LevelDraftTest, WatermelonLanesRunFromTheTopOfEachColumnToItsEnd) {
    // Built by hand instead of through PlanOf, so that the cells checked below do not move when
    // the planning changes.
    LevelPlan plan;
    plan.level = 500;
    plan.kinds = {LevelKindNamed("watermelon")};
    plan.shape = BoardShapeNamed("corners");
    plan.band = LevelBand::Easy;
    const MapInfor map = DraftLevel(plan, kSeed).map;
    EXPECT_TRUE(map.AutoSpawnWaterMelon);
    EXPECT_GT(map.CountQuestWaterMelon, 0);
    // Column 0 of the cut board runs from row 2 to row 7; column 4 over the whole height.
    auto at = [&](int x, int y) { return map.ListTile[static_cast<size_t>(x * map.CountY + y)]; };
    // Tiles are stored column by column: on this board of height 10, (4, 9) is index 4 * 10 + 9 =
    // 49. The start of a lane follows the cut shape, so column 0 begins at row 2, not row 0.
    EXPECT_EQ(at(0, 2).BlockSpawnWaterMelon, 1);
    EXPECT_EQ(at(0, 7).DestroyItemFall, 1);
    EXPECT_EQ(at(4, 0).BlockSpawnWaterMelon, 1);
    EXPECT_EQ(at(4, 9).DestroyItemFall, 1);
    // Only the last cell of a column takes the fallen item away; the one above it must not.
    EXPECT_EQ(at(4, 8).DestroyItemFall, 0);
}

TEST(LevelWriterTest, AChangedAssetNoLongerValidatesAsTheDraft) {
    const LevelDraft draft = DraftLevel(*PlanOf(120, kSeed), kSeed);
    const std::string text = LevelFileText(draft.map, draft.description, draft.band);
    MapInfor other = draft.map;
    // One changed count in the copy is enough. The text still describes the draft, so the
    // validator has to compare contents, not merely check that the text loads.
    other.CountQuestBlock += 1;
    EXPECT_NE(ValidateLevelText(text, other), "");
    // Well-formed JSON of the wrong shape must give a message too.
    EXPECT_NE(ValidateLevelText("{\"board\": 3}", draft.map), "");
}

// A game won on its m-th placement is lost with a limit of m: that placement spends the last move,
// and its clears meet the quest only afterwards. The bot often wins on a tray's last piece, so the
// wins come in lumps, and a limit set on a lump used to lose all of it.
TEST(LimitChoiceTest, AGameWonOnItsLastMoveNeedsOneMore) {
    // Ten games were played and seven won, each number being the move of a win. The three lost
    // games appear only in the total.
    const WinSample lumpy{10, {3, 3, 3, 6, 6, 6, 9}};
    // A limit of 6 keeps only the wins on move 3, so 3 of 10. A limit of 7 adds the three wins on
    // move 6 and gives 0.6.
    EXPECT_DOUBLE_EQ(RateWithin(lumpy, 6), 0.3);
    EXPECT_DOUBLE_EQ(RateWithin(lumpy, 7), 0.6);
    // However high the limit, the rate stops at the games really won, 7 of 10.
    EXPECT_DOUBLE_EQ(RateWithin(lumpy, 100), 0.7);
    // No games at all gives 0, not a division of zero by zero.
    EXPECT_DOUBLE_EQ(RateWithin(WinSample{}, 10), 0.0);
}

TEST(LimitChoiceTest, LimitsLetTheWantedShareOfGamesWin) {
    struct Case {
        const char* what;
        WinSample sample;
        double rate;
        bool timed;
        int minimum;
        int limit;
    };
    // In the first case the sixth win of ten falls on move 6, so the limit is 7. In the second it
    // falls on move 5: a limit of 6 would let all ten win, while 5 lets five win, and 0.5 lies
    // nearer to 0.6 than 1.0 does. In the third the limit one lower, 4, would win nothing, so 5
    // stays.
    const Case cases[] = {
        {"a lump on the wanted game", {10, {3, 3, 3, 6, 6, 6, 9}}, 0.6, false, 1, 7},
        {"the limit one under lands nearer", {10, {2, 2, 2, 2, 2, 5, 5, 5, 5, 5}}, 0.6, false, 1, 5},
        {"the limit one under wins nothing", {10, {4, 5, 5, 5, 5, 5, 5, 5}}, 0.1, false, 1, 5},
        {"fewer wins than wanted: the last win", {10, {8, 12}}, 0.6, false, 1, 13},
        {"never under the minimum", {5, {1, 1, 1}}, 0.6, false, 6, 6},
        {"seconds keep one for the clock's tick", {1, {20.5}}, 1.0, true, 1, 22},
        {"no win, no limit", {10, {}}, 0.6, false, 6, 0},
    };
    for (const Case& c : cases) {
        // The later cases pin the edges: 20.5 seconds becomes 21 and then 22, a win on move 1 is
        // raised to the minimum of 6, and a sample without wins gives 0 even though the minimum is
        // 6.
        const int limit = LimitFor(c.sample, c.rate, c.timed, c.minimum);
        EXPECT_EQ(limit, c.limit) << c.what;
        // Left out are limits set by the minimum, the 0 for no wins, and timed samples, which hold
        // seconds and not moves.
        if (c.limit > c.minimum && !c.timed) {
            EXPECT_GT(RateWithin(c.sample, limit), 0.0) << c.what << ": the limit wins a game";
        }
    }
}

}  // namespace
}  // namespace tess::levelgen
