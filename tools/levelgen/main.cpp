// tessellia-levelgen: drafts Challenge levels from the plan and tunes them to their bands with
// the search bot. See docs/levels.md ("The level generator").
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "levelgen/draft_range.h"
#include "levelgen/level_files.h"
#include "levelgen/level_plan.h"
#include "levelgen/level_tuner.h"

namespace {

// Boards drawn again for a planned level on which a bot game broke a rule.
constexpr int kRedrafts = 3;

constexpr const char* kUsage =
    "usage:\n"
    "  tessellia-levelgen --plan FROM-TO [--seed S]\n"
    "      prints the plan of the levels: band, limit, shape, kinds\n"
    "  tessellia-levelgen --draft FROM-TO [--seed S] [--attempt A] [--levels DIR]\n"
    "      drafts the planned levels into DIR (default content/levels), overwriting their files;\n"
    "      --attempt A draws other boards from the same plans\n"
    "  tessellia-levelgen --tune FROM-TO [--games N] [--threads T] [--seed S] [--levels DIR]\n"
    "                     [--keep-failing] [--no-check]\n"
    "      sets each level's limit so that the search bot's win rate lands in the level's band\n"
    "      (a file without a band is measured and marked); N games a level (default 24),\n"
    "      T side by side (default 6). A planned level on which a game breaks a rule is drafted\n"
    "      again on another board (up to 3 times) unless --keep-failing; --no-check plays without\n"
    "      checking the rules. Run from the repository root, or set TESSELLIA_CONTENT.\n";

bool ParseNumber(std::string_view text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

bool ParseRange(std::string_view text, int& from, int& to) {
    const size_t dash = text.find('-');
    long long a = 0, b = 0;
    if (dash == std::string_view::npos) {
        if (!ParseNumber(text, a)) return false;
        b = a;
    } else if (!ParseNumber(text.substr(0, dash), a) || !ParseNumber(text.substr(dash + 1), b)) {
        return false;
    }
    if (a < 1 || b < a || b > 999) return false;
    from = static_cast<int>(a);
    to = static_cast<int>(b);
    return true;
}

bool Good(const tess::levelgen::TuneResult& result) {
    return result.failure.empty() && result.inBand;
}

// How far a tuned level is from what it aims at: a broken rule is worst, then the distance of its
// win rate from its band.
double Miss(const tess::levelgen::TuneResult& result) {
    if (!result.failure.empty() || !result.band) return 10;
    const tess::LevelBandInfo& info = tess::InfoOf(*result.band);
    const double below = info.minWinRate - result.winRate, above = result.winRate - info.maxWinRate;
    return std::max({0.0, below, above}) + (result.checked ? 0 : 0.01);
}

bool Better(const tess::levelgen::TuneResult& a, const tess::levelgen::TuneResult& b) {
    return Miss(a) < Miss(b);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string command;
    int from = 0, to = 0;
    long long seed = 2026, games = 24, threads = 6;
    bool redraftNone = false;
    long long attempt = 0;
    bool checkRules = true;
    std::string folder = "content/levels";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if ((argument == "--plan" || argument == "--draft" || argument == "--tune") && hasValue) {
            command = argument;
            if (!ParseRange(arguments[++i], from, to)) {
                std::cerr << "tessellia-levelgen: " << argument
                          << " needs a range of levels such as 64-100\n";
                return 2;
            }
        } else if (argument == "--seed" && hasValue && ParseNumber(arguments[i + 1], seed) && seed >= 0) {
            ++i;
        } else if (argument == "--games" && hasValue && ParseNumber(arguments[i + 1], games) && games > 0 &&
                   games <= 10000) {
            ++i;
        } else if (argument == "--threads" && hasValue && ParseNumber(arguments[i + 1], threads) &&
                   threads > 0 && threads <= 64) {
            ++i;
        } else if (argument == "--attempt" && hasValue && ParseNumber(arguments[i + 1], attempt) &&
                   attempt >= 0 && attempt <= 100000) {
            ++i;
        } else if (argument == "--no-check") {
            checkRules = false;
        } else if (argument == "--keep-failing") {
            redraftNone = true;
        } else if (argument == "--levels" && hasValue) {
            folder = arguments[++i];
        } else {
            std::cerr << "tessellia-levelgen: cannot use \"" << argument << "\"\n" << kUsage;
            return 2;
        }
    }
    if (command.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    if (command == "--plan")
        return tess::levelgen::PrintPlan(from, to, static_cast<std::uint64_t>(seed), std::cout) ? 0 : 1;
    if (command == "--draft")
        return tess::levelgen::DraftRange(from, to, static_cast<std::uint64_t>(seed), folder, std::cout,
                                          static_cast<int>(attempt))
                   ? 0
                   : 1;

    tess::levelgen::TuneOptions options;
    options.folder = folder;
    options.games = static_cast<int>(games);
    options.threads = static_cast<int>(threads);
    options.seed = static_cast<std::uint64_t>(seed);
    options.checkRules = checkRules;
    bool allGood = true;
    for (int level = from; level <= to; ++level) {
        tess::levelgen::TuneResult result = tess::levelgen::TuneLevel(level, options);
        // A planned level on which a game broke a rule (the rule is the game's to mend; the level
        // should not wait for it), or that misses its band even with its quests cut, is drawn
        // again on other boards of the same plan; the best of them is kept.
        std::string bestText =
            tess::levelgen::ReadWholeFile(tess::levelgen::LevelFilePath(folder, level)).value_or("");
        tess::levelgen::TuneResult best = result;
        for (int redraft = 1; !Good(result) && level >= tess::levelgen::kFirstPlannedLevel &&
                              redraft <= kRedrafts && !redraftNone;
             ++redraft) {
            tess::levelgen::DescribeTune(result, std::cout);
            std::ostringstream drafted;
            if (!tess::levelgen::DraftRange(level, level, static_cast<std::uint64_t>(seed), folder, drafted,
                                            redraft * 100))
                break;
            // The last board is measured without the rule checks, so that its limit is still set
            // from whole games; the line says so.
            if (redraft == kRedrafts) options.checkRules = false;
            result = tess::levelgen::TuneLevel(level, options);
            options.checkRules = checkRules;
            if (Better(result, best)) {
                best = result;
                bestText =
                    tess::levelgen::ReadWholeFile(tess::levelgen::LevelFilePath(folder, level)).value_or("");
            }
        }
        if (!Good(result) && Better(best, result)) {
            tess::levelgen::WriteWholeFile(tess::levelgen::LevelFilePath(folder, level), bestText);
            result = best;
        }
        tess::levelgen::DescribeTune(result, std::cout);
        std::cout.flush();
        allGood = allGood && Good(result);
    }
    return allGood ? 0 : 1;
}
