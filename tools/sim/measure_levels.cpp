/*
 * Plays a range of levels with the search bot, boils the games of a level down to one row, and
 * then either merges the rows into a CSV table with a plot beside it or checks the win rates
 * against the bands the levels name. RunMeasureLevels drives this: it reads the level folder, has
 * the games played level by level and sums them up with SummariseLevel. When it writes the table,
 * it first reads the old one back, so DifficultyCsv and ReadDifficultyCsv must agree on the header
 * and the columns. A level that cannot be played does not end the loop, but it keeps the table
 * from being written.
 */
#include "sim/measure_levels.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/resources.h"
#include "play/level_catalogue.h"
#include "sim/difficulty_plot.h"
#include "sim/exit_status.h"

namespace tess::sim {
namespace {

// The reader compares the first line of a table with this text exactly. Changing a column here
// makes an existing table unreadable, and a run over part of the levels then replaces it with its
// own rows alone. The order must match DifficultyCsv and the field indices in ReadDifficultyCsv.
constexpr const char* kCsvHeader =
    "level,band,games,wins,win_rate,median_moves,median_seconds,main_loss,main_loss_games,measured_band,in_"
    "band";
constexpr double kBandSigmas = 3.0;
constexpr int kMeasureMaxMoves = 400;

// Takes a copy because it sorts. An even count averages the two middle values: 10, 20, 30, 40
// gives 25.
double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream stream(line);
    while (std::getline(stream, field, ',')) fields.push_back(field);
    // getline yields no field after a trailing comma. A row without a band ends in an empty
    // in_band, so without this line it would have 10 fields and be refused.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// Accepts 0 to 1,000,000 with nothing after the digits, and leaves `out` alone otherwise. strtol
// clamps a number too large for a long, so the upper limit refuses that as well and the cast to
// int cannot overflow.
bool ReadWhole(const std::string& text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || value < 0 || value > 1'000'000) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadDecimal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan", and returns infinity for a number too large for a double;
    // isfinite turns these away.
    if (*end != '\0' || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

// The rows of the table already written, for a run over part of the levels; none when there is
// no table yet or it cannot be read (then the run writes only its own rows).
std::vector<LevelMeasure> PreviousRows(const std::filesystem::path& path, std::ostream& err) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    DifficultyTableRead read = ReadDifficultyCsv(text.str());
    // One bad line drops the whole old table, although `read.rows` may already hold the rows
    // before it.
    if (!read.error.empty()) {
        err << "tessellia-sim: " << path.string() << " is replaced: " << read.error << "\n";
        return {};
    }
    // A member of a local is not moved by a plain return; without std::move the rows would be
    // copied.
    return std::move(read.rows);
}

// The measured rows over the previous table's: the levels outside the range keep their rows, as
// far as the folder still has them.
std::vector<LevelMeasure> MergeRows(std::vector<LevelMeasure> previous,
                                    const std::vector<LevelMeasure>& measured, int lastLevel) {
    // Keyed by level, so a measured row replaces the old one and the result comes out in level
    // order. With old rows 1 to 5, measured rows 2 and 3 and a last level of 4, the result is old
    // 1, new 2, new 3, old 4.
    std::map<int, LevelMeasure> byLevel;
    for (LevelMeasure& row : previous) {
        if (row.level <= lastLevel) byLevel[row.level] = std::move(row);
    }
    for (const LevelMeasure& row : measured) byLevel[row.level] = row;
    std::vector<LevelMeasure> rows;
    for (auto& [level, row] : byLevel) rows.push_back(std::move(row));
    return rows;
}

// No band becomes an empty field, which ReadDifficultyCsv turns back into no band.
std::string BandText(std::optional<LevelBand> band) {
    return band ? std::string(InfoOf(*band).name) : std::string();
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Writes `text` to `path` through a temporary file beside it, so that a run stopped half way
// leaves the previous table whole.
bool WriteWholeFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The inner scope closes the file before the rename, since Windows may refuse to rename a
        // file that is still open.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing here brings out a failed write, such as a full disk, while the old table is
        // still untouched.
        if (!file.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) {
        error = "cannot replace " + path.string() + ": " + renamed.message();
        return false;
    }
    return true;
}

std::string DescribeMeasure(const LevelMeasure& row) {
    char line[256];
    // The temporary strings behind c_str() live until the end of this statement, long enough for
    // snprintf to read them.
    std::snprintf(line, sizeof line,
                  "level %d  band %s  won %d of %d (%.1f%%, %s)  median moves %.1f  %.1f s", row.level,
                  row.aimed ? std::string(InfoOf(*row.aimed).name).c_str() : "none", row.wins, row.games,
                  100.0 * row.WinRate(), std::string(InfoOf(row.Measured()).name).c_str(), row.medianMoves,
                  row.medianSeconds);
    std::string text = line;
    // Added outside the fixed buffer, so a long cause is not cut off.
    if (!row.mainLoss.empty()) text += "  mostly lost: " + row.mainLoss;
    return text;
}

}  // namespace

// The other options keep the defaults of SearchOptions, so a changed default there can shift the
// measured win rates as well.
SearchOptions MeasureSearchOptions() {
    SearchOptions options;
    options.lookahead = 0;
    return options;
}

std::string LossColumn(const std::string& ending) {
    constexpr std::string_view kLost = "lost: ";
    // rfind with position 0 tests only the start of the text: "lost: moves ran out" becomes "moves
    // ran out".
    if (ending.rfind(kLost, 0) == 0) return ending.substr(kLost.size());
    return ending;  // a game stopped for another reason keeps its own words
}

// The medians cover won and lost games alike, so a level that is often lost early shows few moves.
// With no games the medians, the counts and the win rate are all 0.
LevelMeasure SummariseLevel(int level, std::optional<LevelBand> aimed, const std::vector<GameResult>& games) {
    LevelMeasure row;
    row.level = level;
    row.aimed = aimed;
    row.games = static_cast<int>(games.size());
    std::vector<double> moves, seconds;
    std::map<std::string, int> losses;
    for (const GameResult& game : games) {
        moves.push_back(game.moves);
        seconds.push_back(game.simulatedSeconds);
        if (game.won) {
            ++row.wins;
        } else {
            ++losses[LossColumn(game.ending)];
        }
    }
    row.medianMoves = MedianOf(moves);
    row.medianSeconds = MedianOf(seconds);
    // The most common cause; a tie goes to the cause named first in the map's order, so a table
    // always reads the same.
    for (const auto& [cause, count] : losses) {
        if (count > row.mainLossGames) {
            row.mainLoss = cause;
            row.mainLossGames = count;
        }
    }
    return row;
}

// The win rate, the measured band and in_band are worked out from wins and games as the row is
// written: 133 wins of 200 give 0.665. The last field is empty, neither yes nor no, when the level
// names no band.
std::string DifficultyCsv(const std::vector<LevelMeasure>& rows) {
    std::string text = std::string(kCsvHeader) + "\n";
    for (const LevelMeasure& row : rows) {
        text += std::to_string(row.level) + "," + BandText(row.aimed) + "," + std::to_string(row.games) +
                "," + std::to_string(row.wins) + "," + Fixed(row.WinRate(), 3) + "," +
                Fixed(row.medianMoves, 1) + "," + Fixed(row.medianSeconds, 1) + "," + row.mainLoss + "," +
                std::to_string(row.mainLossGames) + "," + std::string(InfoOf(row.Measured()).name) + "," +
                (row.aimed ? (row.InBand() ? "yes" : "no") : "") + "\n";
    }
    return text;
}

// Stops at the first bad line but returns the rows read before it, so callers must look at `error`
// before they use `rows`. Fields 4, 9 and 10 are not read, because LevelMeasure derives them from
// the wins and games.
DifficultyTableRead ReadDifficultyCsv(const std::string& text) {
    DifficultyTableRead read;
    std::istringstream stream(text);
    std::string line;
    int number = 0;
    while (std::getline(stream, line)) {
        ++number;
        // The table is read in binary, so one saved with Windows line ends still has its '\r'
        // here, and the header would not match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != kCsvHeader) {
                read.error = "line 1 is not the table's header";
                return read;
            }
            continue;
        }
        if (line.empty()) continue;
        const std::vector<std::string> fields = SplitCsvLine(line);
        LevelMeasure row;
        const auto bad = [&](const std::string& why) {
            read.error = "line " + std::to_string(number) + ": " + why;
            return read;
        };
        if (fields.size() != 11) return bad("has " + std::to_string(fields.size()) + " fields, not 11");
        if (!ReadWhole(fields[0], row.level) || row.level < 1) return bad("the level is not a number from 1");
        if (!fields[1].empty()) {
            row.aimed = LevelBandNamed(fields[1]);
            if (!row.aimed) return bad("\"" + fields[1] + "\" is not a band");
        }
        // The order of the tests matters: wins are compared with games only after both have been
        // read.
        if (!ReadWhole(fields[2], row.games) || !ReadWhole(fields[3], row.wins) || row.wins > row.games ||
            !ReadWhole(fields[8], row.mainLossGames))
            return bad("the games and wins are not counts");
        if (!ReadDecimal(fields[5], row.medianMoves) || !ReadDecimal(fields[6], row.medianSeconds))
            return bad("the medians are not numbers");
        row.mainLoss = fields[7];
        read.rows.push_back(row);
    }
    // Reached with no line at all, when the header check never ran. A table with only its header
    // is valid and has no rows.
    if (number == 0) read.error = "the table is empty";
    return read;
}

