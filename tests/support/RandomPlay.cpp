/*
 * Plays random actions on the form and repeats each on a model of the board, so that a test can
 * compare the two after any step. Step draws a number below 1000 and gives each kind of action a
 * slice as wide as its share in the mix; what is left over goes to presses anywhere. It returns
 * whether a key or press moved the blank.
 */
#include "tests/support/RandomPlay.h"

RandomPlay::RandomPlay(TForm1& form, BoardModel& model, unsigned seed, Mix mix)
    : form_(form), model_(model), random_(seed), mix_(mix) {
  // Two pictures unlike the built-in one and each other, every pixel its own.
  for (int i = 0; i < 2; ++i) {
    pictures_[i].SetSize(360, 360);
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 360; ++x)
        pictures_[i].SetPixel(x, y, RGB(x * 255 / 359, (y * 7 + i * 90) & 0xFF, (x ^ y) & 0xFF));
  }
}

void RandomPlay::Key() {
  static const struct {
    std::uint16_t key;
    char direction;  // for the model; 0 for a key that is no arrow
  } keys[] = {{VK_LEFT, 'L'}, {VK_UP, 'U'}, {VK_RIGHT, 'R'}, {VK_DOWN, 'D'}, {'A', 0}, {0x0D, 0} /* Return */};
  const auto& k = keys[Below(6)];
  // Mostly plain; now and then with Shift, Ctrl or Alt, which no arrow plays with.
  const TShiftState shift = Below(4) == 0 ? static_cast<TShiftState>(1 << Below(3)) : 0;
  std::uint16_t key = k.key;
  form_.Image1KeyDown(form_.Image1, key, shift);
  // The model hears only of plain arrows, so a form that moves on any other key stops agreeing.
  if (k.direction && shift == 0) model_.Arrow(k.direction);
}

void RandomPlay::OpenPicture() {
  const TBitmap& picture = pictures_[opened_++ % 2];
  form_.UsePicture(picture);
  model_.UsePicture(picture);
}

bool RandomPlay::Step() {
  const int action = Below(1000);
  if (action < mix_.sizePicks) {
    const int item = Below(10) - 1;  // -1 .. 8: two of them name no entry
    form_.ComboBox1->ItemIndex = item;
    form_.ComboBox1Change(form_.ComboBox1);
    model_.PickSize(item);
    return false;
  }
  if (action < mix_.sizePicks + mix_.starts) {
    form_.Button1Click(form_.Button1);
    model_.Start();
    return false;
  }
  // Taken before the action, to tell afterwards whether the blank moved.
  const int col = form_.BlankCol, row = form_.BlankRow;
  int bound = mix_.sizePicks + mix_.starts + mix_.pictures;
  if (action < bound) {
    OpenPicture();
    return false;
  }
  bound += mix_.keys;
  if (action < bound) {
    Key();
    return col != form_.BlankCol || row != form_.BlankRow;
  }
  // From -40 to 399, so some presses miss the 360-pixel picture on each side.
  int x = Below(440) - 40, y = Below(440) - 40;
  if (action < bound + mix_.pressesNextToBlank) {
    const int s = 360 / form_.GridSize, d = Below(4);
    // One cell right or left of the blank. At an edge this falls outside: with three columns and
    // the blank in the last, x is 360 to 479.
    x = (form_.BlankCol + (d == 0) - (d == 1)) * s + Below(s);
    y = (form_.BlankRow + (d == 2) - (d == 3)) * s + Below(s);
  }
  form_.Image1MouseDown(form_.Image1, static_cast<TMouseButton>(Below(3)), static_cast<TShiftState>(Below(128)), x, y);
  model_.Press(x, y);
  return col != form_.BlankCol || row != form_.BlankRow;
}

bool RandomPlay::Agrees() const {
  return form_.Image1->Picture.Bitmap() == model_.Board() && form_.BlankCol == model_.BlankCol() &&
         form_.BlankRow == model_.BlankRow();
}
