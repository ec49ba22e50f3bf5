// A desktop session recorded with the desktop's own services (house ads, the event log, the
// local leaderboard) replays with the same services: the same pictures, pixel for pixel, and
// the same ends of the game where an ad showed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/memory_preferences.h"
#include "platform/session_recorder.h"
#include "play/gameplay_control.h"
#include "png_file.h"
#include "run_scenario.h"
#include "services/desktop_services.h"
#include "services/service_host.h"
#include "sim/game_adapter.h"
#include "sim/picture_writer.h"
#include "sim/scenario_parser.h"
#include "sim/sim_session.h"
#include "sim/snapshot_writer.h"
#include "support/temp_folder.h"

namespace tess::sim {
namespace {

using nlohmann::json;

constexpr std::uint64_t kSeed = 23;
constexpr float kLoadingSeconds = 4.0f;

// A player's desktop session in the headless back end: the desktop's services (with an event
// log in a folder of its own and a signed-in leaderboard in memory) installed before the app
// starts, and a recorder that writes them down, as `tessellia --record` runs. Pictures taken
// along the way are the desktop's frames; each is remembered with the place in the recording
// where it was taken, so that the replay can draw the same frame.
class DesktopSession {
public:
    explicit DesktopSession(const std::filesystem::path& pictures, const std::string& saveRecord)
        : services_(Leaderboard(), data_.Path()), host_(services_.Host()), pictures_(pictures, 540, 960) {
        live.engine().screen.Resize(540, 960);
        ScenarioSetup stored;
        stored.saveRecordJson = saveRecord;
        EXPECT_EQ(live.ApplyPreferences(stored), std::nullopt);
        recorder.emplace(live.engine(), kSeed, ListPreferences(live.preferences()).value());
        recorder->SetServices(
            ServiceSetupJson(services_.Setup(ListPreferences(services_.LeaderboardStore()).value())));
        ScenarioSetup setup;
        setup.startAtMenu = true;
        EXPECT_EQ(game.Start(live, setup), std::nullopt);
        live.app().Seconds(kLoadingSeconds);
    }

    void Tap(const std::string& name) {
        Vec3 world;
        PointerTarget target;
        target.kind = PointerTarget::Kind::Node;
        target.node = name;
        ASSERT_EQ(game.Locate(target, world), std::nullopt) << name;
        live.app().PressAt(world);
        live.app().Frames(3);
        live.app().Release();
        live.app().Frames(1);
    }

    // The frame as the desktop draws it, into desktop/NAME.png.
    void Picture(const std::string& name) {
        ASSERT_EQ(pictures_.Write(live.engine(), "desktop/" + name + ".png"), std::nullopt);
        shots_.push_back({StepsSoFar(), live.engine().time.frameCount, name});
    }

    HouseAdProvider& Ads() { return services_.Ads(); }

    // The recording, with a picture step into replay/NAME.png wherever the desktop took one.
    json Recording() const {
        json recording = recorder->Scenario();
        json steps = json::array();
        size_t shot = 0;
        const json& recorded = recording["steps"];
        for (size_t index = 0; index <= recorded.size(); ++index) {
            for (; shot < shots_.size() && shots_[shot].steps == index; ++shot) {
                steps.push_back({{"step", "frames"}, {"untilFrame", shots_[shot].frame}});
                steps.push_back({{"step", "picture"}, {"file", "replay/" + shots_[shot].name + ".png"}});
            }
            if (index < recorded.size()) steps.push_back(recorded[index]);
        }
        recording["steps"] = steps;
        return recording;
    }

private:
    struct Shot {
        size_t steps;  // recorded steps before it
        std::uint64_t frame;
        std::string name;
    };

    static std::unique_ptr<Preferences> Leaderboard() {
        auto store = std::make_unique<MemoryPreferences>();
        store->SetInt("signedIn", 1);
        return store;
    }
    // The recording's steps so far, without the end it closes with (a run of frames, a snapshot).
    size_t StepsSoFar() const { return recorder->Scenario()["steps"].size() - 2; }

