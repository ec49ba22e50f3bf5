/*
 * Drives the main menu in a headless app, from the loading panel through the home panel to the
 * play scene and back. Tests built on the fixture tap named nodes and advance simulated time, then
 * read the outcome from the scene, the live save record, the stored preferences, the played sounds
 * and the recorded analytics. Whatever a test wants the menu to start with, such as a language or
 * a saved record, is put in place before the app starts.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/sprite.h"
#include "menu_test_support.h"
#include "pieces/loading_control.h"
#include "play/gameplay_control.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "services/admob_manager.h"
#include "services/api.h"
#include "ui/audio_manager.h"
#include "ui/panel_home_controller.h"
#include "ui/panel_loading_controller.h"

namespace tess {
namespace {

// LoadSaveRecord reads from a preferences store, not from a string, so the text goes into a
// throwaway store under the record's key. The fixture's own preferences and their list of flushes
// stay untouched.
DataSaveModule DecodeStored(const std::string& stored) {
    MemoryPreferences holder;
    holder.SetString(SaveRecordKey, stored);
    return LoadSaveRecord(holder).record;
}

// A missing node or label gives "<no label>" instead of a null dereference, so a wrong path shows
// up as a readable mismatch in the comparison.
std::string Text(MenuFixture& fixture, const std::string& path) {
    Node* node = fixture.Named(path);
    auto* label = node != nullptr ? node->GetComponentInChildren<TextLabel>(true) : nullptr;
    return label != nullptr ? label->text : std::string("<no label>");
}

using MenuStartTest = MenuFixture;

// The waits bracket the handover: after one frame and 1.5 s the home panel must still be hidden,
// and 0.5 s later, at about 2 s, the two panels must have swapped.
TEST_F(MenuStartTest, TheAppOpensOnTheLoadingPanelWhichHandsOverToTheHomePanelWhenItsAnimationEnds) {
    StartApp();
    EXPECT_EQ(ActiveSceneName(), "main_menu");
    ASSERT_NE(GameManager::instance, nullptr);
    ASSERT_NE(LoadingControl::Ins, nullptr);
    ASSERT_NE(API::Instance, nullptr);
    EXPECT_NE(API::Instance->Admob, nullptr);
    ASSERT_NE(AudioManager::instance, nullptr);
    EXPECT_TRUE(Shown("PanelLoading"));
    EXPECT_FALSE(Shown("PanelHome"));
    EXPECT_FALSE(Shown("PanelQuitGame"));

    app.Frames(1);
    EXPECT_EQ(Text(*this, "LoadingCaption"), "Loading...");
    EXPECT_EQ(GameManager::dataSave->CountOpenApp, 1);
    app.Seconds(1.5f);
    EXPECT_FALSE(Shown("PanelHome")) << "the home panel waits for the end of the animation";

    app.Seconds(0.5f);
    EXPECT_TRUE(Shown("PanelHome"));
    EXPECT_FALSE(Shown("PanelLoading"));
    EXPECT_EQ(Text(*this, "BtnClassic"), "Classic");
    EXPECT_EQ(Text(*this, "BtnChallenge"), "Challenge");
}

TEST(MenuLanguageTest, TheTitlesFollowTheSystemLanguageWithEnglishForEveryOtherValue) {
    struct Case {
        const char* language;
        const char* set;
        const char* classic;
        const char* loading;
    };
    const Case cases[] = {
        {"English", "SprEng_", "Classic", "Loading..."},
        {"Spanish", "SprTayBaNha_", "Clásico", "Cargando..."},
        {"Portuguese", "SprBoDaoNha_", "Clássico", "Carregando..."},
        {"German", "SprGerman_", "Klassisch", "Wird geladen..."},
        {"French", "SprFrench_", "Classique", "Chargement..."},
        {"Chinese", "SprChina_", "经典", "加载中..."},
        {"Russian", "SprRussian_", "Классика", "Загрузка..."},
        {"Japanese", "SprJp_", "クラシック", "読み込み中..."},
        {"Arabic", "SprArab_", "كلاسيكي", "جارٍ التحميل..."},
        {"Korean", "SprKorean_", "클래식", "로딩 중..."},
        // Only the generic Chinese value has its own set.
        {"ChineseSimplified", "SprEng_", "Classic", "Loading..."},
        {"ChineseTraditional", "SprEng_", "Classic", "Loading..."},
        {"Vietnamese", "SprEng_", "Classic", "Loading..."},
        {"", "SprEng_", "Classic", "Loading..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A new app for each language keeps one case's scene and state out of the next. The
        // language is set before the menu loads, because the caption set is already chosen by the
        // first frame.
        HeadlessApp app;
        app.platform().language = c.language;
        RegisterGameScenes(app.engine());
        app.engine().LoadSceneNow("main_menu");
        app.Frames(1);
        Node* panel = FindInScene(app.engine().ActiveScene(), "PanelLoading");
        ASSERT_NE(panel, nullptr);
        auto* loading = panel->GetComponent<PanelLoadingController>();
        EXPECT_EQ(loading->ChosenSet(), c.set);
        EXPECT_EQ(loading->Classic->text, c.classic);
        EXPECT_EQ(loading->Loading->text, c.loading);
    }
}

TEST_F(MenuStartTest, ALongTitleIsDrawnSmallerSoThatItStaysOnItsButton) {
    app.platform().language = "German";
    StartAppAtHome();
    Node* caption = Named("BtnChallenge")->Find("Caption");
    ASSERT_NE(caption, nullptr);
    auto* label = caption->GetComponent<TextLabel>();
    EXPECT_EQ(label->text, "Herausforderung");
    EXPECT_LT(EstimateTextWidth(label->text, label->height), 6.5f);
    // The Classic caption keeps a greater height in the same language, so the shrinking applies to
    // the one label that needs it and not to both buttons.
    EXPECT_LT(label->height, Named("BtnClassic")->Find("Caption")->GetComponent<TextLabel>()->height);
}

TEST_F(MenuStartTest, TheHomePanelShowsTheBestScoreAndTheLevelChallengeOpens) {
    DataSaveModule record;
    record.HighScore = 4321;
    record.Level = 6;  // a replay of level 6 was left unfinished
    record.LevelMax = 7;
    CreatDataNewModeClassic(record);
    // The app was given a pointer to these preferences, so the record has to be stored before the
    // start for the menu to find it.
    SaveRecord(prefs, record);
    StartAppAtHome();
    EXPECT_EQ(Text(*this, "BestValue"), "4321");
    // The badge follows Level, not LevelMax: with 6 and 7 stored it reads 6.
    EXPECT_EQ(Text(*this, "LevelBadge"), "6");
}

using MenuModeTest = MenuFixture;

TEST_F(MenuModeTest, ClassicCountsAndSavesThenSavesTheModeThenLoadsThePlaySceneOnTheFirstPoll) {
    StartAppAtHome();
    // Starting from mode 2 makes the change to mode 1 visible in the saves; from mode 1 both
    // flushed records would look alike.
    GameManager::dataSave->ModeGame = 2;
    GameManager::SaveData();
    // Dropped after the setup save, so that entries 0 and 1 below belong to the tap alone.
    prefs.flushedRecords.clear();
    app.audio().ClearHistory();

    Tap("BtnClassic");
    EXPECT_EQ(app.audio().Clips(), std::vector<std::string>{"Tap"});
    ASSERT_EQ(prefs.flushedRecords.size(), 2u) << "one save for the counter, one for the mode";
    const DataSaveModule first = DecodeStored(prefs.flushedRecords[0]);
    const DataSaveModule second = DecodeStored(prefs.flushedRecords[1]);
    // The order of the two saves shows in the mode: the first record already has the counter at 1
    // but still mode 2, and only the second has mode 1.
    EXPECT_EQ(first.CountOpenModeClassic, 1);
    EXPECT_EQ(first.ModeGame, 2);
    EXPECT_EQ(second.CountOpenModeClassic, 1);
    EXPECT_EQ(second.ModeGame, 1);
    EXPECT_EQ(second.CountOpenModeChallenger, 0);
    ASSERT_NE(analytics.Last("attribution", "Classic"), nullptr);
    EXPECT_EQ(analytics.Last("attribution", "Classic")->values.at("Classic"), "1");
    EXPECT_EQ(analytics.Count("analytics", "Classic"), 1);

    // Activation is held back until the first poll, 0.1 s after the load starts.
    EXPECT_EQ(ActiveSceneName(), "main_menu");
    app.Seconds(0.05f);
    EXPECT_EQ(ActiveSceneName(), "main_menu");
    // Brings the waits to 0.05 + 0.1 = 0.15 s, past the poll at 0.1 s.
    app.Seconds(0.1f);
    EXPECT_EQ(ActiveSceneName(), "scn_play");
}

TEST_F(MenuModeTest, ASecondModePressWhileThePlaySceneLoadsIsIgnored) {
    StartAppAtHome();
    Tap("BtnClassic");
    // Comes before any wait, while the menu is still the active scene and its button can still be
    // pressed. The counter must stay at 1 both now and after the play scene has opened.
    Tap("BtnClassic");
    EXPECT_EQ(GameManager::dataSave->CountOpenModeClassic, 1);
    app.Seconds(0.3f);
    EXPECT_EQ(ActiveSceneName(), "scn_play");
    EXPECT_EQ(GameManager::dataSave->CountOpenModeClassic, 1);
}

TEST_F(MenuModeTest, ChallengeShowsTheUpdatingNoticeAndStaysOnTheMenuWhenNoLevelShips) {
    StartAppAtHome();
    // Switched off on the running panel, since it is true when levels ship, as the next test
    // checks.
    Named("PanelHome")->GetComponent<PanelHomeController>()->challengeAvailable = false;
    app.audio().ClearHistory();
    // A baseline to compare against, because starting the app may already have saved. The refused
    // tap must add no save, leaving mode and counter as they were.
    const int flushes = prefs.SaveCount();
    Tap("BtnChallenge");
    EXPECT_EQ(app.audio().Clips(), std::vector<std::string>{"Tap"});
    EXPECT_TRUE(Shown("ToastPill"));
    EXPECT_EQ(Text(*this, "ToastPill"), "Updating...");
    EXPECT_EQ(GameManager::dataSave->ModeGame, 1);
    EXPECT_EQ(GameManager::dataSave->CountOpenModeChallenger, 0);
    EXPECT_EQ(prefs.SaveCount(), flushes);
    // Ten times the 0.1 s a mode press needs to reach the play scene, so a load started by mistake
    // would have shown by now.
    app.Seconds(1.0f);
    EXPECT_EQ(ActiveSceneName(), "main_menu");
    app.Seconds(1.0f);
    EXPECT_FALSE(Shown("ToastPill")) << "the notice goes by itself";
}

TEST_F(MenuModeTest, ChallengeRecordsModeTwoAndLoadsThePlayScene) {
    StartAppAtHome();
    EXPECT_TRUE(Named("PanelHome")->GetComponent<PanelHomeController>()->challengeAvailable);
    Tap("BtnChallenge");
    EXPECT_EQ(GameManager::dataSave->CountOpenModeChallenger, 1);
    EXPECT_EQ(GameManager::dataSave->ModeGame, 2);
    // Read back from the stored text, which shows that the mode reached the preferences and not
    // just the record in memory.
    EXPECT_EQ(DecodeStored(prefs.GetString(SaveRecordKey)).ModeGame, 2);
    ASSERT_NE(analytics.Last("attribution", "Challenge"), nullptr);
    // The value matches the mode, not the counter: the counter is 1 here while the event carries
    // "2".
    EXPECT_EQ(analytics.Last("attribution", "Challenge")->values.at("Challenge"), "2");
    app.Seconds(0.2f);
    EXPECT_EQ(ActiveSceneName(), "scn_play");
}

TEST_F(MenuModeTest, BackFromThePlaySceneReloadsTheMenuWithoutStartingTheSingletonsAgain) {
    StartAppAtHome();
    // Remembered before leaving the menu, so that the same objects can be recognised after the
    // reload. The rate counter and CountOpenApp serve the same end: either would move if the
    // startup work ran twice.
    GameManager* manager = GameManager::instance;
    LoadingControl* loader = LoadingControl::Ins;
    API* api = API::Instance;
    AudioManager* audio = AudioManager::instance;
    const int rateCounter = prefs.GetInt("ratePopupActive");

    Tap("BtnClassic");
    app.Seconds(0.2f);
    ASSERT_EQ(ActiveSceneName(), "scn_play");
    EXPECT_NE(GameplayControl::instance, nullptr);
    app.Seconds(0.5f);
    // What the quit-to-menu popup does.
    app.engine().LoadScene("main_menu");
    // LoadScene, unlike LoadSceneNow in the fixture, takes effect as frames run, so the menu is
    // checked only after one.
    app.Frames(1);
    ASSERT_EQ(ActiveSceneName(), "main_menu");
    app.Frames(2);
    EXPECT_EQ(GameManager::instance, manager);
    EXPECT_EQ(LoadingControl::Ins, loader);
    EXPECT_EQ(API::Instance, api);
    EXPECT_EQ(AudioManager::instance, audio);
    EXPECT_EQ(GameManager::dataSave->CountOpenApp, 1);
    EXPECT_EQ(prefs.GetInt("ratePopupActive"), rateCounter);
    // The copies that came with the reloaded menu are gone.
    int managers = 0;
    // Both scenes are searched, since the surviving manager and a leftover copy could sit in
    // different ones. The sum must be exactly 1: 0 would mean the manager was lost, 2 that a copy
    // stayed.
    for (const auto& root : app.engine().ActiveScene().Roots())
        managers += root->name == "GameManager" ? 1 : 0;
    for (const auto& root : app.engine().PersistentScene().Roots())
        managers += root->name == "GameManager" ? 1 : 0;
    EXPECT_EQ(managers, 1);

    // The reloaded menu runs its loading panel again, then the home panel works as before.
    EXPECT_TRUE(Shown("PanelLoading"));
    app.Seconds(kLoadingSeconds);
    EXPECT_TRUE(Shown("PanelHome"));
    Tap("BtnClassic");
    // One press before the reload and one after make 2, so the record carried over and the earlier
    // load no longer blocks a new mode press.
    EXPECT_EQ(GameManager::dataSave->CountOpenModeClassic, 2);
}

}  // namespace
}  // namespace tess
