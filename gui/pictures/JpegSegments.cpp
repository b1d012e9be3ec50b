/*
 * Walks a JPEG marker by marker, handing out spans over the bytes it was given instead of copies.
 * The constructor checks the start marker, and Next then gives one segment a call. Two fields
 * carry state between calls: afterScan_ makes the following call cross the coded data first, and
 * end_, once set, makes Next give nothing more.
 */
#include "gui/pictures/JpegSegments.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kMarker = 0xFF;

// Markers without a length: the temporary one, and the eight restarts.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

JpegSegments::JpegSegments(std::span<const std::uint8_t> file) : read_(file, ByteOrder::kBigEndian) {
  if (read_.U8() != kMarker || read_.U8() != 0xD8) end_ = JpegWalkEnd::kDamaged;
}

std::optional<JpegSegment> JpegSegments::Ended(JpegWalkEnd why) {
  end_ = why;
  return std::nullopt;
}

bool JpegSegments::PassCodedData() {
  while (true) {
    const std::span<const std::uint8_t> rest = read_.Rest();
    const auto found = std::find(rest.begin(), rest.end(), kMarker);
    // Covers both no 0xFF at all and one as the last byte, whose meaning hangs on the byte after
    // it.
    if (rest.end() - found < 2) return false;
    const std::uint8_t next = found[1];
    read_.Skip(std::size_t(found - rest.begin()));
    if (next != 0x00 && !StandsAlone(next)) return true;
    read_.Skip(2);
  }
}

std::optional<JpegSegment> JpegSegments::Next() {
  if (end_) return std::nullopt;
  if (afterScan_ && !PassCodedData()) return Ended(JpegWalkEnd::kCutShort);
  afterScan_ = false;
  const std::optional<std::uint8_t> first = read_.U8();
  if (!first) return Ended(JpegWalkEnd::kCutShort);
  if (*first != kMarker) return Ended(JpegWalkEnd::kDamaged);
  std::optional<std::uint8_t> marker = read_.U8();
  while (marker == kMarker) marker = read_.U8();  // fill bytes before the marker
  if (!marker) return Ended(JpegWalkEnd::kCutShort);
  if (*marker == 0xD9) return Ended(JpegWalkEnd::kEndMarker);
  if (*marker == 0x00) return Ended(JpegWalkEnd::kDamaged);
  if (StandsAlone(*marker)) return JpegSegment{*marker, {}, true};
  const std::optional<std::uint16_t> length = read_.U16();
  if (!length) return Ended(JpegWalkEnd::kCutShort);
  if (*length < 2) return Ended(JpegWalkEnd::kDamaged);
  // The length counts its own two bytes, so a stored 16 leaves 14 of data; the check above keeps
  // this from wrapping around.
  const std::size_t size = *length - 2u;
  if (!read_.Has(size)) {
    // What the file holds of it: a reader may make do with a part.
    const JpegSegment part{*marker, read_.Rest(), false};
    read_.Skip(read_.Left());
    // Set directly, not through Ended, because this call still returns the part.
    end_ = JpegWalkEnd::kCutShort;
    return part;
  }
  afterScan_ = *marker == kScan;
  return JpegSegment{*marker, *read_.Bytes(size), true};
}
