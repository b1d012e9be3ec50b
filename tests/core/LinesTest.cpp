#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "gui/raster/Int128.h"
#include "tests/support/Pixels.h"

namespace {

using Rows = std::vector<std::string>;

struct Point {
  std::int64_t x, y;
};

// The line rule, slow and obvious: step i of the major axis has the minor
// offset i * minor / major rounded half up. A thin line sets every point but
// the last; a wider pen sets, around every point, the pixels of its w x w
// footprint (from x - w/2) whose centres lie within w/2 of the footprint's
// centre, or the whole footprint for w <= 2. Only points near the bitmap are
// visited, so lines from far away stay cheap.
void ModelLine(TBitmap& b, Point from, Point to, int w) {
  const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1, minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const std::int64_t major0 = xMajor ? from.x : from.y, minor0 = xMajor ? from.y : from.x;
  const std::int64_t last = w == 1 ? major - 1 : major;
  // Only steps whose major coordinate lies near the bitmap can paint.
  const std::int64_t near = xMajor ? b.Width() : b.Height();
  for (std::int64_t along = -w; along < near + w; ++along) {
    const std::int64_t i = (along - major0) * majorSign;
    if (i < 0 || i > last) continue;
    const std::int64_t offset =
        major == 0 ? 0 : static_cast<std::int64_t>((2 * Int128(i) * minor + major) / (2 * Int128(major)));
    const std::int64_t m = minor0 + minorSign * offset;
    const std::int64_t x = xMajor ? along : m, y = xMajor ? m : along;
    const std::int64_t left = x - w / 2, top = y - w / 2;
    for (std::int64_t py = top; py < top + w; ++py)
      for (std::int64_t px = left; px < left + w; ++px) {
        const std::int64_t ddx = 2 * px + 1 - (2 * left + w), ddy = 2 * py + 1 - (2 * top + w);
        if (w >= 3 && ddx * ddx + ddy * ddy > std::int64_t{w} * w) continue;
        if (Contains(b, px, py)) b.SetPixel(int(px), int(py), clWhite);
      }
  }
}

struct LineCase {
  int line;
  int width;
  std::vector<std::pair<int, int>> points;  // MoveTo the first, LineTo the rest
  Rows expected;                            // on a 7 x 5 black bitmap
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << "line " << c.line; }
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PaintsExactlyTheExpectedPixels) {
  const LineCase& c = GetParam();
  SCOPED_TRACE(c.line);
  TBitmap b(7, 5);
  TCanvas& canvas = b.Canvas();
  canvas.Pen.Color = clWhite;
  canvas.Pen.Width = c.width;
  canvas.MoveTo(c.points[0].first, c.points[0].second);
  for (std::size_t i = 1; i < c.points.size(); ++i) canvas.LineTo(c.points[i].first, c.points[i].second);
  EXPECT_EQ(Art(b), c.expected);
  EXPECT_EQ(canvas.PenX(), c.points.back().first);
  EXPECT_EQ(canvas.PenY(), c.points.back().second);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(
        // A thin line leaves out its end point, whichever way it runs.
        LineCase{__LINE__, 1, {{1, 1}, {4, 1}}, {".......", ".###...", ".......", ".......", "......."}},
        LineCase{__LINE__, 1, {{4, 1}, {1, 1}}, {".......", "..###..", ".......", ".......", "......."}},
        LineCase{__LINE__, 1, {{2, 0}, {2, 3}}, {"..#....", "..#....", "..#....", ".......", "......."}},
        LineCase{__LINE__, 1, {{2, 3}, {2, 0}}, {".......", "..#....", "..#....", "..#....", "......."}},
        LineCase{__LINE__, 1, {{3, 2}, {3, 2}}, {".......", ".......", ".......", ".......", "......."}},
        // The closed square sets its whole outline, corners included.
        LineCase{__LINE__,
                 1,
                 {{1, 1}, {5, 1}, {5, 3}, {1, 3}, {1, 1}},
                 {".......", ".#####.", ".#...#.", ".#####.", "......."}},
        // Diagonals: Bresenham steps rounded half up, end point left out.
        LineCase{__LINE__, 1, {{0, 0}, {4, 4}}, {"#......", ".#.....", "..#....", "...#...", "......."}},
        LineCase{__LINE__, 1, {{0, 0}, {6, 2}}, {"##.....", "..###..", ".....#.", ".......", "......."}},
        LineCase{__LINE__, 1, {{6, 4}, {0, 2}}, {".......", ".......", ".#.....", "..###..", ".....##"}},
        // Lines running off the bitmap keep their slope inside it.
        LineCase{__LINE__, 1, {{-3, -3}, {9, 9}}, {"#......", ".#.....", "..#....", "...#...", "....#.."}},
        LineCase{__LINE__, 1, {{-100, 2}, {100, 2}}, {".......", ".......", "#######", ".......", "......."}},
        // A 2-pixel pen paints x-1 and x (y-1 and y) and caps both ends.
        LineCase{__LINE__, 2, {{3, 1}, {3, 3}}, {"..##...", "..##...", "..##...", "..##...", "......."}},
        LineCase{__LINE__, 2, {{1, 2}, {4, 2}}, {".......", "#####..", "#####..", ".......", "......."}},
        LineCase{__LINE__,
                 2,
                 {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}},
                 {"#####..", "#..##..", "#..##..", "#####..", "#####.."}}),
    [](const auto& info) { return "line" + std::to_string(info.param.line); });

