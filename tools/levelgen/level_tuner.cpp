#include "levelgen/level_tuner.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <vector>

#include "levelgen/level_files.h"
#include "levelgen/limit_choice.h"
#include "play/level_file.h"
#include "play/map_infor_fields.h"
#include "sim/autoplay.h"
#include "sim/game_adapter.h"

namespace tess::levelgen {
namespace {

using nlohmann::ordered_json;

// The win rate each band is tuned to: the middle of its range, the easy band a little under 1.
double TargetRate(LevelBand band) {
    switch (band) {
        case LevelBand::Easy:
            return 0.9;
        case LevelBand::Normal:
            return 0.6;
        case LevelBand::Hard:
            return 0.32;
        case LevelBand::VeryHard:
            return 0.12;
    }
    return 0.6;
}
bool InBand(double rate, LevelBand band) {
    const LevelBandInfo& info = InfoOf(band);
    return rate >= info.minWinRate && (rate < info.maxWinRate || info.maxWinRate >= 1.0);
}

constexpr int kMaxQuestCuts = 4;
constexpr int kMinMoveLimit = 6;
constexpr int kMinTimeLimit = 20;
// Plays with the chosen limit, each of which may move it by one.
constexpr int kLimitChecks = 4;
// A rate this near the middle of the band needs no other limit.
constexpr double kNearEnough = 0.05;
// A game still going after this many moves is counted as lost: no level is meant to take so long.
constexpr int kMaxMovesAGame = 250;

struct Sample : WinSample {
    std::string failure;
};

Sample Play(const TuneOptions& options, int level, std::uint64_t seed, bool timed, bool check) {
    sim::AutoplayOptions autoplay;
    autoplay.games = options.games;
    autoplay.seed = seed;
    autoplay.check = check;
    autoplay.maxMoves = kMaxMovesAGame;
    autoplay.mode = sim::GameMode::Challenge;
    autoplay.level = level;
    autoplay.levelsFolder = options.folder.string();
    autoplay.bot = sim::BotKind::Search;
    autoplay.search.lookahead = 0;
    autoplay.threads = options.threads;
    const sim::AutoplayReport report = sim::PlayGames(autoplay, sim::MakeGameAdapter);
    Sample sample;
    sample.games = static_cast<int>(report.games.size());
    sample.failure = report.failure;
    for (const sim::GameResult& game : report.games)
        if (game.won) sample.wins.push_back(timed ? game.simulatedSeconds : game.moves);
    std::sort(sample.wins.begin(), sample.wins.end());
    return sample;
}

bool CutQuests(ordered_json& file) {
    bool cut = false;
    for (const MapIntField& quest : kQuestTargetFields) {
        if (!file.contains(quest.name)) continue;
        const int target = file[quest.name].get<int>();
        const int lower = std::max(1, target * 3 / 4);
        if (lower < target) cut = true;
        file[quest.name] = lower;
    }
    return cut;
}

// The band goes right after the description, by editing the text, so that a hand-made file
// keeps its own layout.
std::string WithBand(const std::string& text, LevelBand band) {
    const std::string line = "  \"band\": \"" + std::string(InfoOf(band).name) + "\",\n";
    size_t at = text.find("\"description\"");
    at = at == std::string::npos ? text.find('\n') : text.find('\n', at);
    if (at == std::string::npos) return text;
    return text.substr(0, at + 1) + line + text.substr(at + 1);
}

}  // namespace

TuneResult TuneLevel(int level, const TuneOptions& options) {
    TuneResult result;
    result.level = level;
    result.checked = options.checkRules;
    const std::filesystem::path path = LevelFilePath(options.folder, level);
    const std::string text = ReadWholeFile(path).value_or("");
    if (text.empty()) {
        result.failure = "cannot read " + path.string();
        return result;
    }
    const LevelFileRead read = ReadLevelFile(text);
    if (!read.problems.empty()) {
        result.failure = "the file does not read: " + Describe(read.problems);
        return result;
    }
    const std::uint64_t tuneSeed = options.seed + static_cast<std::uint64_t>(level) * 1000;
    const bool timed = read.map.MaxTimePlay > 0;
    result.moveLimit = read.map.MaxMovePlay;
    result.timeLimit = read.map.MaxTimePlay;

    if (!read.band) {
        // A hand-made level: measured as it is, and marked with the band it falls in.
        const Sample sample = Play(options, level, tuneSeed, timed, options.checkRules);
        result.failure = sample.failure;
        result.winRate = sample.Rate();
        result.band = BandOfWinRate(result.winRate);
        result.inBand = true;
        if (result.failure.empty() && !WriteWholeFile(path, WithBand(text, *result.band)))
            result.failure = "cannot write " + path.string();
        return result;
    }
    result.band = read.band;
    const LevelBand band = *read.band;
    const bool limited = read.map.MaxMovePlay > 0 || read.map.MaxTimePlay > 0;
    const char* limitField = timed ? "MaxTimePlay" : "MaxMovePlay";

    ordered_json file = ordered_json::parse(text);
    file.erase("MaxTimePlay");
    file.erase("MaxMovePlay");
    result.moveLimit = result.timeLimit = 0;
    Sample unlimited;
    for (;;) {
        WriteWholeFile(path, file.dump(2) + "\n");
        unlimited = Play(options, level, tuneSeed, timed, options.checkRules);
        if (!unlimited.failure.empty()) {
            // The file goes back as it was: a level that could not be measured keeps its limit.
            WriteWholeFile(path, text);
            result.failure = unlimited.failure;
            return result;
        }
        if (unlimited.Rate() >= TargetRate(band) - 0.05 || result.questCuts >= kMaxQuestCuts ||
            !CutQuests(file))
            break;
        ++result.questCuts;
    }
    result.unlimitedWinRate = unlimited.Rate();
    result.winRate = unlimited.Rate();
    // A level planned without a limit gets one only when it would be far too easy without. A game
    // plays nearly the same with a limit as without until the limit ends it, so the games without
    // it tell the limit; the same games are then played with it, since showing a limit changes a
    // few of the game's draws, and the limit is moved a move (or second) at a time toward the
    // middle of the band.
    if (limited || unlimited.Rate() >= InfoOf(band).maxWinRate + 0.2) {
        const int minimum = timed ? kMinTimeLimit : kMinMoveLimit;
        int limit = LimitFor(unlimited, TargetRate(band), timed, minimum);
        int bestLimit = 0;
        double bestRate = 0;
        int lastStep = 0;
        for (int check = 0; limit > 0 && check < kLimitChecks; ++check) {
            file[limitField] = limit;
            WriteWholeFile(path, file.dump(2) + "\n");
            const Sample played = Play(options, level, tuneSeed, timed, options.checkRules);
            if (!played.failure.empty()) {
                WriteWholeFile(path, text);
                result.failure = played.failure;
                return result;
            }
            const double rate = played.Rate();
            if (bestLimit == 0 || std::abs(rate - TargetRate(band)) < std::abs(bestRate - TargetRate(band))) {
                bestLimit = limit;
                bestRate = rate;
            }
            if (std::abs(rate - TargetRate(band)) <= kNearEnough) break;
            // A step that crossed the middle of the band ends the search: the nearer of the two
            // limits is kept.
            const int step = rate < TargetRate(band) ? 1 : -1;
            if (step == -lastStep) break;
            const int next = std::max(minimum, limit + step);
            if (next == limit) break;
            limit = next;
            lastStep = step;
        }
        if (bestLimit > 0) {
            file[limitField] = bestLimit;
            result.winRate = bestRate;
            (timed ? result.timeLimit : result.moveLimit) = bestLimit;
        }
    }
    WriteWholeFile(path, file.dump(2) + "\n");
    result.inBand = InBand(result.winRate, band);
    return result;
}

void DescribeTune(const TuneResult& result, std::ostream& out) {
    out << "level " << result.level << "  " << (result.band ? InfoOf(*result.band).name : "?") << std::fixed
        << std::setprecision(2);
    if (result.unlimitedWinRate > 0) out << "  unlimited " << result.unlimitedWinRate;
    if (result.moveLimit > 0) out << "  moves " << result.moveLimit;
    if (result.timeLimit > 0) out << "  time " << result.timeLimit << " s";
    if (result.questCuts > 0) out << "  quests cut " << result.questCuts << "x";
    out << "  measured " << result.winRate << (result.inBand ? "  in band" : "  OUT OF BAND");
    if (!result.checked) out << "  (rules not checked)";
    if (!result.failure.empty()) out << "  FAILED: " << result.failure;
    out << "\n";
}

}  // namespace tess::levelgen
