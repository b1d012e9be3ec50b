#include "gui/services/JpegOrientation.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kUpright = 1;

// Reads within |bytes| only; a read past the end gives nothing.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, bool bigEndian) : bytes_(bytes), big_(bigEndian) {}
  bool Has(std::size_t at, std::size_t size) const { return at <= bytes_.size() && size <= bytes_.size() - at; }
  unsigned U16(std::size_t at) const {
    return big_ ? unsigned(bytes_[at]) << 8 | bytes_[at + 1] : unsigned(bytes_[at + 1]) << 8 | bytes_[at];
  }
  std::uint32_t U32(std::size_t at) const {
    const std::uint32_t high = U16(big_ ? at : at + 2), low = U16(big_ ? at + 2 : at);
    return high << 16 | low;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool big_;
};

// The orientation entry of the first directory of a TIFF structure.
int TiffOrientation(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < 8) return kUpright;
  const bool big = tiff[0] == 'M' && tiff[1] == 'M';
  if (!big && !(tiff[0] == 'I' && tiff[1] == 'I')) return kUpright;
  const Reader read(tiff, big);
  if (read.U16(2) != 42) return kUpright;
  const std::size_t directory = read.U32(4);
  if (!read.Has(directory, 2)) return kUpright;
  const unsigned entries = read.U16(directory);
  for (unsigned i = 0; i < entries; ++i) {
    const std::size_t entry = directory + 2 + std::size_t{i} * 12;
    if (!read.Has(entry, 12)) return kUpright;
    constexpr unsigned kOrientationTag = 0x0112, kShort = 3;
    if (read.U16(entry) != kOrientationTag) continue;
    if (read.U16(entry + 2) != kShort || read.U32(entry + 4) != 1) return kUpright;
    const unsigned orientation = read.U16(entry + 8);
    return orientation >= 1 && orientation <= 8 ? int(orientation) : kUpright;
  }
  return kUpright;
}

}  // namespace

int JpegOrientation(std::span<const std::uint8_t> head) {
  const Reader read(head, true);
  if (!read.Has(0, 2) || head[0] != 0xFF || head[1] != 0xD8) return kUpright;
  // The segments before the picture's data, each a marker and a length
  // that counts itself.
  std::size_t at = 2;
  while (read.Has(at, 4) && head[at] == 0xFF) {
    const std::uint8_t marker = head[at + 1];
    if (marker == 0xFF) {  // a fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) break;  // the data starts, or the file ends
    const std::size_t length = read.U16(at + 2);
    if (length < 2) break;
    constexpr std::uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
    if (marker == 0xE1 && length >= 2 + sizeof kExif && read.Has(at + 4, sizeof kExif) &&
        std::memcmp(&head[at + 4], kExif, sizeof kExif) == 0) {
      const std::size_t start = at + 4 + sizeof kExif;
      const std::size_t end = std::min(at + 2 + length, head.size());
      return TiffOrientation(head.subspan(start, end > start ? end - start : 0));
    }
    at += 2 + length;
  }
  return kUpright;
}
