// Bitmaps of more detail. Every drawing call, given logical coordinates, is
// carried out on the k-times grid, so it draws what it draws at k = 1 with
// each pixel a k x k block. A block copy moves the device pixels of its
// block, at the source's own detail.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "assets/Embedded.h"
#include "board/Rules.h"
#include "gui/raster/AreaScale.h"
#include "gui/raster/Bitmap.h"
#include "gui/raster/Bmp.h"
#include "gui/raster/Canvas.h"
#include "gui/raster/Exception.h"
#include "tests/support/BoardModel.h"
#include "tests/support/CopyModel.h"
#include "tests/support/Pixels.h"
#include "tests/support/RandomPlay.h"
#include "window/Source.h"

namespace {

// Every device pixel of |b| its own colour: a picture's own detail.
void TagDevicePixels(TBitmap& b) {
  TBitmap tagged(b.DeviceWidth(), b.DeviceHeight());
  FillTagged(tagged);
  for (int y = 0; y < b.DeviceHeight(); ++y)
    std::memcpy(b.Scanline(y), tagged.Scanline(y), std::size_t(b.DeviceWidth()) * 3);
}

struct Drawing {
  const char* name;
  // Draws on |target|; |source| is a second, tagged bitmap of the same detail.
  std::function<void(TCanvas& target, TCanvas& source)> draw;
  friend void PrintTo(const Drawing& d, std::ostream* os) { *os << d.name; }
};

class AtMoreDetail : public ::testing::TestWithParam<Drawing> {};

// Not square, so that a swapped x and y would show.
TEST_P(AtMoreDetail, DrawsWhatItDrawsAtOneMagnified) {
  TBitmap target(23, 17), source(19, 13);
  Fill(target, kSentinel);
  FillTagged(source);
  TBitmap expected;
  expected.Assign(target);
  TBitmap source1;
  source1.Assign(source);
  GetParam().draw(expected.Canvas(), source1.Canvas());
  for (int k : {2, 3}) {
    SCOPED_TRACE(k);
    TBitmap detailed, detailedSource, want;
    Magnified(target, k, detailed);
    Magnified(source, k, detailedSource);
    GetParam().draw(detailed.Canvas(), detailedSource.Canvas());
    Magnified(expected, k, want);
    EXPECT_TRUE(detailed == want);
    if (GetParam().name == std::string("CopyWithinOneBitmap")) continue;
    TBitmap sourceWant;
    Magnified(source1, k, sourceWant);
    EXPECT_TRUE(detailedSource == sourceWant) << "the source changed";
  }
}

void Line(TCanvas& c, int width, TColor color, int x0, int y0, int x1, int y1) {
  c.Pen.Width = width;
  c.Pen.Color = color;
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, AtMoreDetail,
    ::testing::Values(Drawing{"Pixels",
                              [](TCanvas& c, TCanvas&) {
                                for (auto [x, y] : {std::pair{0, 0}, {22, 16}, {-1, 3}, {23, 3}, {5, 17}, {11, 8}})
                                  c.Pixels[x][y] = clWhite;
                              }},
                      Drawing{"ThinLines",
                              [](TCanvas& c, TCanvas&) {
                                Line(c, 1, clWhite, 0, 0, 22, 0);
                                Line(c, 1, clWhite, 3, 16, 3, 1);
                                Line(c, 1, clBlack, 1, 2, 20, 15);
                                Line(c, 1, clWhite, 21, 1, 4, 14);
                                Line(c, 1, clBlack, -30, -7, 40, 30);  // from far outside, clipped
                              }},
                      Drawing{"WideLines",
                              [](TCanvas& c, TCanvas&) {
                                for (int w = 2; w <= 5; ++w) Line(c, w, w % 2 ? clWhite : clBlack, w, 1, 20 - w, 15);
                                Line(c, 2, clWhite, 0, 8, 22, 8);
                                Line(c, 3, clBlack, 22, 0, 22, 16);  // on the edge, half outside
                              }},
                      // A cell's frame and a blank tile's outline, as the game draws them.
                      Drawing{"Frames",
                              [](TCanvas& c, TCanvas&) {
                                c.Pen.Color = clWhite;
                                c.Pen.Width = 1;
                                c.MoveTo(2, 2);
                                for (auto [x, y] : {std::pair{12, 2}, {12, 12}, {2, 12}, {2, 2}}) c.LineTo(x, y);
                                c.Pen.Width = 2;
                                c.MoveTo(14, 1);
                                for (auto [x, y] : {std::pair{14, 9}, {21, 9}, {21, 1}, {14, 1}}) c.LineTo(x, y);
                              }},
                      // Right - Left by Bottom - Top logical pixels: the block's last
                      // column and row stay.
                      Drawing{"Copy",
                              [](TCanvas& c, TCanvas& s) {
                                c.CopyRect({4, 3, 13, 10}, s, {2, 1, 11, 8});
                              }},
                      Drawing{"CopyFromPastTheSource",
                              [](TCanvas& c, TCanvas& s) {
                                c.CopyRect({0, 0, 12, 9}, s, {12, 8, 24, 17});
                              }},
                      Drawing{"CopyPastTheTarget",
                              [](TCanvas& c, TCanvas& s) {
                                c.CopyRect({-3, 12, 9, 21}, s, {0, 0, 12, 9});
                              }},
                      Drawing{"CopyWithinOneBitmap",
                              [](TCanvas& c, TCanvas&) {
                                c.CopyRect({5, 4, 17, 14}, c, {4, 3, 16, 13});
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// A block copy moves the device pixels of its block: a picture's own detail
// comes across whole, and the block ends where Right - Left ends.
TEST(Detail, ACopyKeepsThePicturesOwnDetail) {
  TBitmap picture, board, shown;
  picture.SetDetail(2);
  picture.SetSize(10, 7);
  TagDevicePixels(picture);
  board.SetDetail(2);
  board.SetSize(10, 7);
  Fill(board, kSentinel);
  board.Canvas().CopyRect({5, 3, 9, 6}, picture.Canvas(), {1, 2, 5, 5});
  DeviceBitmap(board, shown);
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) {
      const bool inside = x >= 10 && x < 18 && y >= 6 && y < 12;
      ASSERT_EQ(shown.Pixel(x, y), inside ? Tag(x - 8, y - 2) : kSentinel) << x << "," << y;
    }
}

// A scaled copy scales the device pixels, as the copy model scales pixels at
// detail 1: a picture shrunk onto a detailed board keeps the finer detail.
TEST(Detail, AScaledCopyScalesTheDevicePixels) {
  const struct {
    const char* name;
    TRect dest, source;
  } copies[] = {{"enlarged", {1, 1, 22, 16}, {3, 2, 10, 7}}, {"shrunk", {2, 2, 9, 7}, {0, 0, 19, 13}}};
  for (int k : {2, 3})
    for (const auto& c : copies) {
      SCOPED_TRACE(::testing::Message() << c.name << " at " << k);
      TBitmap target, source;
      target.SetDetail(k);
      target.SetSize(23, 17);
      Fill(target, kSentinel);
      source.SetDetail(k);
      source.SetSize(19, 13);
      TagDevicePixels(source);
      TBitmap expected, sourcePixels, got;
      DeviceBitmap(target, expected);
      DeviceBitmap(source, sourcePixels);
      auto times = [k](const TRect& r) { return TRect{r.Left * k, r.Top * k, r.Right * k, r.Bottom * k}; };
      ModelCopy(expected, times(c.dest), sourcePixels, times(c.source));
      target.Canvas().CopyRect(c.dest, source.Canvas(), c.source);
      DeviceBitmap(target, got);
      EXPECT_TRUE(got == expected);
    }
}

TEST(Detail, ChangesAreReportedInLogicalPixels) {
  TBitmap b;
  b.SetDetail(3);
  b.SetSize(10, 8);
  std::vector<TRect> changed;
  b.OnChange = [&](const TRect& r) { changed.push_back(r); };
  b.Canvas().Pixels[4][5] = clWhite;
  b.Canvas().CopyRect({1, 1, 4, 3}, b.Canvas(), {5, 5, 8, 7});
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0], (TRect{4, 5, 5, 6}));
  EXPECT_EQ(changed[1], (TRect{1, 1, 4, 3}));
  EXPECT_EQ(b.Width(), 10);
  EXPECT_EQ(b.DeviceWidth(), 30);
}

TEST(Detail, OnlyAWholeFactorWithinBoundsIsTaken) {
  TBitmap b(4, 4);
  EXPECT_THROW(b.SetDetail(0), Exception);
  EXPECT_THROW(b.SetDetail(TBitmap::kMaxDetail + 1), Exception);
  EXPECT_EQ(b.Detail(), 1);
  TBitmap large(TBitmap::kMaxSide / 2 + 1, 1);
  EXPECT_THROW(large.SetDetail(2), Exception);
  EXPECT_EQ(large.Detail(), 1);
}

// The whole game on bitmaps of more detail plays as at k = 1, magnified:
// nothing in the game knows of the detail.
TEST(Detail, TheGameAtMoreDetailIsTheGameMagnified) {
  for (int k : {2, 3}) {
    SCOPED_TRACE(k);
    TForm1 form(nullptr);
    TBitmap picture, detailed;
    picture.Assign(form.Image2->Picture.Bitmap());
    Magnified(picture, k, detailed);
    form.Image3->Picture.Bitmap().SetDetail(k);
    form.UsePicture(detailed);
    BoardModel model(picture);
    RandomPlay play(form, model, 1234u + unsigned(k), {30, 50, 0, 100, 560});
    TBitmap want;
    for (int step = 0; step < 400; ++step) {
      play.Step();
      Magnified(model.Board(), k, want);
      ASSERT_TRUE(form.Image1->Picture.Bitmap() == want) << "step " << step;
    }
  }
}

// A window moved to a screen of another scale and back finds the board
// exactly as it left it. The pictures' detail is only ever raised, by a
// whole factor, and never lowered, because painting scales down by area.
// So no round trip magnifies the board into blocks or blurs its lines.
// Play goes on at whatever detail the pictures then hold.
TEST(Detail, AScreenRoundTripLeavesTheBoardAsItWas) {
  const struct {
    int line, from, via, held;  // screen details, and the detail held after
  } trips[] = {
      {__LINE__, 2, 1, 2},  // lowering to 1 would magnify the board into blocks
      {__LINE__, 2, 3, 4},  // 2 to 3 would blur every line; the next whole multiple keeps them
      {__LINE__, 1, 3, 3},
      {__LINE__, 3, 4, 3},  // no whole multiple of 3 fits a bitmap: kept
  };
  for (const auto& t : trips) {
    SCOPED_TRACE(t.line);
    TComponent owner;
    owner.SetScreenDetail(t.from);
    TForm1 form(&owner);
    TBitmap picture;
    picture.Assign(form.Image2->Picture.Bitmap());
    BoardModel model(picture);
    form.Button1Click(form.Button1);
    model.Start();
    for (const auto& [x, y] : {std::pair{300, 200}, std::pair{200, 200}, std::pair{200, 300}}) {
      form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, x, y);
      model.Press(x, y);
    }
    ASSERT_TRUE(form.Image1->Picture.Bitmap() == model.Board());

    form.SetScreenDetail(t.via);
    form.SetScreenDetail(t.from);
    EXPECT_EQ(form.ScreenDetail(), t.held);
    for (TImage* image : {form.Image1, form.Image2, form.Image3})
      EXPECT_EQ(image->Picture.Bitmap().Detail(), t.held) << image->Name;
    TBitmap shown;
    shown.Assign(form.Image1->Picture.Bitmap());
    ChangeDetail(shown, t.from);  // as a screen of the first scale shows it
    EXPECT_TRUE(shown == model.Board()) << "the round trip changed the board";

    form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, 300, 300);
    model.Press(300, 300);
    TBitmap want;
    want.Assign(model.Board());
    ChangeDetail(want, t.held);
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == want) << "a press after the round trip";
  }
}

