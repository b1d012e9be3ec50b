#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// On a black picture the frame is all the white there is. Checks that across
// every frame line of a board cut for |gridSize|, a device row through the
// first row of cells holds as much white as the line is wide at |ratio|:
// the outer edges (one logical pixel) and the seams between cells (two)
// alike. |red(x, y)| is the red of the device pixel shown at (x, y), for x
// below |width|.
template <class Red>
void ExpectEveryFrameLineCarriesItsWhite(int gridSize, double ratio, int width, const Red& red) {
  const int cell = 360 / gridSize;
  const int y = static_cast<int>((cell / 2) * ratio);
  std::vector<std::pair<int, int>> lines = {{0, 1}};  // first logical pixel, width
  for (int c = 1; c < gridSize; ++c) lines.push_back({c * cell - 1, 2});
  lines.push_back({359, 1});
  for (const auto& [x, n] : lines) {
    int white = 0;
    for (int d = static_cast<int>(x * ratio) - 1; d <= static_cast<int>((x + n) * ratio) + 1; ++d)
      if (d >= 0 && d < width) white += red(d, y);
    EXPECT_NEAR(white, 255 * n * ratio, 255 * n * ratio * 0.03) << "the line at " << x;
  }
}
