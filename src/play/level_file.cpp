/*
 * Parses the JSON text of one level file into a MapInfor, collecting problems instead of stopping
 * at the first. ReadLevelFile goes through the top-level keys and hands each to a reader for its
 * type; the drawing and its layers wait until after that loop, because layers need a board to lie
 * on and the board's size must be compared with CountX and CountY. The readers share one Problems
 * object that writes straight into the result's list. The map may be partly filled when there are
 * problems, so a caller must look at that list before using it.
 */
#include "play/level_file.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json_guard.h"
#include "play/level_cell_codes.h"
#include "play/map_infor_fields.h"

namespace tess {
namespace {

using nlohmann::json;

constexpr int kDefaultBoardSide = 10;
constexpr const char* kDescription = "description";
constexpr const char* kBand = "band";
constexpr const char* kBoard = "board";
constexpr const char* kLayers = "layers";
constexpr const char* kIsHint = "IsHint";

// Collects the problems of one file; each names the field it is in.
class Problems {
public:
    explicit Problems(LevelProblems& out) : out_(out) {}
    void Add(std::string field, std::string message) {
        out_.push_back({std::move(field), std::move(message)});
    }
    size_t Count() const { return out_.size(); }

private:
    LevelProblems& out_;
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Takes the row first, although tiles are addressed x first, and counts from 1 for the reader: y =
// 2, x = 4 is "row 3, cell 5".
std::string Where(int row, int column) {
    return "row " + std::to_string(row + 1) + ", cell " + std::to_string(column + 1);
}

std::optional<std::int32_t> ReadInt(const json& value, const std::string& field, Problems& problems) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The unsigned case must come first, since the library also calls unsigned values integers.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax))
            return static_cast<std::int32_t>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<std::int32_t>(number);
    }
    // Fractions, text and numbers out of range all end here; even 3.0 is refused, because JSON
    // with a decimal point is parsed as floating point.
    problems.Add(field, "must be a whole number between -2147483648 and 2147483647");
    return std::nullopt;
}

std::optional<bool> ReadBool(const json& value, const std::string& field, Problems& problems) {
    if (value.is_boolean()) return value.get<bool>();
    problems.Add(field, "must be true or false");
    return std::nullopt;
}

// Any run of white space separates two codes, so a designer may line up columns with extra spaces.
// A blank row gives no tokens, which ReadGrid refuses.
std::vector<std::string> SplitTokens(const std::string& row) {
    std::vector<std::string> tokens;
    std::istringstream in(row);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

// A grid of tokens: the rows of a JSON array of strings, all of the same width. Nothing (with a
// problem) when the value is not such a grid.
std::optional<std::vector<std::vector<std::string>>> ReadGrid(const json& value, const std::string& field,
                                                              Problems& problems) {
    // An empty list is refused here and an empty row below, so callers may use rows->front() and
    // its size without checking.
    if (!value.is_array() || value.empty()) {
        problems.Add(field, "must be a list of rows, one text row per board row, top row first");
        return std::nullopt;
    }
    if (value.size() > kMaxLevelFileSide) {
        problems.Add(field, "has " + std::to_string(value.size()) + " rows; a file may draw at most " +
                                std::to_string(kMaxLevelFileSide));
        return std::nullopt;
    }
    std::vector<std::vector<std::string>> rows;
    for (size_t y = 0; y < value.size(); ++y) {
        if (!value[y].is_string()) {
            problems.Add(field, "row " + std::to_string(y + 1) + " must be a text row of codes");
            return std::nullopt;
        }
        rows.push_back(SplitTokens(value[y].get<std::string>()));
        const size_t width = rows.back().size();
        if (width == 0 || width > kMaxLevelFileSide) {
            problems.Add(field, "row " + std::to_string(y + 1) + " has " + std::to_string(width) +
                                    " cells; a row holds 1 to " + std::to_string(kMaxLevelFileSide));
            return std::nullopt;
        }
        // The first row is compared with itself and passes; it sets the width for the rest.
        if (width != rows.front().size()) {
            problems.Add(field, "row " + std::to_string(y + 1) + " has " + std::to_string(width) +
                                    " cells, row 1 has " + std::to_string(rows.front().size()) +
                                    ": every row must be as wide");
            return std::nullopt;
        }
    }
    return rows;
}

// The tiles of a board, X-major like the level's ListTile.
struct BoardTiles {
    int width = 0;
    int height = 0;
    std::vector<Tile> tiles;
    // X-major means a column's cells lie together: on a board 10 high, x = 2, y = 3 is entry 23.
    // Index gives the same number, which is also what a cake's IdCake holds.
    Tile& At(int x, int y) { return tiles[static_cast<size_t>(x) * static_cast<size_t>(height) + y]; }
    int Index(int x, int y) const { return x * height + y; }
};

BoardTiles EmptyBoard(int width, int height) {
    BoardTiles board;
    board.width = width;
    board.height = height;
    board.tiles.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Tile{});
    return board;
}

