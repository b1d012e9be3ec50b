#include "tests/support/EmbeddedProfile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/Adler32.h"
#include "tools/Crc32.h"

namespace {

void U32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// |bytes| as a zlib stream of stored blocks: compressed by nothing, which
// every reader takes.
std::vector<std::uint8_t> Stored(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t size = std::min<std::size_t>(bytes.size() - at, 65535);
    const bool last = at + size == bytes.size();
    out.push_back(last ? 1 : 0);
    for (unsigned v : {unsigned(size), unsigned(~size & 0xFFFF)})
      out.push_back(std::uint8_t(v)), out.push_back(std::uint8_t(v >> 8));
    out.insert(out.end(), bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + size));
    at += size;
  } while (at < bytes.size());
  U32(out, Adler32(bytes));
  return out;
}

}  // namespace

std::vector<std::uint8_t> PngWithChunk(const std::vector<std::uint8_t>& png, const char (&type)[5],
                                       const std::vector<std::uint8_t>& data) {
  // The signature, then the header chunk: its length, type, 13 bytes and check.
  constexpr std::size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;
  std::vector<std::uint8_t> chunk(type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  std::vector<std::uint8_t> out(png.begin(), png.begin() + kAfterHeader);
  U32(out, std::uint32_t(data.size()));
  out.insert(out.end(), chunk.begin(), chunk.end());
  U32(out, Crc32(chunk.data(), chunk.size()));
  out.insert(out.end(), png.begin() + kAfterHeader, png.end());
  return out;
}

std::vector<std::uint8_t> PngWithProfile(const std::vector<std::uint8_t>& png,
                                         const std::vector<std::uint8_t>& profile) {
  const std::string name = "test profile";
  std::vector<std::uint8_t> data(name.begin(), name.end());
  data.insert(data.end(), {0, 0});  // the name's end; compressed with zlib
  const std::vector<std::uint8_t> compressed = Stored(profile);
  data.insert(data.end(), compressed.begin(), compressed.end());
  return PngWithChunk(png, "iCCP", data);
}

std::vector<std::uint8_t> ProfileSegment(int number, int of, std::span<const std::uint8_t> part) {
  constexpr char kName[] = "ICC_PROFILE";  // with its ending zero
  constexpr std::size_t kHead = 4 + sizeof kName + 2;
  if (part.size() > 65535 - (kHead - 2)) throw std::length_error("a profile's part too large for its segment");
  const std::size_t length = kHead - 2 + part.size();
  // Sized once and copied into: inserting into a vector of a few bytes
  // draws a false bounds warning from mingw-w64's GCC 12.
  std::vector<std::uint8_t> segment(kHead + part.size());
  segment[0] = 0xFF, segment[1] = 0xE2, segment[2] = std::uint8_t(length >> 8), segment[3] = std::uint8_t(length);
  std::copy(kName, kName + sizeof kName, segment.begin() + 4);
  segment[kHead - 2] = std::uint8_t(number), segment[kHead - 1] = std::uint8_t(of);
  std::copy(part.begin(), part.end(), segment.begin() + std::ptrdiff_t(kHead));
  return segment;
}

std::vector<std::uint8_t> JpegWithProfile(const std::vector<std::uint8_t>& jpeg,
                                          const std::vector<std::uint8_t>& profile) {
  // In parts as large as a segment holds, after the start of the image.
  constexpr std::size_t kPart = 65519;
  const std::size_t parts = std::max<std::size_t>(1, (profile.size() + kPart - 1) / kPart);
  std::vector<std::uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
  for (std::size_t i = 0; i < parts; ++i) {
    const std::size_t at = i * kPart;
    const std::vector<std::uint8_t> segment =
        ProfileSegment(int(i + 1), int(parts), std::span(profile).subspan(at, std::min(kPart, profile.size() - at)));
    out.insert(out.end(), segment.begin(), segment.end());
  }
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}
