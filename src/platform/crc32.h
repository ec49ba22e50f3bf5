#pragma once

#include <cstdint>
#include <string_view>

namespace tess {

// The CRC-32 of zlib, PNG and gzip (reflected polynomial 0xEDB88320) over `bytes`: zlib's where
// the build has zlib, else a small table of our own that gives the same value (the browser build
// has no zlib), so a preferences text written by one front end checks out in the other.
uint32_t Crc32(std::string_view bytes);

// The table version, always built, so that the desktop's tests hold it to zlib's.
uint32_t Crc32WithoutZlib(std::string_view bytes);

}  // namespace tess
