#include "board/Rules.h"

#include <algorithm>

int GridSizeForItem(int itemIndex, int current) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(kGridSizes.size())) return current;
  return kGridSizes[static_cast<std::size_t>(itemIndex)];
}

void ComputeCells(TCellTable& cells, int gridSize, int cellSize) {
  const int n = std::clamp(gridSize, 0, kMaxGridSize);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      cells[c][r] = TRect{c * cellSize, r * cellSize, c * cellSize + cellSize - 1, r * cellSize + cellSize - 1};
}

std::optional<CellIndex> HitTest(const TCellTable& cells, int gridSize, int x, int y) {
  // Rows then columns, the last match winning: scanning backwards, the first
  // match is that one, and the scan can stop there.
  const int n = std::clamp(gridSize, 0, kMaxGridSize);
  for (int r = n - 1; r >= 0; --r)
    for (int c = n - 1; c >= 0; --c) {
      const TRect& cell = cells[c][r];
      if (cell.Left <= x && x <= cell.Right && cell.Top <= y && y <= cell.Bottom) return CellIndex{c, r};
    }
  return std::nullopt;
}

bool IsNextToBlank(CellIndex pressed, CellIndex blank) {
  const int pc = pressed.Col, pr = pressed.Row, bc = blank.Col, br = blank.Row;
  return (pc + 1 == bc && pr == br) ||  // just left of the blank
         (pc == bc && pr + 1 == br) ||  // just above
         (pc == bc && pr == br + 1) ||  // just below
         (pc == bc + 1 && pr == br);    // just right
}

bool InsideGrid(CellIndex cell, int gridSize) {
  return cell.Col >= 0 && cell.Row >= 0 && cell.Col < gridSize && cell.Row < gridSize;
}
