// A long random stream of actions fed straight to the window's handlers,
// with no window: presses anywhere on and around the board with every
// button, keys, Starts, size picks and pictures opened, in any order. After every action the board
// must equal the model's.
//   soak [ACTIONS] [SEED]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "tests/support/RandomPlay.h"

int main(int argc, char** argv) {
  const long actions = argc > 1 ? std::atol(argv[1]) : 200000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                                 : static_cast<unsigned>(std::random_device{}());
  std::printf("soak: %ld actions, seed %u\n", actions, seed);
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  TForm1 form(nullptr);
  BoardModel model(form.Image2->Picture.Bitmap());
  RandomPlay play(form, model, seed, {5, 15, 2, 100, 600});
  long moves = 0;
  for (long step = 0; step < actions; ++step) {
    moves += play.Step();
    if (!play.Agrees()) {
      std::printf("soak: FAILED at action %ld (seed %u): the board differs from the model\n", step, seed);
      return 1;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %ld actions (%ld moves) matched the model in %.2f s\n", actions, moves, seconds);
  return 0;
}
