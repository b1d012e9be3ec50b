#pragma once

#include "gui/raster/Bitmap.h"
#include "gui/raster/Rect.h"

// A picture control's bitmap as a screen of a scale other than its detail
// shows it. It is scaled by area to the device pixels the control covers,
// so every frame line keeps its amount of white wherever it falls. It is
// made once, then redone only where the bitmap changed.
class ScaledPicture {
 public:
  // The bitmap's logical area |area| (half-open) changed.
  void Changed(const TRect& area);

  // |bitmap| scaled to |width| x |height| device pixels: a bitmap of detail
  // 1 whose pixels are those device pixels. Throws std::bad_alloc when
  // memory runs out, and then does the work it missed at the next call.
  const TBitmap& Of(const TBitmap& bitmap, int width, int height);

  // What a screen shows of |bitmap| where it covers |width| x |height|
  // device pixels, one to one: the bitmap itself where those are its own
  // device pixels, otherwise Of's scaled picture. Null where that cannot be
  // made, for want of memory or because it would be larger than a bitmap
  // may be: the front end then has its platform scale |bitmap| meanwhile,
  // and a later call makes what is still due. Never throws, so that a paint
  // ends as it began.
  const TBitmap* Shown(const TBitmap& bitmap, int width, int height) noexcept;

 private:
  TBitmap scaled_;
  TRect stale_{};  // logical pixels changed since |scaled_| was made; empty when none
};
