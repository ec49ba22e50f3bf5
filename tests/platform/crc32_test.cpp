// The browser build checks the preferences text with its own CRC-32 table; it must agree with
// zlib's, or a save written by one front end would be refused by the other.
#include "platform/crc32.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tess {
namespace {

TEST(Crc32Test, TableAgreesWithZlibOnKnownAndRandomBytes) {
    EXPECT_EQ(Crc32WithoutZlib(""), 0u);
    EXPECT_EQ(Crc32WithoutZlib("123456789"), 0xCBF43926u);  // the standard check value
    std::mt19937 random(7);
    for (const size_t length : {1u, 3u, 255u, 4096u, 65537u}) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
        EXPECT_EQ(Crc32WithoutZlib(bytes), Crc32(bytes)) << length;
    }
}

}  // namespace
}  // namespace tess
