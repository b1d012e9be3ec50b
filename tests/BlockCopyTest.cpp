#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "gui/Bitmap.h"
#include "gui/Canvas.h"
#include "tests/Pixels.h"

namespace {

// The copy rule, pixel by pixel, straight from its definition: slow and
// obvious. |before| is the source as it was before the copy.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

std::vector<std::int64_t> SourcesOf(std::int64_t j, std::int64_t src_len, std::int64_t dst_len) {
  if (dst_len >= src_len) return {CeilDiv((2 * j + 1) * src_len, 2 * dst_len) - 1};
  std::vector<std::int64_t> ks;
  for (std::int64_t k = 0; k < src_len; ++k)
    if (CeilDiv((2 * k + 1) * dst_len, 2 * src_len) - 1 == j) ks.push_back(k);
  return ks;
}

void ModelCopy(TBitmap& dst, const TRect& d, const TBitmap& before, const TRect& s) {
  const std::int64_t dw = d.Right - d.Left, dh = d.Bottom - d.Top, sw = s.Right - s.Left, sh = s.Bottom - s.Top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  for (std::int64_t j = 0; j < dh; ++j)
    for (std::int64_t i = 0; i < dw; ++i) {
      const std::int64_t x = d.Left + i, y = d.Top + j;
      if (!Contains(dst, x, y)) continue;
      TColor value = 0xFFFFFF;
      for (std::int64_t ky : SourcesOf(j, sh, dh))
        for (std::int64_t kx : SourcesOf(i, sw, dw)) {
          const std::int64_t sx = s.Left + kx, sy = s.Top + ky;
          value &= Contains(before, sx, sy) ? before.Pixel(int(sx), int(sy)) : clBlack;
        }
      dst.SetPixel(int(x), int(y), value);
    }
}

struct CopyCase {
  int line;
  TRect dest, source;
};

// Copies within one 13 x 11 bitmap, compared with the model; every pixel
// outside the destination keeps its own tag.
class SameCanvasCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SameCanvasCopy, MatchesTheModel) {
  const CopyCase& c = GetParam();
  SCOPED_TRACE(c.line);
  TBitmap b(13, 11), before(13, 11), expected(13, 11);
  FillTagged(b);
  before.Assign(b);
  expected.Assign(b);
  ModelCopy(expected, c.dest, before, c.source);
  b.Canvas().CopyRect(c.dest, b.Canvas(), c.source);
  EXPECT_TRUE(b == expected);
}

INSTANTIATE_TEST_SUITE_P(Overlapping, SameCanvasCopy,
                         ::testing::Values(
                             // Overlap in each direction: the result is as if the block were read first.
                             CopyCase{__LINE__, {3, 2, 9, 8}, {2, 2, 8, 8}},    // right by one
                             CopyCase{__LINE__, {1, 2, 7, 8}, {2, 2, 8, 8}},    // left by one
                             CopyCase{__LINE__, {2, 3, 8, 9}, {2, 2, 8, 8}},    // down by one
                             CopyCase{__LINE__, {2, 1, 8, 7}, {2, 2, 8, 8}},    // up by one
                             CopyCase{__LINE__, {4, 5, 10, 11}, {2, 2, 8, 8}},  // down and right
                             CopyCase{__LINE__, {0, 0, 6, 6}, {2, 2, 8, 8}},    // up and left
                             CopyCase{__LINE__, {2, 2, 8, 8}, {2, 2, 8, 8}},    // onto itself
                             // Source reaching past each edge: those pixels copy as black.
                             CopyCase{__LINE__, {5, 5, 10, 9}, {-2, -1, 3, 3}},       // past the top-left corner
                             CopyCase{__LINE__, {0, 0, 5, 5}, {10, 8, 15, 13}},       // past the bottom-right corner
                             CopyCase{__LINE__, {1, 1, 12, 10}, {-100, 4, -89, 13}},  // wholly outside
                             // Destination past the edges: the part outside is dropped.
                             CopyCase{__LINE__, {-3, -2, 4, 5}, {4, 4, 11, 11}},  // off the top-left
                             CopyCase{__LINE__, {9, 8, 19, 18}, {0, 0, 10, 10}},  // off the bottom-right
                             // Empty and inverted rectangles copy nothing.
                             CopyCase{__LINE__, {2, 2, 2, 8}, {0, 0, 6, 6}},  // no width
                             CopyCase{__LINE__, {2, 2, 8, 8}, {6, 0, 0, 6}},  // inverted source
                             // Scaled within one bitmap, overlapping.
                             CopyCase{__LINE__, {1, 1, 12, 10}, {2, 2, 6, 5}},   // enlarged
                             CopyCase{__LINE__, {3, 3, 6, 6}, {0, 0, 13, 11}}),  // shrunk
                         [](const auto& info) { return "line" + std::to_string(info.param.line); });

