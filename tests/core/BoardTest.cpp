/*
 * Drives the puzzle form through its own event handlers and compares the board in Image1, pixel by
 * pixel, with the source picture in Image2. A framed board has white lines round each cell and the
 * picture everywhere else. The tests cover the starting state, every grid size, and what a reset
 * redraws or keeps.
 */
#include <gtest/gtest.h>

#include "tests/support/Pixels.h"
#include "window/Source.h"

namespace {

// The accessors return references to the form's live bitmaps, so a test that needs an earlier
// state must copy it first.
class Board : public ::testing::Test {
 protected:
  TForm1 form{nullptr};
  const TBitmap& board() { return form.Image1->Picture.Bitmap(); }
  const TBitmap& picture() { return form.Image2->Picture.Bitmap(); }
  void Pick(int item) {
    form.ComboBox1->ItemIndex = item;
    form.ComboBox1Change(form.ComboBox1);
  }
  // Every pixel of column x (or row y when |row|) is white.
  bool WhiteColumn(int x) {
    for (int y = 0; y < 360; ++y)
      if (board().Pixel(x, y) != clWhite) return false;
    return true;
  }
  bool WhiteRow(int y) {
    for (int x = 0; x < 360; ++x)
      if (board().Pixel(x, y) != clWhite) return false;
    return true;
  }
};

TEST_F(Board, StartsFramedForThreeByThree) {
  EXPECT_EQ(form.GridSize, 3);
  EXPECT_EQ(form.BlankCol, 0);
  EXPECT_EQ(form.BlankRow, 0);
  for (int at : {0, 119, 120, 239, 240, 359}) {
    EXPECT_TRUE(WhiteColumn(at)) << at;
    EXPECT_TRUE(WhiteRow(at)) << at;
  }
  EXPECT_EQ(board().Pixel(60, 60), picture().Pixel(60, 60));
  // Shows that the picture is not white here, so the equality above cannot pass on a blank board.
  EXPECT_NE(board().Pixel(60, 60), clWhite);
  EXPECT_EQ(board().Pixel(121, 1), picture().Pixel(121, 1));
  EXPECT_EQ(board().Pixel(118, 118), picture().Pixel(118, 118));
  EXPECT_FALSE(form.Image3->Picture.HasGraphic());
}

// The framed board, derived pixel by pixel from the picture: white on each
// cell's first and last column and row, the picture's own pixel elsewhere.
void ExpectFramed(const TBitmap& board, const TBitmap& picture, int s) {
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 360; ++x) {
      // With s = 120 this picks 0, 119, 120, 239, 240 and 359.
      const bool seam = x % s == 0 || x % s == s - 1 || y % s == 0 || y % s == s - 1;
      ASSERT_EQ(board.Pixel(x, y), seam ? clWhite : picture.Pixel(x, y)) << x << "," << y;
    }
}

TEST_F(Board, EverySizeIsFramedExactly) {
  const int sides[] = {120, 90, 72, 60, 45, 40, 36};
  // Going from the largest grid down makes even the first pick a change from the starting 3 x 3.
  for (int item = 6; item >= 0; --item) {
    SCOPED_TRACE(item);
    Pick(item);
    ExpectFramed(board(), picture(), sides[item]);
  }
}

TEST_F(Board, TenByTenSeamsStandWhereTheCellsMeet) {
  Pick(6);
  for (int x = 36; x < 360; x += 36) {
    EXPECT_TRUE(WhiteColumn(x - 1)) << x;
    EXPECT_TRUE(WhiteColumn(x)) << x;
  }
  EXPECT_TRUE(WhiteColumn(0));
  EXPECT_TRUE(WhiteColumn(359));
  EXPECT_FALSE(WhiteColumn(37));
}

TEST_F(Board, ResetTwiceEqualsOnce) {
  Pick(4);
  TBitmap once;
  once.Assign(board());
  form.ResetBoard();
  EXPECT_TRUE(board() == once);
}

TEST_F(Board, ResetWipesEarlierDrawingButKeepsTheBlank) {
  form.Button1Click(form.Button1);
  // In cells of 120, x 130 falls in column 1 and y 300 in row 2, which becomes the blank.
  form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, 130, 300);
  form.Image1->Canvas().CopyRect({0, 0, 50, 50}, form.Image3->Canvas(), {0, 0, 50, 50});
  ASSERT_EQ(form.BlankCol, 1);
  form.ResetBoard();
  ExpectFramed(board(), picture(), 120);
  EXPECT_EQ(form.BlankCol, 1);
  EXPECT_EQ(form.BlankRow, 2);
}

}  // namespace
