#include <gtest/gtest.h>

#include "assets/Embedded.h"
#include "gui/raster/Bmp.h"
#include "tests/support/BoardModel.h"
#include "tests/support/Pixels.h"
#include "window/Source.h"

namespace {

// The game and the model side by side; every check compares the two.
class Moves : public ::testing::Test {
 protected:
  Moves() : model(form.Image2->Picture.Bitmap()) {}

  TForm1 form{nullptr};
  BoardModel model;

  const TBitmap& board() { return form.Image1->Picture.Bitmap(); }
  void Pick(int item) {
    form.ComboBox1->ItemIndex = item;
    form.ComboBox1Change(form.ComboBox1);
    model.PickSize(item);
  }
  void Start() {
    form.Button1Click(form.Button1);
    model.Start();
  }
  void Press(int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0) {
    form.Image1MouseDown(form.Image1, button, shift, x, y);
    model.Press(x, y);
  }
  void ExpectLikeModel() {
    TBitmap expected, tile;
    model.Render(expected);
    model.RenderTile(tile);
    EXPECT_EQ(form.BlankCol, model.BlankCol());
    EXPECT_EQ(form.BlankRow, model.BlankRow());
    EXPECT_TRUE(board() == expected) << "board differs from the model";
    EXPECT_EQ(form.Image3->Picture.HasGraphic(), tile.Width() > 0);
    if (tile.Width() > 0) {
      EXPECT_TRUE(form.Image3->Picture.Bitmap() == tile) << "tile differs from the model";
    }
  }
};

TEST_F(Moves, StartBlackensTheBottomRightCell) {
  Start();
  EXPECT_EQ(form.BlankCol, 2);
  EXPECT_EQ(form.BlankRow, 2);
  const TBitmap& tile = form.Image3->Picture.Bitmap();
  EXPECT_EQ(tile.Width(), 120);
  EXPECT_EQ(tile.Height(), 120);
  // The 119 x 119 block at (240, 240) shows the tile; the cell's last
  // column and row keep the frame.
  EXPECT_EQ(board().Pixel(240, 240), clWhite);
  EXPECT_EQ(board().Pixel(300, 300), clBlack);
  EXPECT_EQ(board().Pixel(358, 300), clWhite);  // the tile's column s - 2
  EXPECT_EQ(board().Pixel(357, 300), clBlack);
  EXPECT_EQ(board().Pixel(359, 300), clWhite);
  ExpectLikeModel();
}

// The tile's square of two-pixel lines, drawn by Start itself for every
// size, leaves a one-pixel outline top and left and a two-pixel one right
// and bottom, whatever the cell's side.
TEST_F(Moves, StartDrawsTheTileOutlineAtEverySize) {
  const struct { int item, side; } sizes[] = {{0, 120}, {1, 90}, {2, 72}, {3, 60}, {4, 45}, {5, 40}, {6, 36}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.side);
    Pick(size.item);
    Start();
    const TBitmap& tile = form.Image3->Picture.Bitmap();
    ASSERT_EQ(tile.Width(), size.side);
    ASSERT_EQ(tile.Height(), size.side);
    const int s = size.side;
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        const bool outline = x == 0 || y == 0 || x >= s - 2 || y >= s - 2;
        ASSERT_EQ(tile.Pixel(x, y), outline ? clWhite : clBlack) << x << "," << y;
      }
  }
}

TEST_F(Moves, APressNextToTheBlankSlidesItsPiece) {
  Start();
  TBitmap before;
  before.Assign(board());
  Press(130, 300);  // cell (1, 2)
  EXPECT_EQ(form.BlankCol, 1);
  EXPECT_EQ(form.BlankRow, 2);
  for (int y = 0; y < 119; ++y)
    for (int x = 0; x < 119; ++x) ASSERT_EQ(board().Pixel(240 + x, 240 + y), before.Pixel(120 + x, 240 + y));
  EXPECT_EQ(board().Pixel(180, 300), clBlack);
  ExpectLikeModel();
}

