#pragma once

#include <cstdint>
#include <vector>

// The Adler-32 checksum that ends a zlib stream (RFC 1950), of the bytes
// before they were compressed.
inline std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}