// A change of detail keeps what a bitmap shows: a whole enlargement repeats
// each pixel, and what is drawn on the logical grid stays exact between any
// two details.
TEST(Detail, AChangeOfDetailKeepsWhatTheBitmapShows) {
  TBitmap picture(12, 9);
  FillTagged(picture);
  const struct { int from, to; } changes[] = {{1, 2}, {1, 3}, {2, 3}, {3, 2}, {3, 1}, {4, 3}};
  for (const auto& c : changes) {
    SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
    TBitmap b, want;
    Magnified(picture, c.from, b);
    int told = 0;
    b.OnChange = [&](const TRect& r) { told += r == TRect{0, 0, 12, 9}; };
    ChangeDetail(b, c.to);
    Magnified(picture, c.to, want);
    EXPECT_TRUE(b == want);
    EXPECT_EQ(told, 1);
  }
}

// Scaled by area to a fractional size, every white line of a detailed
// board carries the same white across it, wherever it falls: the outer
// edges, one pixel wide, and the seams between cells, two.
TEST(Detail, AreaScalingGivesEveryLineTheSameWhite) {
  TBitmap board;
  board.SetDetail(2);
  board.SetSize(360, 1);
  std::vector<std::pair<int, int>> lines = {{0, 1}};  // first pixel, width
  for (int x = 39; x < 359; x += 40) lines.push_back({x, 2});
  lines.push_back({359, 1});
  for (const auto& [x, n] : lines)
    for (int i = 0; i < n; ++i) board.SetPixel(x + i, 0, clWhite);
  for (int width : {450, 540, 630}) {
    SCOPED_TRACE(width);
    std::vector<std::uint8_t> row(std::size_t(width) * 3 + 4);
    ScaleArea(board, width, 1, TRect{0, 0, width, 1}, row.data(), row.size());
    for (const auto& [x, n] : lines) {
      int white = 0;
      for (int d = x * width / 360 - 1; d <= (x + n) * width / 360 + 1; ++d)
        if (d >= 0 && d < width) white += row[std::size_t(d) * 3];
      EXPECT_NEAR(white, 255.0 * n * width / 360, 255.0 * 0.02) << "the line at " << x;
    }
  }
}

