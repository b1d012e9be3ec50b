#pragma once

#include "gui/raster/Bitmap.h"
#include "gui/raster/Rect.h"

// A picture control's bitmap as a screen of a scale other than its detail
// shows it. It is scaled by area to the device pixels the control covers,
// so every frame line keeps its amount of white wherever it falls. It is
// made once, then redone only where the bitmap changed.
class ScaledPicture {
 public:
  // Whether a screen of |ratio| device pixels to a logical one, where
  // |bitmap| covers |width| x |height| device pixels, shows the bitmap's
  // own device pixels one to one: the ratio is the bitmap's detail, and
  // its device pixels are as many. At a ratio just below the detail the
  // counts may match (36 logical pixels at 1.975 cover 72), yet a platform
  // told the bitmap's detail would resample it.
  static bool OneToOne(const TBitmap& bitmap, double ratio, int width, int height);

  // The device pixels of |bitmap| scaled to |width| x |height| that a
  // change of its logical |area| (half-open) reaches, half-open and not
  // clipped: a scaled pixel mixes the bitmap pixels under it, so one more
  // all round.
  static TRect Reached(const TBitmap& bitmap, const TRect& area, int width, int height);

  // The bitmap's logical area |area| (half-open) changed.
  void Changed(const TRect& area);

  // |bitmap| scaled to |width| x |height| device pixels: a bitmap of detail
  // 1 whose pixels are those device pixels. Throws std::bad_alloc when
  // memory runs out, and then does the work it missed at the next call.
  const TBitmap& Of(const TBitmap& bitmap, int width, int height);

  // What a screen of |ratio| shows of |bitmap| where it covers |width| x
  // |height| device pixels, one to one: the bitmap itself where OneToOne
  // says so, otherwise Of's scaled picture. Null where that cannot be made,
  // for want of memory or because it would be larger than a bitmap may be:
  // the front end then has its platform scale |bitmap| meanwhile, and a
  // later call makes what is still due. Never throws, so that a paint ends
  // as it began.
  const TBitmap* Shown(const TBitmap& bitmap, double ratio, int width, int height) noexcept;

 private:
  TBitmap scaled_;
  TRect stale_{};  // logical pixels changed since |scaled_| was made; empty when none
};
