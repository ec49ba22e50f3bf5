// The leaderboard: the local games service that keeps the player's scores, and the scene's
// manager that signs in, reports and opens the screen.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/random.h"
#include "platform/file_preferences.h"
#include "platform/headless.h"
#include "services/gpg_leaderboard_manager.h"
#include "services/local_games_service.h"
#include "services/service_host.h"
#include "support/kill_test.h"
#include "support/service_fakes.h"
#include "support/temp_folder.h"

namespace tess {
namespace {

constexpr const char* kBoard = GPG_LeaderboardManager::kScoreBoard;

// Keeps the service's own order, so comparing with a list checks the ranking as well as the
// values.
std::vector<int64_t> ScoresOf(const LocalGamesService& games, const std::string& board = kBoard) {
    std::vector<int64_t> scores;
    for (const ScoreEntry& entry : games.Scores(board)) scores.push_back(entry.score);
    return scores;
}

// Callers read `result` right after this returns, which works only because the service answers
// within ReportScore. With a null `result` the answer is dropped.
void Report(LocalGamesService& games, int64_t score, bool* result = nullptr) {
    games.ReportScore(kBoard, score, [result](bool success) {
        if (result != nullptr) *result = success;
    });
}

TEST(LocalGamesServiceTest, ABoardKeepsTheTenBestDistinctScoresWithTheDayEachWasFirstReached) {
    MemoryPreferences store;
    ManualServiceClock clock;
    LocalGamesService games(store, clock);
    // Starts as true so that only an answer of failure can turn it false.
    bool stored = true;
    Report(games, 100, &stored);
    EXPECT_FALSE(stored) << "nothing is kept for a player who is not signed in";
    EXPECT_TRUE(games.Scores(kBoard).empty());

    games.SignIn({});
    const auto firstDay = clock.Now();
    // The thirteen reports hold twelve distinct scores, as 300 comes twice. Ten are kept, so 50
    // and 10 fall out. The last report, 10, comes when the board is full of better scores, and it
    // is still answered with success.
    for (const int64_t score : {300, 120, 900, 300, 50, 700, 800, 60, 70, 80, 90, 1000, 10}) {
        Report(games, score, &stored);
        EXPECT_TRUE(stored);
        // A day passes after each report, so the second 300 comes three days after the first and
        // the stored date tells which of them was kept.
        clock.Advance(86400);
    }
    EXPECT_EQ(ScoresOf(games), (std::vector<int64_t>{1000, 900, 800, 700, 300, 120, 90, 80, 70, 60}));
    // Ranks count from 1, so index 4 has rank 5.
    const ScoreEntry& three = games.Scores(kBoard)[4];
    EXPECT_EQ(three.rank, 5);
    EXPECT_EQ(three.date, firstDay) << "a score reached again keeps its first day";
    EXPECT_EQ(three.player, LocalGamesService::kPlayerName);

    ScorePage page;
    // The query limits the entries to three of the ten, while the player's own best score is
    // reported beside them.
    games.LoadScores(kBoard, ScoreQuery{3}, [&](const ScorePage& answer) { page = answer; });
    EXPECT_TRUE(page.Valid());
    EXPECT_EQ(page.playerScore, 1000);
    EXPECT_EQ(page.entries.size(), 3u);
    EXPECT_TRUE(ScoresOf(games, GPG_LeaderboardManager::kLevelBoard).empty()) << "boards are apart";
}

TEST(LocalGamesServiceTest, TheBoardsAndTheSignInSurviveARestart) {
    TempFolder folder;
    ManualServiceClock clock;
    {
        // The inner scope destroys this store and its service before the second pair is built, so
        // what the second pair knows can only come from the file.
        FilePreferences store(folder.Path(), LocalGamesService::kFileName);
        LocalGamesService games(store, clock);
        games.SignIn({});
        Report(games, 1520);
        Report(games, 980);
    }
    FilePreferences store(folder.Path(), LocalGamesService::kFileName);
    LocalGamesService games(store, clock);
    EXPECT_TRUE(games.IsSignedIn()) << "the service remembers the player";
    EXPECT_EQ(ScoresOf(games), (std::vector<int64_t>{1520, 980}));
    // The clock has not moved since the reports. Its reading is cut to whole seconds because the
    // date read back has no finer part.
    EXPECT_EQ(games.Scores(kBoard)[0].date, std::chrono::time_point_cast<std::chrono::seconds>(clock.Now()));
    games.SignOut();
    // A second service on the same store shows that the sign-out was stored and not only noted in
    // the first object.
    LocalGamesService again(store, clock);
    EXPECT_FALSE(again.IsSignedIn());
}

// A stored board that is not one is logged and starts empty; the next report replaces it.
TEST(LocalGamesServiceTest, ABoardThatCannotBeReadStartsEmptyWithALogLine) {
    // The texts go wrong at different depths: no JSON, an array instead of the object, a number
    // instead of the list, a score given as text, an entry without its time, and nested arrays
    // where an entry belongs.
    const char* broken[] = {
        "not json",
        "[]",
        "{\"scores\":3}",
        "{\"scores\":[{\"score\":\"ten\",\"time\":0}]}",
        "{\"scores\":[{\"score\":5}]}",
        "{\"scores\":[[[[[[[[[[1]]]]]]]]]]}",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        MemoryPreferences store;
        // The stored flag signs the player in without a SignIn call. Without it the report below
        // would be refused and the board would stay empty.
        store.SetInt("signedIn", 1);
        store.SetString(std::string("board:") + kBoard, text);
        ManualServiceClock clock;
        LocalGamesService games(store, clock);
        // The capture starts after the service is built, so the expected line has to come from the
        // Scores call that reads the board.
        LogCapture log;
        EXPECT_TRUE(games.Scores(kBoard).empty());
        EXPECT_TRUE(log.Contains("cannot be read")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        Report(games, 40);
        EXPECT_EQ(ScoresOf(games), std::vector<int64_t>{40});
    }
}

// A store that cannot be written answers the report with a failure.
TEST(LocalGamesServiceTest, AReportThatCannotBeStoredFails) {
    // Only Save fails here. Values are still accepted in memory, so the report has to take its
    // answer from the result of saving.
    class FullDisk : public MemoryPreferences {
    public:
        bool Save() override { return false; }
    } store;
    ManualServiceClock clock;
    LocalGamesService games(store, clock);
    games.SignIn({});
    bool stored = true;
    Report(games, 10, &stored);
    EXPECT_FALSE(stored);
}

// One report's duration on this machine, so that the kills fall inside reports whatever its speed.
std::chrono::microseconds TimeOfOneReport(const std::filesystem::path& folder) {
    ManualServiceClock clock;
    FilePreferences store(folder, LocalGamesService::kFileName);
    LocalGamesService games(store, clock);
    // Reports of a player who is not signed in are refused, and timing them would not measure a
    // save.
    games.SignIn({});
    constexpr int kReports = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int score = 1; score <= kReports; ++score) Report(games, score);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The division drops fractions, so 20 reports in 15 microseconds would average 0. The added
    // microsecond keeps the result above zero.
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed) / kReports +
           std::chrono::microseconds(1);
}

// The reports of a killed process: the board on disk is the one before or after the report in
// flight, never lost or torn.
TEST(LocalGamesServiceCrash, AReportKilledWhileSavingLeavesTheOldOrTheNewBoard) {
    TempFolder folder;
    // The timing runs in a folder of its own, because its scores of 1 to 20 would otherwise be on
    // the board that the loop below expects to start from 0.
    const auto window = 3 * TimeOfOneReport(folder.Path() / "timing");
    // Runs until it is killed. It announces the best score found on disk, then keeps reporting one
    // more and announces each score only after the service has confirmed it. A score on disk can
    // thus be ahead of the last announcement by one at most.
    const auto reportForever = [&folder](const std::function<void(int64_t)>& report) {
        ManualServiceClock clock;
        FilePreferences store(folder.Path(), LocalGamesService::kFileName);
        LocalGamesService games(store, clock);
        games.SignIn({});
        const auto& scores = games.Scores(kBoard);
        int64_t best = scores.empty() ? 0 : scores.front().score;
        report(best);
        for (;;) {
            bool stored = false;
            games.ReportScore(kBoard, ++best, [&stored](bool success) { stored = success; });
            // _exit ends the process at once, without running destructors or exit handlers.
            if (!stored) _exit(2);
            report(best);
        }
    };
    Random random(7);
    int64_t lastCompleted = 0;
    constexpr int kKills = 60;
    for (int kill = 0; kill < kKills; ++kill) {
        lastCompleted = testing::KillDuringWork(reportForever, window, random, lastCompleted);
        // The capture is set up before the store is opened, so a complaint from either the store
        // or the board about a damaged file is caught.
        LogCapture log;
        ManualServiceClock clock;
        FilePreferences store(folder.Path(), LocalGamesService::kFileName);
        LocalGamesService games(store, clock);
        const auto& scores = games.Scores(kBoard);
        // The message is evaluated only when the assertion fails, and then the log has a first
        // line to show.
        ASSERT_TRUE(log.Lines().empty()) << "kill " << kill << ": " << log.Lines().front();
        const int64_t best = scores.empty() ? 0 : scores.front().score;
        // If 7 was the last score announced, the disk may hold 7, or 8 when the kill fell between
        // the save and its announcement. A 6 would be a lost report.
        ASSERT_GE(best, lastCompleted) << "kill " << kill;
        ASSERT_LE(best, lastCompleted + 1) << "kill " << kill;
        ASSERT_LE(scores.size(), LocalGamesService::kKeptScores);
        // Goes on from what is on disk, not from what was announced, since the next process starts
        // from the stored best.
        lastCompleted = best;
    }
    // About one report completes per kill; far fewer would mean the kills missed the saves.
    EXPECT_GT(lastCompleted, kKills / 10) << "too few reports completed to show anything";
}

// The scene's manager with the local service, as the play scene has it.
class LeaderboardManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Build(); }
    // Kept apart from SetUp so that a test can swap the service host and then load the scene again
    // with a new manager.
    void Build() {
        app.engine().RegisterScene("play", [](Scene& scene) {
            auto& manager = scene.CreateRoot("Leaderboard").AddComponent<GPG_LeaderboardManager>();
            manager.record = [] { return LeaderboardRecord{2400, 12}; };
        });
        app.engine().LoadSceneNow("play");
        app.Frames(1);
    }
    // Looks the instance up on each call, because loading the scene again puts a new manager in
    // its place.
    GPG_LeaderboardManager& Manager() { return *GPG_LeaderboardManager::instance; }

    MemoryPreferences store;
    ManualServiceClock clock;
    LocalGamesService games{store, clock};
    // Members are destroyed in reverse order, so the app and its scene go first, while the host,
    // the service and the clock still exist. Keep `app` declared last.
    std::optional<ScopedServiceHost> host{ServiceHost{nullptr, nullptr, nullptr, &games, &clock}};
    HeadlessApp app;
};

