#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "tests/support/CopyModel.h"
#include "tests/support/Pixels.h"

namespace {

struct CopyCase {
  const char* name;
  TRect dest, source;
  friend void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }
};

// Copies within one 13 x 11 bitmap, compared with the model; every pixel
// outside the destination keeps its own tag.
class SameCanvasCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SameCanvasCopy, MatchesTheModel) {
  const CopyCase& c = GetParam();
  TBitmap b(13, 11), before(13, 11), expected(13, 11);
  FillTagged(b);
  before.Assign(b);
  expected.Assign(b);
  ModelCopy(expected, c.dest, before, c.source);
  b.Canvas().CopyRect(c.dest, b.Canvas(), c.source);
  EXPECT_TRUE(b == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Overlapping, SameCanvasCopy,
    ::testing::Values(
        // Overlap in each direction: the result is as if the block were read first.
        CopyCase{"RightByOne", {3, 2, 9, 8}, {2, 2, 8, 8}}, CopyCase{"LeftByOne", {1, 2, 7, 8}, {2, 2, 8, 8}},
        CopyCase{"DownByOne", {2, 3, 8, 9}, {2, 2, 8, 8}}, CopyCase{"UpByOne", {2, 1, 8, 7}, {2, 2, 8, 8}},
        CopyCase{"DownAndRight", {4, 5, 10, 11}, {2, 2, 8, 8}}, CopyCase{"UpAndLeft", {0, 0, 6, 6}, {2, 2, 8, 8}},
        CopyCase{"OntoItself", {2, 2, 8, 8}, {2, 2, 8, 8}},
        // Source reaching past each edge: those pixels copy as black.
        CopyCase{"SourcePastTopLeft", {5, 5, 10, 9}, {-2, -1, 3, 3}},
        CopyCase{"SourcePastBottomRight", {0, 0, 5, 5}, {10, 8, 15, 13}},
        CopyCase{"SourceWhollyOutside", {1, 1, 12, 10}, {-100, 4, -89, 13}},
        // Destination past the edges: the part outside is dropped.
        CopyCase{"DestinationOffTopLeft", {-3, -2, 4, 5}, {4, 4, 11, 11}},
        CopyCase{"DestinationOffBottomRight", {9, 8, 19, 18}, {0, 0, 10, 10}},
        // Empty and inverted rectangles copy nothing.
        CopyCase{"NoWidth", {2, 2, 2, 8}, {0, 0, 6, 6}}, CopyCase{"InvertedSource", {2, 2, 8, 8}, {6, 0, 0, 6}},
        // Scaled within one bitmap, overlapping.
        CopyCase{"EnlargedOverlapping", {1, 1, 12, 10}, {2, 2, 6, 5}},
        CopyCase{"ShrunkOverlapping", {3, 3, 6, 6}, {0, 0, 13, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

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

TEST(BlockCopy, ExtremeRectanglesMatchTheModel) {
  const int far[] = {INT_MIN, -1000000, -1, 0, 5, 1000000, INT_MAX};
  TBitmap src(6, 5);
  FillTagged(src);
  for (int a : far)
    for (int b : far) {
      SCOPED_TRACE(::testing::Message() << a << ", " << b);
      const std::pair<TRect, TRect> copies[] = {{{a, 0, b, 3}, {0, a, 4, b}}, {{0, a, 5, b}, {b, 0, a, 4}}};
      for (const auto& [d, s] : copies) {
        TBitmap dst(7, 4), expected(7, 4);
        Fill(dst, kSentinel);
        expected.Assign(dst);
        dst.Canvas().CopyRect(d, src.Canvas(), s);
        ModelCopy(expected, d, src, s);
        ASSERT_TRUE(dst == expected);
      }
      // Within one bitmap: the model reads a snapshot.
      TBitmap dst(7, 4), before(7, 4), expected(7, 4);
      FillTagged(dst);
      before.Assign(dst);
      expected.Assign(dst);
      dst.Canvas().CopyRect({a, a, b, b}, dst.Canvas(), {0, 0, 7, 4});
      ModelCopy(expected, {a, a, b, b}, before, {0, 0, 7, 4});
      ASSERT_TRUE(dst == expected);
    }
}

// A source with no columns or no rows copies as black, scaled or not (a
// scaled copy from a bitmap of no width once passed a null row to memcpy).
TEST(BlockCopy, AnEmptySourceCopiesAsBlack) {
  for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}})
    for (const TRect& from : {TRect{0, 0, 3, 3}, TRect{0, 0, 2, 5}, TRect{-1, -1, 9, 9}}) {
      SCOPED_TRACE(::testing::Message() << w << " x " << h << ", block " << from.Right - from.Left);
      TBitmap src(w, h), dst(6, 5), expected(6, 5);
      Fill(dst, kSentinel);
      expected.Assign(dst);
      dst.Canvas().CopyRect({1, 1, 4, 4}, src.Canvas(), from);
      ModelCopy(expected, {1, 1, 4, 4}, src, from);
      EXPECT_EQ(Art(dst), Art(expected));
      EXPECT_EQ(dst.Pixel(2, 2), clBlack);
    }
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
