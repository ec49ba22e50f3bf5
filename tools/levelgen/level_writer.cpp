/*
 * Turns a level held in memory into the JSON text of a level file, and checks that such a text
 * loads back as the same level. LevelFileText and LevelIdentity both go through LevelJson, so they
 * differ only in description, band and spacing. ValidateLevelText goes the other way, through the
 * reader and the rule checker, and ends in Difference. Writing and comparing walk the same field
 * tables, and no state is kept between calls.
 */
#include "levelgen/level_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "play/level_cell_codes.h"
#include "play/level_file.h"
#include "play/level_rules.h"
#include "play/map_infor_fields.h"

namespace tess::levelgen {
namespace {

using nlohmann::ordered_json;

// Tiles are stored column by column: with CountY 8, the cell x = 2, y = 3 is tile 2 * 8 + 3 = 19.
// The indices are not checked, so callers stay within CountX and CountY.
const Tile& TileAt(const MapInfor& map, int x, int y) {
    return map.ListTile[static_cast<size_t>(x * map.CountY + y)];
}

// The cake test comes first because CellCodeOf gets only the type and the iron strength, and could
// not tell a cake part from another cell of type 0.
std::string CodeOf(const Tile& tile) {
    if (tile.TypeId == 0 && tile.IdCake >= 0) return kCakePartCode;
    return CellCodeOf(tile.TypeId, tile.LevelBoxIron);
}

// Rows of entries with every entry padded to the widest, so that the columns line up.
ordered_json Grid(const MapInfor& map, const auto& entryAt) {
    size_t width = 1;
    for (int x = 0; x < map.CountX; ++x)
        for (int y = 0; y < map.CountY; ++y) width = std::max(width, entryAt(TileAt(map, x, y)).size());
    ordered_json rows = ordered_json::array();
    for (int y = 0; y < map.CountY; ++y) {
        std::string row;
        for (int x = 0; x < map.CountX; ++x) {
            std::string entry = entryAt(TileAt(map, x, y));
            // With width 2 the entries ".", "12", "3" become ".  12 3"; the last column is left
            // unpadded, so that rows carry no trailing blanks.
            if (x + 1 < map.CountX) entry.resize(width, ' ');
            row += entry;
            if (x + 1 < map.CountX) row += ' ';
        }
        rows.push_back(row);
    }
    return rows;
}

// The codes give the iron box's strength and the cakes; the other layers are written out.
bool WrittenAsLayer(const TileIntField& field) {
    return field.field != &Tile::LevelBoxIron && field.field != &Tile::IdCake;
}

// ordered_json keeps the order of insertion, so the order of these statements is the order of the
// keys in the file.
ordered_json LevelJson(const MapInfor& map, std::string_view description, std::optional<LevelBand> band) {
    ordered_json file = ordered_json::object();
    if (!description.empty()) file["description"] = description;
    if (band) file["band"] = InfoOf(*band).name;
    file["board"] = Grid(map, [](const Tile& tile) { return CodeOf(tile); });
    ordered_json layers = ordered_json::object();
    for (const TileIntField& layer : kTileLayerFields) {
        if (!WrittenAsLayer(layer)) continue;
        const bool used = std::any_of(map.ListTile.begin(), map.ListTile.end(),
                                      [&](const Tile& tile) { return tile.*layer.field != layer.none; });
        if (!used) continue;
        layers[layer.name] = Grid(map, [&](const Tile& tile) {
            return tile.*layer.field == layer.none ? std::string(".") : std::to_string(tile.*layer.field);
        });
    }
    if (!layers.empty()) file["layers"] = layers;
    // A zero is left out and so relies on the reader's default; Difference compares these fields
    // too and would report another value.
    for (const MapIntField& quest : kQuestTargetFields)
        if (map.*quest.field != 0) file[quest.name] = map.*quest.field;
    for (const MapIntField& limit : kLimitFields)
        if (map.*limit.field != 0) file[limit.name] = map.*limit.field;
    for (const MapBoolField& flag : kSwitchFields)
        if (map.*flag.field) file[flag.name] = true;
    return file;
}

// Returns the first mismatch, or an empty string. The sizes must be compared first, since the loop
// indexes both tile lists with the same k.
std::string Difference(const MapInfor& read, const MapInfor& map) {
    if (read.CountX != map.CountX || read.CountY != map.CountY || read.ListTile.size() != map.ListTile.size())
        return "the board reads back with another size";
    for (size_t k = 0; k < map.ListTile.size(); ++k) {
        if (read.ListTile[k].TypeId != map.ListTile[k].TypeId) return "a cell reads back as another kind";
        for (const TileIntField& layer : kTileLayerFields)
            if (read.ListTile[k].*layer.field != map.ListTile[k].*layer.field)
                return std::string("layer ") + layer.name + " reads back otherwise";
    }
    for (const MapIntField& quest : kQuestTargetFields)
        if (read.*quest.field != map.*quest.field) return std::string(quest.name) + " reads back otherwise";
    for (const MapIntField& limit : kLimitFields)
        if (read.*limit.field != map.*limit.field) return std::string(limit.name) + " reads back otherwise";
    for (const MapBoolField& flag : kSwitchFields)
        if (read.*flag.field != map.*flag.field) return std::string(flag.name) + " reads back otherwise";
    return {};
}

}  // namespace

std::string LevelFileText(const MapInfor& map, std::string_view description, std::optional<LevelBand> band) {
    return LevelJson(map, description, band).dump(2) + "\n";
}

std::string LevelIdentity(const MapInfor& map) {
    return LevelJson(map, {}, std::nullopt).dump();
}

// Each step needs the one before: only a text that read without problems is checked, and only a
// valid level is compared. The description and band are not compared with anything.
std::string ValidateLevelText(std::string_view text, const MapInfor& map) {
    const LevelFileRead read = ReadLevelFile(text);
    if (!read.problems.empty()) return Describe(read.problems);
    const LevelProblems problems = CheckLevel(read.map);
    if (!problems.empty()) return Describe(problems);
    return Difference(read.map, map);
}

}  // namespace tess::levelgen
