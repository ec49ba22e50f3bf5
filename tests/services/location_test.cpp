// The geolocation record: written in its own field order, read back whole, and read from an odd
// answer without throwing.
#include "services/location.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(LocationTest, WritesItsFieldsInOrderAndReadsThemBack) {
    // The record is filled by position, so these values must follow the order in which the fields
    // are declared.
    Location location{"203.0.113.7", "NO",          "Norway", "03",  "Oslo", "Oslo",
                      "0150",        "Europe/Oslo", 59.91,    10.75, 0};
    // ordered_json keeps the order of insertion, while the plain json type sorts its keys and
    // would hide a wrong order.
    const nlohmann::ordered_json text = LocationToJson(location);
    std::vector<std::string> names;
    for (const auto& [name, value] : text.items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ip", "country_code", "country_name", "region_code",
                                               "region_name", "city", "zip_code", "time_zone", "latitude",
                                               "longitude", "metro_code"}));
    EXPECT_EQ(LocationFromJson(nlohmann::json::parse(text.dump())), location);
}

TEST(LocationTest, AnOddAnswerKeepsTheDefaultsOfWhatItGetsWrong) {
    // 99999999999 does not fit in 32 bits and gives 0, not a cut-off number. The numeric zip code
    // is likewise not turned into "5003".
    const Location read = LocationFromJson(nlohmann::json::parse(
        R"({"city": "Bergen", "latitude": "north", "metro_code": 99999999999, "zip_code": 5003})"));
    EXPECT_EQ(read.city, "Bergen");
    EXPECT_EQ(read.latitude, 0);
    EXPECT_EQ(read.metro_code, 0);
    EXPECT_EQ(read.zip_code, "");
    // An array has no named fields, so the whole record stays at its defaults.
    EXPECT_EQ(LocationFromJson(nlohmann::json::array()), Location{});
}

}  // namespace
}  // namespace tess