// A covered cake part takes the id of the anchor to its left, above it, or above-left of it.
void LinkCakeParts(BoardTiles& board, const std::vector<std::pair<int, int>>& parts, const std::string& field,
                   Problems& problems) {
    // Runs after the whole board is filled in and looks only at kinds. With the anchor at x = 4, y
    // = 2 on a board 10 high, the part at x = 5, y = 3 finds plain parts to its left and above,
    // then the anchor above-left, and takes id 42.
    for (const auto& [x, y] : parts) {
        int anchor = -1;
        // The order decides when cakes touch: an anchor to the left wins over one above. The steps
        // only go towards smaller coordinates, so checking for negatives is enough to stay on the
        // board.
        const int candidates[3][2] = {{x - 1, y}, {x, y - 1}, {x - 1, y - 1}};
        for (const auto& at : candidates) {
            if (at[0] < 0 || at[1] < 0) continue;
            if (board.At(at[0], at[1]).TypeId == 3) {
                anchor = board.Index(at[0], at[1]);
                break;
            }
        }
        if (anchor < 0) {
            problems.Add(field, Where(y, x) + ": " + Quoted(kCakePartCode) + " has no cake " + Quoted("CK") +
                                    " to its left or above it");
            // Goes on to the next part, so one pass reports each part without an anchor.
            continue;
        }
        board.At(x, y).IdCake = anchor;
    }
}

std::optional<BoardTiles> ReadBoard(const json& value, const std::string& field, Problems& problems) {
    const auto rows = ReadGrid(value, field, problems);
    if (!rows) return std::nullopt;
    // ReadGrid has made every row as wide as the first, so the first row's width serves for the
    // board.
    BoardTiles board = EmptyBoard(static_cast<int>(rows->front().size()), static_cast<int>(rows->size()));
    std::vector<std::pair<int, int>> cakeParts;
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            // The file is read as row then cell, while At stores by column; this loop is where the
            // two orders meet.
            const std::string& code = (*rows)[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const std::optional<DecodedCell> cell = DecodeCellCode(code);
            if (!cell) {
                problems.Add(field, Where(y, x) + ": unknown cell code " + Quoted(code) +
                                        " (docs/levels.md lists the codes)");
                // The cell keeps its default tile and reading goes on, so a designer sees every
                // unknown code at once. The board is still returned, with the problems on record.
                continue;
            }
            Tile& tile = board.At(x, y);
            tile.TypeId = cell->TypeId;
            tile.LevelBoxIron = cell->ironBoxLevel;
            // An anchor is its own cake; its covered parts are linked once every anchor is known.
            if (cell->TypeId == 3) tile.IdCake = board.Index(x, y);
            if (cell->cakePart) cakeParts.emplace_back(x, y);
        }
    }
    LinkCakeParts(board, cakeParts, field, problems);
    return board;
}

