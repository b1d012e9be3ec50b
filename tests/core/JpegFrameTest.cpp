// What decoding a JPEG holds on the way, from its frame and first scan:
// nothing beyond a few rows for one scan of every component, every
// coefficient where the file is progressive or its components come apart.

#include <gtest/gtest.h>

#include <vector>

#include "gui/services/JpegFrame.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A frame of |width| x |height| whose components are sampled as |sampling|
// says (horizontal in the high half of each byte), under |marker|.
Bytes Frame(std::uint8_t marker, int width, int height, Bytes sampling) {
  const std::size_t length = 8 + sampling.size() * 3;
  Bytes frame = {0xFF,
                 marker,
                 std::uint8_t(length >> 8),
                 std::uint8_t(length),
                 8,
                 std::uint8_t(height >> 8),
                 std::uint8_t(height),
                 std::uint8_t(width >> 8),
                 std::uint8_t(width),
                 std::uint8_t(sampling.size())};
  for (std::size_t i = 0; i < sampling.size(); ++i) frame.insert(frame.end(), {std::uint8_t(i + 1), sampling[i], 0});
  return frame;
}

// A scan of |components| components; its tables and data do not matter here.
Bytes Scan(int components) {
  Bytes scan = {0xFF, 0xDA, 0, std::uint8_t(6 + 2 * components), std::uint8_t(components)};
  for (int i = 0; i < components; ++i) {
    scan.push_back(std::uint8_t(i + 1));  // the component, then its tables
    scan.push_back(0);
  }
  for (const std::uint8_t rest : {0, 63, 0, 0x12, 0x34}) scan.push_back(rest);
  return scan;
}

Bytes Jpeg(std::vector<Bytes> segments) {
  Bytes file = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0};  // an application segment before the frame
  for (const Bytes& s : segments) file.insert(file.end(), s.begin(), s.end());
  return file;
}

constexpr std::uint8_t kBaseline = 0xC0, kProgressive = 0xC2;
const Bytes kHalvedColour = {0x22, 0x11, 0x11};  // 4:2:0, as cameras store it
const Bytes kFullColour = {0x11, 0x11, 0x11};

TEST(JpegFrame, WhatTheDecoderHoldsFollowsTheFrameAndItsFirstScan) {
  const struct {
    const char* what;
    Bytes file;
    std::int64_t heldBytes;
    int width = 3000;
  } cases[] = {
      {"one scan of every component", Jpeg({Frame(kBaseline, 3000, 2000, kHalvedColour), Scan(3)}), 0},
      // 375 x 250 blocks of brightness, 188 x 125 of each colour, at 128 bytes a block.
      {"progressive", Jpeg({Frame(kProgressive, 3000, 2000, kHalvedColour), Scan(3)}),
       (375 * 250 + 2 * 188 * 125) * 128},
      {"progressive, full colour", Jpeg({Frame(kProgressive, 3000, 2000, kFullColour), Scan(3)}), 3 * 375 * 250 * 128},
      // A baseline file whose components come in scans of their own.
      {"a scan of one component first", Jpeg({Frame(kBaseline, 3000, 2000, kHalvedColour), Scan(1)}),
       (375 * 250 + 2 * 188 * 125) * 128},
      {"the first scan past what was read", Jpeg({Frame(kBaseline, 3000, 2000, kHalvedColour)}),
       (375 * 250 + 2 * 188 * 125) * 128},
      {"grey, one scan", Jpeg({Frame(kBaseline, 9, 7, {0x11}), Scan(1)}), 0, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<JpegFrame> frame = JpegFrameOf(c.file);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, c.width);
    EXPECT_EQ(frame->heldBytes, c.heldBytes);
  }
}

TEST(JpegFrame, NoneWhereThereIsNoJpegOrItsFrameIsOutOfPlace) {
  Bytes cut = Jpeg({Frame(kBaseline, 3000, 2000, kHalvedColour)});
  cut.erase(cut.end() - 2, cut.end());  // (a resize makes GCC 12 warn at -O1 of a size that could wrap)
  Bytes badSampling = Jpeg({Frame(kBaseline, 3000, 2000, {0x22, 0x05, 0x11}), Scan(3)});
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"no JPEG", {0x89, 'P', 'N', 'G'}},
      {"empty", {}},
      {"a scan before any frame", Jpeg({Scan(3)})},
      {"two frames", Jpeg({Frame(kBaseline, 30, 20, kFullColour), Frame(kBaseline, 30, 20, kFullColour), Scan(3)})},
      {"the frame cut short", cut},
      {"a sampling factor of 0", badSampling},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(JpegFrameOf(c.file).has_value());
  }
}

}  // namespace