TEST(BlockCopy, BetweenCanvasesLeavesEverythingElseAlone) {
  TBitmap src(9, 7), dst(11, 8), expected(11, 8);
  FillTagged(src);
  Fill(dst, kSentinel);
  expected.Assign(dst);
  ModelCopy(expected, {4, 3, 9, 7}, src, {1, 2, 6, 6});
  dst.Canvas().CopyRect({4, 3, 9, 7}, src.Canvas(), {1, 2, 6, 6});
  ASSERT_TRUE(dst == expected);
  // Hand check of the corners: the block is 5 x 4, Right and Bottom excluded.
  EXPECT_EQ(dst.Pixel(4, 3), Tag(1, 2));
  EXPECT_EQ(dst.Pixel(8, 6), Tag(5, 5));
  EXPECT_EQ(dst.Pixel(9, 6), kSentinel);
  EXPECT_EQ(dst.Pixel(8, 7), kSentinel);
  EXPECT_EQ(dst.Pixel(3, 3), kSentinel);
}

// Hand-worked scaling along one row: enlarging 2 -> 5 takes source pixels
// 0 0 0 1 1 (pixel i takes ceil((2i+1)2/10) - 1); shrinking 5 -> 2 ANDs
// source pixels 0..2 into the first and 3..4 into the second (pixel k lands
// on ceil((2k+1)2/10) - 1).
TEST(BlockCopy, ScalesByTheStretchRule) {
  TBitmap src(5, 1);
  const TColor a = RGB(0xF0, 0x0F, 0xFF), b = RGB(0x3C, 0xFF, 0x0F), c = RGB(0xFF, 0x33, 0xF0);
  src.SetPixel(0, 0, a);
  src.SetPixel(1, 0, b);
  src.SetPixel(2, 0, c);
  src.SetPixel(3, 0, clWhite);
  src.SetPixel(4, 0, a);

  TBitmap wide(5, 1);
  wide.Canvas().CopyRect({0, 0, 5, 1}, src.Canvas(), {0, 0, 2, 1});
  EXPECT_EQ(wide.Pixel(0, 0), a);
  EXPECT_EQ(wide.Pixel(1, 0), a);
  EXPECT_EQ(wide.Pixel(2, 0), a);
  EXPECT_EQ(wide.Pixel(3, 0), b);
  EXPECT_EQ(wide.Pixel(4, 0), b);

  TBitmap narrow(2, 1);
  narrow.Canvas().CopyRect({0, 0, 2, 1}, src.Canvas(), {0, 0, 5, 1});
  EXPECT_EQ(narrow.Pixel(0, 0), a & b & c);
  EXPECT_EQ(narrow.Pixel(1, 0), clWhite & a);
}

TEST(BlockCopy, ScaledCopiesMatchTheModel) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coord(-6, 16), size(1, 14);
  for (int round = 0; round < 400; ++round) {
    TBitmap src(9, 7), dst(11, 8), expected(11, 8);
    FillTagged(src);
    Fill(dst, kSentinel);
    expected.Assign(dst);
    const int dl = coord(random), dt = coord(random), sl = coord(random), st = coord(random);
    const TRect d{dl, dt, dl + size(random), dt + size(random)};
    const TRect s{sl, st, sl + size(random), st + size(random)};
    SCOPED_TRACE(::testing::Message() << "round " << round);
    ModelCopy(expected, d, src, s);
    dst.Canvas().CopyRect(d, src.Canvas(), s);
    ASSERT_TRUE(dst == expected);
  }
}

TEST(BlockCopy, ExtremeRectanglesTouchNothingOutside) {
  const int far[] = {INT_MIN, -1000000, -1, 0, 5, 1000000, INT_MAX};
  TBitmap src(6, 5), dst(7, 4);
  FillTagged(src);
  for (int a : far)
    for (int b : far) {
      dst.Canvas().CopyRect({a, 0, b, 3}, src.Canvas(), {0, a, 4, b});
      dst.Canvas().CopyRect({0, a, 5, b}, src.Canvas(), {b, 0, a, 4});
      dst.Canvas().CopyRect({a, a, b, b}, dst.Canvas(), {0, 0, 7, 4});
    }
  SUCCEED();  // the sanitizer build catches any stray access
}

TEST(BlockCopy, ReportsTheClippedDestination) {
  TBitmap src(10, 10), dst(10, 10);
  std::vector<TRect> changes;
  dst.OnChange = [&](const TRect& r) { changes.push_back(r); };
  dst.Canvas().CopyRect({7, -2, 14, 5}, src.Canvas(), {0, 0, 7, 7});
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (TRect{7, 0, 10, 5}));
}

}  // namespace