TEST_F(Moves, RefusedPressesChangeNothing) {
  Start();
  TBitmap before;
  before.Assign(board());
  const std::pair<int, int> refused[] = {
      {300, 300},  // the blank itself
      {200, 200},  // a diagonal neighbour
      {10, 300},   // two steps away
      {10, 10},    // far away
      {-1, 300},   // outside every cell
      {360, 300}, {300, 360},
  };
  for (auto [x, y] : refused) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    Press(x, y);
    EXPECT_TRUE(board() == before);
    EXPECT_EQ(form.BlankCol, 2);
    EXPECT_EQ(form.BlankRow, 2);
  }
}

TEST_F(Moves, EveryButtonAndModifierMoves) {
  Pick(1);
  Start();
  Press(200, 300, TMouseButton::mbRight);
  Press(200, 200, TMouseButton::mbMiddle, ssShift | ssCtrl);
  Press(100, 200, TMouseButton::mbLeft, ssDouble);
  EXPECT_EQ(form.BlankCol, 1);
  EXPECT_EQ(form.BlankRow, 2);
  ExpectLikeModel();
}

TEST_F(Moves, StartAgainAfterMovesLeavesTheOldBlankBlack) {
  Start();
  Press(130, 300);
  Press(130, 130);
  Start();
  EXPECT_EQ(form.BlankCol, 2);
  EXPECT_EQ(form.BlankRow, 2);
  EXPECT_EQ(board().Pixel(180, 180), clBlack);  // the earlier blank
  EXPECT_EQ(board().Pixel(300, 300), clBlack);
  ExpectLikeModel();
}

TEST_F(Moves, BeforeTheFirstStartTheBlankIsTheTopLeftCell) {
  Press(200, 50);  // cell (1, 0) slides over (0, 0)
  EXPECT_EQ(form.BlankCol, 1);
  EXPECT_EQ(form.BlankRow, 0);
  // The tile control got a fresh black bitmap of its own 105 x 105 size; the
  // 119-pixel block reaches past it, and that part copies as black too.
  EXPECT_EQ(form.Image3->Picture.Bitmap().Width(), 105);
  EXPECT_EQ(board().Pixel(121, 1), clBlack);
  EXPECT_EQ(board().Pixel(120 + 110, 110), clBlack);
  ExpectLikeModel();
  Press(10, 10);
  ExpectLikeModel();
}

TEST_F(Moves, ASizeSwitchKeepsTheBlankWhereItWas) {
  Start();  // blank (2, 2)
  Pick(1);  // 4 x 4: the whole picture returns, no black cell
  EXPECT_EQ(form.BlankCol, 2);
  EXPECT_EQ(form.BlankRow, 2);
  ExpectLikeModel();
  Press(200, 100);  // cell (2, 1) is next to (2, 2): a move, drawn with the old tile
  EXPECT_EQ(form.BlankRow, 1);
  ExpectLikeModel();
}

// The blank of a larger grid lies outside a smaller one, and its rectangle
// in Cells is the old grid's: presses must not copy pieces into it, even on
// a cell that is its neighbour by index.
TEST_F(Moves, ABlankOutsideTheGridRefusesEveryPress) {
  Pick(1);          // 4 x 4
  Start();          // blank (3, 3)
  Press(300, 200);  // cell (3, 2) moves down: blank (3, 2)
  ASSERT_EQ(form.BlankRow, 2);
  Pick(0);  // 3 x 3: the blank (3, 2) lies outside the grid
  TBitmap before;
  before.Assign(board());
  Press(300, 300);  // cell (2, 2): just left of (3, 2) by index
  for (int y = 0; y < 360; y += 40)
    for (int x = 0; x < 360; x += 40) Press(x, y);
  EXPECT_TRUE(board() == before);
  EXPECT_EQ(form.BlankCol, 3);
  EXPECT_EQ(form.BlankRow, 2);
  Start();  // brings the blank back
  Press(130, 300);
  EXPECT_EQ(form.BlankCol, 1);
  ExpectLikeModel();
}

TEST_F(Moves, ThePictureItselfIsNeverDrawnOn) {
  Start();
  Press(130, 300);
  Pick(3);
  TBitmap original;
  ReadBmp(embedded::PuzzlePicture().front(), original);
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == original);
}

}  // namespace
