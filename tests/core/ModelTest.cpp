#include <gtest/gtest.h>

#include <random>

#include "tests/support/BoardModel.h"
#include "tests/support/RandomPlay.h"
#include "tests/support/TestSeed.h"
#include "window/Source.h"

namespace {

// Random presses anywhere on and around the board with any button, keys,
// Starts, size picks and pictures opened: after every action the board
// equals the model's.
TEST(Model, RandomPlayMatchesTheModel) {
  const unsigned seed = TestSeed();
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  TForm1 form(nullptr);
  BoardModel model(form.Image2->Picture.Bitmap());
  // Size picks and Starts often enough that a short run sees many of each.
  RandomPlay play(form, model, seed, {30, 50, 10, 100, 560});
  for (int step = 0; step < 1500; ++step) {
    play.Step();
    TBitmap expected;
    model.Render(expected);
    ASSERT_TRUE(form.Image1->Picture.Bitmap() == expected) << "step " << step;
    ASSERT_EQ(form.BlankCol, model.BlankCol()) << "step " << step;
    ASSERT_EQ(form.BlankRow, model.BlankRow()) << "step " << step;
  }
}

// After Start, any accepted moves undone in reverse order give back the
// board exactly: no piece is lost.
TEST(Model, MovesUndoneInReverseRestoreTheBoard) {
  const unsigned seed = TestSeed();
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  for (int item = 0; item < 7; ++item) {
    TForm1 form(nullptr);
    form.ComboBox1->ItemIndex = item;
    form.ComboBox1Change(form.ComboBox1);
    form.Button1Click(form.Button1);
    TBitmap started;
    started.Assign(form.Image1->Picture.Bitmap());
    const int s = 360 / form.GridSize;
    std::vector<std::pair<int, int>> blanks;  // where the blank was before each move
    for (int move = 0; move < 200; ++move) {
      const int d = std::uniform_int_distribution<int>(0, 3)(random);
      const int c = form.BlankCol + (d == 0) - (d == 1), r = form.BlankRow + (d == 2) - (d == 3);
      if (c < 0 || r < 0 || c >= form.GridSize || r >= form.GridSize) continue;
      blanks.emplace_back(form.BlankCol, form.BlankRow);
      form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, c * s + s / 2, r * s + s / 2);
    }
    for (auto it = blanks.rbegin(); it != blanks.rend(); ++it)
      form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, it->first * s, it->second * s);
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == started) << "size item " << item;
  }
}

}  // namespace
