#include "gui/services/PictureEnd.h"

#include <cstring>

namespace {

using Bytes = std::span<const std::uint8_t>;

bool Starts(Bytes file, const char* signature, std::size_t size) {
  return file.size() >= size && std::memcmp(file.data(), signature, size) == 0;
}

std::uint32_t BigEndian32(Bytes file, std::size_t at) {
  return std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 | std::uint32_t{file[at + 2]} << 8 |
         file[at + 3];
}

std::uint32_t LittleEndian32(Bytes file, std::size_t at) {
  return std::uint32_t{file[at + 3]} << 24 | std::uint32_t{file[at + 2]} << 16 | std::uint32_t{file[at + 1]} << 8 |
         file[at];
}

std::uint16_t LittleEndian16(Bytes file, std::size_t at) {
  return static_cast<std::uint16_t>(file[at + 1] << 8 | file[at]);
}

// Chunks of a length, a type, the data and a check sum, up to the one of
// type IEND.
PictureEnd PngEnd(Bytes file) {
  std::size_t at = 8;
  while (true) {
    if (file.size() - at < 8) return PictureEnd::kCutShort;
    const std::uint32_t length = BigEndian32(file, at);
    if (length > 0x7FFFFFFF) return PictureEnd::kUnknown;  // no PNG's chunk is this long
    if (file.size() - at - 8 < std::size_t{length} + 4) return PictureEnd::kCutShort;
    if (std::memcmp(&file[at + 4], "IEND", 4) == 0) return PictureEnd::kWhole;
    at += 12 + std::size_t{length};
  }
}

// Segments of a marker and a length that counts itself, each scan followed
// by its coded data, up to the end marker. In the coded data a 0xFF byte is
// followed by 0 or by a restart marker, so the next other marker ends it.
// An end marker inside a segment (a thumbnail's, in the camera's segment)
// is skipped with it.
PictureEnd JpegEnd(Bytes file) {
  std::size_t at = 2;
  while (true) {
    if (at >= file.size()) return PictureEnd::kCutShort;
    if (file[at] != 0xFF) return PictureEnd::kUnknown;
    while (at < file.size() && file[at] == 0xFF) ++at;  // fill bytes before the marker
    if (at >= file.size()) return PictureEnd::kCutShort;
    const std::uint8_t marker = file[at++];
    if (marker == 0xD9) return PictureEnd::kWhole;
    if (marker == 0x00) return PictureEnd::kUnknown;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a length
    if (file.size() - at < 2) return PictureEnd::kCutShort;
    const std::size_t length = std::size_t{file[at]} << 8 | file[at + 1];
    if (length < 2) return PictureEnd::kUnknown;
    if (file.size() - at < length) return PictureEnd::kCutShort;
    at += length;
    if (marker != 0xDA) continue;
    while (true) {
      const void* found = std::memchr(file.data() + at, 0xFF, file.size() - at);
      if (!found) return PictureEnd::kCutShort;
      at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - file.data());
      if (file.size() - at < 2) return PictureEnd::kCutShort;
      const std::uint8_t next = file[at + 1];
      if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) break;
      at += 2;
    }
  }
}

// Sub-blocks of a size byte and that many bytes, up to one of size 0; |at|
// is left after it.
bool SkipSubBlocks(Bytes file, std::size_t& at) {
  while (at < file.size()) {
    const std::size_t size = file[at++];
    if (size == 0) return true;
    if (file.size() - at < size) return false;
    at += size;
  }
  return false;
}

// The screen's description and colour table, then extensions and pictures,
// up to the trailer.
PictureEnd GifEnd(Bytes file) {
  if (file.size() < 13) return PictureEnd::kCutShort;
  const auto tableSize = [](std::uint8_t flags) -> std::size_t { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0; };
  std::size_t at = 13 + tableSize(file[10]);
  while (true) {
    if (at >= file.size()) return PictureEnd::kCutShort;
    const std::uint8_t block = file[at++];
    if (block == 0x3B) return PictureEnd::kWhole;
    if (block == 0x21) {
      ++at;  // the extension's label
    } else if (block == 0x2C) {
      if (file.size() - at < 9) return PictureEnd::kCutShort;
      at += 9 + tableSize(file[at + 8]) + 1;  // the picture's place, size, colour table and code size
    } else {
      return PictureEnd::kUnknown;
    }
    if (at > file.size() || !SkipSubBlocks(file, at)) return PictureEnd::kCutShort;
  }
}

// An uncompressed BMP holds whole rows of pixels, each padded to four
// bytes, from where its header says they start. A compressed one's length
// is not written down, so it is left to the browser.
PictureEnd BmpEnd(Bytes file) {
  // Two letters alone do not make a BMP: a file too short to say which
  // header follows is left to the browser.
  if (file.size() < 18) return PictureEnd::kUnknown;
  const std::uint32_t start = LittleEndian32(file, 10), header = LittleEndian32(file, 14);
  std::uint64_t width = 0, height = 0, bits = 0, compression = 0;
  if (header == 12) {
    if (file.size() < 26) return PictureEnd::kCutShort;
    width = LittleEndian16(file, 18), height = LittleEndian16(file, 20), bits = LittleEndian16(file, 24);
  } else if (header >= 40 && header <= 124) {
    if (file.size() < 34) return PictureEnd::kCutShort;
    const auto signedWidth = static_cast<std::int32_t>(LittleEndian32(file, 18));
    const auto signedHeight = static_cast<std::int32_t>(LittleEndian32(file, 22));
    if (signedWidth <= 0 || signedHeight == 0 || signedHeight == INT32_MIN) return PictureEnd::kUnknown;
    width = std::uint64_t(signedWidth);
    height = std::uint64_t(signedHeight < 0 ? -std::int64_t{signedHeight} : signedHeight);  // stored top-down
    bits = LittleEndian16(file, 28), compression = LittleEndian32(file, 30);
  } else {
    return PictureEnd::kUnknown;
  }
  // Plain pixels, or pixels whose channels masks pick out; the header of
  // 64 bytes numbers its compressions otherwise.
  if (compression != 0 && (header == 64 || (compression != 3 && compression != 6))) return PictureEnd::kUnknown;
  if (width == 0 || height == 0 || bits == 0 || bits > 32 || start < 14 + header) return PictureEnd::kUnknown;
  const std::uint64_t row = (width * bits + 31) / 32 * 4;
  if (file.size() < start) return PictureEnd::kCutShort;
  // Divided, not multiplied, so that no header's sizes overflow.
  return (file.size() - start) / row < height ? PictureEnd::kCutShort : PictureEnd::kWhole;
}

// A RIFF file's header counts the bytes after its first eight.
PictureEnd WebpEnd(Bytes file) {
  return file.size() - 8 < LittleEndian32(file, 4) ? PictureEnd::kCutShort : PictureEnd::kWhole;
}

}  // namespace

PictureEnd FindPictureEnd(std::span<const std::uint8_t> file) {
  if (Starts(file, "\x89PNG\r\n\x1A\n", 8)) return PngEnd(file);
  if (Starts(file, "\xFF\xD8\xFF", 3)) return JpegEnd(file);
  if (Starts(file, "GIF87a", 6) || Starts(file, "GIF89a", 6)) return GifEnd(file);
  if (Starts(file, "BM", 2)) return BmpEnd(file);
  if (file.size() >= 12 && Starts(file, "RIFF", 4) && std::memcmp(&file[8], "WEBP", 4) == 0) return WebpEnd(file);
  return PictureEnd::kUnknown;
}
