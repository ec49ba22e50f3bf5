#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace tess {

// A geolocation answer as a lookup service gives it. The game keeps the record's shape for a
// phone build that asks such a service; nothing on the desktop fills or reads one.
struct Location {
    std::string ip;
    std::string country_code;
    std::string country_name;
    std::string region_code;
    std::string region_name;
    std::string city;
    std::string zip_code;
    std::string time_zone;
    double latitude = 0;
    double longitude = 0;
    std::int32_t metro_code = 0;

    bool operator==(const Location&) const = default;
};

// The record as JSON, its fields in the record's order.
nlohmann::ordered_json LocationToJson(const Location& location);

// A record from an answer's JSON: a field that is missing or of the wrong type keeps its default,
// so a partial or odd answer never throws.
Location LocationFromJson(const nlohmann::json& answer);

}  // namespace tess