// Wide pens against hand-worked footprints and the model. A pen of 3 is a
// full 3 x 3 square; 4 and 5 lose their corners.
struct WideCase {
  const char* name;
  int width;
  Point from, to;
  Rows expected;  // on a 7 x 5 black bitmap; empty: compare with the model only
  friend void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }
};

class WideLineTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideLineTest, PaintsTheModelsPixels) {
  const WideCase& c = GetParam();
  TBitmap b(7, 5), expected(7, 5);
  TCanvas& canvas = b.Canvas();
  canvas.Pen.Color = clWhite;
  canvas.Pen.Width = c.width;
  canvas.MoveTo(int(c.from.x), int(c.from.y));
  canvas.LineTo(int(c.to.x), int(c.to.y));
  ModelLine(expected, c.from, c.to, c.width);
  EXPECT_EQ(Art(b), Art(expected));
  if (!c.expected.empty()) {
    EXPECT_EQ(Art(b), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WideLines, WideLineTest,
    ::testing::Values(
        // A line of no length still stamps its one point (it once divided by zero).
        WideCase{"Pen3NoLength", 3, {3, 2}, {3, 2}, {".......", "..###..", "..###..", "..###..", "......."}},
        WideCase{"Pen4NoLength", 4, {3, 2}, {3, 2}, {"..##...", ".####..", ".####..", "..##...", "......."}},
        WideCase{"Pen5NoLength", 5, {3, 2}, {3, 2}, {"..###..", ".#####.", ".#####.", ".#####.", "..###.."}},
        // One pixel long: both ends are stamped.
        WideCase{"Pen3OnePixel", 3, {2, 2}, {3, 2}, {".......", ".####..", ".####..", ".####..", "......."}},
        WideCase{"Pen4OnePixelDown", 4, {3, 2}, {3, 3}, {}}, WideCase{"Pen5OnePixelDiagonal", 5, {2, 2}, {3, 3}, {}},
        // Along the axes.
        WideCase{"Pen3Horizontal", 3, {1, 2}, {5, 2}, {".......", "#######", "#######", "#######", "......."}},
        WideCase{"Pen4Horizontal", 4, {1, 2}, {5, 2}, {}}, WideCase{"Pen5Vertical", 5, {3, 0}, {3, 4}, {}},
        WideCase{"Pen4VerticalUp", 4, {3, 4}, {3, 0}, {}},
        // Shallow and steep diagonals, both ways.
        WideCase{"Pen3Shallow", 3, {0, 0}, {6, 2}, {}}, WideCase{"Pen4ShallowBack", 4, {6, 4}, {0, 1}, {}},
        WideCase{"Pen5Steep", 5, {1, 0}, {3, 4}, {}}, WideCase{"Pen3SteepBack", 3, {4, 4}, {3, 0}, {}},
        // Partly and wholly outside the bitmap.
        WideCase{"Pen5PartlyOutside", 5, {-3, -2}, {2, 1}, {}}, WideCase{"Pen4CornerOutside", 4, {8, 6}, {8, 6}, {}},
        WideCase{"Pen3AcrossTheBitmap", 3, {-1, 5}, {7, -1}, {}},
        WideCase{"Pen5WhollyOutside", 5, {9, 2}, {9, 2}, {".......", ".......", ".......", ".......", "......."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineTest, ExtremeCoordinatesMatchTheModel) {
  const int far[] = {INT_MIN, -100000, -1, 0, 3, 7, 100000, INT_MAX};
  for (int width : {1, 2, 5})
    for (int x0 : far)
      for (int y1 : far) {
        SCOPED_TRACE(::testing::Message() << "width " << width << ", x0 " << x0 << ", y1 " << y1);
        TBitmap b(7, 5), expected(7, 5);
        TCanvas& canvas = b.Canvas();
        canvas.Pen.Color = clWhite;
        canvas.Pen.Width = width;
        const std::vector<Point> path = {{x0, INT_MIN}, {INT_MAX, y1}, {x0, y1}, {3, 2}};
        canvas.MoveTo(path[0].x, path[0].y);
        for (std::size_t i = 1; i < path.size(); ++i) {
          canvas.LineTo(path[i].x, path[i].y);
          ModelLine(expected, path[i - 1], path[i], width);
        }
        ASSERT_EQ(Art(b), Art(expected));
      }
}

TEST(LineTest, ReportsOnlyTheAreaItPainted) {
  TBitmap b(20, 10);
  std::vector<TRect> changes;
  b.OnChange = [&](const TRect& r) { changes.push_back(r); };
  TCanvas& canvas = b.Canvas();
  canvas.Pen.Color = clWhite;
  canvas.MoveTo(2, 3);
  canvas.LineTo(9, 3);
  canvas.MoveTo(-5, -5);
  canvas.LineTo(-1, -9);  // all outside: no change to report
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (TRect{2, 3, 9, 4}));
}

}  // namespace
