// How a photo says it was stored: the EXIF orientation in a JPEG's first
// bytes, found where it is, and 1 (upright) for anything else.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gui/services/JpegOrientation.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// An EXIF block in |order| ("MM" or "II") with |entries| in its first
// directory: tag, type, count, value.
Bytes Exif(const char* order, std::vector<std::array<unsigned, 4>> entries, std::uint32_t directory = 8) {
  const bool big = order[0] == 'M';
  Bytes tiff = {std::uint8_t(order[0]), std::uint8_t(order[1])};
  auto u16 = [&](unsigned v) {
    tiff.push_back(std::uint8_t(big ? v >> 8 : v));
    tiff.push_back(std::uint8_t(big ? v : v >> 8));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(big ? v >> 16 : v & 0xFFFF);
    u16(big ? v & 0xFFFF : v >> 16);
  };
  u16(42);
  u32(directory);
  u16(unsigned(entries.size()));
  for (const auto& [tag, type, count, value] : entries) {
    u16(tag), u16(type), u32(count), u16(value), u16(0);
  }
  u32(0);
  Bytes segment = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
  for (const std::uint8_t byte : tiff) segment.push_back(byte);
  const std::size_t length = segment.size() - 2;
  segment[2] = std::uint8_t(length >> 8), segment[3] = std::uint8_t(length);
  return segment;
}

Bytes Jpeg(std::vector<Bytes> segments) {
  Bytes file = {0xFF, 0xD8};
  for (const Bytes& s : segments) file.insert(file.end(), s.begin(), s.end());
  const Bytes rest = {0xFF, 0xDA, 0, 2, 0x12, 0x34, 0xFF, 0xD9};
  file.insert(file.end(), rest.begin(), rest.end());
  return file;
}

const Bytes kJfif = {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
constexpr unsigned kTag = 0x0112, kShort = 3;

TEST(JpegOrientation, IsFoundWhereItIsAndIsUprightOtherwise) {
  const struct {
    const char* what;
    Bytes file;
    int orientation;
  } cases[] = {
      {"big-endian", Jpeg({Exif("MM", {{kTag, kShort, 1, 6}})}), 6},
      {"little-endian", Jpeg({Exif("II", {{kTag, kShort, 1, 8}})}), 8},
      {"after the JFIF block and fill bytes",
       Jpeg({kJfif, {0xFF}, Exif("MM", {{0x010F, 2, 4, 0}, {kTag, kShort, 1, 3}})}), 3},
      // The temporary marker stands alone: read with a length, it would
      // hide the camera's segment after it.
      {"after a marker without a length", Jpeg({{0xFF, 0x01}, Exif("MM", {{kTag, kShort, 1, 6}})}), 6},
      {"no orientation", Jpeg({Exif("MM", {{0x010F, 2, 4, 0}})}), 1},
      {"no EXIF", Jpeg({kJfif}), 1},
      {"an orientation of 9", Jpeg({Exif("MM", {{kTag, kShort, 1, 9}})}), 1},
      {"an orientation of 0", Jpeg({Exif("MM", {{kTag, kShort, 1, 0}})}), 1},
      {"not a short", Jpeg({Exif("MM", {{kTag, 4, 1, 6}})}), 1},
      {"two values", Jpeg({Exif("MM", {{kTag, kShort, 2, 6}})}), 1},
      {"a directory past the end", Jpeg({Exif("MM", {{kTag, kShort, 1, 6}}, 4000)}), 1},
      {"not a JPEG", Bytes{'G', 'I', 'F', '8', '9', 'a'}, 1},
      {"nothing", Bytes{}, 1},
      {"after the data starts", Jpeg({{0xFF, 0xDA, 0, 2}, Exif("MM", {{kTag, kShort, 1, 6}})}), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(JpegOrientation(c.file), c.orientation) << c.what;
}

TEST(JpegOrientation, AFileCutShortAnywhereIsReadWithinItsBytes) {
  const Bytes file = Jpeg({kJfif, Exif("II", {{0x010F, 2, 4, 0}, {kTag, kShort, 1, 6}})});
  for (std::size_t size = 0; size < file.size(); ++size) {
    // Each prefix in a buffer of its own size, so that a read past it shows.
    const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(size));
    const int orientation = JpegOrientation(cut);
    EXPECT_TRUE(orientation == 1 || orientation == 6) << size;
  }
  // A segment whose length says more than there is.
  Bytes longer = Jpeg({Exif("MM", {{kTag, kShort, 1, 6}})});
  longer[5] = 0xF0;
  EXPECT_EQ(JpegOrientation(longer), 6);
  Bytes zero = Jpeg({kJfif});
  zero[4] = zero[5] = 0;  // a length of nothing
  EXPECT_EQ(JpegOrientation(zero), 1);
}

}  // namespace