    TempFolder data_;
    DesktopServices services_;
    ScopedServiceHost host_;
    PictureWriter pictures_;
    std::vector<Shot> shots_;

public:
    // Declared after the services, so that the engine goes first.
    SimSession live{kSeed};
    GameAdapter game;
    std::optional<SessionRecorder> recorder;
};

// How many pixels of the two pictures differ (all of them when either cannot be read).
int DifferingPixels(const std::filesystem::path& a, const std::filesystem::path& b) {
    const Png first(a);
    const Png second(b);
    if (!first.Ok() || !second.Ok() || first.Width() != second.Width() || first.Height() != second.Height())
        return 540 * 960;
    int differing = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) differing += first.At(x, y) != second.At(x, y) ? 1 : 0;
    }
    return differing;
}

ScenarioRun Replay(const json& recording, const std::filesystem::path& pictures) {
    RunOptions options;
    options.picturesFolder = pictures;
    ScenarioRun run = RunScenarioText(recording.dump(), options);
    EXPECT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    return run;
}

void ExpectSamePictures(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        EXPECT_EQ(DifferingPixels(folder / "desktop" / (name + ".png"), folder / "replay" / (name + ".png")),
                  0)
            << name;
    }
}

TEST(ReplayedServicesTest, AClassicSessionWithTheBannerAndAWelcomeBackCardReplaysToTheSamePictures) {
    TempFolder folder;
    json recording;
    json expected;
    json expectedStore;
    {
        DesktopSession session(folder.Path(), R"({"IsShowTutorialClassic": true, "HighScore": 35})");
        HeadlessApp& app = session.live.app();
        ASSERT_TRUE(session.Ads().IsBannerShown()) << "the desktop shows its banner from the menu on";
        session.Picture("menu");
        session.Tap("BtnClassic");
        app.Seconds(2.5f);
        ASSERT_TRUE(session.game.Read().playing);
        session.Picture("play");
        ASSERT_EQ(session.game.Drag(0, 2, 8, 10), std::nullopt);
        app.Seconds(0.7f);
        session.Picture("after-move");
        // Back from another window: the welcome-back card, which the player closes.
        app.Pause();
        app.Seconds(0.3f);
        app.Resume();
        app.Frames(2);
        ASSERT_EQ(session.Ads().Showing(), HouseAdProvider::Card::AppOpen);
        session.Picture("welcome-back");
        session.Tap("ButtonContinue");
        app.Frames(2);
        ASSERT_EQ(session.Ads().Showing(), HouseAdProvider::Card::None);
        ASSERT_EQ(session.game.Drag(1, 6, 3, 7), std::nullopt);
        app.Seconds(1.0f);
        session.Picture("end");
        expected = PlayStateJson(session.game.Read());
        expectedStore = PreferencesJson(session.live.preferences());
        recording = session.Recording();
    }
    EXPECT_EQ(recording["services"]["ads"], "house");
    EXPECT_EQ(recording["services"]["analytics"], "events");
    EXPECT_EQ(recording["services"]["leaderboard"]["signedIn"], 1);

    const ScenarioRun run = Replay(recording, folder.Path());
    ExpectSamePictures(folder.Path(), {"menu", "play", "after-move", "welcome-back", "end"});
    const json replayed = run.Last();
    for (const char* field : {"score", "board", "tray", "popups"})
        EXPECT_EQ(replayed[field], expected[field]) << field;
    // The event log's start-up check counted the app's start on both.
    EXPECT_EQ(replayed["preferences"], expectedStore);

    // Without the services the replay is not the desktop's: the board sits lower, with no banner.
    json withoutServices = recording;
    withoutServices.erase("services");
    for (json& step : withoutServices["steps"]) {
        if (step["step"] == "picture") step["file"] = "bare/" + step["file"].get<std::string>().substr(7);
    }
    RunOptions bare;
    bare.picturesFolder = folder.Path();
    RunScenarioText(withoutServices.dump(), bare);
    EXPECT_GT(DifferingPixels(folder.Path() / "desktop" / "play.png", folder.Path() / "bare" / "play.png"),
              1000);
}

