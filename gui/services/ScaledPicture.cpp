#include "gui/services/ScaledPicture.h"

#include <algorithm>
#include <new>

#include "gui/raster/AreaScale.h"
#include "gui/raster/Exception.h"

namespace {

// Division of a non-negative |a| by |b| > 0, rounding down and up.
int Down(std::int64_t a, std::int64_t b) { return static_cast<int>(a / b); }
int Up(std::int64_t a, std::int64_t b) { return static_cast<int>((a + b - 1) / b); }

}  // namespace

void ScaledPicture::Changed(const TRect& area) {
  if (IsEmptyArea(area)) return;
  if (IsEmptyArea(stale_)) {
    stale_ = area;
    return;
  }
  stale_ = {std::min(stale_.Left, area.Left), std::min(stale_.Top, area.Top), std::max(stale_.Right, area.Right),
            std::max(stale_.Bottom, area.Bottom)};
}

const TBitmap& ScaledPicture::Of(const TBitmap& bitmap, int width, int height) {
  if (scaled_.Width() != width || scaled_.Height() != height) {
    scaled_.SetSize(0, 0);  // not kept: the old pixels are of another scale
    scaled_.SetSize(width, height);
    stale_ = {0, 0, bitmap.Width(), bitmap.Height()};
  }
  const TRect stale = stale_;
  if (IsEmptyArea(stale) || bitmap.Width() == 0 || bitmap.Height() == 0) {
    stale_ = {};
    return scaled_;
  }
  // A result pixel mixes the bitmap pixels under it: one more all round.
  const std::int64_t w = bitmap.Width(), h = bitmap.Height();
  const TRect device{Down(std::max(0, stale.Left) * std::int64_t{width}, w) - 1,
                     Down(std::max(0, stale.Top) * std::int64_t{height}, h) - 1,
                     Up(std::max(0, stale.Right) * std::int64_t{width}, w) + 1,
                     Up(std::max(0, stale.Bottom) * std::int64_t{height}, h) + 1};
  ScaleArea(bitmap, width, height, device, scaled_.Scanline(0), scaled_.Pitch());
  stale_ = {};  // only once it is done: a scaling that ran out of memory is done again
  return scaled_;
}

const TBitmap* ScaledPicture::Shown(const TBitmap& bitmap, int width, int height) noexcept {
  if (bitmap.DeviceWidth() == width && bitmap.DeviceHeight() == height) return &bitmap;
  try {
    return &Of(bitmap, width, height);
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const Exception&) {
    return nullptr;
  }
}
