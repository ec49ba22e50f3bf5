// A session recorded in the headless back end, as `tessellia --record` records the desktop's,
// replays through tessellia-sim's runner to the same final state.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/node.h"
#include "platform/session_recorder.h"
#include "run_scenario.h"
#include "sim/game_adapter.h"
#include "sim/scenario_parser.h"
#include "sim/scenario_runner.h"
#include "sim/sim_session.h"
#include "sim/snapshot_writer.h"

namespace tess::sim {
namespace {

using nlohmann::json;

// The replay's last snapshot.
json Replay(const json& recording) {
    const ScenarioRun run = RunScenarioText(recording.dump());
    EXPECT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    return run.Last();
}

// A player's session in the headless back end with a recorder attached, as the desktop game
// runs with --record. Only one engine lives at a time: the session ends before its replay.
class RecordedSession {
public:
    static constexpr std::uint64_t kSeed = 17;
    static constexpr float kLoadingSeconds = 4.0f;

    RecordedSession() {
        live.engine().screen.Resize(540, 960);
        // A returning player with a best score, past the first-game tutorial.
        ScenarioSetup stored;
        stored.saveRecordJson = R"({"IsShowTutorialClassic": true, "HighScore": 35})";
        EXPECT_EQ(live.ApplyPreferences(stored), std::nullopt);
        recorder.emplace(live.engine(), kSeed, ListPreferences(live.preferences()).value());
        ScenarioSetup setup;
        setup.startAtMenu = true;
        EXPECT_EQ(game.Start(live, setup), std::nullopt);
        live.app().Seconds(kLoadingSeconds);  // the menu's loading screen
    }

    // A finger on a shown node, as a player taps it.
    void Tap(const std::string& name) {
        Vec3 world;
        PointerTarget target;
        target.kind = PointerTarget::Kind::Node;
        target.node = name;
        ASSERT_EQ(game.Locate(target, world), std::nullopt);
        live.app().PressAt(world);
        live.app().Frames(3);
        live.app().Release();
        live.app().Frames(1);
    }

    SimSession live{kSeed};
    GameAdapter game;
    std::optional<SessionRecorder> recorder;
};

TEST(RecordedGameTest, AScriptedClassicSessionReplaysToTheSameBoardScoreAndStore) {
    json recording;
    json expected;
    json expectedStore;
    std::uint64_t frame = 0;
    double realTime = 0;
    {
        RecordedSession session;
        HeadlessApp& app = session.live.app();
        session.Tap("BtnClassic");
        app.Seconds(2.5f);
        ASSERT_TRUE(session.game.Read().playing);
        ASSERT_EQ(session.game.Drag(0, 2, 8, 10), std::nullopt);
        app.Seconds(0.7f);
        app.Pause();
        app.Seconds(0.3f);
        app.Resume();
        ASSERT_EQ(session.game.Drag(1, 6, 3, 7), std::nullopt);
        app.step = 1.0f / 60.0f;  // a slower machine for a while
        app.Seconds(0.5f);
        app.step = HeadlessApp::kDefaultStep;
        ASSERT_EQ(session.game.Drag(2, 4, 5, 9), std::nullopt);
        app.Seconds(1.2f);
        const PlayState state = session.game.Read();
        EXPECT_GT(state.score, 0) << "the script's moves were made";
        expected = PlayStateJson(state);
        expectedStore = PreferencesJson(session.live.preferences());
        frame = session.live.engine().time.frameCount;
        realTime = session.live.engine().time.realTime;
        recording = session.recorder->Scenario();
    }
    const json replayed = Replay(recording);
    ASSERT_TRUE(replayed.contains("board")) << replayed.dump().substr(0, 400);
    EXPECT_EQ(replayed["frame"], frame);
    EXPECT_NEAR(replayed["realTime"].get<double>(), realTime, 1e-5);  // snapshots round to microseconds
    for (const char* field : {"score", "bestScore", "board", "tray", "IsFailed", "ComboMatchCount"}) {
        EXPECT_EQ(replayed[field], expected[field]) << field;
    }
    EXPECT_EQ(replayed["preferences"], expectedStore);
    // The recording holds the start's store, the pause and the slower frames.
    EXPECT_EQ(recording["start"], "menu");
    EXPECT_TRUE(recording["preferences"].contains("dvzeqyl"));
    bool paused = false;
    bool slower = false;
    for (const json& step : recording["steps"]) {
        paused = paused || step["step"] == "pause";
        slower = slower || step.value("frameSeconds", 0.0) > 0.01;
    }
    EXPECT_TRUE(paused);
    EXPECT_TRUE(slower);
}

TEST(RecordedGameTest, TheRecordingIsWrittenAsAScenarioFile) {
    RecordedSession session;
    session.Tap("BtnClassic");
    session.live.app().Seconds(1.0f);
    const std::string path = ::testing::TempDir() + "tessellia-recording.json";
    std::string error;
    ASSERT_TRUE(session.recorder->Write(path, &error)) << error;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScenario parsed = ParseScenario(text.str());
    EXPECT_TRUE(parsed.scenario) << parsed.error;
    EXPECT_FALSE(session.recorder->Write("/nonexistent-folder/recording.json", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
}  // namespace tess::sim
