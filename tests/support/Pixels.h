#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "gui/raster/Bitmap.h"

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

// |b| at detail k, each pixel a k x k block, written row by row without the
// drawing calls under test.
inline void Magnified(const TBitmap& b, int k, TBitmap& out) {
  out.SetSize(0, 0);
  out.SetDetail(k);
  out.SetSize(b.Width(), b.Height());
  for (int y = 0; y < out.DeviceHeight(); ++y)
    for (int x = 0; x < out.DeviceWidth(); ++x)
      std::memcpy(out.Scanline(y) + x * 3, b.Scanline(y / k) + (x / k) * 3, 3);
}

// The device pixels of |b|, as a bitmap of detail 1 and their size.
inline void DeviceBitmap(const TBitmap& b, TBitmap& out) {
  out.SetSize(0, 0);
  out.SetDetail(1);
  out.SetSize(b.DeviceWidth(), b.DeviceHeight());
  for (int y = 0; y < b.DeviceHeight(); ++y)
    std::memcpy(out.Scanline(y), b.Scanline(y), std::size_t(b.DeviceWidth()) * 3);
}
