/*
 * Turns the argument list into either one filled-in command or one error text. A single pass reads
 * the options into a local command and notes in flags which kinds were seen; the checks after the
 * loop then choose the action or refuse the mix, so they can judge options whatever order they
 * came in. The command is copied into the result only once its action is settled, which leaves it
 * empty whenever an error is set. Most whole-number options share one table that holds their
 * range, their error wording and the field they fill.
 */
#include "sim/command_line.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tess::sim {
namespace {

// Accepts the text only when from_chars consumes all of it: "12" passes, "12x" stops early, and
// "", " 12" and "+12" fail at once. A number too large for the type comes back as an error status,
// so it cannot wrap round into the range. `out` is written only on success, and a refused text
// leaves the caller's value as it was.
template <class Number>
bool ReadNumber(const std::string& text, Number min, Number max, Number& out) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (status != std::errc() || stop != end || value < min || value > max) return false;
    out = value;
    return true;
}

// "FROM-TO" or a single level "L", each from 1 to 9999 and FROM <= TO.
bool ReadLevelRange(const std::string& text, int& from, int& to) {
    // The split is at the first dash, and each half must then be a number in full. "3-12" gives 3
    // and 12, and "7" gives 7 and 7. "-5" and "3-" leave an empty half and "1-2-3" leaves "2-3" as
    // the second, so all three are refused.
    const size_t dash = text.find('-');
    int first = 0, second = 0;
    if (dash == std::string::npos) {
        if (!ReadNumber(text, 1, 9999, first)) return false;
        second = first;
    } else if (!ReadNumber(text.substr(0, dash), 1, 9999, first) ||
               !ReadNumber(text.substr(dash + 1), 1, 9999, second) || first > second) {
        return false;
    }
    // Written only after both ends have passed, so a refused range changes neither of the caller's
    // values.
    from = first;
    to = second;
    return true;
}

// The options that take a whole number, with its range and what it counts (for the error).
struct NumberOption {
    const char* name;
    // Both ends are themselves allowed.
    int min, max;
    // Completes the error text, as in: --threads needs a number from 1 to 256, not "0". It repeats
    // min and max in words, so the three must change together.
    const char* what;
    // Returns a reference into the command it is given, so the number is stored in place. A plain
    // function pointer is enough because the lambdas below capture nothing, and it lets the table
    // be constexpr.
    int& (*field)(CommandLine&);
};
// A new row is parsed without further code, but the parser counts every name here other than
// --autoplay and --games as an option of --autoplay. One that --measure-levels should also take
// must be added to its list of accepted names.
constexpr NumberOption kNumberOptions[] = {
    {"--autoplay", 1, 1'000'000, "a number of games from 1 to 1000000",
     [](CommandLine& c) -> int& { return c.autoplay.games; }},
    {"--level", 1, 9999, "a level number from 1 to 9999",
     [](CommandLine& c) -> int& { return c.autoplay.level; }},
    {"--lookahead", 0, 64, "a number of deals from 0 to 64",
     [](CommandLine& c) -> int& { return c.autoplay.search.lookahead; }},
    {"--threads", 1, 256, "a number from 1 to 256",
     [](CommandLine& c) -> int& { return c.autoplay.threads; }},
    {"--max-moves", 1, 100'000'000, "a number from 1 to 100000000",
     [](CommandLine& c) -> int& { return c.autoplay.maxMoves; }},
    {"--move-frames", 1, 600, "a number from 1 to 600",
     [](CommandLine& c) -> int& { return c.autoplay.moveFrames; }},
    {"--games", 1, 1'000'000, "a number of games from 1 to 1000000",
     [](CommandLine& c) -> int& { return c.measure.games; }},
};

