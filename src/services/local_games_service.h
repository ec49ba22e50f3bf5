#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/preferences.h"
#include "services/games_service.h"

namespace tess {

// The desktop's games service: the leaderboards of the one player of this machine, kept in a
// store of their own (on the desktop a preferences file beside the game's, written the same
// crash-safe way, so a killed save leaves the old or the new boards). Signing in always
// succeeds and is remembered, as a phone remembers its games account; signing out is too.
//
// Each board keeps the player's kKeptScores best distinct scores with the date each was first
// reported, best first; a report of 0 or less succeeds and keeps nothing. A report is stored before its
// answer comes, and the answer is a failure when the store could not be written. The leaderboard screen is
// asked for through TakeScreenRequest, which the screen polls.
//
// Store layout: "signedIn" (integer 0 or 1) and one string per board, "board:<id>", holding
//   {"scores":[{"score":1520,"time":1718101353}, ...]}   (time: seconds since 1970, UTC)
// A board that cannot be read is logged and starts empty; the store keeps it until a new
// report of that board replaces it.
class LocalGamesService : public GamesService {
public:
    static constexpr const char* kFileName = "leaderboard.json";
    static constexpr size_t kKeptScores = 10;
    static constexpr const char* kPlayerName = "You";

    LocalGamesService(Preferences& store, const ServiceClock& clock);

    void SignIn(SignInDone done) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn_; }
    void ReportScore(const std::string& board, int64_t score,
                     std::function<void(bool success)> done) override;
    void LoadScores(const std::string& board, const ScoreQuery& query,
                    std::function<void(const ScorePage& page)> done) override;
    void ShowLeaderboard() override;

    // The board's scores, best first.
    const std::vector<ScoreEntry>& Scores(const std::string& board) const;
    // True once for every ShowLeaderboard since the last call.
    bool TakeScreenRequest();

private:
    // The board as stored, read on first use.
    std::vector<ScoreEntry>& Board(const std::string& board) const;
    bool Store(const std::string& board);

    Preferences& store_;
    const ServiceClock& clock_;
    bool signedIn_ = false;
    bool screenRequested_ = false;
    mutable std::map<std::string, std::vector<ScoreEntry>> boards_;
};

}  // namespace tess
