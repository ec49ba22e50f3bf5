/*
 * Connects a scene's leaderboard buttons and score reports to the games service taken from the
 * host at Awake. A tap signs the player in when needed, the sign-in answer reports the saved
 * records, and a successful report comes back to OnShowLeaderBoard to open the screen. Answers may
 * arrive inside the call or after the manager has gone, so the callbacks check a weak token before
 * they touch it.
 */
#include "services/gpg_leaderboard_manager.h"

#include "engine/log.h"
#include "services/games_service.h"
#include "services/service_host.h"

namespace tess {

void GPG_LeaderboardManager::Awake() {
    instance = this;
    games_ = Services().games;
}

void GPG_LeaderboardManager::OnDestroy() {
    // Callbacks hold `this` as a raw pointer beside a weak copy of this token; dropping it makes
    // later answers leave the manager alone.
    alive_.reset();
    // Another manager may already have registered itself in its own Awake, and must then stay
    // registered.
    if (instance == this) instance = nullptr;
}

void GPG_LeaderboardManager::LogIn(bool _isShowLeaderBoard) {
    std::weak_ptr<bool> alive = alive_;
    auto answered = [this, alive, _isShowLeaderBoard](bool success, const std::string& message) {
        if (alive.expired()) return;
        if (!success) {
            isLoginSuccess = false;
            LoginClicked = false;
            LogLine("Login failed //// " + message);
            return;
        }
        // Set before the reports below: they can answer at once and re-enter OnShowLeaderBoard,
        // which must not start a second sign-in.
        isLoginSuccess = true;
        LogLine("Login Sucess " + std::string(65, '/'));
        LoadScore();
        if (_isShowLeaderBoard && record) {
            // Both go to the score board, the highest level too.
            const LeaderboardRecord saved = record();
            OnAddScoreToLeaderBoard(saved.HighScore, true);
            OnAddScoreToLeaderBoard(saved.LevelMax, true);
        }
    };
    if (games_ == nullptr) {
        // Takes the same path as a refused sign-in, so LoginClicked is cleared and the next tap
        // can try again.
        answered(false, "no games service in this build");
        return;
    }
    games_->SignIn(answered);
}

void GPG_LeaderboardManager::LoadScore() {
    Load(Leaderboard_hightScore);
}

void GPG_LeaderboardManager::LoadLevel() {
    Load(Leaderboard_hightLevel);
}

void GPG_LeaderboardManager::Load(const std::string& board) {
    if (games_ == nullptr) return;
    ScoreQuery query;
    query.rowCount = kPageRows;
    // The answer holds the player's own score; nothing in the game uses it.
    games_->LoadScores(board, query, [](const ScorePage&) {});
}

void GPG_LeaderboardManager::OnShowLeaderBoard() {
    if (!isLoginSuccess && !LoginClicked) {
        // Set before LogIn, because an immediate failure clears it during the call; setting it
        // afterwards would block every retry.
        LoginClicked = true;
        LogIn(true);
    }
    // The service shows its screen only to a signed-in player.
    if (games_ != nullptr) games_->ShowLeaderboard();
}

void GPG_LeaderboardManager::OnAddScoreToLeaderBoard(int64_t score, bool isShowLeaderboardAfterSuccess) {
    Report(Leaderboard_hightScore, score, isShowLeaderboardAfterSuccess);
}

void GPG_LeaderboardManager::OnAddLevelToLeaderBoard(int64_t score, bool isShowLeaderboardAfterSuccess) {
    Report(Leaderboard_hightLevel, score, isShowLeaderboardAfterSuccess);
}

void GPG_LeaderboardManager::Report(const std::string& board, int64_t score,
                                    bool isShowLeaderboardAfterSuccess) {
    if (games_ == nullptr || !games_->IsSignedIn()) return;
    std::weak_ptr<bool> alive = alive_;
    games_->ReportScore(board, score, [this, alive, isShowLeaderboardAfterSuccess](bool success) {
        LogLine(success ? "Update Score Success" : "Update Score Fail");
        if (success && isShowLeaderboardAfterSuccess && !alive.expired()) OnShowLeaderBoard();
    });
}

void GPG_LeaderboardManager::OnLogOut() {
    if (games_ != nullptr) games_->SignOut();
}

void ShowLeaderboardFromButton() {
    if (GPG_LeaderboardManager::instance != nullptr) {
        GPG_LeaderboardManager::instance->OnShowLeaderBoard();
    } else {
        LogLine("Leaderboard: this scene has no leaderboard manager");
    }
}

void ReportScoreToLeaderboard(int64_t score) {
    if (GPG_LeaderboardManager::instance != nullptr)
        GPG_LeaderboardManager::instance->OnAddScoreToLeaderBoard(score, false);
}

}  // namespace tess