// A first tap signs in; the best score and the highest level then both go to the score board,
// and the screen opens.
TEST_F(LeaderboardManagerTest, TheFirstTapSignsInReportsTheBestAndTheLevelAndOpensTheScreen) {
    Manager().OnAddScoreToLeaderBoard(5000, false);
    EXPECT_TRUE(games.Scores(kBoard).empty()) << "no report before the sign-in";
    EXPECT_FALSE(games.TakeScreenRequest());

    LogCapture log;
    // No frame runs between this tap and the checks, so the sign-in, both reports and the screen
    // request all complete inside the call.
    Manager().OnShowLeaderBoard();
    EXPECT_TRUE(Manager().isLoginSuccess);
    EXPECT_TRUE(Manager().LoginClicked);
    EXPECT_TRUE(log.Contains("Login Sucess " + std::string(65, '/')));
    EXPECT_TRUE(log.Contains("Update Score Success"));
    EXPECT_EQ(ScoresOf(games), (std::vector<int64_t>{2400, 12}));
    EXPECT_TRUE(ScoresOf(games, GPG_LeaderboardManager::kLevelBoard).empty());
    // Taking the request also clears it, so the same check after the next report shows that no new
    // request was made.
    EXPECT_TRUE(games.TakeScreenRequest());

    // A later best is reported without opening anything.
    Manager().OnAddScoreToLeaderBoard(3100, false);
    EXPECT_EQ(ScoresOf(games).front(), 3100);
    EXPECT_FALSE(games.TakeScreenRequest());
    // A level reported on its own goes to the level board, unlike the level sent with the first
    // tap. The second argument asks for the screen.
    Manager().OnAddLevelToLeaderBoard(13, true);
    EXPECT_EQ(ScoresOf(games, GPG_LeaderboardManager::kLevelBoard), std::vector<int64_t>{13});
    EXPECT_TRUE(games.TakeScreenRequest());

    // A new scene's manager starts signed out, but the service still knows the player.
    app.engine().LoadSceneNow("play");
    app.Frames(1);
    EXPECT_FALSE(Manager().isLoginSuccess);
    // The manager's own flag is still false here, so the report has to be let through on the
    // service's sign-in.
    Manager().OnAddScoreToLeaderBoard(3500, false);
    EXPECT_EQ(ScoresOf(games).front(), 3500);
    Manager().OnLogOut();
    EXPECT_FALSE(games.IsSignedIn());
}

// Without a network the sign-in fails: the failure reaches the log and the next tap tries again.
TEST_F(LeaderboardManagerTest, ATapWithoutANetworkLogsTheFailureAndAllowsANewAttempt) {
    testing::OfflineGamesService offline;
    host.reset();
    host.emplace(ServiceHost{nullptr, nullptr, nullptr, &offline, &clock});
    Build();
    LogCapture log;
    Manager().OnShowLeaderBoard();
    EXPECT_TRUE(log.Contains("Login failed //// no network"));
    EXPECT_FALSE(Manager().isLoginSuccess);
    // LoginClicked has to fall back to false after a failure. The count of two sign-ins below
    // shows that the second tap really asked again.
    EXPECT_FALSE(Manager().LoginClicked);
    Manager().OnShowLeaderBoard();
    EXPECT_EQ(offline.signIns, 2);

    host.reset();
    // An empty host has no games service at all. The tap must then log a failure of the same form
    // and not use a null pointer.
    host.emplace(ServiceHost{});
    Build();
    log.Clear();
    Manager().OnShowLeaderBoard();
    EXPECT_TRUE(log.Contains("Login failed //// no games service in this build"));
}

}  // namespace
}  // namespace tess
