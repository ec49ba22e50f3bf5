/*
 * Folds bytes one at a time through a 256-entry table built at compile time, or hands them to zlib
 * when TESSELLIA_NO_ZLIB is not defined.
 */
#include "platform/crc32.h"

#include <array>

#if !defined(TESSELLIA_NO_ZLIB)
#include <zlib.h>
#endif

namespace tess {

namespace {

// Each entry is its index after eight single-bit steps, low bit first: 128 shifts down to 1 in
// seven steps, and the eighth turns it into 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t Crc32WithoutZlib(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t Crc32(std::string_view bytes) {
#if defined(TESSELLIA_NO_ZLIB)
    return Crc32WithoutZlib(bytes);
#else
    const uLong crc =
        crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return static_cast<uint32_t>(crc & 0xFFFFFFFFul);
#endif
}

}  // namespace tess
