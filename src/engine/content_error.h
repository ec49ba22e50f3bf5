#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tess {

// Why a content file (shapes, weight tables, the sprite index, sound recipes) could not be used. A
// broken file is a broken installation: the game refuses to start rather than deal from half a
// table or exhaust the machine, so the error names the resource and the line (or the cap) a
// developer has to fix.
struct ContentError {
    std::string resource;  // resource name, e.g. "pieces/shapes.txt"
    int line = 0;          // 1-based text line; 0 when the file as a whole is at fault
    std::string reason;

    // "pieces/shapes.txt line 12: <reason>", or without the line part when line is 0.
    std::string Describe() const;
};

// Writes the error to the log as "Broken content file <description>" and returns it, so parsers
// can log and fail in one statement.
ContentError LogContentError(ContentError error);

// The outcome of loading one kind of content: the value, or the error that stopped the load.
// Reading the value of a failed result is a programming fault, so callers test Ok() first.
template <class Value>
class LoadResult {
public:
    LoadResult(Value value) : outcome_(std::move(value)) {}
    LoadResult(ContentError error) : outcome_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<Value>(outcome_); }
    const Value& Get() const& { return std::get<Value>(outcome_); }
    Value&& Take() && { return std::get<Value>(std::move(outcome_)); }
    const ContentError& Error() const { return std::get<ContentError>(outcome_); }

private:
    std::variant<Value, ContentError> outcome_;
};

}  // namespace tess
