#pragma once

// The eight ways a photo may be stored, numbered 1 to 8 as EXIF numbers
// them (1 upright, 6 turned a quarter anticlockwise, ...), and what puts
// a square of them upright.

struct UprightPlace {
  int x, y;
};

// Where the pixel at (x, y) of a square of side |n|, stored at
// |orientation|, lies once the square is upright.
constexpr UprightPlace UprightAt(int orientation, int n, int x, int y) {
  switch (orientation) {
    case 2: return {n - 1 - x, y};
    case 3: return {n - 1 - x, n - 1 - y};
    case 4: return {x, n - 1 - y};
    case 5: return {y, x};
    case 6: return {n - 1 - y, x};
    case 7: return {n - 1 - y, n - 1 - x};
    case 8: return {y, n - 1 - x};
    default: return {x, y};
  }
}

// Whether the stored columns, or rows, run backwards once upright: a centre
// cut that rounds down upright rounds up on them.
constexpr bool StoredColumnsReversed(int orientation) {
  return orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
}
constexpr bool StoredRowsReversed(int orientation) {
  return orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
}
