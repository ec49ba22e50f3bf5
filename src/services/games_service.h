#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/service_clock.h"

namespace tess {

// What a page of a leaderboard is asked for.
struct ScoreQuery {
    enum class Collection { Public, Social };
    enum class TimeSpan { Daily, Weekly, AllTime };
    int rowCount = 50;
    bool centredOnPlayer = true;
    Collection collection = Collection::Social;
    TimeSpan timeSpan = TimeSpan::AllTime;
};

struct ScoreEntry {
    std::string player;
    int64_t score = 0;
    int rank = 0;
    ServiceClock::Date date{};
};

// A page of a leaderboard as the service answers it.
struct ScorePage {
    std::string status;  // "success" when the page is valid
    std::optional<int64_t> playerScore;
    std::vector<ScoreEntry> entries;

    bool Valid() const { return status == "success"; }
};

// The games service (sign-in, leaderboards), as the leaderboard manager uses it. A phone build
// fills it with the platform's games service; the desktop keeps the leaderboards on the
// player's machine (LocalGamesService). Answers come on the main thread, possibly before the
// call returns.
class GamesService {
public:
    using SignInDone = std::function<void(bool success, const std::string& message)>;

    virtual ~GamesService() = default;
    virtual void SignIn(SignInDone done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void ReportScore(const std::string& board, int64_t score,
                             std::function<void(bool success)> done) = 0;
    virtual void LoadScores(const std::string& board, const ScoreQuery& query,
                            std::function<void(const ScorePage& page)> done) = 0;
    // Shows the service's leaderboard screen; only for a signed-in player.
    virtual void ShowLeaderboard() = 0;
};

}  // namespace tess
