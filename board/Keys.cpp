#include "window/Source.h"

void TForm1::Image1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift) {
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
  // Cells outside the grid hold an older grid's rectangles: never press them.
  if (!InsideGrid(piece, GridSize)) return;
  const TRect& cell = Cells[piece.Col][piece.Row];
  Image1MouseDown(Sender, TMouseButton::mbLeft, Shift, cell.Left, cell.Top);
}
