#pragma once

#include <array>
#include <optional>

#include "gui/raster/Rect.h"

// The board's geometry and rules, as small functions over its state.

constexpr int kMaxGridSize = 10;

// Rectangle of each cell, indexed [column][row]. Right and Bottom are the
// cell's last pixel column and row (inclusive).
using TCellTable = std::array<std::array<TRect, kMaxGridSize>, kMaxGridSize>;

struct CellIndex {
  int Col = 0;
  int Row = 0;
  friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

// The grid size each entry of the size list gives, by list position. There
// is no 7 x 7. The list's texts, in the window's description, read "N x N"
// for these N; a test holds the two together.
inline constexpr std::array<int, 7> kGridSizes = {3, 4, 5, 6, 8, 9, 10};

// The grid size for an entry of the size list; a position that names no
// entry keeps |current|.
int GridSizeForItem(int itemIndex, int current);

// Fills the cells of the current grid, row by row; entries outside it keep
// whatever an earlier, larger grid left there.
void ComputeCells(TCellTable& cells, int gridSize, int cellSize);

// The cell of the current grid that holds (x, y), bounds inclusive.
std::optional<CellIndex> HitTest(const TCellTable& cells, int gridSize, int x, int y);

// Whether a pressed cell may slide into the blank: it must be just left of,
// above, below or right of it.
bool IsNextToBlank(CellIndex pressed, CellIndex blank);

bool InsideGrid(CellIndex cell, int gridSize);
