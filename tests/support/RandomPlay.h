#pragma once

#include <random>

#include "tests/support/BoardModel.h"
#include "window/Source.h"

// Random actions given alike to the window's handlers and to the model:
// - size picks, two of them naming no entry;
// - Starts;
// - pictures opened;
// - keys: arrows, plain or with a modifier, and others;
// - presses with any button and modifiers, mostly next to the blank so
//   that play goes somewhere, otherwise anywhere on and around the board.
class RandomPlay {
 public:
  struct Mix {  // chances, per thousand actions
    int sizePicks;
    int starts;
    int pictures;
    int keys;
    int pressesNextToBlank;  // the rest press anywhere
  };

  RandomPlay(TForm1& form, BoardModel& model, unsigned seed, Mix mix);

  // One action; returns whether it moved a piece.
  bool Step();
  // Whether the board and the blank are the model's.
  bool Agrees() const;

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Key();
  void OpenPicture();

  TForm1& form_;
  BoardModel& model_;
  TBitmap pictures_[2];  // opened in turn
  int opened_ = 0;
  std::mt19937 random_;
  Mix mix_;
};
