/*
 * Restores the whole picture from Image2 over the board, then outlines the grid's cells in white,
 * with no blank drawn.
 */
#include "window/Source.h"

void TForm1::ResetBoard() {
  TBitmap& board = Image1->Picture.Bitmap();
  board.Assign(Image2->Picture.Bitmap());
  BlankOnBoard = false;
  // The outlines below read Cells, so a new GridSize must reach it first.
  ComputeCells(Cells, GridSize, CellSize());

  TCanvas& canvas = Image1->Canvas();
  canvas.Pen.Color = clWhite;
  for (int r = 0; r < GridSize; ++r)
    for (int c = 0; c < GridSize; ++c) {
      const TRect& cell = Cells[c][r];  // Right and Bottom: the cell's last pixel
      canvas.MoveTo(cell.Left, cell.Top);
      canvas.LineTo(cell.Right, cell.Top);
      canvas.LineTo(cell.Right, cell.Bottom);
      canvas.LineTo(cell.Left, cell.Bottom);
      canvas.LineTo(cell.Left, cell.Top);
    }
}
