#include "tests/support/BoardModel.h"

#include <cstdlib>
#include <cstring>

BoardModel::BoardModel(const TBitmap& picture) : picture_(&picture), side_(picture.Width()) {
  board_.SetDetail(picture.Detail());
  board_.SetSize(side_, side_);
  PickSize(0);
}

void BoardModel::PickSize(int itemIndex) {
  static const int sizes[] = {3, 4, 5, 6, 8, 9, 10};
  if (itemIndex >= 0 && itemIndex < 7) grid_ = sizes[itemIndex];
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) shown_[c][r] = Shown{false, c, r, kNoTile};
  blankShown_ = false;
  DrawAll();
}

void BoardModel::Start() {
  blankCol_ = blankRow_ = grid_ - 1;
  tile_ = CellSize();
  blankShown_ = true;
  shown_[blankCol_][blankRow_] = Shown{true, 0, 0, tile_};
  DrawCell(blankCol_, blankRow_);
}

void BoardModel::Press(int x, int y) {
  if (x < 0 || y < 0 || x >= side_ || y >= side_) return;
  const int c = x / CellSize(), r = y / CellSize();
  if (blankCol_ >= grid_ || blankRow_ >= grid_) return;  // blank left behind by a larger grid
  if (std::abs(c - blankCol_) + std::abs(r - blankRow_) != 1) return;
  if (tile_ == kNoTile) tile_ = kFreshTile;
  shown_[blankCol_][blankRow_] = shown_[c][r];
  shown_[c][r] = Shown{true, 0, 0, tile_};
  DrawCell(blankCol_, blankRow_);
  DrawCell(c, r);
  blankCol_ = c;
  blankRow_ = r;
  blankShown_ = true;
}

void BoardModel::Arrow(char direction) {
  if (!blankShown_) return;  // keys wait for a blank on the board
  const int c = blankCol_ + (direction == 'L') - (direction == 'R');
  const int r = blankRow_ + (direction == 'U') - (direction == 'D');
  if (c < 0 || r < 0 || c >= grid_ || r >= grid_) return;
  Press(c * CellSize() + CellSize() / 2, r * CellSize() + CellSize() / 2);
}

void BoardModel::UsePicture(const TBitmap& picture) {
  picture_ = &picture;
  board_.SetDetail(picture.Detail());
  PickSize(-1);
}

bool BoardModel::Framed(int x, int y) const {
  const int s = CellSize();
  return x % s == 0 || x % s == s - 1 || y % s == 0 || y % s == s - 1;
}

// A tile of side t is black with a white outline on columns and rows 0,
// t - 2 and t - 1; a fresh tile is all black; past its edge all is black.
bool BoardModel::TilePixelWhite(int tile, int x, int y) {
  if (tile <= 0 || x >= tile || y >= tile) return false;
  return x == 0 || y == 0 || x >= tile - 2 || y >= tile - 2;
}

void BoardModel::DrawCell(int c, int r) {
  const int s = CellSize();
  const Shown& shown = shown_[c][r];
  for (int dy = 0; dy < s; ++dy)
    for (int dx = 0; dx < s; ++dx) {
      TColor color;
      if (dx == s - 1 || dy == s - 1) {
        color = clWhite;  // a cell's last column and row never move
      } else if (shown.blank) {
        color = TilePixelWhite(shown.tile, dx, dy) ? clWhite : clBlack;
      } else {
        const int px = shown.col * s + dx, py = shown.row * s + dy;
        if (!Framed(px, py)) {
          CopyPicturePixel(px, py, c * s + dx, r * s + dy);
          continue;
        }
        color = clWhite;
      }
      board_.SetPixel(c * s + dx, r * s + dy, color);
    }
}

// The picture's pixel at (px, py) on the board at (x, y): at more detail,
// its k x k device pixels as they are.
void BoardModel::CopyPicturePixel(int px, int py, int x, int y) {
  const int k = board_.Detail();
  for (int j = 0; j < k; ++j)
    std::memcpy(board_.Scanline(y * k + j) + std::size_t(x) * k * 3,
                picture_->Scanline(py * k + j) + std::size_t(px) * k * 3, std::size_t(k) * 3);
}

void BoardModel::DrawAll() {
  for (int r = 0; r < grid_; ++r)
    for (int c = 0; c < grid_; ++c) DrawCell(c, r);
}

void BoardModel::RenderTile(TBitmap& tile) const {
  const int side = tile_ == kNoTile ? 0 : tile_ == kFreshTile ? 105 : tile_;
  tile.SetSize(0, 0);
  tile.SetSize(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) tile.SetPixel(x, y, TilePixelWhite(tile_, x, y) ? clWhite : clBlack);
}
