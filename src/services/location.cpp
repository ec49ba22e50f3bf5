/*
 * Converts a Location to JSON and back under the same field names. Writing puts out every field in
 * a fixed order, while reading is tolerant: a field that is missing or of the wrong type keeps the
 * value a new Location starts with, and the others are still read.
 */
#include "services/location.h"

#include <limits>

namespace tess {
namespace {

// The type is checked before get, which would otherwise throw on a mismatch, so one odd field
// cannot stop the rest from being read.
void ReadLocationText(const nlohmann::json& answer, const char* name, std::string& field) {
    const auto found = answer.find(name);
    if (found != answer.end() && found->is_string()) field = found->get<std::string>();
}

// Whole numbers count too: a latitude written as 52 is read as 52.0.
void ReadLocationNumber(const nlohmann::json& answer, const char* name, double& field) {
    const auto found = answer.find(name);
    if (found != answer.end() && found->is_number()) field = found->get<double>();
}

// Read as 64 bits first so that the range can be tested before narrowing: 501 is taken, while
// 3000000000 is above 2147483647 and leaves the field alone. A number written as 501.0 is not an
// integer to the parser and is skipped.
void ReadLocationWhole(const nlohmann::json& answer, const char* name, std::int32_t& field) {
    const auto found = answer.find(name);
    if (found == answer.end() || !found->is_number_integer()) return;
    const auto value = found->get<std::int64_t>();
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        field = static_cast<std::int32_t>(value);
}

}  // namespace

// Each inner pair starts with a string, so the library builds an object from the list;
// ordered_json keeps the fields in the order given here.
nlohmann::ordered_json LocationToJson(const Location& location) {
    return {{"ip", location.ip},
            {"country_code", location.country_code},
            {"country_name", location.country_name},
            {"region_code", location.region_code},
            {"region_name", location.region_name},
            {"city", location.city},
            {"zip_code", location.zip_code},
            {"time_zone", location.time_zone},
            {"latitude", location.latitude},
            {"longitude", location.longitude},
            {"metro_code", location.metro_code}};
}

Location LocationFromJson(const nlohmann::json& answer) {
    Location location;
    if (!answer.is_object()) return location;
    ReadLocationText(answer, "ip", location.ip);
    ReadLocationText(answer, "country_code", location.country_code);
    ReadLocationText(answer, "country_name", location.country_name);
    ReadLocationText(answer, "region_code", location.region_code);
    ReadLocationText(answer, "region_name", location.region_name);
    ReadLocationText(answer, "city", location.city);
    ReadLocationText(answer, "zip_code", location.zip_code);
    ReadLocationText(answer, "time_zone", location.time_zone);
    ReadLocationNumber(answer, "latitude", location.latitude);
    ReadLocationNumber(answer, "longitude", location.longitude);
    ReadLocationWhole(answer, "metro_code", location.metro_code);
    return location;
}

}  // namespace tess
