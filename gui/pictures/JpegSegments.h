#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gui/raster/ByteReader.h"

// One segment of a JPEG file: its marker and the bytes its length counts
// after the length itself, as many of them as the file holds. A marker
// that stands alone (a restart) has no bytes.
struct JpegSegment {
  std::uint8_t marker;
  std::span<const std::uint8_t> data;
  bool whole;  // false where the file stops inside the segment
};

// Why a walk over a JPEG's segments gave no more.
enum class JpegWalkEnd {
  kEndMarker,  // the file's end marker
  kCutShort,   // the bytes stop first
  kDamaged,    // not a JPEG, or bytes where a marker belongs, or a length that does not count itself
};

// The segments of a JPEG file in their order, after its start marker. Each
// marker may follow fill bytes. A scan's segment is followed by its coded
// data, which the walk passes over only when asked for the next segment.
// In coded data a 0xFF byte is followed by 0 or by a restart marker, so the
// next other marker ends it. An end marker inside a segment (a thumbnail's,
// in the camera's segment) is passed over with the segment.
class JpegSegments {
 public:
  static constexpr std::uint8_t kScan = 0xDA;

  explicit JpegSegments(std::span<const std::uint8_t> file);

  // The next segment, or nothing once the walk has ended.
  std::optional<JpegSegment> Next();
  // Why the walk ended, once Next has given nothing. Before that, it says
  // the walk is not at an end yet, as if the file were cut short.
  JpegWalkEnd End() const { return end_.value_or(JpegWalkEnd::kCutShort); }

 private:
  ByteReader read_;
  bool afterScan_ = false;
  std::optional<JpegWalkEnd> end_;

  std::optional<JpegSegment> Ended(JpegWalkEnd why);
  // Moves the cursor over a scan's coded data to the 0xFF of the marker
  // after it; false where the file stops first.
  bool PassCodedData();
};
