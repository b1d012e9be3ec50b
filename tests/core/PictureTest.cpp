#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/Embedded.h"
#include "gui/raster/Bmp.h"

namespace {

// A player places a piece by what it shows: on the finest grid, the inside
// of every cell (within its white frame) must differ from every other's by
// a mean absolute difference of at least 10 a colour channel.
TEST(Picture, EveryPieceOfTheFinestGridLooksDifferent) {
  const std::span<const std::uint8_t> file = embedded::PuzzlePicture().front();
  ASSERT_EQ(file.size(), 388854u);
  TBitmap picture;
  ReadBmp(file, picture);
  ASSERT_EQ(picture.Width(), 360);
  ASSERT_EQ(picture.Height(), 360);
  constexpr int kGrid = 10, kCell = 36, kInside = kCell - 2;
  auto insideOf = [&](int c, int r) {
    std::vector<int> bytes;
    for (int y = r * kCell + 1; y < r * kCell + 1 + kInside; ++y) {
      const std::uint8_t* row = picture.Scanline(y) + (c * kCell + 1) * 3;
      bytes.insert(bytes.end(), row, row + kInside * 3);
    }
    return bytes;
  };
  std::vector<std::vector<int>> cells;
  for (int r = 0; r < kGrid; ++r)
    for (int c = 0; c < kGrid; ++c) cells.push_back(insideOf(c, r));
  double closest = 1e9;
  int closestA = 0, closestB = 0;
  for (std::size_t a = 0; a < cells.size(); ++a)
    for (std::size_t b = a + 1; b < cells.size(); ++b) {
      long sum = 0;
      for (std::size_t i = 0; i < cells[a].size(); ++i) sum += std::abs(cells[a][i] - cells[b][i]);
      const double mean = double(sum) / double(cells[a].size());
      if (mean < closest) closest = mean, closestA = int(a), closestB = int(b);
    }
  EXPECT_GE(closest, 10.0) << "cells (" << closestA % kGrid << ", " << closestA / kGrid << ") and (" << closestB % kGrid
                           << ", " << closestB / kGrid << ") look too much alike";
}

}  // namespace
