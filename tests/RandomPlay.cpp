#include "tests/RandomPlay.h"

RandomPlay::RandomPlay(TForm1& form, BoardModel& model, unsigned seed, Mix mix)
    : form_(form), model_(model), random_(seed), mix_(mix) {}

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
  int x = Below(440) - 40, y = Below(440) - 40;
  if (action < mix_.sizePicks + mix_.starts + mix_.pressesNextToBlank) {
    const int s = 360 / form_.GridSize, d = Below(4);
    x = (form_.BlankCol + (d == 0) - (d == 1)) * s + Below(s);
    y = (form_.BlankRow + (d == 2) - (d == 3)) * s + Below(s);
  }
  const int col = form_.BlankCol, row = form_.BlankRow;
  form_.Image1MouseDown(form_.Image1, static_cast<TMouseButton>(Below(3)), static_cast<TShiftState>(Below(128)), x, y);
  model_.Press(x, y);
  return col != form_.BlankCol || row != form_.BlankRow;
}

bool RandomPlay::Agrees() const {
  return form_.Image1->Picture.Bitmap() == model_.Board() && form_.BlankCol == model_.BlankCol() &&
         form_.BlankRow == model_.BlankRow();
}
