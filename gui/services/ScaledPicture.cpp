/*
 * Keeps one scaled copy of a bitmap and redoes only what changed. Changed gathers stale areas in
 * the bitmap's logical pixels, Of scales them into the copy and then forgets them, and Shown
 * passes the bitmap itself when its device pixels already fit.
 */
#include "gui/services/ScaledPicture.h"

#include <algorithm>
#include <new>

#include "gui/raster/AreaScale.h"
#include "gui/raster/Exception.h"
#include "gui/services/ScreenDetail.h"

namespace {

// Division of a non-negative |a| by |b| > 0, rounding down and up.
int Down(std::int64_t a, std::int64_t b) { return static_cast<int>(a / b); }
int Up(std::int64_t a, std::int64_t b) { return static_cast<int>((a + b - 1) / b); }

}  // namespace

bool ScaledPicture::OneToOne(const TBitmap& bitmap, double ratio, int width, int height) {
  return bitmap.DeviceWidth() == width && bitmap.DeviceHeight() == height && RatioIsDetail(ratio, bitmap.Detail());
}

// Rounds outward and adds a pixel on each side. From 100 wide to 150, Left 11 and Right 21 give 15
// and 33; Left 0 gives -1, so the result can pass the copy's edges.
TRect ScaledPicture::Reached(const TBitmap& bitmap, const TRect& area, int width, int height) {
  const std::int64_t w = std::max(1, bitmap.Width()), h = std::max(1, bitmap.Height());
  return {Down(std::max(0, area.Left) * std::int64_t{width}, w) - 1,
          Down(std::max(0, area.Top) * std::int64_t{height}, h) - 1,
          Up(std::max(0, area.Right) * std::int64_t{width}, w) + 1,
          Up(std::max(0, area.Bottom) * std::int64_t{height}, h) + 1};
}

void ScaledPicture::Changed(const TRect& area) { stale_ = Joined(stale_, area); }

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
  ScaleArea(bitmap, width, height, Reached(bitmap, stale, width, height), scaled_.Scanline(0), scaled_.Pitch());
  stale_ = {};  // only once it is done: a scaling that ran out of memory is done again
  return scaled_;
}

// Null means the scaling failed. Otherwise the pointer is to the caller's bitmap or to the one
// copy kept here, which a later call may redraw.
const TBitmap* ScaledPicture::Shown(const TBitmap& bitmap, double ratio, int width, int height) noexcept {
  if (OneToOne(bitmap, ratio, width, height)) return &bitmap;
  try {
    return &Of(bitmap, width, height);
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const Exception&) {
    return nullptr;
  }
}
