/*
 * Explains why a text is not valid JSON by running the library's SAX parser over it with a handler
 * that ignores the values and keeps only the error.
 */
#include "sim/json_fields.h"

namespace tess::sim {
namespace {

using nlohmann::json;

// Collects the SAX parser's first error so that a malformed file is reported with its byte
// offset, without the parser ever throwing.
struct ErrorRecorder : nlohmann::json_sax<json> {
    // Stays empty unless the parser reports an error.
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Returning false ends the parse, so the first error is the one kept.
        message = "at byte " + std::to_string(position) + ": " + error.what();
        return false;
    }
};

}  // namespace

std::string DescribeJsonSyntaxError(std::string_view text) {
    ErrorRecorder recorder;
    // The final `true` is strict mode: text left over after a complete value is an error too. The
    // result is ignored because the recorder holds the message.
    json::sax_parse(text, &recorder, json::input_format_t::json, true);
    return recorder.message.empty() ? "not valid JSON" : "not valid JSON " + recorder.message;
}

}  // namespace tess::sim
