// Whether a picture file reaches the end its own format writes: whole files
// of each kind the check knows, every one of them cut short anywhere after
// its signature, and what it leaves to the browser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/services/PictureEnd.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Joined(const std::vector<Bytes>& parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// |bytes| without its last |count|.
Bytes Shortened(Bytes bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

// A chunk of |type| holding |data|, its check sum left as zeros: the check
// reads the file's layout, and leaves its sums to the decoder.
Bytes PngChunk(const std::string& type, const Bytes& data) {
  const auto length = static_cast<std::uint32_t>(data.size());
  return Joined(
      {{std::uint8_t(length >> 24), std::uint8_t(length >> 16), std::uint8_t(length >> 8), std::uint8_t(length)},
       Text(type),
       data,
       {0, 0, 0, 0}});
}

const Bytes kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

Bytes Png() {
  return Joined({kPngSignature, PngChunk("IHDR", {0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}),
                 PngChunk("IDAT", {0x78, 0x9C, 0x63, 0x60}), PngChunk("IDAT", {0x00, 0x00, 0x00, 0x05}),
                 PngChunk("IEND", {})});
}

// A segment of |marker| holding |data|, its length counting itself.
Bytes JpegSegment(std::uint8_t marker, const Bytes& data) {
  const std::size_t length = data.size() + 2;
  return Joined({{0xFF, marker, std::uint8_t(length >> 8), std::uint8_t(length)}, data});
}

// A camera's segment holding a thumbnail, a JPEG with its own end marker.
const Bytes kThumbnail = Joined({Text("Exif"), {0, 0, 0xFF, 0xD8, 0xFF, 0xDB, 0, 3, 1, 0xFF, 0xD9, 0}});

// A scan's coded data: a 0xFF byte stuffed with 0, and a restart marker.
const Bytes kCodedData{0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0x78};

Bytes Jpeg() {
  return Joined({{0xFF, 0xD8},
                 JpegSegment(0xE1, kThumbnail),
                 JpegSegment(0xDB, Bytes(65, 1)),
                 JpegSegment(0xC2, {8, 0, 2, 0, 3, 1, 1, 0x11, 0}),
                 // Two scans, as a progressive JPEG has, the second after fill bytes.
                 JpegSegment(0xDA, {1, 1, 0, 0, 63, 0}),
                 kCodedData,
                 {0xFF, 0xFF},
                 JpegSegment(0xDA, {1, 1, 0, 0, 63, 0}),
                 kCodedData,
                 {0xFF, 0xD9}});
}

// A GIF of 3 x 2 with a colour table of two colours, a control extension
// and its picture's data in two sub-blocks.
Bytes Gif() {
  return Joined({Text("GIF89a"),
                 {3, 0, 2, 0, 0x80, 0, 0},
                 {0, 0, 0, 255, 255, 255},
                 {0x21, 0xF9, 4, 0, 0, 0, 0, 0},
                 {0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0},
                 {2, 2, 0x8C, 0x2D, 1, 0x05, 0},
                 {0x3B}});
}

// A BMP of 3 x 2 at 24 bits: rows of 9 bytes, padded to 12.
Bytes Bmp(std::int32_t height = 2) {
  const auto h = static_cast<std::uint32_t>(height);
  return Joined({Text("BM"),
                 {0, 0, 0, 0},
                 {0, 0, 0, 0},
                 {54, 0, 0, 0},
                 {40, 0, 0, 0, 3, 0, 0, 0, std::uint8_t(h), std::uint8_t(h >> 8), std::uint8_t(h >> 16),
                  std::uint8_t(h >> 24), 1, 0, 24, 0},
                 Bytes(24, 0),
                 Bytes(24, 0x7F)});
}

Bytes Webp() {
  return Joined({Text("RIFF"), {16, 0, 0, 0}, Text("WEBP"), Text("VP8L"), {4, 0, 0, 0}, {0x2F, 2, 0x40, 0}});
}

const char* Name(PictureEnd end) {
  switch (end) {
    case PictureEnd::kWhole: return "whole";
    case PictureEnd::kCutShort: return "cut short";
    case PictureEnd::kUnknown: return "unknown";
  }
  return "?";
}

TEST(PictureEnd, AWholeFileIsWholeAndEveryCutAfterItsSignatureIsCutShort) {
  const struct {
    const char* kind;
    Bytes file;
    std::size_t signature;  // the bytes that tell its kind
  } cases[] = {
      {"PNG", Png(), 8}, {"JPEG", Jpeg(), 3}, {"GIF", Gif(), 6}, {"BMP", Bmp(), 18}, {"WebP", Webp(), 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_STREQ(Name(FindPictureEnd(c.file)), "whole");
    for (std::size_t cut = c.signature; cut < c.file.size(); ++cut) {
      SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(c.file.size()));
      EXPECT_STREQ(Name(FindPictureEnd(Shortened(c.file, c.file.size() - cut))), "cut short");
    }
  }
}

TEST(PictureEnd, FilesOfTheirOwnShape) {
  const Bytes jpeg = Jpeg(), png = Png();
  const Bytes afterThumbnail = [&] {
    // Cut just after the thumbnail's end marker, inside the camera's segment.
    const Bytes head{0xFF, 0xD8, 0xFF, 0xE1};
    return Joined({head, {0, std::uint8_t(kThumbnail.size() + 2)}, Shortened(kThumbnail, 1)});
  }();
  Bytes hugeChunk = png;
  hugeChunk[8] = 0x80;  // IHDR's length, past what a chunk may hold
  const struct {
    int line;
    Bytes file;
    const char* end;
  } cases[] = {
      // Cameras and phones write more after the end marker (a second
      // picture, a video): the picture itself is whole.
      {__LINE__, Joined({jpeg, Text("trailing bytes"), {0xFF, 0xD8}}), "whole"},
      {__LINE__, Joined({png, Text("trailing bytes")}), "whole"},
      {__LINE__, Joined({Gif(), {0, 0}}), "whole"},
      {__LINE__, afterThumbnail, "cut short"},
      // Stored top-down: the height is negative.
      {__LINE__, Bmp(-2), "whole"},
      {__LINE__, Shortened(Bmp(-2), 1), "cut short"},
      {__LINE__, Bmp(3), "cut short"},  // a row more than it holds
      // The small header's width is unsigned, and may be 0: no rows to divide by.
      {__LINE__, Joined({Text("BM"), Bytes(8, 0), {26, 0, 0, 0}, {12, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0}}), "unknown"},
      {__LINE__, {}, "unknown"},
      {__LINE__, Text("these are words, not pixels"), "unknown"},
      {__LINE__, Text("BM"), "unknown"},  // two letters alone
      {__LINE__, Shortened(kPngSignature, 1), "unknown"},
      {__LINE__, hugeChunk, "unknown"},
      // Damaged where a marker belongs: the browser may say more.
      {__LINE__, Joined({{0xFF, 0xD8}, JpegSegment(0xE0, {1, 2}), {0x00, 0x00}}), "unknown"},
      {__LINE__, Joined({Shortened(Gif(), 1), {0x99}}), "unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    EXPECT_STREQ(Name(FindPictureEnd(c.file)), c.end);
    // The walk reads forward: once the first bytes hold every header, what
    // they decide, other than that the file is cut short, is final, so a
    // reader may ask them alone first.
    for (std::size_t cut = kPictureEndHeaderBytes; cut < c.file.size(); ++cut) {
      const char* early = Name(FindPictureEnd(Shortened(c.file, c.file.size() - cut)));
      if (std::string(early) != "cut short") {
        EXPECT_STREQ(early, c.end) << "cut at " << cut;
      }
    }
  }
}

}  // namespace