// One grid of per-cell values laid over the board. "." leaves a cell's value as it is.
void ReadLayer(const json& value, const std::string& field, std::int32_t Tile::*member, bool isFlag,
               BoardTiles& board, Problems& problems) {
    // The grid is checked for shape first and for size against the board next; a grid that fails
    // either leaves the board untouched.
    const auto rows = ReadGrid(value, field, problems);
    if (!rows) return;
    if (static_cast<int>(rows->size()) != board.height ||
        static_cast<int>(rows->front().size()) != board.width) {
        problems.Add(field, "is " + std::to_string(rows->front().size()) + " x " +
                                std::to_string(rows->size()) + "; it must be as large as the board, " +
                                std::to_string(board.width) + " x " + std::to_string(board.height));
        return;
    }
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            const std::string& token = (*rows)[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // "." differs from "0": the dot keeps what the tile has, while 0 is written over it.
            if (token == ".") continue;
            int number = 0;
            const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
            // Catches trailing characters as in "3x" as well as numbers too large for an int.
            if (error != std::errc{} || end != token.data() + token.size()) {
                problems.Add(field, Where(y, x) + ": " + Quoted(token) + " is not a whole number or \".\"");
                continue;
            }
            Tile& tile = board.At(x, y);
            // IsHint is a bool and cannot be reached through the integer member pointer, which is
            // null for this layer. It must therefore be handled before anything uses the pointer;
            // any number but 0 sets the hint.
            if (isFlag) {
                tile.IsHint = number != 0;
            } else if (member == &Tile::LevelBoxIron && tile.TypeId == kIronBoxTypeId &&
                       tile.LevelBoxIron != number) {
                // An iron box's strength is already in its code, so a grid may repeat it but not
                // change it: 3 over "I3" passes, 4 is a problem. On other kinds the grid's value
                // is simply stored.
                problems.Add(field, Where(y, x) + ": the board draws I" + std::to_string(tile.LevelBoxIron) +
                                        " here, the grid says " + token);
            } else {
                tile.*member = number;
            }
        }
    }
}

void ReadLayers(const json& value, const std::string& field, BoardTiles& board, Problems& problems) {
    if (!value.is_object()) {
        problems.Add(field, "must be an object of grids named by the tile fields");
        return;
    }
    // The library keeps object keys sorted by default, so layers are applied, and their problems
    // listed, by name and not in the order of the file.
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string name = field + "." + it.key();
        if (it.key() == kIsHint) {
            ReadLayer(*it, name, nullptr, true, board, problems);
            continue;
        }
        bool known = false;
        for (const TileIntField& layer : kTileLayerFields) {
            if (it.key() != layer.name) continue;
            known = true;
            ReadLayer(*it, name, layer.field, false, board, problems);
        }
        // An unknown name is reported rather than skipped, so a misspelt layer does not go
        // unnoticed.
        if (!known) problems.Add(name, "is not a tile field");
    }
}

// The start shapes of a lesson: shape ids, a negative id for an empty slot.
std::vector<std::int32_t> ReadShapeIds(const json& value, const std::string& field, Problems& problems) {
    std::vector<std::int32_t> ids;
    if (!value.is_array() || value.size() > 3) {
        problems.Add(field, "must be a list of up to three shape ids");
        return ids;
    }
    for (const json& id : value) {
        // An entry that is not a whole number is left out and reported, so the list can come back
        // shorter than the one in the file. Negative ids are kept as they are.
        if (auto number = ReadInt(id, field, problems)) ids.push_back(*number);
    }
    return ids;
}