// Null means the name is not in the table, and the parser goes on to its remaining branches. A
// match points into the static table, so it outlives the call.
const NumberOption* FindNumberOption(const std::string& name) {
    for (const NumberOption& option : kNumberOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

// The defaults and exit codes are plain text here. Nothing ties them to the option structs or the
// kExit constants, so a change to those has to be repeated by hand.
std::string Usage() {
    return "usage:\n"
           "  tessellia-sim SCENARIO.json [--log] [--pictures DIR]\n"
           "      runs a scenario (\"-\" reads it from standard input) and prints one JSON line per "
           "snapshot;\n"
           "      --pictures also draws each snapshot's frame as DIR/NNN-LABEL.png (picture steps go there "
           "too)\n"
           "  tessellia-sim --autoplay N [--seed S] [--mode classic|challenge] [--level L] [--check]\n"
           "                [--levels DIR] [--move-frames F] [--bot search|greedy] [--lookahead D]\n"
           "                [--threads T] [--max-moves M]\n"
           "      plays N games, Classic games or Challenge level L (default 1) of the shipped levels or of\n"
           "      the level files in DIR; game k plays with seed S + k (S defaults to 1). The search bot "
           "(the\n"
           "      default) plans the whole tray and weighs D drawn next deals (default 16, 0: none); the\n"
           "      greedy bot takes the best single placement. T games run side by side (default 1); a game\n"
           "      is stopped after M moves (default 100000)\n"
           "  tessellia-sim --measure-levels [FROM-TO] [--games N] [--threads T] [--seed S] [--levels DIR]\n"
           "                [--out DIR] [--check-bands]\n"
           "      plays each level from FROM to TO (default: all) N times (default 200) with the search "
           "bot,\n"
           "      game k with seed S + k (S defaults to 1), T games side by side (default: every core), and\n"
           "      writes DIR/difficulty.csv and DIR/difficulty.png (DIR defaults to docs/levels; the rows "
           "of\n"
           "      levels outside the range are kept); --check-bands writes nothing and fails when a level's\n"
           "      win rate is outside its band by more than so few games explain\n"
           "  tessellia-sim --check-levels [DIR]\n"
           "      checks every level file of DIR (default: the shipped levels), one line per broken file\n"
           "  tessellia-sim --help\n"
           "exit status: 0 done, 1 --check found a broken invariant, --check-levels a broken file or\n"
           "             --check-bands a level out of its band,\n"
           "             2 bad arguments or scenario,\n"
           "             3 the game could not be played\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine result;
    CommandLine command;
    bool autoplay = false;
    bool autoplayOnly = false;  // an option that only makes sense with --autoplay
    bool checkLevels = false;
    // Needs a flag of its own: the stored number cannot tell an explicit --level 1 from the
    // default.
    bool levelGiven = false;
    bool measure = false;
    bool measureOnly = false;            // --games, --out, --check-bands
    std::vector<std::string> playGiven;  // the options of --autoplay that were given
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves `i` on to the value, so the loop's own step then lands on the next option. The
        // value is taken as it stands, even when it begins with a dash. On null the error is
        // already set and the caller only has to return.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                result.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        // Ends the parse at once, so later arguments are not read and no combination is checked. A
        // bad argument before it has already returned its error.
        if (argument == "--help" || argument == "-h") {
            command.action = CommandLine::Action::Help;
            result.command = command;
            return result;
        } else if (argument == "--log") {
            command.echoLog = true;
        } else if (argument == "--pictures") {
            const std::string* text = value("--pictures");
            if (text == nullptr) return result;
            // An empty folder is how the command says that no pictures were asked for, so an empty
            // value is refused here instead of passing as if the option were absent.
            if (text->empty()) {
                result.error = "--pictures needs a folder";
                return result;
            }
            command.picturesFolder = *text;
        } else if (argument == "--measure-levels") {
            // The range is optional: the next argument, unless it is another option.
            if (i + 1 < arguments.size() && !arguments[i + 1].empty() && arguments[i + 1][0] != '-') {
                const std::string& range = arguments[++i];
                if (!ReadLevelRange(range, command.measure.from, command.measure.to)) {
                    result.error =
                        "--measure-levels takes levels FROM-TO (from 1 to 9999), not \"" + range + "\"";
                    return result;
                }
            }
            measure = true;
        } else if (argument == "--out") {
            const std::string* text = value("--out");
            if (text == nullptr) return result;
            if (text->empty()) {
                result.error = "--out needs a folder";
                return result;
            }
            command.measure.outFolder = *text;
            measureOnly = true;
        } else if (argument == "--check-bands") {
            command.measure.checkBands = true;
            measureOnly = true;
        } else if (argument == "--check") {
            command.autoplay.check = true;
            autoplayOnly = true;
            playGiven.push_back(argument);
        } else if (const NumberOption* option = FindNumberOption(argument)) {
            const std::string* text = value(option->name);
            if (text == nullptr) return result;
            // "--threads 300" is read as 300, found above 256 and refused, with the field left
            // untouched.
            if (!ReadNumber(*text, option->min, option->max, option->field(command))) {
                result.error = argument + " needs " + option->what + ", not \"" + *text + "\"";
                return result;
            }
            // --autoplay chooses an action and --games belongs to measuring; the other names in
            // the table only adjust a game and are recorded for the checks after the loop.
            if (argument == "--autoplay") {
                autoplay = true;
            } else if (argument == "--games") {
                measureOnly = true;
            } else {
                playGiven.push_back(argument);
                autoplayOnly = true;
                levelGiven = levelGiven || argument == "--level";
            }
        } else if (argument == "--seed") {
            const std::string* text = value("--seed");
            if (text == nullptr) return result;
            // Game k plays with seed S + k, and --autoplay and --games both stop at 1000000 games.
            // Keeping that much room below the 64-bit maximum means the sum cannot wrap.
            if (!ReadNumber<std::uint64_t>(*text, 0, std::numeric_limits<std::uint64_t>::max() - 1'000'000,
                                           command.autoplay.seed)) {
                result.error = "--seed needs a whole number, not \"" + *text + "\"";
                return result;
            }
            // --measure-levels accepts a seed too; that works because its branch returns before
            // this flag is tested.
            autoplayOnly = true;
            playGiven.push_back(argument);
        } else if (argument == "--mode") {
            const std::string* text = value("--mode");
            if (text == nullptr) return result;
            if (*text == "classic") {
                command.autoplay.mode = GameMode::Classic;
            } else if (*text == "challenge") {
                command.autoplay.mode = GameMode::Challenge;
            } else {
                result.error = "--mode is classic or challenge, not \"" + *text + "\"";
                return result;
            }
            autoplayOnly = true;
            playGiven.push_back(argument);
        } else if (argument == "--check-levels") {
            // The folder is optional: the next argument, unless it is another option.
            if (i + 1 < arguments.size() && !arguments[i + 1].empty() && arguments[i + 1][0] != '-')
                command.levelsFolder = arguments[++i];
            checkLevels = true;
        } else if (argument == "--levels") {
            const std::string* text = value("--levels");
            if (text == nullptr) return result;
            command.autoplay.levelsFolder = *text;
            autoplayOnly = true;
            playGiven.push_back(argument);
        } else if (argument == "--bot") {
            const std::string* text = value("--bot");
            if (text == nullptr) return result;
            if (*text == "search") {
                command.autoplay.bot = BotKind::Search;
            } else if (*text == "greedy") {
                command.autoplay.bot = BotKind::Greedy;
            } else {
                result.error = "--bot is search or greedy, not \"" + *text + "\"";
                return result;
            }
            autoplayOnly = true;
            playGiven.push_back(argument);
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is a single character, so it does not come here but goes on to become the
            // scenario path.
            result.error = "unknown option \"" + argument + "\"";
            return result;
        } else if (command.scenarioPath.empty()) {
            command.scenarioPath = argument;
        } else {
            result.error =
                "one scenario at a time (got \"" + command.scenarioPath + "\" and \"" + argument + "\")";
            return result;
        }
    }
    if (!command.picturesFolder.empty() && (autoplay || checkLevels)) {
        result.error = "--pictures goes with a scenario";
        return result;
    }
    // Settled before the checks below, which would otherwise refuse --games or tie --seed and
    // --threads to --autoplay.
    if (measure) {
        // The measurer plays with settings of its own (the bands are its win rates); of the
        // autoplay options it takes only those that change where and how fast it plays.
        const bool foreign = std::any_of(playGiven.begin(), playGiven.end(), [](const std::string& name) {
            // With "--threads 4 --seed 9" nothing is foreign, while a single "--level 3" or
            // "--check" is enough to refuse the whole command.
            return name != "--threads" && name != "--seed" && name != "--levels";
        });
        if (autoplay || checkLevels || foreign || !command.scenarioPath.empty()) {
            result.error =
                "--measure-levels takes a range, --games, --threads, --seed, --levels, --out and "
                "--check-bands";
            return result;
        }
        MeasureOptions& options = command.measure;
        // --seed and --levels are parsed into the autoplay options whichever action is meant, so
        // they are copied across here. When they were not given, the autoplay defaults come along.
        options.seed = command.autoplay.seed;
        options.levelsFolder = command.autoplay.levelsFolder;
        // The two actions differ in their default: one game at a time for autoplay, every core for
        // measuring. The stored number cannot show whether it was given, so the list of names is
        // searched, and 0 stands for not given.
        const bool threadsGiven =
            std::find(playGiven.begin(), playGiven.end(), "--threads") != playGiven.end();
        options.threads = threadsGiven ? command.autoplay.threads : 0;
        command.action = CommandLine::Action::MeasureLevels;
        result.command = command;
        return result;
    }
    // Reached only without --measure-levels, since that branch has returned either way.
    if (measureOnly) {
        result.error = "--games, --out and --check-bands go with --measure-levels";
        return result;
    }
    // Comes ahead of the autoplay checks, so "--check-levels --seed 5" is told that only a folder
    // is taken, not that --seed needs --autoplay.
    if (checkLevels) {
        if (autoplay || autoplayOnly || !command.scenarioPath.empty()) {
            result.error = "--check-levels takes only a folder";
        } else {
            command.action = CommandLine::Action::CheckLevels;
            result.command = command;
        }
    } else if (levelGiven && command.autoplay.mode != GameMode::Challenge) {
        // The mode is judged after the whole line is read, so "--level 3 --mode challenge" and the
        // reverse order both pass.
        result.error = "--level goes with --mode challenge";
    } else if (!command.autoplay.levelsFolder.empty() && command.autoplay.mode != GameMode::Challenge) {
        result.error = "--levels goes with --mode challenge";
    } else if (autoplay && !command.scenarioPath.empty()) {
        result.error = "give a scenario or --autoplay, not both";
    } else if (autoplay) {
        command.action = CommandLine::Action::Autoplay;
        result.command = command;
    } else if (autoplayOnly) {
        // Tested before the scenario branch: "a.json --seed 5" is refused here, where the scenario
        // would otherwise run with the seed silently unused.
        result.error =
            "--seed, --mode, --level, --levels, --check, --move-frames, --bot, --lookahead, --threads and "
            "--max-moves go with --autoplay";
    } else if (!command.scenarioPath.empty()) {
        command.action = CommandLine::Action::RunScenario;
        result.command = command;
    } else {
        // An empty argument list ends here, and so does one that holds only --log or --pictures,
        // as neither chooses an action.
        result.error = "nothing to do";
    }
    return result;
}

}  // namespace tess::sim
