#pragma once

#include <array>

#include "gui/raster/Bitmap.h"

// An independent, deliberately simple model of the game for tests: a grid
// of what each cell shows, rendered to pixels from the untouched picture.
// It shares no code with the game beyond the bitmap type. A picture of
// more detail gives a board of that detail: lines and blanks magnified,
// the picture's own device pixels in its pieces.
class BoardModel {
 public:
  explicit BoardModel(const TBitmap& picture);

  void PickSize(int itemIndex);
  void Start();
  void Press(int x, int y);
  // An arrow key: 'L', 'R', 'U' or 'D'. From Start or the first move until
  // the next size or picture, it presses the cell beside the blank on the side the piece
  // comes from, when that cell is on the board; otherwise it does nothing.
  void Arrow(char direction);
  // A new picture: the board shows it whole, framed; the blank stays.
  void UsePicture(const TBitmap& picture);

  // What the board shows; kept up to date cell by cell as actions come.
  const TBitmap& Board() const { return board_; }
  void Render(TBitmap& board) const { board.Assign(board_); }
  void RenderTile(TBitmap& tile) const;  // the blank-tile picture; 0 x 0 when it has none

  int BlankCol() const { return blankCol_; }
  int BlankRow() const { return blankRow_; }

 private:
  static constexpr int kNoTile = -1, kFreshTile = 0;  // tile sizes with a meaning
  struct Shown {
    bool blank = false;
    int col = 0, row = 0;  // the piece shown, for a cell that is not blank
    int tile = kNoTile;    // the tile it was painted from, for a blank
  };
  int CellSize() const { return side_ / grid_; }
  bool Framed(int x, int y) const;
  void DrawCell(int c, int r);
  void CopyPicturePixel(int px, int py, int x, int y);
  void DrawAll();
  static bool TilePixelWhite(int tile, int x, int y);

  const TBitmap* picture_;
  int side_;
  int grid_ = 3;
  int blankCol_ = 0, blankRow_ = 0;
  int tile_ = kNoTile;
  bool blankShown_ = false;  // Start or a move drew it; no size or picture since
  std::array<std::array<Shown, 10>, 10> shown_{};
  TBitmap board_;
};
