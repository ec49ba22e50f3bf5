/*
 * Writes a session's service setup as JSON and reads its date text back. ParseUtcText splits the
 * text into fields, checks their ranges, converts them as UTC and accepts only a date that UtcText
 * writes identically.
 */
#include "services/service_setup.h"

#include <cstdio>
#include <ctime>

namespace tess {

nlohmann::ordered_json ServiceSetupJson(const ServiceSetup& setup) {
    nlohmann::ordered_json json;
    json["ads"] = setup.houseAds ? kHouseAdsName : kNoServiceName;
    json["analytics"] = setup.analytics ? kEventLogName : kNoServiceName;
    if (setup.leaderboard) {
        // Starts as an object, so an empty store is written as {} and stays distinct from a
        // session without a leaderboard.
        nlohmann::ordered_json store = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *setup.leaderboard) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                store[key] = *text;
            } else {
                store[key] = std::get<int>(value);
            }
        }
        json["leaderboard"] = std::move(store);
    }
    json["date"] = UtcText(setup.date);
    return json;
}

std::optional<ServiceClock::Date> ParseUtcText(const std::string& text) {
    std::tm parts{};
    char zone = 0;
    int consumed = 0;
    // The %n is not counted among the seven conversions; it stores the length read, which exposes
    // trailing text.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone, &consumed) != 7 ||
        zone != 'Z' || static_cast<size_t>(consumed) != text.size()) {
        return std::nullopt;
    }
    // Second 60 passes here, but 10:22:60 becomes 10:23:00 and fails the comparison below.
    if (parts.tm_year < 1970 || parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 ||
        parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 60) {
        return std::nullopt;
    }
    // tm counts years from 1900 and months from 0: 2024-06 becomes 124 and 5.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    const std::time_t seconds = timegm(&parts);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    const ServiceClock::Date date = std::chrono::system_clock::from_time_t(seconds);
    // A day past the month's end (the 31st of June) would roll over: refuse it.
    if (UtcText(date) != text) return std::nullopt;
    return date;
}

}  // namespace tess
