#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gui/raster/Color.h"

// Row helpers shared by the drawing calls. Callers clip: every pointer and
// count given here lies inside the rows.

// A view of a bitmap's device rows: blue, green, red bytes, |pitch| bytes
// from one row to the next, |detail| x |detail| device pixels to a logical
// one. It owns nothing; the bitmap it was taken from does.
struct PixelRows {
  std::uint8_t* bits;
  std::size_t pitch;
  int width, height;  // device pixels
  int detail;
  std::uint8_t* Row(int y) const { return bits + static_cast<std::size_t>(y) * pitch; }
};

// Sets |count| three-byte pixels from |row| on to |rgb|.
inline void FillPixels(std::uint8_t* row, std::size_t count, TColor rgb) {
  if (rgb == clBlack) {
    std::memset(row, 0, count * 3);
    return;
  }
  // Sixteen pixels of the colour, copied in whole blocks of fixed size (which
  // the compiler turns into a few wide stores), then the rest one by one.
  constexpr std::size_t kBlock = 16;
  std::uint8_t block[kBlock * 3];
  for (std::size_t i = 0; i < kBlock; ++i) {
    block[i * 3] = BlueOf(rgb);
    block[i * 3 + 1] = GreenOf(rgb);
    block[i * 3 + 2] = RedOf(rgb);
  }
  for (; count >= kBlock; count -= kBlock, row += sizeof block) std::memcpy(row, block, sizeof block);
  std::memcpy(row, block, count * 3);
}

// A half-open pixel area, already clipped to the bitmap: logical pixels, or
// device pixels where a name says so.
struct PixelArea {
  int left, top, right, bottom;
  bool Empty() const { return right <= left || bottom <= top; }
};

// Clips the half-open area [left, right) x [top, bottom), given in any
// range, to a bitmap |width| by |height|; a side below zero is none.
inline PixelArea ClipTo(int width, int height, std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) {
  const std::int64_t across = std::max(width, 0), down = std::max(height, 0);
  return {static_cast<int>(std::clamp<std::int64_t>(left, 0, across)),
          static_cast<int>(std::clamp<std::int64_t>(top, 0, down)),
          static_cast<int>(std::clamp<std::int64_t>(right, 0, across)),
          static_cast<int>(std::clamp<std::int64_t>(bottom, 0, down))};
}

// The same for a logical area of |rows|, and for an area of their device
// pixels.
inline PixelArea ClipArea(const PixelRows& rows, std::int64_t left, std::int64_t top, std::int64_t right,
                          std::int64_t bottom) {
  return ClipTo(rows.width / rows.detail, rows.height / rows.detail, left, top, right, bottom);
}
inline PixelArea ClipDeviceArea(const PixelRows& rows, std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom) {
  return ClipTo(rows.width, rows.height, left, top, right, bottom);
}

// Fills a clipped area of device pixels with one colour.
inline void FillDeviceArea(const PixelRows& rows, const PixelArea& a, TColor rgb) {
  if (a.Empty()) return;
  if (a.right - a.left == 1) {  // a vertical line: walk down one column
    const std::uint8_t pixel[3] = {BlueOf(rgb), GreenOf(rgb), RedOf(rgb)};
    const std::size_t pitch = rows.pitch;
    std::uint8_t* p = rows.Row(a.top) + a.left * 3;
    for (int y = a.top;;) {  // steps between rows only, so p never leaves the bitmap
      std::memcpy(p, pixel, 3);
      if (++y == a.bottom) break;
      p += pitch;
    }
    return;
  }
  for (int y = a.top; y < a.bottom; ++y)
    FillPixels(rows.Row(y) + a.left * 3, static_cast<std::size_t>(a.right - a.left), rgb);
}

// Fills a clipped logical area with one colour: its k x k blocks.
inline void FillArea(const PixelRows& rows, const PixelArea& a, TColor rgb) {
  const int k = rows.detail;
  FillDeviceArea(rows, {a.left * k, a.top * k, a.right * k, a.bottom * k}, rgb);
}
