#include "save/record_json.h"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/json_guard.h"
#include "engine/log.h"
#include "save/record_fields.h"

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
    // Most of a record's numbers are single digits (the board's cells, flags, stars): the
    // record is written after every Classic move, so those skip the conversion.
    if (value >= 0 && value <= 9) {
        out += static_cast<char>('0' + value);
        return;
    }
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

void WriteShapes(std::string& out, const std::optional<std::vector<TrayShape>>& shapes) {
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

void UseNewRecordValue(std::string_view name, const std::string& why, const std::string& fresh) {
    LogLine("Save record: \"" + std::string(name) + "\" " + why + "; the new-record value " + fresh +
            " is used");
}

void ReadInt(const Json& value, const RecordField& field, std::int32_t& number) {
    const std::string fresh = std::to_string(number);
    if (!value.is_number_integer()) {
        UseNewRecordValue(field.name, "is not a whole number", fresh);
    } else if (!FitsInt32(value) || value.get<std::int64_t>() < field.low ||
               value.get<std::int64_t>() > field.high) {
        UseNewRecordValue(field.name,
                          "is " + value.dump() + ", outside " + std::to_string(field.low) + " to " +
                              std::to_string(field.high),
                          fresh);
    } else {
        number = value.get<std::int32_t>();
    }
}

void ReadBool(const Json& value, const RecordField& field, bool& flag) {
    if (value.is_boolean()) {
        flag = value.get<bool>();
    } else {
        UseNewRecordValue(field.name, "is not true or false", flag ? "true" : "false");
    }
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

void ReadList(const Json& value, const RecordField& field, std::optional<std::vector<std::int32_t>>& list) {
    list = IntArray(value);
    if (!list)
        LogLine("Save record: \"" + std::string(field.name) +
                "\" is not a list of 32-bit integers; it is left out");
}

void ReadShapes(const Json& value, std::optional<std::vector<TrayShape>>& shapes) {
    if (!value.is_array()) return;
    shapes.emplace(DataSaveModule::TraySlots);
    for (std::size_t slot = 0; slot < shapes->size() && slot < value.size(); ++slot) {
        auto shape = IntArray(value[slot]);
        if (shape && shape->size() == DataSaveModule::TrayShapeCells) (*shapes)[slot] = std::move(*shape);
    }
}

}  // namespace

std::string WriteRecordJson(const DataSaveModule& record) {
    std::string out;
    out.reserve(1024);
    out += '{';
    for (const RecordField& field : kRecordFields) {
        Name(out, field.name);
        if (const auto* number = std::get_if<RecordInt>(&field.member)) {
            Number(out, record.**number);
        } else if (const auto* flag = std::get_if<RecordBool>(&field.member)) {
            out += record.**flag ? "true" : "false";
        } else if (const auto* list = std::get_if<RecordList>(&field.member)) {
            Numbers(out, record.**list ? *(record.**list) : std::vector<std::int32_t>{});
        } else {
            WriteShapes(out, record.*std::get<RecordShapes>(field.member));
        }
    }
    out += '}';
    return out;
}

std::optional<DataSaveModule> ReadRecordJson(std::string_view text) {
    if (text.size() > MaxRecordJsonBytes || !JsonNestingWithin(text, MaxNesting)) return std::nullopt;
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    // Member by member: a bad one keeps the value of a new record and costs nothing else.
    DataSaveModule record;
    for (const RecordField& field : kRecordFields) {
        const auto found = root.find(field.name);
        if (found == root.end()) continue;
        if (const auto* number = std::get_if<RecordInt>(&field.member)) {
            ReadInt(*found, field, record.**number);
        } else if (const auto* flag = std::get_if<RecordBool>(&field.member)) {
            ReadBool(*found, field, record.**flag);
        } else if (const auto* list = std::get_if<RecordList>(&field.member)) {
            ReadList(*found, field, record.**list);
        } else {
            ReadShapes(*found, record.*std::get<RecordShapes>(field.member));
        }
    }
    return record;
}

}  // namespace tess
