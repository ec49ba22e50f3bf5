#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace tess::sim {

// "not valid JSON at byte 21: ..." for a text the parser refused.
std::string DescribeJsonSyntaxError(std::string_view text);

// Reads the members of one JSON object for one context ("step 3 (drag)", "set-up") with their
// types and ranges checked, keeping the first error in words that name the context. Every
// member read is marked as known, so that Finish() can refuse the others. Nothing here throws:
// every value is tested for its type before it is read.
class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string context, std::string& error)
        : object_(object), context_(std::move(context)), error_(error) {}

    bool Has(const char* key) const { return object_.contains(key); }
    const nlohmann::json* Get(const char* key) {
        known_.insert(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    void Allow(const char* key) { known_.insert(key); }

    bool Fail(const std::string& message) {
        if (error_.empty()) error_ = context_ + ": " + message;
        return false;
    }
    bool Missing(const char* key) { return Fail(std::string("missing field \"") + key + "\""); }

    bool Int(const char* key, int& out, int min, int max, bool required) {
        const nlohmann::json* value = Get(key);
        if (value == nullptr) return required ? Missing(key) : true;
        return IntValue(*value, key, out, min, max);
    }
    bool IntValue(const nlohmann::json& value, const std::string& what, int& out, int min, int max) {
        if (!value.is_number_integer()) return Fail("\"" + what + "\" must be an integer");
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
            return OutOfRange(what, min, max);
        }
        const auto number = value.get<std::int64_t>();
        if (number < min || number > max) return OutOfRange(what, min, max);
        out = static_cast<int>(number);
        return true;
    }
    bool Bool(const char* key, bool& out) {
        const nlohmann::json* value = Get(key);
        if (value == nullptr) return true;
        if (!value->is_boolean()) return Fail(std::string("\"") + key + "\" must be true or false");
        out = value->get<bool>();
        return true;
    }
    bool String(const char* key, std::string& out, bool required) {
        const nlohmann::json* value = Get(key);
        if (value == nullptr) return required ? Missing(key) : true;
        if (!value->is_string()) return Fail(std::string("\"") + key + "\" must be a string");
        out = value->get<std::string>();
        return true;
    }
    // A pair [x, y] of integers within -limit .. limit.
    bool Pair(const char* key, int& x, int& y, int limit) {
        const nlohmann::json* value = Get(key);
        if (value == nullptr) return Missing(key);
        if (!value->is_array() || value->size() != 2)
            return Fail(std::string("\"") + key + "\" must be [x, y]");
        return IntValue((*value)[0], std::string(key) + "[0]", x, -limit, limit) &&
               IntValue((*value)[1], std::string(key) + "[1]", y, -limit, limit);
    }
    // Refuses members that nothing read: a misspelt field would otherwise be silently ignored.
    bool Finish() {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (!known_.count(it.key())) return Fail("unknown field \"" + it.key() + "\"");
        }
        return error_.empty();
    }

private:
    bool OutOfRange(const std::string& what, int min, int max) {
        return Fail("\"" + what + "\" must lie in " + std::to_string(min) + " .. " + std::to_string(max));
    }
    const nlohmann::json& object_;
    std::string context_;
    std::string& error_;
    std::set<std::string> known_;
};

}  // namespace tess::sim
