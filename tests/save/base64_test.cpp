#include "save/base64.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

struct Vector {
    const char* bytes;
    const char* text;
};

// The test vectors of RFC 4648, section 10.
constexpr Vector RfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const auto& vector : RfcVectors) {
        EXPECT_EQ(Base64Encode(vector.bytes), vector.text);
        EXPECT_EQ(Base64Decode(vector.text), std::optional<std::string>(vector.bytes)) << vector.text;
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryPaddingLength) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    for (std::size_t length = 250; length <= bytes.size(); ++length) {
        const std::string part = bytes.substr(0, length);
        EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << length;
    }
    EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
}

TEST(Base64, RefusesEverythingButTheOneCanonicalText) {
    const char* refused[] = {
        "abc",       // not a multiple of four
        "Zg=",       // padding cut short
        "Zg",        // no padding
        "Zh==",      // unused bits not zero
        "Zm9=",      // unused bits not zero
        "Zg==Zm9v",  // padding before the end
        "Z===",      // too much padding
        "====",      // padding only
        "Z=g=",      // padding inside a group
        "Zm9\n",     // line break
        "Zm 9",      // space
        "Zm9-",      // URL-safe alphabet
        "Zm9_",
    };
    for (const char* text : refused) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tess