TEST(ReplayedServicesTest, AChallengeLostToTheClockGoesOnAfterTheSameInterstitial) {
    TempFolder folder;
    json recording;
    json expected;
    json expectedStore;
    int interstitials = 0;
    {
        // Level 7 has two minutes on its clock.
        DesktopSession session(
            folder.Path(), R"({"IsShowTutorialClassic": true, "Level": 7, "LevelMax": 7, "ModeGame": 2})");
        HeadlessApp& app = session.live.app();
        session.Tap("BtnChallenge");
        for (int frame = 0; frame < 600 && GameplayControl::instance == nullptr; ++frame) app.Frames(1);
        app.Frames(1);
        GameplayControl* controller = GameplayControl::instance;
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->PanelTips, nullptr);
        ASSERT_TRUE(controller->PanelTips->ActiveInHierarchy());
        app.PressAt(controller->PanelTips->Position());  // the level's tips, tapped away
        app.Frames(1);
        app.Release();
        // The clock runs out; the break before the lose popup is the house interstitial.
        const double deadline = session.live.engine().time.realTime + 180;
        while (session.Ads().Showing() == HouseAdProvider::Card::None &&
               session.live.engine().time.realTime < deadline)
            app.Frames(12);
        ASSERT_EQ(session.Ads().Showing(), HouseAdProvider::Card::Interstitial);
        app.Seconds(1.0f);
        session.Picture("interstitial");
        session.Tap("CloseWait");  // too early: the close button has not come yet
        app.Seconds(2.5f);
        session.Tap("ButtonClose");
        app.Seconds(1.5f);
        ASSERT_EQ(session.Ads().Showing(), HouseAdProvider::Card::None);
        interstitials = session.Ads().CardsShown();
        session.Picture("lose-popup");
        expected = PlayStateJson(session.game.Read());
        expectedStore = PreferencesJson(session.live.preferences());
        recording = session.Recording();
    }
    ASSERT_EQ(interstitials, 1);
    EXPECT_FALSE(expected["popups"].empty()) << "the lose popup came after the ad";

    const ScenarioRun run = Replay(recording, folder.Path());
    ExpectSamePictures(folder.Path(), {"interstitial", "lose-popup"});
    const json replayed = run.Last();
    for (const char* field : {"IsFailed", "popups", "level", "score", "TimePlay"})
        EXPECT_EQ(replayed[field], expected[field]) << field;
    // The interstitial counter among them.
    EXPECT_EQ(replayed["preferences"], expectedStore);
}

TEST(ReplayedServicesTest, TheServicesFieldIsReadWithItsErrors) {
    const auto parse = [](const std::string& services) {
        return ParseScenario(R"({"seed": 1, "start": "menu", "steps": [], "services": )" + services + "}");
    };
    const ParsedScenario full = parse(
        R"({"ads": "house", "analytics": "none", "leaderboard": {"signedIn": 1}, "date": "2026-12-23T22:30:00Z"})");
    ASSERT_TRUE(full.scenario) << full.error;
    const ServiceSetup& setup = *full.scenario->setup.services;
    EXPECT_TRUE(setup.houseAds);
    EXPECT_FALSE(setup.analytics);
    ASSERT_TRUE(setup.leaderboard);
    EXPECT_EQ(std::get<int>(setup.leaderboard->at("signedIn")), 1);
    EXPECT_EQ(UtcText(setup.date), "2026-12-23T22:30:00Z");
    EXPECT_FALSE(ParseScenario(R"({"seed": 1, "start": "menu", "steps": []})").scenario->setup.services);

    const struct {
        const char* services;
        const char* error;
    } kBad[] = {
        {R"("house")", "must be an object"},
        {R"({"ads": "admob"})", "\"ads\" must be \"house\" or \"none\""},
        {R"({"analytics": true})", "\"analytics\" must be a string"},
        {R"({"leaderboard": [1]})", "\"leaderboard\" must be an object"},
        {R"({"leaderboard": {"signedIn": 1.5}})", "must be a string or an integer"},
        {R"({"date": "2026-02-30T10:00:00Z"})", "\"date\" must be a UTC time"},
        {R"({"date": "yesterday"})", "\"date\" must be a UTC time"},
        {R"({"banner": "house"})", "unknown field \"banner\""},
    };
    for (const auto& bad : kBad) {
        const ParsedScenario parsed = parse(bad.services);
        EXPECT_FALSE(parsed.scenario) << bad.services;
        EXPECT_NE(parsed.error.find(bad.error), std::string::npos) << bad.services << ": " << parsed.error;
    }
}

}  // namespace
}  // namespace tess::sim
