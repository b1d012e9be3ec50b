#include "window/Source.h"

void TForm1::Button1Click(TObject*) {
  BlankCol = GridSize - 1;
  BlankRow = GridSize - 1;
  const int s = CellSize();

  TBitmap& tile = Image3->Picture.Bitmap();
  tile.SetWidth(s);
  tile.SetHeight(s);
  TCanvas& tileCanvas = Image3->Canvas();
  for (int y = 0; y < tile.Height(); ++y)
    for (int x = 0; x < tile.Width(); ++x) tileCanvas.Pixels[x][y] = clBlack;

  tileCanvas.Pen.Color = clWhite;
  tileCanvas.Pen.Width = 2;
  tileCanvas.MoveTo(0, 0);
  tileCanvas.LineTo(0, s - 1);
  tileCanvas.LineTo(s - 1, s - 1);
  tileCanvas.LineTo(s - 1, 0);
  tileCanvas.LineTo(0, 0);

  // The block (0, 0, s - 1, s - 1) is s - 1 pixels a side, like a cell's.
  Image1->Canvas().CopyRect(Cells[BlankCol][BlankRow], tileCanvas, TRect{0, 0, s - 1, s - 1});
  BlankOnBoard = true;

  Image1->SetFocus();  // so that the arrow keys play at once
}

void TForm1::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  if (const std::optional<CellIndex> pressed = HitTest(Cells, GridSize, X, Y)) MoveIntoBlank(*pressed);
}

void TForm1::MoveIntoBlank(CellIndex cell) {
  // After a switch to a smaller grid the blank may lie outside it, and its
  // rectangle in Cells belongs to the old grid: no move until Start. The
  // same holds for a cell outside the grid, which only a key can name.
  const CellIndex blank{BlankCol, BlankRow};
  if (!InsideGrid(cell, GridSize) || !InsideGrid(blank, GridSize) || !IsNextToBlank(cell, blank)) return;

  const int s = CellSize();
  TCanvas& board = Image1->Canvas();
  const TRect& from = Cells[cell.Col][cell.Row];
  // The piece moves first, then the blank tile covers the cell it left.
  board.CopyRect(Cells[BlankCol][BlankRow], board, from);
  board.CopyRect(from, Image3->Canvas(), TRect{0, 0, s - 1, s - 1});
  BlankCol = cell.Col;
  BlankRow = cell.Row;
  BlankOnBoard = true;  // a move before Start draws a blank too
}