// A result of no pixels, or of sides below zero, is written nowhere: the
// area is clipped to nothing, whatever it asks for.
TEST(Detail, AreaScalingToNoPixelsWritesNothing) {
  TBitmap from;
  from.SetSize(4, 3);
  const struct {
    const char* what;
    int width, height;
  } sizes[] = {{"no width", 0, 5}, {"a width below zero", -6, 5}, {"a height below zero", 6, -5}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.what);
    std::vector<std::uint8_t> rows(64, 0xA5);  // a sentinel
    ScaleArea(from, s.width, s.height, TRect{-2, -2, 6, 6}, rows.data(), 16);
    EXPECT_EQ(rows, std::vector<std::uint8_t>(64, 0xA5));
  }
}

// The built-in picture is the one drawn for the screen's detail; a screen
// of more detail than any drawing gets the finest one, enlarged. The icon is
// the window system's to scale.
TEST(Detail, TheBuiltInPictureIsDrawnForTheScreensDetail) {
  const auto files = embedded::PuzzlePicture();
  ASSERT_EQ(files.size(), 3u);
  for (int k = 1; k <= TBitmap::kMaxDetail; ++k) {
    SCOPED_TRACE(k);
    TComponent owner;  // as the application object, on a screen of detail k
    owner.SetScreenDetail(k);
    TForm1 form(&owner);
    TBitmap want;
    ReadBmp(files[std::size_t(std::min(k, 3) - 1)], want, std::min(k, 3));
    ChangeDetail(want, k);
    EXPECT_TRUE(form.Image2->Picture.Bitmap() == want);
    EXPECT_EQ(form.Image1->Picture.Bitmap().Detail(), k);
    EXPECT_EQ(form.Icon.Bitmap().Detail(), 1);
  }
}