// The fields of a tutorial lesson; every one must be given, since a lesson with a missing
// target or tray cannot be played.
template <class Module>
void ReadLesson(const json& value, const std::string& field, bool withBoard, Module& lesson,
                Problems& problems) {
    if (!value.is_object()) {
        problems.Add(field, "must be an object");
        return;
    }
    // The three positions are read alike, so a table of names and members replaces three branches.
    const std::pair<const char*, std::int32_t Module::*> positions[] = {
        {"startBlockMovePos", &Module::startBlockMovePos},
        {"endBlockMovePosX", &Module::endBlockMovePosX},
        {"andBlockMovePosY", &Module::andBlockMovePosY}};
    std::vector<std::string> required = {"startBlock", "startBlockMovePos", "endBlockMovePosX",
                                         "andBlockMovePosY"};
    if (withBoard) required.push_back(kBoard);
    // Missing fields are found in a pass of their own, because the loop below only sees keys that
    // are there.
    for (const std::string& name : required) {
        if (!value.contains(name)) problems.Add(field + "." + name, "is missing");
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string name = field + "." + it.key();
        if (it.key() == "startBlock") {
            lesson.startBlock = ReadShapeIds(*it, name, problems);
            continue;
        }
        bool known = false;
        for (const auto& [key, member] : positions) {
            if (it.key() != key) continue;
            known = true;
            if (auto number = ReadInt(*it, name, problems)) lesson.*member = *number;
        }
        if (known) continue;
        // Lets the template compile for a lesson type that has no ListTile; for such a type this
        // block is dropped at compile time.
        if constexpr (requires { lesson.ListTile; }) {
            if (withBoard && it.key() == kBoard) {
                if (auto board = ReadBoard(*it, name, problems)) {
                    // A lesson's layers are read together with its board because they need its
                    // tiles. They must be applied before the tiles are moved into the lesson.
                    if (const json* layers = value.contains(kLayers) ? &value.at(kLayers) : nullptr)
                        ReadLayers(*layers, field + "." + kLayers, *board, problems);
                    lesson.ListTile = std::move(board->tiles);
                }
                continue;
            }
            // Already read along with the board. Without a board, the missing-field pass has
            // reported the lesson, so nothing more is said here.
            if (withBoard && it.key() == kLayers) continue;
        }
        // A board or layers given to a lesson read without a board also end up here.
        problems.Add(name, "is not a field of a tutorial lesson");
    }
}

template <class Module>
void ReadLessons(const json& value, const std::string& field, bool withBoard, std::vector<Module>& out,
                 Problems& problems) {
    if (!value.is_array()) {
        problems.Add(field, "must be a list of lessons");
        return;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        Module lesson;
        // The index counts from 0, so a fault in the first lesson is reported under a name like
        // "LstTutorial[0].startBlock".
        ReadLesson(value[i], field + "[" + std::to_string(i) + "]", withBoard, lesson, problems);
        // A lesson with problems is added too, which keeps the list in step with the file.
        out.push_back(std::move(lesson));
    }
}

template <size_t N>
bool ReadIntField(const std::array<MapIntField, N>& table, const std::string& key, const json& value,
                  MapInfor& map, Problems& problems) {
    for (const MapIntField& entry : table) {
        if (key != entry.name) continue;
        if (auto number = ReadInt(value, key, problems)) map.*entry.field = *number;
        // True means the key is known, even when its value was bad. ReadInt has then reported it,
        // and returning false would make the caller report it again as an unknown field.
        return true;
    }
    return false;
}

bool ReadLevelField(const std::string& key, const json& value, MapInfor& map, Problems& problems) {
    // Tries the tables in turn and stops at the first that knows the key; false leaves the
    // unknown-field message to ReadLevelFile.
    if (ReadIntField(kQuestTargetFields, key, value, map, problems)) return true;
    if (ReadIntField(kLimitFields, key, value, map, problems)) return true;
    for (const MapBoolField& entry : kSwitchFields) {
        if (key != entry.name) continue;
        if (auto flag = ReadBool(value, key, problems)) map.*entry.field = *flag;
        return true;
    }
    return false;
}

}  // namespace

std::string Describe(const LevelProblem& problem) {
    // An empty field stands for a problem with the file as a whole, so no name is put before the
    // message.
    return problem.field.empty() ? problem.message : problem.field + ": " + problem.message;
}

std::string Describe(const LevelProblems& problems) {
    std::string joined;
    // The separator goes before every problem but the first, giving "CountX: ...; board: ..."; an
    // empty list gives an empty text.
    for (const LevelProblem& problem : problems) joined += (joined.empty() ? "" : "; ") + Describe(problem);
    return joined;
}

