#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of PNG chunks (and zip and gzip): reflected, polynomial
// 0xEDB88320. |crc| carries a checksum on over several pieces.
inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}
