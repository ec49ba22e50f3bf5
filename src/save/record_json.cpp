/*
 * Turns a save record into compact JSON text and back, with both directions driven by the rows of
 * kRecordFields. Writing appends each row's name and value to one growing buffer; the type held in
 * the row's member variant picks the writer. Reading checks size and nesting, parses, and then
 * looks each row up by name in the parsed object. It starts from a default-constructed record, so
 * a number or flag that fails its check simply keeps its default.
 */
#include "save/record_json.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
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

// The text being written, with each piece copied straight into a buffer that grows seldom:
// the record is written after every Classic move, and appending through std::string piece by
// piece cost several times the copying itself.
class JsonText {
public:
    // The size of text_ is the room available, not the length of the text; used_ counts the
    // characters really written.
    JsonText() { text_.resize(kFirstRoom); }

    void Put(char c) {
        MakeRoom(1);
        text_[used_++] = c;
    }
    void Put(std::string_view piece) {
        MakeRoom(piece.size());
        std::memcpy(text_.data() + used_, piece.data(), piece.size());
        used_ += piece.size();
    }
    void Number(std::int32_t value) {
        MakeRoom(kMostDigits);
        // Taken after MakeRoom, which may move the buffer.
        char* at = text_.data() + used_;
        // to_chars returns the end of the digits. kMostDigits covers a minus sign and ten digits,
        // so the conversion cannot run out of room.
        used_ = static_cast<std::size_t>(std::to_chars(at, at + kMostDigits, value).ptr - text_.data());
    }
    void Numbers(const std::vector<std::int32_t>& values) {
        Put('[');
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) Put(',');
            Number(values[i]);
        }
        Put(']');
    }
    // A member's name; every member after the first is preceded by a comma.
    void Name(std::string_view name) {
        // The opening brace is the one character already there before the first name. Names are
        // not escaped, so the table must not hold one with quotes or backslashes.
        if (used_ > 1) Put(',');
        Put('"');
        Put(name);
        Put("\":");
    }
    // Cuts off the unused room and hands the buffer over. It must be the last call, because used_
    // is not reset and no longer matches text_.
    std::string Take() {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    // A Classic record with a full board fits; a longer one grows the buffer.
    static constexpr std::size_t kFirstRoom = 1024;
    static constexpr std::size_t kMostDigits = 11;  // "-2147483648"

    void MakeRoom(std::size_t more) {
        // Doubling keeps regrowth rare, and the max covers a piece larger than that. With 1020 of
        // 1024 characters used, a number needs 1031, so the buffer grows to 2048.
        if (used_ + more > text_.size()) text_.resize(std::max(text_.size() * 2, used_ + more));
    }

    std::string text_;
    std::size_t used_ = 0;
};

// An empty slot keeps its place as [], since the reader tells slots apart only by position.
void WriteShapes(JsonText& out, const std::optional<std::vector<TrayShape>>& shapes) {
    out.Put('[');
    if (shapes) {
        for (std::size_t i = 0; i < shapes->size(); ++i) {
            if (i > 0) out.Put(',');
            out.Numbers((*shapes)[i]);
        }
    }
    out.Put(']');
}

// --- Reading -------------------------------------------------------------------------------

bool FitsInt32(const Json& value) {
    // The parser stores non-negative integers as unsigned. They are tested before any signed
    // conversion, because 18446744073709551615 read as int64_t would come out as -1 and pass.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

// Only logs: the caller leaves the member untouched, and fresh is its current value as text.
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

// One unfit element rejects the whole array: [1, 2.5] gives nothing, not [1]. An empty array is
// valid and gives an empty list.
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
    // Each slot starts empty, so a short array leaves the remaining slots empty; elements beyond
    // TraySlots are ignored.
    shapes.emplace(DataSaveModule::TraySlots);
    for (std::size_t slot = 0; slot < shapes->size() && slot < value.size(); ++slot) {
        auto shape = IntArray(value[slot]);
        if (shape && shape->size() == DataSaveModule::TrayShapeCells) (*shapes)[slot] = std::move(*shape);
    }
}

}  // namespace

std::string WriteRecordJson(const DataSaveModule& record) {
    JsonText out;
    out.Put('{');
    for (const RecordField& field : kRecordFields) {
        out.Name(field.name);
        // get_if returns a pointer to the stored member pointer: one star fetches it, and .*
        // applies it to the record.
        if (const auto* number = std::get_if<RecordInt>(&field.member)) {
            out.Number(record.**number);
        } else if (const auto* flag = std::get_if<RecordBool>(&field.member)) {
            out.Put(record.**flag ? "true" : "false");
        } else if (const auto* list = std::get_if<RecordList>(&field.member)) {
            // With this, both arms of the conditional below are const lvalues, so no list is
            // copied. An absent list is read back as present but empty.
            static const std::vector<std::int32_t> noList;
            out.Numbers(record.**list ? *(record.**list) : noList);
        } else {
            WriteShapes(out, record.*std::get<RecordShapes>(field.member));
        }
    }
    out.Put('}');
    return out.Take();
}

std::optional<DataSaveModule> ReadRecordJson(std::string_view text) {
    if (text.size() > MaxRecordJsonBytes || !JsonNestingWithin(text, MaxNesting)) return std::nullopt;
    // The false turns exceptions off: a syntax error gives a discarded value instead, tested on
    // the next line.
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
