#pragma once

#include <cstdint>
#include <vector>

// |data| as a zlib stream (RFC 1950) of one deflate block (RFC 1951) with
// the fixed Huffman codes: repeats found within the last 32 KB, each taken
// as long as it goes. No compression library is needed, and the same
// bytes always give the same stream, on any machine.
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& data);
