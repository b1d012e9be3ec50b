/*
 * Draws lines with a canvas pen on small black bitmaps and checks which pixels turn white, where
 * the pen ends and what area is reported as changed. A table of cases runs through one
 * parameterised test, which compares the bitmap, turned into rows of characters by Art, with the
 * rows in the case. Separate tests cover a 2-pixel frame around a tile, coordinates out to the
 * limits of int, and OnChange.
 */
#include <gtest/gtest.h>

#include <climits>

#include "gui/Bitmap.h"
#include "gui/Canvas.h"
#include "tests/Pixels.h"

namespace {

using Rows = std::vector<std::string>;

struct LineCase {
  // Source line of the case: it names the test and appears in the failure trace, so a failure
  // leads back to its table entry.
  int line;
  int width;
  std::vector<std::pair<int, int>> points;  // MoveTo the first, LineTo the rest
  Rows expected;                            // on a 7 x 5 black bitmap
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
  // Each LineTo starts where the one before ended, so a corner left out as an end point is painted
  // as the next line's start.
  for (std::size_t i = 1; i < c.points.size(); ++i) canvas.LineTo(c.points[i].first, c.points[i].second);
  EXPECT_EQ(Art(b), c.expected);
  // The pen rests on the last point even though a thin line leaves that pixel unpainted.
  EXPECT_EQ(canvas.PenX(), c.points.back().first);
  EXPECT_EQ(canvas.PenY(), c.points.back().second);
}

// Test names are made from the line numbers and must differ, so no two cases may begin on the same
// source line. An example of the rounding: {0, 0} to {6, 2} drops a third of a row per column, so
// x = 1 (0.33) stays on row 0, x = 2 (0.67) goes to row 1 and x = 5 (1.67) to row 2.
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

TEST(LineTest, TwoPixelSquareOnTileLeavesTheTileOutline) {
  for (int s : {36, 40, 45, 60, 72, 90, 120}) {
    SCOPED_TRACE(s);
    TBitmap b(s, s);
    TCanvas& canvas = b.Canvas();
    canvas.Pen.Color = clWhite;
    canvas.Pen.Width = 2;
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, s - 1);
    canvas.LineTo(s - 1, s - 1);
    canvas.LineTo(s - 1, 0);
    canvas.LineTo(0, 0);
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        // The pen covers a coordinate and the one before it. At s = 36 the line on x = 0 covers
        // columns -1 and 0, of which only 0 exists, while the line on x = 35 covers 34 and 35: one
        // pixel at left and top, two at right and bottom.
        const bool outline = x == 0 || y == 0 || x >= s - 2 || y >= s - 2;
        ASSERT_EQ(b.Pixel(x, y), outline ? clWhite : clBlack) << x << "," << y;
      }
  }
}

TEST(LineTest, ExtremeCoordinatesTouchNothingOutside) {
  // INT_MAX - INT_MIN does not fit in an int, and -1 and 7 lie just outside the bitmap's columns 0
  // to 6.
  const int far[] = {INT_MIN, -100000, -1, 0, 3, 7, 100000, INT_MAX};
  for (int width : {1, 2, 5})
    for (int x0 : far)
      for (int y1 : far) {
        TBitmap b(7, 5);
        TCanvas& canvas = b.Canvas();
        canvas.Pen.Color = clWhite;
        canvas.Pen.Width = width;
        canvas.MoveTo(x0, INT_MIN);
        canvas.LineTo(INT_MAX, y1);
        canvas.LineTo(x0, y1);
        canvas.LineTo(3, 2);
      }
  SUCCEED();  // the sanitizer build catches any stray access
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
  // Right and bottom are exclusive: columns 2 to 8 of row 3 are painted, which gives 9 and 4.
  EXPECT_EQ(changes[0], (TRect{2, 3, 9, 4}));
}

}  // namespace
