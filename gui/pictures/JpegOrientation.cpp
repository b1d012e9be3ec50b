#include "gui/pictures/JpegOrientation.h"

#include <algorithm>

#include "gui/pictures/JpegSegments.h"
#include "gui/raster/ByteReader.h"

namespace {

constexpr int kUpright = 1;

// The orientation entry of the first directory of a TIFF structure.
int TiffOrientation(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < 8) return kUpright;
  const bool big = tiff[0] == 'M' && tiff[1] == 'M';
  if (!big && !(tiff[0] == 'I' && tiff[1] == 'I')) return kUpright;
  const ByteReader start(tiff, big ? ByteOrder::kBigEndian : ByteOrder::kLittleEndian);
  ByteReader header = start.At(2);
  if (header.U16() != 42) return kUpright;
  const std::optional<std::uint32_t> directory = header.U32();
  if (!directory) return kUpright;
  ByteReader read = start.At(*directory);
  const std::optional<std::uint16_t> entries = read.U16();
  if (!entries) return kUpright;
  for (unsigned i = 0; i < *entries; ++i) {
    // Each entry a tag, a type, a count and a value of four bytes, of
    // which a single short takes the first two.
    if (!read.Has(12)) return kUpright;
    const std::uint16_t tag = *read.U16(), type = *read.U16();
    const std::uint32_t count = *read.U32();
    const std::uint16_t value = *read.U16();
    read.Skip(2);
    constexpr unsigned kOrientationTag = 0x0112, kShort = 3;
    if (tag != kOrientationTag) continue;
    if (type != kShort || count != 1) return kUpright;
    return value >= 1 && value <= 8 ? int(value) : kUpright;
  }
  return kUpright;
}

}  // namespace

int JpegOrientation(std::span<const std::uint8_t> head) {
  // The segments before the picture's data; a camera's segment cut short
  // is read as far as it goes.
  JpegSegments segments(head);
  while (const std::optional<JpegSegment> segment = segments.Next()) {
    if (segment->marker == JpegSegments::kScan) break;
    constexpr std::uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
    if (segment->marker == 0xE1 && segment->data.size() >= sizeof kExif &&
        std::equal(std::begin(kExif), std::end(kExif), segment->data.begin()))
      return TiffOrientation(segment->data.subspan(sizeof kExif));
  }
  return kUpright;
}
