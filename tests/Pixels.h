#pragma once

#include <string>
#include <vector>

#include "gui/Bitmap.h"

// Small pictures for tests, written as rows of characters:
// '.' black, '#' white, 's' the sentinel colour, '?' any other.
constexpr TColor kSentinel = RGB(0x12, 0x34, 0x56);

inline std::vector<std::string> Art(const TBitmap& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = b.Pixel(x, y);
      row += c == clBlack ? '.' : c == clWhite ? '#' : c == kSentinel ? 's' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

inline void Fill(TBitmap& b, TColor c) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, c);
}

// A colour that tells every pixel of a bitmap apart.
inline TColor Tag(int x, int y) { return RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x80); }

inline void FillTagged(TBitmap& b) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, Tag(x, y));
}
