/*
 * Keeps the player's sign-in and best scores in a preferences store and answers every request
 * before the call returns. A board is parsed from its stored string on first use and then lives in
 * boards_; a new score is added there, ranked, and the whole board written back. Reports and score
 * pages are refused while signed out. Showing the leaderboard only raises a flag, which the screen
 * collects by polling.
 */
#include "services/local_games_service.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/json_guard.h"
#include "engine/log.h"

namespace tess {

namespace {

constexpr const char* kSignedInKey = "signedIn";
// A board of ten entries is a few hundred bytes; anything far larger or deeper is not ours.
constexpr size_t kMaxBoardBytes = 64 * 1024;
// Store writes three levels: the root object, the array of scores and one object per entry.
constexpr int kMaxBoardNesting = 4;

std::string BoardKey(const std::string& board) {
    return "board:" + board;
}

// Drops any fraction of a second, so a date read back from the store can be slightly earlier than
// the one first recorded.
int64_t SecondsOf(ServiceClock::Date date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

// The stored board, or nothing (with the reason) when it is not one.
std::optional<std::vector<ScoreEntry>> ParseBoard(const std::string& text, std::string& reason) {
    const auto root = ParseUntrustedJson(text, kMaxBoardBytes, kMaxBoardNesting);
    if (!root || !root->is_object()) {
        reason = "it is not a JSON object";
        return std::nullopt;
    }
    const auto scores = root->find("scores");
    if (scores == root->end() || !scores->is_array() || scores->size() > 1000) {
        reason = "its \"scores\" are missing or not a short array";
        return std::nullopt;
    }
    // One bad entry rejects the whole board, so a partly read board is never used. Only score and
    // time are stored: the player's name is filled in here and the rank by Rank.
    std::vector<ScoreEntry> entries;
    for (const auto& item : *scores) {
        const auto score = item.is_object() ? item.find("score") : item.end();
        const auto time = item.is_object() ? item.find("time") : item.end();
        if (score == item.end() || time == item.end() || !score->is_number_integer() ||
            !time->is_number_integer()) {
            reason = "an entry is not a score with a time";
            return std::nullopt;
        }
        ScoreEntry entry;
        entry.player = LocalGamesService::kPlayerName;
        entry.score = score->get<int64_t>();
        entry.date = ServiceClock::Date(std::chrono::seconds(time->get<int64_t>()));
        entries.push_back(entry);
    }
    return entries;
}

// Restores the order the rest of the class relies on: best first, ranks from 1, at most
// kKeptScores entries. Adding 800 to 900, 700, 400 gives 900, 800, 700, 400 with ranks 1 to 4; an
// eleventh entry is cut off.
void Rank(std::vector<ScoreEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    if (entries.size() > LocalGamesService::kKeptScores) entries.resize(LocalGamesService::kKeptScores);
    for (size_t k = 0; k < entries.size(); ++k) entries[k].rank = static_cast<int>(k) + 1;
}

}  // namespace

LocalGamesService::LocalGamesService(Preferences& store, const ServiceClock& clock)
    : store_(store), clock_(clock), signedIn_(store.GetInt(kSignedInKey, 0) != 0) {}

void LocalGamesService::SignIn(SignInDone done) {
    if (!signedIn_) {
        signedIn_ = true;
        store_.SetInt(kSignedInKey, 1);
        store_.Save();
    }
    if (done) done(true, "");
}

void LocalGamesService::SignOut() {
    signedIn_ = false;
    store_.SetInt(kSignedInKey, 0);
    store_.Save();
}

std::vector<ScoreEntry>& LocalGamesService::Board(const std::string& board) const {
    auto found = boards_.find(board);
    if (found != boards_.end()) return found->second;
    // The empty board is cached before anything is parsed, so an unreadable one is logged once and
    // not parsed again. References into a std::map stay valid when other boards are added, so
    // callers may hold the result.
    std::vector<ScoreEntry>& entries = boards_[board];
    const std::string key = BoardKey(board);
    if (!store_.HasKey(key)) return entries;
    std::string reason;
    if (auto parsed = ParseBoard(store_.GetString(key), reason)) {
        entries = std::move(*parsed);
        Rank(entries);
    } else {
        LogLine("Leaderboard \"" + board + "\" cannot be read (" + reason + "); it starts empty");
    }
    return entries;
}

const std::vector<ScoreEntry>& LocalGamesService::Scores(const std::string& board) const {
    return Board(board);
}

bool LocalGamesService::Store(const std::string& board) {
    nlohmann::json scores = nlohmann::json::array();
    for (const ScoreEntry& entry : Board(board)) {
        scores.push_back({{"score", entry.score}, {"time", SecondsOf(entry.date)}});
    }
    store_.SetString(BoardKey(board), nlohmann::json{{"scores", scores}}.dump());
    return store_.Save();
}

void LocalGamesService::ReportScore(const std::string& board, int64_t score, std::function<void(bool)> done) {
    if (!signedIn_) {
        if (done) done(false);
        return;
    }
    std::vector<ScoreEntry>& entries = Board(board);
    // A score already on the board keeps the date it was first reached; nothing is no score.
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [score](const ScoreEntry& entry) { return entry.score == score; });
    bool stored = true;
    // A score too low for a full board is added, sorted to eleventh place and cut again by Rank;
    // the report still succeeds if the save does.
    if (!known && score > 0) {
        entries.push_back({kPlayerName, score, 0, clock_.Now()});
        Rank(entries);
        stored = Store(board);
    }
    if (done) done(stored);
}

void LocalGamesService::LoadScores(const std::string& board, const ScoreQuery& query,
                                   std::function<void(const ScorePage& page)> done) {
    ScorePage page;
    if (!signedIn_) {
        page.status = "not signed in";
    } else {
        page.status = "success";
        const std::vector<ScoreEntry>& entries = Board(board);
        // Only rowCount is taken from the query. A negative count becomes 0, and 50 rows asked of
        // a board with 3 entries give 3.
        const size_t rows = static_cast<size_t>(std::max(query.rowCount, 0));
        page.entries.assign(entries.begin(),
                            entries.begin() + static_cast<std::ptrdiff_t>(std::min(rows, entries.size())));
        // Sorting puts the player's best score first. An empty board is still a valid page, only
        // without a player score.
        if (!entries.empty()) page.playerScore = entries.front().score;
    }
    if (done) done(page);
}

void LocalGamesService::ShowLeaderboard() {
    if (signedIn_) screenRequested_ = true;
}

bool LocalGamesService::TakeScreenRequest() {
    // Reads and clears the request in one step. Several ShowLeaderboard calls between two polls,
    // as a sign-in with reports can make, open the screen once.
    return std::exchange(screenRequested_, false);
}

}  // namespace tess
