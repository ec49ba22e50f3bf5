#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "services/service_clock.h"

namespace tess {

// Which outside services a session of the app ran with, as a recording writes them down and a
// replay sets them up again: the house ads, analytics and attribution, the local leaderboard
// with its store as it was at the start, and the services' date at the session's first frame.
// The monotonic clock needs no entry: it is the engine's real clock, which a replay steps the
// same way.
//
// In a recording it is the member "services":
//   {"ads": "house", "analytics": "events", "leaderboard": {"signedIn": 1, ...},
//    "date": "2026-12-23T22:30:00Z"}
// "ads" and "analytics" are "none" for a service the session did not have; without
// "leaderboard" there was no games service.
struct ServiceSetup {
    using Values = std::map<std::string, std::variant<std::string, int>>;

    bool houseAds = false;
    bool analytics = false;
    std::optional<Values> leaderboard;
    ServiceClock::Date date{std::chrono::hours(24 * 365 * 54)};  // early 2024 unless given
};

inline constexpr const char* kHouseAdsName = "house";
inline constexpr const char* kEventLogName = "events";
inline constexpr const char* kNoServiceName = "none";

nlohmann::ordered_json ServiceSetupJson(const ServiceSetup& setup);

// "2024-06-11T10:22:33Z" read back into a date; nothing for any other text.
std::optional<ServiceClock::Date> ParseUtcText(const std::string& text);

}  // namespace tess
