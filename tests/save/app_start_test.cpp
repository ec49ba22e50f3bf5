/*
 * Starts the app headless with a small menu scene and checks what a start does to the save record,
 * the preferences, the log and the sound. The fixture registers the scene builder; a test then
 * seeds preferences or swaps the content folder, loads the scene and steps frames. Results are
 * read through statics such as GameManager::dataSave and LoadingControl::startupError, so seeding
 * has to come before the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "pieces/loading_control.h"
#include "platform/headless.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "ui/audio_manager.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

// The persistent part of the menu scene, in the order the scene creates it.
void BuildMenuCore(Scene& scene) {
    scene.CreateRoot("GameManager").AddComponent<GameManager>();
    scene.CreateRoot("LoadingControl").AddComponent<LoadingControl>();
    scene.CreateRoot("AudioManager").AddComponent<AudioManager>();
}

// Registering the scene does not start it: the load is left to the test body, so a test can store
// a record first.
class AppStartTest : public ::testing::Test {
protected:
    void SetUp() override { app.engine().RegisterScene("main_menu", BuildMenuCore); }
    HeadlessApp app;
};

TEST_F(AppStartTest, FirstStartStoresANewRecordCountsTheStartAndRunsTheModeBookkeepingAFrameLater) {
    LogCapture log;
    app.engine().LoadSceneNow("main_menu");
    ASSERT_TRUE(GameManager::dataSave.has_value());
    EXPECT_EQ(GameManager::listBlockData.size(), 50u);
    // After one frame the start is counted and stored, while NumberModeOpen is still 0. The second
    // frame moves it to 1; stepping both at once would hide that gap.
    app.Frames(1);
    EXPECT_EQ(GameManager::dataSave->CountOpenApp, 1);
    EXPECT_EQ(GameManager::dataSave->NumberModeOpen, 0);
    auto stored = LoadSaveRecord(app.prefs());
    EXPECT_EQ(stored.record.CountOpenApp, 1);
    app.Frames(1);
    EXPECT_EQ(GameManager::dataSave->NumberModeOpen, 1);
    EXPECT_TRUE(log.Contains("Number Mode Open: 1"));
    EXPECT_EQ(app.prefs().GetInt("ratePopupActive"), -1);
    // Not saved by itself: the stored record still has the old value.
    EXPECT_EQ(LoadSaveRecord(app.prefs()).record.NumberModeOpen, 0);
}

TEST_F(AppStartTest, ReloadingTheMenuNeitherCountsAgainNorReplacesTheSingletons) {
    app.engine().LoadSceneNow("main_menu");
    app.Frames(2);
    GameManager* manager = GameManager::instance;
    AudioManager* audio = AudioManager::instance;
    app.engine().LoadScene("main_menu");
    app.Frames(3);
    EXPECT_EQ(GameManager::instance, manager);
    EXPECT_EQ(AudioManager::instance, audio);
    EXPECT_EQ(GameManager::dataSave->CountOpenApp, 1);
    EXPECT_EQ(app.prefs().GetInt("ratePopupActive"), -1);
}

TEST_F(AppStartTest, ALaterStartWithAStoredRecordSetsModeTwoOnlyWhenStillZero) {
    DataSaveModule record;
    // The start adds one to the stored 4, and NumberModeOpen, left at 0 here, becomes 2 instead of
    // the 1 a first start gives.
    record.CountOpenApp = 4;
    CreatDataNewModeClassic(record);
    SaveRecord(app.prefs(), record);
    app.engine().LoadSceneNow("main_menu");
    app.Frames(2);
    EXPECT_EQ(GameManager::dataSave->CountOpenApp, 5);
    EXPECT_EQ(GameManager::dataSave->NumberModeOpen, 2);
}

TEST_F(AppStartTest, CountersAtTheTopOfTheirRangeStayThere) {
    DataSaveModule record;
    // One more than this would overflow a 32-bit int, which is undefined for signed values, so the
    // count has to stay put both in memory and in the stored record.
    record.CountOpenApp = 2147483647;
    CreatDataNewModeClassic(record);
    SaveRecord(app.prefs(), record);
    app.prefs().SetInt("ratePopupActive", -2147483647 - 1);
    app.engine().LoadSceneNow("main_menu");
    app.Frames(2);
    EXPECT_EQ(GameManager::dataSave->CountOpenApp, 2147483647);
    EXPECT_EQ(LoadSaveRecord(app.prefs()).record.CountOpenApp, 2147483647);
    EXPECT_EQ(app.prefs().GetInt("ratePopupActive"), -2147483647 - 1);
}

TEST(AppStartContentTest, ABrokenWeightFileStopsTheStartNamingTheFileAndLine) {
    // The process id keeps simultaneous runs out of each other's folder; remove_all clears what an
    // earlier run with the same id may have left.
    const fs::path root =
        fs::temp_directory_path() / ("tessellia-broken-content-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    Resources shipped;
    fs::copy(shipped.Root(), root, fs::copy_options::recursive);
    {
        std::ifstream in(root / "pieces" / "DataPercentClassic.txt");
        std::string header, first, rest, line;
        std::getline(in, header);
        std::getline(in, first);
        while (std::getline(in, line)) rest += line + "\n";
        in.close();
        std::ofstream out(root / "pieces" / "DataPercentClassic.txt", std::ios::trunc);
        out << header << "\n"
            << first << "\n"
            << "shape,abc,1,1,1,1,1,1,1,1,1\n"
            << rest;
    }
    HeadlessApp app;
    app.engine().resources = Resources(root);
    app.engine().RegisterScene("main_menu", BuildMenuCore);
    LogCapture log;
    app.engine().LoadSceneNow("main_menu");
    app.Frames(2);
    EXPECT_NE(LoadingControl::startupError.find("DataPercentClassic"), std::string::npos);
    EXPECT_NE(LoadingControl::startupError.find("line 3"), std::string::npos) << LoadingControl::startupError;
    EXPECT_TRUE(app.platform().QuitRequested());
    // A start stopped by bad content must leave no record behind, neither in memory nor in the
    // preferences.
    EXPECT_FALSE(GameManager::dataSave.has_value());
    EXPECT_FALSE(app.prefs().HasKey(SaveRecordKey));
    fs::remove_all(root);
}

TEST(AppStartContentTest, AMissingContentFolderIsNamedWithWhereItWasLookedFor) {
    const fs::path missing =
        fs::temp_directory_path() / ("tessellia-no-content-" + std::to_string(::getpid()));
    HeadlessApp app;
    app.engine().resources = Resources(missing);
    app.engine().RegisterScene("main_menu", BuildMenuCore);
    LogCapture log;
    // No frame is stepped here: the error and the quit request must be there as soon as the load
    // returns.
    app.engine().LoadSceneNow("main_menu");
    EXPECT_NE(LoadingControl::startupError.find("no content folder was found; looked in " + missing.string()),
              std::string::npos)
        << LoadingControl::startupError;
    EXPECT_TRUE(app.platform().QuitRequested());
}

TEST_F(AppStartTest, TheSoundSwitchSilencesEveryEffectWhateverVolumeIsAsked) {
    app.engine().LoadSceneNow("main_menu");
    app.Frames(1);
    auto& audio = *AudioManager::instance;
    audio.PlaySound(audio.BoxIron, 0.37f);
    GameManager::dataSave->isSoundOn = false;
    audio.PlaySound(audio.PutBlock, 1.0f);
    GameManager::dataSave->isSoundOn = true;
    audio.PlaySound(audio.Tap, 1.0f);
    const auto& history = app.audio().History();
    // The muted call is still recorded, with volume 0. The first entry shows that the asked volume
    // passes through, the third that the switch is read again at each play.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].clip, "BoxIron");
    EXPECT_FLOAT_EQ(history[0].volume, 0.37f);
    EXPECT_FLOAT_EQ(history[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(history[2].volume, 1.0f);
}

}  // namespace
}  // namespace tess