double BandMargin(double edge, int games) {
    if (games <= 0) return 1.0;
    return kBandSigmas * std::sqrt(edge * (1.0 - edge) / games);
}

bool FitsBand(LevelBand band, double winRate, int games) {
    const LevelBandInfo& info = InfoOf(band);
    return winRate >= info.minWinRate - BandMargin(info.minWinRate, games) &&
           winRate <= info.maxWinRate + BandMargin(info.maxWinRate, games);
}

int RunMeasureLevels(const MeasureOptions& options, const GameFactory& makeGame, std::ostream& out,
                     std::ostream& err) {
    const std::filesystem::path folder = options.levelsFolder.empty()
                                             ? Resources::FindContentRoot() / kLevelFolder
                                             : std::filesystem::path(options.levelsFolder);
    const LevelFolderRead read = ReadLevelFolder(folder);
    if (!read.error.empty()) {
        err << "tessellia-sim: " << read.error << "\n";
        return kExitScenarioError;
    }
    // Level numbers start at 1 and index the bands directly, so the last level is one less than
    // the count, and a count of 1 means there are no levels to measure.
    const int last = read.levels.Count() - 1;
    const int to = options.to == 0 ? last : options.to;
    if (last < 1 || options.from > to || to > last) {
        err << "tessellia-sim: levels " << options.from << " to " << to << " are not all in "
            << folder.string() << " (it has levels 1 to " << last << ")\n";
        return kExitScenarioError;
    }

    AutoplayOptions play;
    play.games = options.games;
    play.seed = options.seed;
    play.mode = GameMode::Challenge;
    play.levelsFolder = options.levelsFolder;
    play.bot = BotKind::Search;
    play.search = MeasureSearchOptions();
    // A level with no limit can last for ever when the bot keeps its board clear without reaching
    // the quest (level 49 ran to 1700 moves): a player gives up long before, and so does the table.
    play.maxMoves = kMeasureMaxMoves;
    // hardware_concurrency may return 0 when the number of cores is unknown; the max keeps at
    // least one thread.
    play.threads = options.threads > 0 ? options.threads
                                       : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelMeasure> rows;
    bool stopped = false;
    int outOfBand = 0;
    for (int level = options.from; level <= to; ++level) {
        const std::optional<LevelBand> aimed = read.levels.bands[static_cast<size_t>(level)];
        if (!read.levels.Playable(level)) {
            err << "tessellia-sim: level " << level << " cannot be played: " << read.levels.WhyRefused(level)
                << "\n";
            // The loop goes on, so that one run names all the levels that fail; `stopped` carries
            // the failure to the exit status.
            stopped = true;
            continue;
        }
        play.level = level;
        const AutoplayReport report = PlayGames(play, makeGame);
        if (!report.failure.empty()) {
            err << "tessellia-sim: level " << level << ": " << report.failure << "\n";
            stopped = true;
            continue;
        }
        rows.push_back(SummariseLevel(level, aimed, report.games));
        // Refers into `rows`, so it holds only until the next push_back.
        const LevelMeasure& row = rows.back();
        std::string verdict;
        if (options.checkBands) {
            if (!aimed) {
                verdict = "  (no band: not checked)";
            } else if (!FitsBand(*aimed, row.WinRate(), row.games)) {
                verdict = "  OUT OF BAND";
                ++outOfBand;
            }
        }
        // Flushed so that a long run shows its progress level by level, even through a pipe.
        out << DescribeMeasure(row) << verdict << "\n" << std::flush;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out << "measured " << rows.size() << " levels, " << options.games << " games each, on " << play.threads
        << " threads in " << Fixed(wall, 1) << " s\n";

    if (options.checkBands) {
        // Levels out of band take precedence over levels that failed to play: with both, the
        // status is kExitCheckFailed, and the failed levels have already been named on `err`.
        if (outOfBand > 0) {
            err << "tessellia-sim: " << outOfBand << " level" << (outOfBand == 1 ? "" : "s")
                << " out of band, beyond the margin of " << options.games << " games\n";
            return kExitCheckFailed;
        }
        return stopped ? kExitGameFailed : kExitOk;
    }
    if (stopped) {
        // A table with holes would pass for a whole one; the last whole table stays.
        err << "tessellia-sim: the table was not written\n";
        return kExitGameFailed;
    }
    const std::filesystem::path outFolder(options.outFolder);
    std::error_code made;
    std::filesystem::create_directories(outFolder, made);
    std::string error;
    const std::filesystem::path csv = outFolder / "difficulty.csv";
    // The old table has to be read before it is replaced. The limit is `last`, not `to`, so that
    // rows above the measured range survive: measuring 10 to 20 of 400 levels keeps rows 1 to 9
    // and 21 to 400.
    if (!made) rows = MergeRows(PreviousRows(csv, err), rows, last);
    // `made` is tested first, so nothing is written when the folder could not be made.
    if (made || !WriteWholeFile(csv, DifficultyCsv(rows), error)) {
        err << "tessellia-sim: "
            << (made ? "cannot make " + outFolder.string() + ": " + made.message() : error) << "\n";
        return kExitGameFailed;
    }
    out << "wrote " << (outFolder / "difficulty.csv").string() << "\n";
    // Plots the merged rows, the same ones as in the CSV. If this fails, the new CSV is already in
    // place.
    if (Failure failure = WriteDifficultyPlot(rows, outFolder / "difficulty.png")) {
        err << "tessellia-sim: " << *failure << "\n";
        return kExitGameFailed;
    }
    out << "wrote " << (outFolder / "difficulty.png").string() << "\n";
    return kExitOk;
}

}  // namespace tess::sim
