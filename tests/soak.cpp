// A long random stream of actions fed straight to the window's handlers,
// with no window: presses anywhere on and around the board with every
// button, Starts and size picks in any order. After every action the board
// must equal the model's.
//   soak [ACTIONS] [SEED]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "tests/BoardModel.h"
#include "window/Source.h"

int main(int argc, char** argv) {
  const long actions = argc > 1 ? std::atol(argv[1]) : 200000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                 : static_cast<unsigned>(std::random_device{}());
  std::printf("soak: %ld actions, seed %u\n", actions, seed);
  std::fflush(stdout);
  std::mt19937 random(seed);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

  const auto start = std::chrono::steady_clock::now();
  TForm1 form(nullptr);
  BoardModel model(form.Image2->Picture.Bitmap());
  long moves = 0;
  for (long step = 0; step < actions; ++step) {
    const int action = below(1000);
    if (action < 5) {
      const int item = below(10) - 1;  // -1 .. 8: two of them name no entry
      form.ComboBox1->ItemIndex = item;
      form.ComboBox1Change(form.ComboBox1);
      model.PickSize(item);
    } else if (action < 20) {
      form.Button1Click(form.Button1);
      model.Start();
    } else {
      int x = below(440) - 40, y = below(440) - 40;
      if (action < 700) {  // mostly next to the blank, so that play goes somewhere
        const int s = 360 / form.GridSize, d = below(4);
        x = (form.BlankCol + (d == 0) - (d == 1)) * s + below(s);
        y = (form.BlankRow + (d == 2) - (d == 3)) * s + below(s);
      }
      const int col = form.BlankCol, row = form.BlankRow;
      form.Image1MouseDown(form.Image1, static_cast<TMouseButton>(below(3)), static_cast<TShiftState>(below(128)), x,
                           y);
      model.Press(x, y);
      moves += col != form.BlankCol || row != form.BlankRow;
    }
    if (!(form.Image1->Picture.Bitmap() == model.Board()) || form.BlankCol != model.BlankCol() ||
        form.BlankRow != model.BlankRow()) {
      std::printf("soak: FAILED at action %ld (seed %u): the board differs from the model\n", step, seed);
      return 1;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %ld actions (%ld moves) matched the model in %.2f s\n", actions, moves, seconds);
  return 0;
}