LevelFileRead ReadLevelFile(std::string_view text) {
    LevelFileRead read;
    Problems problems(read.problems);
    // Text that does not parse, or whose root is not an object, ends the reading at once, since
    // there are no fields to look at.
    const std::optional<json> parsed = ParseUntrustedJson(text);
    if (!parsed) {
        problems.Add("", "not a readable JSON file (at most " + std::to_string(kMaxJsonBytes) +
                             " bytes, nested at most " + std::to_string(kMaxJsonNesting) + " deep)");
        return read;
    }
    if (!parsed->is_object()) {
        problems.Add("", "a level file must hold one JSON object");
        return read;
    }
    const json& root = *parsed;
    MapInfor& map = read.map;

    // Kept aside instead of written to the map, because a drawn board has the last word on the
    // size. They stay empty when the key is absent or its value was refused.
    std::optional<std::int32_t> countX, countY;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& key = it.key();
        if (key == kDescription) {
            // Only the type is checked; the text itself is not kept.
            if (!it->is_string()) problems.Add(key, "must be text");
        } else if (key == kBand) {
            if (it->is_string()) read.band = LevelBandNamed(it->get<std::string>());
            // A value that is not text and a name that matches no band both leave the band empty,
            // so one test covers the two.
            if (!read.band) problems.Add(key, "must be one of \"easy\", \"normal\", \"hard\", \"very hard\"");
        } else if (key == "CountX") {
            countX = ReadInt(*it, key, problems);
        } else if (key == "CountY") {
            countY = ReadInt(*it, key, problems);
        } else if (key == "LstTutorial") {
            ReadLessons(*it, key, true, map.LstTutorial, problems);
        } else if (key == "LstTutorialPlays") {
            ReadLessons(*it, key, false, map.LstTutorialPlays, problems);
        } else if (key == kBoard || key == kLayers) {
            // Read below, once the board's size is known.
        } else if (!ReadLevelField(key, *it, map, problems)) {
            problems.Add(key, "is not a field of a level (docs/levels.md lists them)");
        }
    }

    std::optional<BoardTiles> board;
    if (root.contains(kBoard)) {
        board = ReadBoard(root.at(kBoard), kBoard, problems);
    } else {
        // No board drawn: an empty one of the size given, 10 x 10 by default.
        const int width = countX.value_or(kDefaultBoardSide);
        const int height = countY.value_or(kDefaultBoardSide);
        // Checked before EmptyBoard, which multiplies the sides and allocates that many tiles; a
        // negative side must not reach it.
        if (width >= 1 && height >= 1 && width <= kMaxLevelFileSide && height <= kMaxLevelFileSide) {
            board = EmptyBoard(width, height);
        } else {
            problems.Add("CountX", "a board without a drawing needs CountX and CountY of 1 to " +
                                       std::to_string(kMaxLevelFileSide));
        }
    }
    // Both ways of ending up without a board have added a problem, so the caller can tell that
    // this map has no tiles.
    if (!board) return read;
    // Can only differ when a board was drawn, since an undrawn one takes its size from these
    // numbers.
    if (countX && *countX != board->width)
        problems.Add("CountX", "is " + std::to_string(*countX) + " but the board is drawn " +
                                   std::to_string(board->width) + " cells wide");
    if (countY && *countY != board->height)
        problems.Add("CountY", "is " + std::to_string(*countY) + " but the board is drawn " +
                                   std::to_string(board->height) + " rows high");
    // Works on an undrawn board as well, and must come before the tiles are moved into the map
    // below.
    if (root.contains(kLayers)) ReadLayers(root.at(kLayers), kLayers, *board, problems);
    // The size is taken from the board itself, so CountX times CountY matches the length of
    // ListTile whatever the file claimed.
    map.CountX = board->width;
    map.CountY = board->height;
    map.ListTile = std::move(board->tiles);
    return read;
}

}  // namespace tess
