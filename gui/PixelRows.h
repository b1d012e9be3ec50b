#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gui/Bitmap.h"
#include "gui/Color.h"

// Row helpers shared by the drawing calls. Callers clip: every pointer and
// count given here lies inside the bitmap.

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
// range, to a bitmap |width| by |height|.
inline PixelArea ClipTo(int width, int height, std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) {
  return {static_cast<int>(std::clamp<std::int64_t>(left, 0, width)),
          static_cast<int>(std::clamp<std::int64_t>(top, 0, height)),
          static_cast<int>(std::clamp<std::int64_t>(right, 0, width)),
          static_cast<int>(std::clamp<std::int64_t>(bottom, 0, height))};
}

// The same for a logical area of |b|, and for an area of its device pixels.
inline PixelArea ClipArea(const TBitmap& b, std::int64_t left, std::int64_t top, std::int64_t right,
                          std::int64_t bottom) {
  return ClipTo(b.Width(), b.Height(), left, top, right, bottom);
}
inline PixelArea ClipDeviceArea(const TBitmap& b, std::int64_t left, std::int64_t top, std::int64_t right,
                                std::int64_t bottom) {
  return ClipTo(b.DeviceWidth(), b.DeviceHeight(), left, top, right, bottom);
}

// Fills a clipped area of device pixels with one colour.
inline void FillDeviceArea(TBitmap& b, const PixelArea& a, TColor rgb) {
  if (a.Empty()) return;
  if (a.right - a.left == 1) {  // a vertical line: walk down one column
    const std::uint8_t pixel[3] = {BlueOf(rgb), GreenOf(rgb), RedOf(rgb)};
    const std::size_t pitch = b.Pitch();
    std::uint8_t* p = b.Scanline(a.top) + a.left * 3;
    for (int y = a.top;;) {  // steps between rows only, so p never leaves the bitmap
      std::memcpy(p, pixel, 3);
      if (++y == a.bottom) break;
      p += pitch;
    }
    return;
  }
  for (int y = a.top; y < a.bottom; ++y)
    FillPixels(b.Scanline(y) + a.left * 3, static_cast<std::size_t>(a.right - a.left), rgb);
}

// Fills a clipped logical area with one colour: its k x k blocks.
inline void FillArea(TBitmap& b, const PixelArea& a, TColor rgb) {
  const int k = b.Detail();
  FillDeviceArea(b, {a.left * k, a.top * k, a.right * k, a.bottom * k}, rgb);
}
