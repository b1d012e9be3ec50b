#include "gui/pictures/PictureEnd.h"

#include <cstring>
#include <optional>

#include "gui/pictures/JpegSegments.h"
#include "gui/raster/ByteReader.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

bool Starts(Bytes file, const char* signature, std::size_t size) {
  return file.size() >= size && std::memcmp(file.data(), signature, size) == 0;
}

// Chunks of a length, a type, the data and a check sum, up to the one of
// type IEND.
PictureEnd PngEnd(Bytes file) {
  ByteReader read = ByteReader(file, ByteOrder::kBigEndian).At(8);
  while (true) {
    const std::optional<std::uint32_t> length = read.U32();
    const std::optional<Bytes> type = read.Bytes(4);
    if (!type) return PictureEnd::kCutShort;
    if (*length > 0x7FFFFFFF) return PictureEnd::kUnknown;  // no PNG's chunk is this long
    if (!read.Skip(std::uint64_t{*length} + 4)) return PictureEnd::kCutShort;
    if (std::memcmp(type->data(), "IEND", 4) == 0) return PictureEnd::kWhole;
  }
}

// Segments up to the end marker, each scan's coded data passed over.
PictureEnd JpegEnd(Bytes file) {
  JpegSegments segments(file);
  while (segments.Next()) {
  }
  switch (segments.End()) {
    case JpegWalkEnd::kEndMarker: return PictureEnd::kWhole;
    case JpegWalkEnd::kCutShort: return PictureEnd::kCutShort;
    case JpegWalkEnd::kDamaged: break;
  }
  return PictureEnd::kUnknown;
}

// Sub-blocks of a size byte and that many bytes, up to one of size 0,
// which the cursor is left after.
bool SkipSubBlocks(ByteReader& read) {
  while (const std::optional<std::uint8_t> size = read.U8()) {
    if (*size == 0) return true;
    if (!read.Skip(*size)) return false;
  }
  return false;
}

// The screen's description and colour table, then extensions and pictures,
// up to the trailer.
PictureEnd GifEnd(Bytes file) {
  const auto tableSize = [](std::uint8_t flags) -> std::size_t { return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0; };
  ByteReader read = ByteReader(file, ByteOrder::kLittleEndian).At(10);
  const std::optional<std::uint8_t> screenFlags = read.U8();
  if (!read.Skip(2) || !read.Skip(tableSize(*screenFlags))) return PictureEnd::kCutShort;
  while (true) {
    const std::optional<std::uint8_t> block = read.U8();
    if (!block) return PictureEnd::kCutShort;
    if (*block == 0x3B) return PictureEnd::kWhole;
    if (*block == 0x21) {
      if (!read.Skip(1)) return PictureEnd::kCutShort;  // the extension's label
    } else if (*block == 0x2C) {
      // The picture's place, size and flags, its colour table and its code size.
      const std::optional<Bytes> picture = read.Bytes(9);
      if (!picture || !read.Skip(tableSize((*picture)[8]) + 1)) return PictureEnd::kCutShort;
    } else {
      return PictureEnd::kUnknown;
    }
    if (!SkipSubBlocks(read)) return PictureEnd::kCutShort;
  }
}

// An uncompressed BMP holds whole rows of pixels, each padded to four
// bytes, from where its header says they start. A compressed one's length
// is not written down, so it is left to the browser.
PictureEnd BmpEnd(Bytes file) {
  ByteReader read = ByteReader(file, ByteOrder::kLittleEndian).At(10);
  const std::optional<std::uint32_t> start = read.U32(), header = read.U32();
  // Two letters alone do not make a BMP: a file too short to say which
  // header follows is left to the browser.
  if (!header) return PictureEnd::kUnknown;
  // A read that runs out leaves every one after it empty too, so the last
  // of a header's fields says whether all of them are there.
  std::uint64_t width = 0, height = 0, bits = 0, compression = 0;
  if (*header == 12) {
    const std::optional<std::uint16_t> oldWidth = read.U16(), oldHeight = read.U16();
    read.Skip(2);  // the colour planes
    const std::optional<std::uint16_t> oldBits = read.U16();
    if (!oldBits) return PictureEnd::kCutShort;
    width = *oldWidth, height = *oldHeight, bits = *oldBits;
  } else if (*header >= 40 && *header <= 124) {
    const std::optional<std::uint32_t> storedWidth = read.U32(), storedHeight = read.U32();
    read.Skip(2);  // the colour planes
    const std::optional<std::uint16_t> storedBits = read.U16();
    const std::optional<std::uint32_t> storedCompression = read.U32();
    if (!storedCompression) return PictureEnd::kCutShort;
    const auto signedWidth = static_cast<std::int32_t>(*storedWidth);
    const auto signedHeight = static_cast<std::int32_t>(*storedHeight);
    if (signedWidth <= 0 || signedHeight == 0 || signedHeight == INT32_MIN) return PictureEnd::kUnknown;
    width = std::uint64_t(signedWidth);
    height = std::uint64_t(signedHeight < 0 ? -std::int64_t{signedHeight} : signedHeight);  // stored top-down
    bits = *storedBits, compression = *storedCompression;
  } else {
    return PictureEnd::kUnknown;
  }
  // Plain pixels, or pixels whose channels masks pick out; the header of
  // 64 bytes numbers its compressions otherwise.
  if (compression != 0 && (*header == 64 || (compression != 3 && compression != 6))) return PictureEnd::kUnknown;
  if (width == 0 || height == 0 || bits == 0 || bits > 32 || *start < 14 + std::uint64_t{*header})
    return PictureEnd::kUnknown;
  const std::uint64_t row = (width * bits + 31) / 32 * 4;
  if (file.size() < *start) return PictureEnd::kCutShort;
  // Divided, not multiplied, so that no header's sizes overflow.
  return (file.size() - *start) / row < height ? PictureEnd::kCutShort : PictureEnd::kWhole;
}

// A RIFF file's header counts the bytes after its first eight.
PictureEnd WebpEnd(Bytes file) {
  const std::optional<std::uint32_t> counted = ByteReader(file, ByteOrder::kLittleEndian).At(4).U32();
  return file.size() - 8 < *counted ? PictureEnd::kCutShort : PictureEnd::kWhole;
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
