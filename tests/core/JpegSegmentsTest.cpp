// The one walk over a JPEG's segments the photo's orientation, its colour
// profile and whether a file reaches its end all read with: what it gives,
// segment by segment, and why it stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/services/JpegSegments.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The segments' lengths are written out: each counts its own two bytes.
const Bytes kStart{0xFF, 0xD8}, kEnd{0xFF, 0xD9};
const Bytes kCamera{0xFF, 0xE1, 0, 8, 'E', 'x', 'i', 'f', 0, 0}, kFrame{0xFF, 0xE0, 0, 4, 1, 2};
const Bytes kScan{0xFF, 0xDA, 0, 6, 1, 1, 0, 63};
// A scan's coded data: a 0xFF byte stuffed with 0, and a restart marker.
const Bytes kCodedData{0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56};

// The walk over the file of |parts| written out: each segment's marker and
// how many of its bytes the file holds ("+" where that is all of them),
// then why it ended.
std::string Walked(const std::vector<Bytes>& parts) {
  Bytes file;
  for (const Bytes& part : parts) file.insert(file.end(), part.begin(), part.end());
  JpegSegments segments(file);
  std::string walked;
  while (const std::optional<JpegSegment> segment = segments.Next()) {
    constexpr char kHex[] = "0123456789ABCDEF";
    walked += {kHex[segment->marker >> 4], kHex[segment->marker & 15], ':'};
    walked += std::to_string(segment->data.size()) + (segment->whole ? "+ " : " ");
  }
  switch (segments.End()) {
    case JpegWalkEnd::kEndMarker: return walked + "end marker";
    case JpegWalkEnd::kCutShort: return walked + "cut short";
    case JpegWalkEnd::kDamaged: return walked + "damaged";
  }
  return walked + "?";
}

TEST(JpegSegments, GivesEachSegmentAndSaysWhyItStops) {
  const struct {
    int line;
    std::vector<Bytes> parts;
    std::string walked;
  } cases[] = {
      {__LINE__, {kStart, kEnd}, "end marker"},
      {__LINE__, {kStart, kCamera, kScan, kCodedData, kEnd}, "E1:6+ DA:4+ end marker"},
      // Fill bytes before a marker, in the coded data's end too.
      {__LINE__, {kStart, {0xFF, 0xFF}, kFrame, kScan, kCodedData, {0xFF}, kEnd}, "E0:2+ DA:4+ end marker"},
      // Markers that stand alone have no length to read.
      {__LINE__, {kStart, {0xFF, 0x01, 0xFF, 0xD3}, kCamera, kEnd}, "01:0+ D3:0+ E1:6+ end marker"},
      // An end marker inside a segment is the segment's own.
      {__LINE__, {kStart, {0xFF, 0xE1, 0, 4, 0xFF, 0xD9}, kEnd}, "E1:2+ end marker"},
      {__LINE__, {kStart, kScan, kCodedData, kEnd, kEnd}, "DA:4+ end marker"},
      // A segment the file stops inside is given as far as it goes.
      {__LINE__, {kStart, {0xFF, 0xE1, 0, 8, 1, 2, 3}}, "E1:3 cut short"},
      {__LINE__, {kStart, kFrame}, "E0:2+ cut short"},
      {__LINE__, {kStart, {0xFF, 0xE1, 0}}, "cut short"},
      {__LINE__, {kStart, {0xFF, 0xFF}}, "cut short"},
      {__LINE__, {kStart}, "cut short"},
      {__LINE__, {kStart, kScan, kCodedData}, "DA:4+ cut short"},
      {__LINE__, {kStart, kScan, {0x12, 0xFF}}, "DA:4+ cut short"},
      // A length that does not count itself, bytes where a marker belongs,
      // a stuffed byte outside coded data, and no start marker.
      {__LINE__, {kStart, {0xFF, 0xE1, 0, 1}, kFrame, kEnd}, "damaged"},
      {__LINE__, {kStart, kFrame, {0x00}, kEnd}, "E0:2+ damaged"},
      {__LINE__, {kStart, {0xFF, 0x00}, kEnd}, "damaged"},
      {__LINE__, {{0xFF, 0xD9}, kEnd}, "damaged"},
      {__LINE__, {}, "damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    EXPECT_EQ(Walked(c.parts), c.walked);
  }
}

}  // namespace
