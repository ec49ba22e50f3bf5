// The localisation table of the play scene: the ten sets read from the content, and the English
// set written into the scene on a device of any language.
#include "ui/load_language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "support/challenge_fixture.h"
#include "support/temp_folder.h"
#include "tutorial/tips_controller.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

TEST(LoadLanguageTest, TheShippedSetsAreCompleteAndKeepTheirTextsAsWritten) {
    LogCapture log;
    const LanguageSets sets = LoadLanguageSets(Resources());
    // The message is built just when the check fails, so front() is not called on an empty list.
    // The blank Japanese tips must not cause a log line either.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    const LanguageSet& japanese = sets[0];
    EXPECT_EQ(japanese.Tips1, "") << "the Japanese set has no sentence for the first tips";
    EXPECT_EQ(japanese.Tips17, "このブロックを破壊できません。");
    EXPECT_EQ(sets[4].Level, " Ebene") << "leading blanks are part of a text";
    EXPECT_EQ(sets[7].NextLevel, "NIVEAU SUIVANT ") << "and so are trailing ones";
    EXPECT_EQ(sets[5].QuestScore, "االنقاط");
    // The comparison is letter for letter, spelling included, so a change of wording in the
    // content has to be made here too.
    EXPECT_EQ(sets[kEnglishSet].Tips3, "This booster can detroy row and column");
    for (size_t k = 0; k < sets.size(); ++k) {
        for (const LanguageKey& key : kLanguageKeys) {
            // Leaves out the Japanese tips, which may be blank, except Tips17. The rfind from
            // position 0 is a test for a prefix: Tips3 is skipped, while Tips17 and Level are
            // checked.
            if (k == 0 && std::string(key.name).rfind("Tips", 0) == 0 && key.name != std::string("Tips17"))
                continue;
            EXPECT_FALSE((sets[k].*key.field).empty()) << LanguageFieldName(kLanguagePrefixes[k], key);
        }
    }
}

TEST(LoadLanguageTest, FieldNamesFollowEachSetsPattern) {
    // These picks go by position, so inserting or moving an entry of kLanguageKeys breaks the
    // expectations below.
    const LanguageKey& sure = kLanguageKeys[0];
    const LanguageKey& tips1 = kLanguageKeys[5];
    const LanguageKey& level = kLanguageKeys[11];
    const LanguageKey& more = kLanguageKeys[17];
    EXPECT_EQ(LanguageFieldName("Jp", sure), "SprJp_AreYouSure");
    EXPECT_EQ(LanguageFieldName("Jp", tips1), "StrJp_Tips1");
    // The underscore depends on the set as well as the key: Jp has none before Level, while
    // TayBaNha has one.
    EXPECT_EQ(LanguageFieldName("Jp", level), "StrJpLevel");
    EXPECT_EQ(LanguageFieldName("Eng", more), "StrEng_ContinuePlaying");
    EXPECT_EQ(LanguageFieldName("TayBaNha", level), "StrTayBaNha_Level");
}

// Broken content never leaves a text blank: what cannot be read shows English.
TEST(LoadLanguageTest, AMissingOrDamagedFileOrTextFallsBackToEnglishWithALogLine) {
    // The Russian set is the probe. Its Updating text shows what became of the damaged or supplied
    // entry, and the log line must name the cause.
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
        const char* expectedLog;
        const char* russianUpdating;
    };
    const Case cases[] = {
        {"missing", nullptr, "Language sets missing", "Updating..."},
        {"not json", "{\"sets\": {", "Language sets unreadable", "Updating..."},
        {"no sets", "[1, 2]", "Language sets unreadable", "Updating..."},
        {"a text of the wrong kind", R"({"sets": {"Russian": {"Updating": 7}}})",
         "StrRussian_Updating is missing", "Updating..."},
        {"one text", R"({"sets": {"Russian": {"Updating": "Загрузка ..."}}})", "no set Jp", "Загрузка ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        // The folder is there in each case, so in the first one just the file itself is absent.
        fs::create_directories(root.Path() / "texts");
        if (c.content != nullptr) WriteBytes(root.Path() / "texts" / "languages.json", c.content);
        // Capturing has to begin before the load, or the line to look for would be gone.
        LogCapture log;
        const LanguageSets sets = LoadLanguageSets(Resources(root.Path()));
        EXPECT_TRUE(log.Contains(c.expectedLog));
        EXPECT_EQ(sets[8].Updating, c.russianUpdating);
        // No case supplies this text, so it is English throughout. In the last row it stands
        // beside a Russian Updating, which shows that the fallback works text by text and not for
        // a whole set.
        EXPECT_EQ(sets[8].NoThanks, "No thanks");
    }
}

// The play scene speaks English whatever the device is set to; every score caption says SCORE.
TEST(LoadLanguageTest, ThePlaySceneShowsEnglishOnADeviceSetToJapanese) {
    testing::ChallengeScene game(
        {MapInfor{}, testing::LevelFrom(R"({"board": [". ."], "CountQuestScore": 10})")});
    // The device language and the record are set before Start, so the scene comes up with them
    // already in place.
    game.scene.app.platform().language = "Japanese";
    game.scene.record.Level = 1;
    game.scene.Start(0);
    const GameplayControl& controller = game.Controller();
    const LoadLanguage* language = nullptr;
    // Looks at the root nodes alone, not at their children; LoadLanguage has to sit on a root to
    // be found.
    for (const auto& root : Engine::Get().ActiveScene().Roots()) {
        if (root->GetComponent<LoadLanguage>() != nullptr) language = root->GetComponent<LoadLanguage>();
    }
    ASSERT_NE(language, nullptr);
    const LanguageSet english = EnglishLanguageSet();
    // The first entry names std::pair and so fixes the element type; the plain braces after it are
    // converted to that type. A new label needs one more entry here.
    for (const auto& [target, text] :
         {std::pair{language->AreYouSure, english.AreYouSure},
          {language->Exit, english.Exit},
          {language->IfYouLikeThisGame, english.IfYouLikeThisGame},
          {language->Rate, english.Rate},
          {language->LoadingTip, english.LoadingTip},
          {language->TxtNextLevel, english.NextLevel},
          {language->TxtUpdating, english.Updating},
          {language->TxtShowVideoAdsInfo, english.ShowVideoAdsInfo},
          {language->TxtNoThanks, english.NoThanks},
          {language->TxtInfo, english.ContinuePlaying},
          {language->TxtNoThanks_PopupShowVideoAdsContinueGame, english.NoThanks}}) {
        // Stops the test before a label that was not wired is used, and names the text it should
        // have carried.
        ASSERT_NE(target, nullptr) << text;
        EXPECT_EQ(target->text, text);
    }
    for (const TextLabel* score : {language->TxtQuestScore, language->TxtQuestScoreLose,
                                   language->TxtQuestScoreWin, language->TxtQuestScoreGoal}) {
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->text, "SCORE");
    }
    // The tips are strings held by the controller on PanelTips, not labels, so they are read from
    // there and compared with literal sentences.
    const TipsController* tips = controller.PanelTips->GetComponent<TipsController>();
    EXPECT_EQ(tips->Tips1, "You can't destroy this line");
    EXPECT_EQ(tips->Tips17, "You can't detroy this block!");
}

}  // namespace
}  // namespace tess
