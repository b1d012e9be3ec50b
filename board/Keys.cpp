#include "window/Source.h"

void TForm1::Image1KeyDown(TObject*, std::uint16_t& Key, TShiftState Shift) {
  // Only a plain arrow plays; with a modifier held it is the window's.
  if (Shift & (ssShift | ssCtrl | ssAlt)) return;
  // The piece that an arrow moves lies on the far side of the blank: Left
  // moves the piece right of the blank one cell left, and so on.
  CellIndex piece{BlankCol, BlankRow};
  switch (Key) {
    case VK_LEFT: ++piece.Col; break;
    case VK_RIGHT: --piece.Col; break;
    case VK_UP: ++piece.Row; break;
    case VK_DOWN: --piece.Row; break;
    default: return;
  }
  Key = 0;
  // Until Start or a first move, and after a reset, no blank is drawn: a
  // key would slide a piece over a cell that still shows its own.
  if (BlankOnBoard) MoveIntoBlank(piece);
}
