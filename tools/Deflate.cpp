/*
 * Turns bytes into a zlib stream in one greedy pass, with each literal or repeat going out as soon
 * as it is found. ZlibCompress searches for the repeats, Match and Symbol turn them into codes,
 * and BitWriter packs the codes onto the end of the vector that already holds the header. The
 * order of calls is therefore the order of the stream, and the last partial byte must be flushed
 * before the checksum is pushed straight into that vector.
 */
#include "tools/Deflate.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "tools/Adler32.h"

namespace {

constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;
// How many earlier places with the same three bytes are tried: enough for
// the long runs of an icon's flat colours.
constexpr int kChainTries = 256;

// Entry i is the shortest length sent as symbol 257 + i; the extra bits count up from it. 258 has
// its own entry, so the last base that fits must be taken.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out from the least significant end of each byte, as deflate
// packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  // A Huffman code is sent from its most significant bit.
  void Code(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  // Pads a partial byte with zero bits at its high end; on a byte boundary it adds nothing.
  void Flush() {
    if (used_ > 0) out_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void Bit(std::uint32_t bit) {
    current_ = static_cast<std::uint8_t>(current_ | (bit << used_));
    if (++used_ == 8) Flush();
  }
  std::vector<std::uint8_t>& out_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed code of a literal, a length's symbol or the block's end
// (RFC 1951, 3.2.6).
void Symbol(BitWriter& bits, int symbol) {
  if (symbol < 144)
    bits.Code(0x30 + symbol, 8);
  else if (symbol < 256)
    bits.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280)
    bits.Code(symbol - 256, 7);
  else
    bits.Code(0xC0 + symbol - 280, 8);
}

// Needs a length of 3 to 258 and a distance of 1 to 32768. Length 20 takes base 19: symbol 269,
// then 1 in two bits. Distance 100 takes base 97: code 13, then 3 in five bits.
void Match(BitWriter& bits, int length, int distance) {
  int code = 0;
  while (code + 1 < static_cast<int>(kLengthBase.size()) && kLengthBase[code + 1] <= length) ++code;
  Symbol(bits, 257 + code);
  bits.Bits(static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
  code = 0;
  while (code + 1 < static_cast<int>(kDistanceBase.size()) && kDistanceBase[code + 1] <= distance) ++code;
  bits.Code(static_cast<std::uint32_t>(code), 5);
  bits.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[code]), kDistanceExtra[code]);
}

}  // namespace

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, a 32 KB window, no dictionary
  BitWriter bits(out);
  bits.Bits(1, 1);  // the last block
  bits.Bits(1, 2);  // of fixed codes

  // The places seen so far, chained by the hash of the three bytes there.
  constexpr std::size_t kHashes = 1 << 15;
  std::vector<std::int64_t> head(kHashes, -1);
  std::vector<std::int64_t> previous(data.size(), -1);
  const auto hash = [&](std::size_t at) {
    // The mask drops the first byte's top three bits, so different triples can share a chain; the
    // search must compare from the first byte.
    return ((std::size_t(data[at]) << 10) ^ (std::size_t(data[at + 1]) << 5) ^ data[at + 2]) & (kHashes - 1);
  };
  const auto remember = [&](std::size_t at) {
    // The last two places lack three bytes, and hashing them would read past the end.
    if (at + kMinMatch > data.size()) return;
    const std::size_t h = hash(at);
    previous[at] = head[h];
    head[h] = static_cast<std::int64_t>(at);
  };

  for (std::size_t at = 0; at < data.size();) {
    int bestLength = 0;
    std::size_t bestDistance = 0;
    if (at + kMinMatch <= data.size()) {
      const std::size_t longest = std::min<std::size_t>(kMaxMatch, data.size() - at);
      int tries = kChainTries;
      for (std::int64_t from = head[hash(at)]; from >= 0 && tries-- > 0; from = previous[std::size_t(from)]) {
        const std::size_t distance = at - std::size_t(from);
        // Chains run from nearest to farthest, so all later places are too far as well.
        if (distance > kWindow) break;
        // The earlier run may overlap |at|: five equal bytes become a literal and a match of
        // length 4 at distance 1.
        std::size_t length = 0;
        while (length < longest && data[std::size_t(from) + length] == data[at + length]) ++length;
        // On equal lengths the nearer place stays, which never costs more distance bits.
        if (static_cast<int>(length) > bestLength) {
          bestLength = static_cast<int>(length);
          bestDistance = distance;
          if (length == longest) break;
        }
      }
    }
    if (bestLength >= kMinMatch) {
      Match(bits, bestLength, static_cast<int>(bestDistance));
      // Places inside the match are chained too, so later repeats can start there.
      for (int i = 0; i < bestLength; ++i) remember(at + std::size_t(i));
      at += std::size_t(bestLength);
    } else {
      Symbol(bits, data[at]);
      remember(at);
      ++at;
    }
  }
  // Empty input comes straight here, giving a block of ten bits padded to two bytes.
  Symbol(bits, 256);
  bits.Flush();
  const std::uint32_t adler = Adler32(data);
  // The checksum goes most significant byte first.
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(adler >> (8 * i)));
  return out;
}
