/*
 * Plays the puzzle form by calling its event handlers directly, with random input. One test gives
 * the same actions to a BoardModel and compares picture and blank after each; the other needs no
 * model, as it takes its own moves back and expects the starting picture. Both print their seed,
 * which is needed to repeat a failing run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "tests/BoardModel.h"
#include "window/Source.h"

namespace {

unsigned SeedFromTime() { return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()); }

// Random presses anywhere on and around the board with any button, Starts
// and size picks: after every action the board equals the model's.
TEST(Model, RandomPlayMatchesTheModel) {
  const unsigned seed = SeedFromTime();
  std::printf("seed %u\n", seed);
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  TForm1 form(nullptr);
  BoardModel model(form.Image2->Picture.Bitmap());
  TBitmap expected;
  for (int step = 0; step < 1500; ++step) {
    // Out of 100: 0 to 2 pick a size, 3 to 7 start, 8 to 69 press next to the blank and 70 to 99
    // press anywhere.
    const int action = std::uniform_int_distribution<int>(0, 99)(random);
    if (action < 3) {
      const int item = std::uniform_int_distribution<int>(-1, 7)(random);
      form.ComboBox1->ItemIndex = item;
      form.ComboBox1Change(form.ComboBox1);
      model.PickSize(item);
    } else if (action < 8) {
      form.Button1Click(form.Button1);
      model.Start();
    } else {
      // Mostly next to the blank, so that play goes somewhere.
      int x = std::uniform_int_distribution<int>(-20, 380)(random);
      int y = std::uniform_int_distribution<int>(-20, 380)(random);
      if (action < 70) {
        // d picks the neighbour: 0 right, 1 left, 2 below, 3 above. With a grid of 3, s is 120; a
        // blank at column 2, row 0 and d = 1 give x from 120 to 239 and y from 0 to 119. At an
        // edge the point may fall off the board, which the model must handle alike.
        const int s = 360 / form.GridSize, d = std::uniform_int_distribution<int>(0, 3)(random);
        x = (form.BlankCol + (d == 0) - (d == 1)) * s + std::uniform_int_distribution<int>(0, s - 1)(random);
        y = (form.BlankRow + (d == 2) - (d == 3)) * s + std::uniform_int_distribution<int>(0, s - 1)(random);
      }
      const auto button = static_cast<TMouseButton>(std::uniform_int_distribution<int>(0, 2)(random));
      // The model is told only the position, so the test also requires that button and shift state
      // make no difference.
      form.Image1MouseDown(form.Image1, button, static_cast<TShiftState>(random() & 0x7F), x, y);
      model.Press(x, y);
    }
    model.Render(expected);
    ASSERT_TRUE(form.Image1->Picture.Bitmap() == expected) << "step " << step;
    ASSERT_EQ(form.BlankCol, model.BlankCol()) << "step " << step;
    ASSERT_EQ(form.BlankRow, model.BlankRow()) << "step " << step;
  }
}

// After Start, any accepted moves undone in reverse order give back the
// board exactly: no piece is lost.
TEST(Model, MovesUndoneInReverseRestoreTheBoard) {
  const unsigned seed = SeedFromTime();
  std::printf("seed %u\n", seed);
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
      // Noted before the press, because the press moves the blank.
      blanks.emplace_back(form.BlankCol, form.BlankRow);
      form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, c * s + s / 2, r * s + s / 2);
    }
    // A move puts the pressed piece where the blank was, so pressing that old place sends it back.
    // This works only from the last move to the first, when the blank is again beside that piece.
    for (auto it = blanks.rbegin(); it != blanks.rend(); ++it)
      form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, it->first * s, it->second * s);
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == started) << "size item " << item;
  }
}

}  // namespace