// The finer drawings are the same picture: brought down to 360 x 360 they
// differ from it by little more than the painter's grain.
TEST(Detail, TheFinerPuzzlesShowTheSamePicture) {
  const auto files = embedded::PuzzlePicture();
  TBitmap picture;
  ReadBmp(files[0], picture);
  for (int k : {2, 3}) {
    SCOPED_TRACE(k);
    TBitmap finer;
    ReadBmp(files[std::size_t(k - 1)], finer, k);
    ChangeDetail(finer, 1);
    double difference = 0;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 360 * 3; ++x) difference += std::abs(finer.Scanline(y)[x] - picture.Scanline(y)[x]);
    EXPECT_LT(difference / (360.0 * 360 * 3), 6.0);
  }
}

TEST(Detail, ABmpIsReadAtADetailItsSidesAllow) {
  TBitmap b;
  ReadBmp(embedded::PuzzlePicture()[1], b, 2);
  EXPECT_EQ(b.Width(), 360);
  EXPECT_EQ(b.DeviceWidth(), 720);
  EXPECT_THROW(ReadBmp(embedded::PuzzlePicture()[1], b, 0), Exception);
  TBitmap odd(5, 3);
  const std::vector<std::uint8_t> file = WriteBmp(odd);
  EXPECT_THROW(ReadBmp(file, b, 2), Exception);
  EXPECT_EQ(b.DeviceWidth(), 720);  // left as it was
  EXPECT_NO_THROW(ReadBmp(file, b, 1));
}

}  // namespace
