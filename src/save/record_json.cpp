#include "save/record_json.h"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/json_guard.h"

namespace tess {

namespace {

using Json = nlohmann::json;

// The record nests three levels; a far deeper text is not a record, and deep documents
// overflow the stack when copied or destroyed, so they are refused before parsing.
constexpr int MaxNesting = 64;

// --- Writing -------------------------------------------------------------------------------

void Name(std::string& out, std::string_view name) {
    if (out.size() > 1) out += ',';
    out += '"';
    out += name;
    out += "\":";
}

void Number(std::string& out, std::int32_t value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void Numbers(std::string& out, const std::vector<std::int32_t>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        Number(out, values[i]);
    }
    out += ']';
}

void WriteInt(std::string& out, std::string_view name, std::int32_t value) {
    Name(out, name);
    Number(out, value);
}

void WriteBool(std::string& out, std::string_view name, bool value) {
    Name(out, name);
    out += value ? "true" : "false";
}

void WriteList(std::string& out, std::string_view name,
               const std::optional<std::vector<std::int32_t>>& list) {
    Name(out, name);
    Numbers(out, list ? *list : std::vector<std::int32_t>{});
}

void WriteShapes(std::string& out, std::string_view name,
                 const std::optional<std::vector<TrayShape>>& shapes) {
    Name(out, name);
    out += '[';
    if (shapes) {
        for (std::size_t i = 0; i < shapes->size(); ++i) {
            if (i > 0) out += ',';
            Numbers(out, (*shapes)[i]);
        }
    }
    out += ']';
}

// --- Reading -------------------------------------------------------------------------------

bool FitsInt32(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

const Json* Member(const Json& root, const char* name) {
    const auto it = root.find(name);
    return it == root.end() ? nullptr : &*it;
}

void ReadInt(const Json& root, const char* name, std::int32_t& field) {
    const Json* value = Member(root, name);
    if (value && FitsInt32(*value)) field = value->get<std::int32_t>();
}

void ReadBool(const Json& root, const char* name, bool& field) {
    const Json* value = Member(root, name);
    if (value && value->is_boolean()) field = value->get<bool>();
}

std::optional<std::vector<std::int32_t>> IntArray(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::int32_t> numbers;
    numbers.reserve(value.size());
    for (const Json& element : value) {
        if (!FitsInt32(element)) return std::nullopt;
        numbers.push_back(element.get<std::int32_t>());
    }
    return numbers;
}

void ReadList(const Json& root, const char* name, std::optional<std::vector<std::int32_t>>& field) {
    const Json* value = Member(root, name);
    if (value) field = IntArray(*value);
}

void ReadShapes(const Json& root, const char* name, std::optional<std::vector<TrayShape>>& field) {
    const Json* value = Member(root, name);
    if (!value || !value->is_array()) return;
    field.emplace(DataSaveModule::TraySlots);
    for (std::size_t slot = 0; slot < field->size() && slot < value->size(); ++slot) {
        auto shape = IntArray((*value)[slot]);
        if (shape && shape->size() == DataSaveModule::TrayShapeCells) (*field)[slot] = std::move(*shape);
    }
}

}  // namespace

std::string WriteRecordJson(const DataSaveModule& record) {
    std::string out;
    out.reserve(1024);
    out += '{';
    WriteInt(out, "ModeGame", record.ModeGame);
    WriteInt(out, "NumberModeOpen", record.NumberModeOpen);
    WriteInt(out, "Level", record.Level);
    WriteInt(out, "LevelMax", record.LevelMax);
    WriteBool(out, "isSoundOn", record.isSoundOn);
    WriteBool(out, "IsShowTutorialClassic", record.IsShowTutorialClassic);
    WriteInt(out, "HighScore", record.HighScore);
    WriteInt(out, "CurrentScore", record.CurrentScore);
    WriteList(out, "board", record.board);
    WriteList(out, "boardColor", record.boardColor);
    WriteList(out, "startBlockColor", record.startBlockColor);
    WriteList(out, "startBlockVisible", record.startBlockVisible);
    WriteInt(out, "CountOpenApp", record.CountOpenApp);
    WriteInt(out, "CountOpenModeClassic", record.CountOpenModeClassic);
    WriteInt(out, "CountOpenModeChallenger", record.CountOpenModeChallenger);
    WriteBool(out, "IsFirstRotationBlock", record.IsFirstRotationBlock);
    WriteList(out, "IndexCrossAds", record.IndexCrossAds);
    // The tray shapes come last, after every member that older versions of the game wrote,
    // so those versions (which ignore unknown members) still read the record.
    WriteShapes(out, "startIds", record.startIds);
    out += '}';
    return out;
}

std::optional<DataSaveModule> ReadRecordJson(std::string_view text) {
    if (text.size() > MaxRecordJsonBytes || !JsonNestingWithin(text, MaxNesting)) return std::nullopt;
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    DataSaveModule record;
    ReadInt(root, "ModeGame", record.ModeGame);
    ReadInt(root, "NumberModeOpen", record.NumberModeOpen);
    ReadInt(root, "Level", record.Level);
    ReadInt(root, "LevelMax", record.LevelMax);
    ReadBool(root, "isSoundOn", record.isSoundOn);
    ReadBool(root, "IsShowTutorialClassic", record.IsShowTutorialClassic);
    ReadInt(root, "HighScore", record.HighScore);
    ReadInt(root, "CurrentScore", record.CurrentScore);
    ReadList(root, "board", record.board);
    ReadList(root, "boardColor", record.boardColor);
    ReadShapes(root, "startIds", record.startIds);
    ReadList(root, "startBlockColor", record.startBlockColor);
    ReadList(root, "startBlockVisible", record.startBlockVisible);
    ReadInt(root, "CountOpenApp", record.CountOpenApp);
    ReadInt(root, "CountOpenModeClassic", record.CountOpenModeClassic);
    ReadInt(root, "CountOpenModeChallenger", record.CountOpenModeChallenger);
    ReadBool(root, "IsFirstRotationBlock", record.IsFirstRotationBlock);
    ReadList(root, "IndexCrossAds", record.IndexCrossAds);
    return record;
}

}  // namespace tess
