#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace tess {

class GamesService;

// What the manager reports when the player signs in: the best score and the highest level, as
// the save record holds them.
struct LeaderboardRecord {
    int64_t HighScore = 0;
    int64_t LevelMax = 0;
};

// The leaderboard manager of a scene (the play scene, and the menu for its home button): signs
// the player in to the games service when they first ask for the leaderboard, reports the best
// score, and opens the service's leaderboard screen.
//
// A first tap while signed out starts the sign-in; once it succeeds the best score and the
// highest level are reported, and each successful report opens the screen. Reports are skipped
// while the player is not signed in, and failures reach only the log. A failed sign-in clears
// `LoginClicked`, so the next tap tries again. Each scene's manager starts signed out on this
// side; the service itself may still know the player. Without a games service (tests, tools)
// every sign-in fails.
class GPG_LeaderboardManager : public Component {
public:
    static inline thread_local GPG_LeaderboardManager* instance = nullptr;
    // The app's two leaderboards.
    static constexpr const char* kScoreBoard = "tessellia.best_score";
    static constexpr const char* kLevelBoard = "tessellia.highest_level";
    static constexpr int kPageRows = 50;

    std::string Leaderboard_hightScore = kScoreBoard;
    std::string Leaderboard_hightLevel = kLevelBoard;
    bool isLoginSuccess = false;
    bool isClickOnLeaderboardButton = false;  // kept for the scene; nothing reads it
    bool LoginClicked = false;
    // Reads the save record; set by the scene. Without it nothing is reported at sign-in.
    std::function<LeaderboardRecord()> record;

    // Creation: takes the host's games service. No sign-in happens here.
    void Awake() override;
    void OnDestroy() override;

    void LogIn(bool _isShowLeaderBoard);
    // Ask for the page of 50 around the player, friends only, all time; the answer is unused.
    void LoadScore();
    void LoadLevel();
    // The leaderboard buttons of the end popups and of the home panel.
    void OnShowLeaderBoard();
    // Reports `score` to the score board (the Classic best, and the highest Challenge level).
    void OnAddScoreToLeaderBoard(int64_t score, bool isShowLeaderboardAfterSuccess);
    void OnAddLevelToLeaderBoard(int64_t score, bool isShowLeaderboardAfterSuccess);
    void OnLogOut();

private:
    void Report(const std::string& board, int64_t score, bool isShowLeaderboardAfterSuccess);
    void Load(const std::string& board);

    GamesService* games_ = nullptr;
    // Tells the service's answers whether this manager still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// For buttons that may run where the scene has no manager (a popup tested on its own): the
// scene's manager opens the leaderboard, or a log line says there is none.
void ShowLeaderboardFromButton();
// The same for a report that opens nothing.
void ReportScoreToLeaderboard(int64_t score);

}  // namespace tess
